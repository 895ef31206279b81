/*
 * Copies values to and from a byte string exactly as they lie in memory, without padding, tags or
 * lengths, so a reader must ask for the same types in the same order as they were written. The
 * typed methods go through the Write and Read templates, and these through WriteBytes and
 * ReadBytes, which makes the length check in ReadBytes cover all reads.
 */
#include "engine/core/Binary.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

template<typename T>
void Write(BinaryWriter& writer, T value)
{
    writer.WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
}

template<typename T>
T Read(BinaryReader& reader)
{
    T value;
    // Copied rather than cast, since the bytes may lie at an address that is not aligned for T.
    std::memcpy(&value, reader.ReadBytes(sizeof value).data(), sizeof value);
    return value;
}

} // namespace

void BinaryWriter::WriteByte(std::uint8_t value)
{
    Write(*this, value);
}

void BinaryWriter::WriteInt32(std::int32_t value)
{
    Write(*this, value);
}

void BinaryWriter::WriteInt64(std::int64_t value)
{
    Write(*this, value);
}

void BinaryWriter::WriteFloat(float value)
{
    Write(*this, value);
}

void BinaryWriter::WriteVector3(Vector3 value)
{
    for (const float part : {value.x, value.y, value.z})
        WriteFloat(part);
}

void BinaryWriter::WriteQuaternion(Quaternion value)
{
    for (const float part : {value.x, value.y, value.z, value.w})
        WriteFloat(part);
}

void BinaryWriter::WriteBytes(std::string_view bytes)
{
    _bytes += bytes;
}

void BinaryWriter::WriteUtf16(std::u16string_view units)
{
    for (const char16_t unit : units)
        Write(*this, unit);
}

std::uint8_t BinaryReader::ReadByte()
{
    return Read<std::uint8_t>(*this);
}

std::int32_t BinaryReader::ReadInt32()
{
    return Read<std::int32_t>(*this);
}

std::int64_t BinaryReader::ReadInt64()
{
    return Read<std::int64_t>(*this);
}

float BinaryReader::ReadFloat()
{
    return Read<float>(*this);
}

Vector3 BinaryReader::ReadVector3()
{
    const float x = ReadFloat();
    const float y = ReadFloat();
    return {x, y, ReadFloat()};
}

Quaternion BinaryReader::ReadQuaternion()
{
    const Vector3 axis = ReadVector3();
    // The constructor takes w first, but w is stored last, so the axis has to be read beforehand.
    return {ReadFloat(), axis};
}

std::string_view BinaryReader::ReadBytes(std::size_t count)
{
    // Checked before anything is taken, so a failed read leaves the position where it was.
    if (count > _rest.size())
        throw DataError(fmt::format("{} bytes are wanted where only {} are left", count, _rest.size()));
    // The view points into the caller's bytes and is no copy.
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

std::u16string BinaryReader::ReadUtf16(std::size_t units)
{
    std::u16string text;
    // Grows unit by unit instead of reserving, so a corrupt, huge count ends in a DataError when
    // the data runs out, not in a huge allocation.
    while (text.size() < units)
        text += Read<char16_t>(*this);
    return text;
}

} // namespace engine
