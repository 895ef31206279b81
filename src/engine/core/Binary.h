#pragma once

#include "engine/core/DataError.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Writes little-endian values to memory.
class BinaryWriter {
public:
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteVector3(Vector3 value);
    /// In the order x, y, z, w.
    void WriteQuaternion(Quaternion value);
    /// These two write no length.
    void WriteBytes(std::string_view bytes);
    void WriteUtf16(std::u16string_view units);

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what `BinaryWriter` writes. Throws `DataError` rather than read past the end.
class BinaryReader {
public:
    /// The bytes must outlive the reader.
    explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    Vector3 ReadVector3();
    Quaternion ReadQuaternion();
    std::string_view ReadBytes(std::size_t count);
    std::u16string ReadUtf16(std::size_t units);

    std::size_t Remaining() const { return _rest.size(); }
    bool AtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

} // namespace engine
