/*
 * Checks the byte-level helpers: gzip packing and piecewise reading, digests and Base64, and the
 * binary writer and reader. The tests mostly pack or write something and read it back, then damage
 * or overrun it and expect a DataError, or an empty result from Base64.
 */
#include "engine/core/Binary.h"
#include "engine/core/Digest.h"
#include "engine/core/Gzip.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(GzipTest, IsReadPieceByPiece)
{
    const std::string packed = Gzip::Compress("head" + std::string(1'000'000, 'x') + "tail");
    GzipReader reader(packed);

    EXPECT_EQ(reader.Read(4), "head");
    // Counting starts after the reader is built, so only Skip is measured; a million bytes must
    // pass without being collected in memory.
    const test::AllocationCounter allocations;
    reader.Skip(1'000'000);
    EXPECT_EQ(allocations.Count(), 0u) << "skipping";
    // A count larger than what is left returns the rest, whereas Skip and ReadExactly throw when
    // they fall short.
    EXPECT_EQ(reader.Read(SIZE_MAX), "tail");
    EXPECT_THROW(reader.Skip(1), DataError);
    EXPECT_THROW(reader.ReadExactly(1), DataError);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
}

TEST(GzipTest, RefusesDamageAndFloods)
{
    const std::string packed = Gzip::Compress(std::string(5000, 'x'));
    // Cutting at each length covers the header, the packed data and the trailer.
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(Gzip::Decompress(packed.substr(0, size)), DataError) << size;

    std::string wrongChecksum = packed;
    // Gzip ends with four checksum bytes and four length bytes, so the sixth byte from the end
    // belongs to the checksum.
    wrongChecksum[packed.size() - 6] ^= 1;
    EXPECT_THROW(Gzip::Decompress(wrongChecksum), DataError);
    // The second argument limits the unpacked size, here to one byte less than the 5000 stored.
    EXPECT_THROW(Gzip::Decompress(packed, 4999), DataError);
}

TEST(DigestTest, MatchesTheStandards)
{
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    // The s suffix keeps the zero bytes, which a plain C string would end at. A trailing newline
    // is tolerated when decoding.
    for (const std::string& bytes : {""s, "\0"s, "\xFF\0"s, "abc"s})
        EXPECT_EQ(FromBase64(ToBase64(bytes) + "\n"), bytes);
    for (const char* text : {"Zm9", "Z=9v", "Z===", "Zm9!"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(BinaryTest, IsLittleEndianAndStopsAtTheEnd)
{
    BinaryWriter writer;
    writer.WriteInt32(258);
    writer.WriteUtf16(u"я");
    // 258 is 0x0102, so its low byte 02 comes first; the letter is U+044F and is written as 4F 04,
    // with no length before it.
    EXPECT_EQ(writer.Bytes(), "\x02\x01\0\0\x4F\x04"s);
    writer.WriteQuaternion({4, 1, 2, 3});

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt32(), 258);
    EXPECT_EQ(reader.ReadUtf16(1), u"я");
    EXPECT_EQ(reader.ReadQuaternion(), Quaternion(4, 1, 2, 3));
    // Two bytes for each of SIZE_MAX characters do not fit in a size, so the end check must hold
    // against that overflow.
    EXPECT_THROW(reader.ReadUtf16(SIZE_MAX), DataError);
}

} // namespace
} // namespace engine
