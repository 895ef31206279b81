#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// A parsed glTF file, of which nothing is trusted: whatever points outside it is a `ContentError`.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &_model; }

    /// An accessor's elements, widened to four numbers. Those it lacks are 0, but for a fourth, which is 1.
    std::vector<Vector4> ReadVectors(int accessor) const;
    std::vector<float> ReadScalars(int accessor) const;
    std::vector<std::uint32_t> ReadIndices(int accessor) const;
    std::vector<Matrix4> ReadMatrices(int accessor) const;

private:
    struct Numbers {
        std::vector<double> values;
        std::size_t width = 0;
    };

    Numbers Read(int accessor, std::size_t minWidth, std::size_t maxWidth) const;

    tinygltf::Model _model;
};

/// Checks an index that comes from the file.
template<class List>
auto& ItemAt(List& list, int index, std::string_view what)
{
    if (index < 0 || index >= std::ssize(list))
        throw ContentError(fmt::format("there is no {} {}", what, index));
    return list[static_cast<std::size_t>(index)];
}

// glTF is right-handed, so all that it holds is mirrored in x.

inline Vector4 MirroredVector(const Vector4& vector)
{
    return {-vector.x, vector.y, vector.z, 0};
}

inline Vector4 MirroredRotation(const Vector4& rotation)
{
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

inline Matrix4 MirroredMatrix(const Matrix4& matrix)
{
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

} // namespace engine
