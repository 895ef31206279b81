/*
 * Reads and writes slot files with zlib and plain loops, apart from the game's own archiver. Going
 * out, Records lays paths and bodies end to end and Gzip packs the result. Coming in, Read loads
 * the file, passes it through Gunzip and walks the records, checking each length before using it.
 * Gunzip reports damage by throwing, which Read turns into a test failure and IsWhole into a plain
 * false. Files gives a folder's contents in a form that can be compared with unpacked records.
 */
#include "game/save/SlotFormat.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Zelk::test {

namespace {

// 15 is zlib's largest window, 32 KiB, and adding 16 selects the gzip wrapper in place of zlib's
// own.
constexpr int GzipWindow = 15 + 16;

void AppendInt32(std::string& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((bits >> shift) & 0xFF);
}

// Builds the value from the highest byte down, undoing AppendInt32. Reading past the end throws
// through at().
std::int32_t Int32At(std::string_view bytes, std::size_t at)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return static_cast<std::int32_t>(bits);
}

// A file that cannot be opened gives an empty string, which Gunzip then rejects as a stream
// without an end.
std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}

} // namespace

std::string SlotFormat::Gunzip(std::string_view packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK)
        throw std::runtime_error("inflateInit2");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char block[1 << 14];
    int status = Z_OK;
    // Each round empties up to 16 KiB into `out`. Input that stops early cannot loop for ever:
    // once inflate can make no progress it returns Z_BUF_ERROR, which ends the loop.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(block, sizeof block - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    // Comes before the status check so that zlib's memory is released on the throwing path too.
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("the gzip stream does not end whole");
    return out;
}

std::string SlotFormat::Gzip(std::string_view bytes)
{
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after deflateInit2, so it allows for the gzip wrapper, and one
    // Z_FINISH call has room for everything. The spare bytes are cut off afterwards.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string SlotFormat::Records(const std::vector<Record>& records)
{
    std::string bytes;
    for (const auto& [path, body] : records) {
        // The byte count equals the unit count only for ASCII. "a/b.dat" with the body "[]" takes
        // 4 + 14 + 4 + 2 = 24 bytes.
        AppendInt32(bytes, static_cast<std::int32_t>(path.size()));
        for (const char unit : path) {
            bytes += unit;
            bytes += '\0';
        }
        AppendInt32(bytes, static_cast<std::int32_t>(body.size()));
        bytes += body;
    }
    return bytes;
}

std::vector<SlotFormat::Record> SlotFormat::Read(const std::filesystem::path& slotFile)
{
    std::vector<Record> records;
    std::string bytes;
    try {
        bytes = Gunzip(FileBytes(slotFile));
    } catch (const std::exception& error) {
        ADD_FAILURE() << slotFile << ": " << error.what();
        return {};
    }
    std::size_t at = 0;
    while (bytes.size() - at >= 4) {
        const std::int32_t units = Int32At(bytes, at);
        at += 4;
        // The extra 4 covers the size field behind the path, so the read after the loop stays in
        // range. With 8 units, 20 bytes must be left. The sign is tested first because a negative
        // count would turn huge in the cast.
        if (units < 0 || bytes.size() - at < 2 * static_cast<std::size_t>(units) + 4) {
            ADD_FAILURE() << slotFile << ": a record runs past the end";
            return {};
        }
        std::u16string path;
        // The low byte is made unsigned first, or a value above 0x7F would spread its sign over
        // the high byte.
        for (std::int32_t i = 0; i < units; ++i, at += 2)
            path += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[at]) | bytes[at + 1] << 8);
        const std::int32_t size = Int32At(bytes, at);
        at += 4;
        if (size < 0 || bytes.size() - at < static_cast<std::size_t>(size)) {
            ADD_FAILURE() << slotFile << ": a body runs past the end";
            return {};
        }
        // Narrows each unit to one char, so only ASCII paths come back unchanged.
        records.emplace_back(std::string(path.begin(), path.end()), bytes.substr(at, size));
        at += size;
    }
    // One to three stray bytes end the loop and fail the test here, yet the records read so far
    // are still returned.
    EXPECT_EQ(at, bytes.size()) << slotFile << ": bytes are left after the last record";
    return records;
}

// Judges the gzip layer alone: the stream must end properly and hold at least one byte, while the
// records are not parsed. Unlike Read, it does not fail the test.
bool SlotFormat::IsWhole(const std::filesystem::path& slotFile)
{
    try {
        std::string bytes = Gunzip(FileBytes(slotFile));
        return !bytes.empty();
    } catch (const std::exception&) {
        return false;
    }
}

std::map<std::string, std::string> SlotFormat::Files(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    // A folder that was not created counts as empty, where the iterator would throw.
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = FileBytes(entry.path());
    }
    return files;
}

} // namespace Zelk::test
