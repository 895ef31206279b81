/*
 * Parses a binary glTF file held in memory and hands out its accessors as vectors, scalars,
 * indices or matrices. The public readers all go through Read, which follows accessor, buffer view
 * and buffer, checks kind and bounds, and decodes each component to a double. The readers then
 * only regroup that flat list by its width. Mirroring is left to the callers, so the values here
 * are still in glTF's own axes.
 */
#include "engine/animation/gltf/GltfFile.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr std::size_t MatrixWidth = 16;

template<class T>
double Decode(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copied rather than cast, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers map to fractions: an unsigned byte 255 becomes 1. A signed byte -128
    // would give -128/127, just below -1, hence the lower limit. Floats ignore the flag.
    if (std::is_integral_v<T> && normalized)
        return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
    return value;
}

struct ComponentFormat {
    int type;
    std::size_t size;
    double (*decode)(const unsigned char*, bool normalized);
};

constexpr ComponentFormat ComponentFormats[] = {
    {TINYGLTF_COMPONENT_TYPE_BYTE, 1, Decode<std::int8_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, 1, Decode<std::uint8_t>},
    {TINYGLTF_COMPONENT_TYPE_SHORT, 2, Decode<std::int16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 2, Decode<std::uint16_t>},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, Decode<std::uint32_t>},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, 4, Decode<float>},
};

bool Fits(std::size_t offset, std::size_t length, std::size_t room)
{
    // Subtracting after the first test avoids the overflow that offset + length could have. With
    // room 100, offset 90 and length 20, 20 is more than the 10 left, so it does not fit.
    return offset <= room && length <= room - offset;
}

/// A model may not open other files, and its pictures are passed over: materials bring their own.
void Confine(tinygltf::TinyGLTF& parser)
{
    tinygltf::FsCallbacks files{};
    files.FileExists = [](const std::string&, void*) { return false; };
    files.ExpandFilePath = [](const std::string& path, void*) { return path; };
    parser.SetFsCallbacks(files);
    // Reporting success without decoding lets the parse go on; a failure here would reject the
    // whole file for a picture.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
}

} // namespace

GltfFile::GltfFile(std::string_view bytes)
{
    tinygltf::TinyGLTF parser;
    Confine(parser);
    // Keeps extras as JSON text, which ReadClip needs for looping and events.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&_model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size())))
        throw ContentError(fmt::format("not a binary glTF file: {}", Text::Trim(error)));
}

GltfFile::Numbers GltfFile::Read(int index, std::size_t minWidth, std::size_t maxWidth) const
{
    // Each index is checked before it is followed. An accessor without a buffer view has -1 there
    // and so ends in a ContentError.
    const tinygltf::Accessor& accessor = ItemAt(_model.accessors, index, "accessor");
    const tinygltf::BufferView& view = ItemAt(_model.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& buffer = ItemAt(_model.buffers, view.buffer, "buffer").data;

    const auto format = std::ranges::find(ComponentFormats, accessor.componentType, &ComponentFormat::type);
    const auto width =
        static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)));
    // An unknown accessor type yields -1, which becomes a huge width and fails the upper limit.
    // Sparse accessors are refused because their replacement values are not read here.
    if (format == std::end(ComponentFormats) || width < minWidth || width > maxWidth || accessor.sparse.isSparse)
        throw ContentError(fmt::format("accessor {} is not of a kind that can be used here", index));

    const std::size_t elementSize = width * format->size;
    // A stride of 0 means that the elements are tightly packed.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    // The order matters: each test makes the subtraction in a later one valid. The last element
    // needs only its own size, not a full stride. With 100 bytes, elements of 12 and stride 12,
    // (100 - 12) / 12 is 7, so up to 8 elements fit. An accessor with no elements is refused too.
    const bool inside = Fits(view.byteOffset, view.byteLength, buffer.size()) && accessor.count > 0 &&
                        Fits(accessor.byteOffset, elementSize, view.byteLength) &&
                        accessor.count - 1 <= (view.byteLength - accessor.byteOffset - elementSize) / stride;
    if (!inside)
        throw ContentError(fmt::format("accessor {} reaches outside its buffer", index));

    Numbers numbers{{}, width};
    numbers.values.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* bytes = buffer.data() + view.byteOffset + accessor.byteOffset + element * stride;
        for (std::size_t i = 0; i < width; ++i)
            numbers.values.push_back(format->decode(bytes + i * format->size, accessor.normalized));
    }
    // Only float components can be NaN or infinite. Stopping them here spares every reader its own
    // check.
    if (!std::ranges::all_of(numbers.values, [](double value) { return std::isfinite(value); }))
        throw ContentError(fmt::format("accessor {} holds a number that is not finite", index));
    return numbers;
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor) const
{
    const auto [values, width] = Read(accessor, 2, 4);
    std::vector<Vector4> vectors(values.size() / width, Vector4(0, 0, 0, 1));
    // Only the first width components are overwritten. At width 3, value 7 goes to component 1 of
    // vector 2, and each w stays 1, which makes a colour without alpha opaque.
    for (std::size_t i = 0; i < values.size(); ++i)
        vectors[i / width][static_cast<int>(i % width)] = static_cast<float>(values[i]);
    return vectors;
}

std::vector<float> GltfFile::ReadScalars(int accessor) const
{
    const std::vector<double> values = Read(accessor, 1, 1).values;
    return {values.begin(), values.end()};
}

std::vector<std::uint32_t> GltfFile::ReadIndices(int accessor) const
{
    std::vector<std::uint32_t> indices;
    for (const double value : Read(accessor, 1, 1).values)
        indices.push_back(static_cast<std::uint32_t>(ToInt(value)));
    return indices;
}

std::vector<Matrix4> GltfFile::ReadMatrices(int accessor) const
{
    const std::vector<double> values = Read(accessor, MatrixWidth, MatrixWidth).values;
    std::vector<Matrix4> matrices(values.size() / MatrixWidth);
    // Both glTF and glm go column by column. Value 23 lands in matrix 1, column 23 / 4 % 4 = 1,
    // row 3.
    for (std::size_t i = 0; i < values.size(); ++i)
        matrices[i / MatrixWidth][static_cast<int>(i / 4 % 4)][static_cast<int>(i % 4)] = static_cast<float>(values[i]);
    return matrices;
}

} // namespace engine
