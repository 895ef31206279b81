/*
 * Packs whole strings with libdeflate and unpacks them with zlib, which can stop and go on in
 * mid-stream. Read and Skip both draw on Unpack, the one place that calls inflate, charges the
 * allowance and notices the end. Position, allowance and end flag carry over from call to call, so
 * skipped bytes count towards the limit as well.
 */
#include "engine/core/Gzip.h"

#include "engine/core/Scalar.h"

#include <fmt/format.h>
#include <libdeflate.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>

namespace engine {
namespace {

constexpr int GzipHeaderOnly = 16;
constexpr std::size_t BlockSize = 1 << 18;
/// Skipped bytes pass through the stack, so that skipping allocates nothing.
constexpr std::size_t SkipBlockSize = 4096;

} // namespace

std::string Gzip::Compress(std::string_view bytes, int level)
{
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(Clamp(level, FastestLevel, SmallestLevel)), &libdeflate_free_compressor);
    if (!compressor)
        throw std::bad_alloc();
    // The bound covers the worst case for this size, so the output always fits; the resize below
    // cuts off what was not needed.
    std::string packed(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()), '\0');
    packed.resize(libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

std::string Gzip::Decompress(std::string_view packed, std::size_t limit)
{
    return GzipReader(packed, limit).Read(std::numeric_limits<std::size_t>::max());
}

// Being value-initialised by make_unique, it starts zeroed, which zlib needs in order to use its
// own allocator.
struct GzipReader::Stream : z_stream {};

GzipReader::GzipReader(std::string_view packed, std::size_t limit)
    : _stream(std::make_unique<Stream>()), _allowance(limit)
{
    _stream->next_in = reinterpret_cast<const Bytef*>(packed.data());
    _stream->avail_in = static_cast<uInt>(std::min<std::size_t>(packed.size(), std::numeric_limits<uInt>::max()));
    if (inflateInit2(_stream.get(), MAX_WBITS + GzipHeaderOnly) != Z_OK)
        throw std::bad_alloc();
}

GzipReader::~GzipReader()
{
    inflateEnd(_stream.get());
}

std::string GzipReader::Read(std::size_t count)
{
    std::string bytes;
    while (bytes.size() < count && !_ended) {
        const std::size_t filled = bytes.size();
        // Grows by a block at most and then shrinks to what came out, so a huge count costs
        // nothing by itself. A read of 600000 bytes takes at least three rounds.
        bytes.resize(filled + std::min(count - filled, BlockSize));
        bytes.resize(filled + Unpack(bytes.data() + filled, bytes.size() - filled));
    }
    return bytes;
}

std::string GzipReader::ReadExactly(std::size_t count)
{
    std::string bytes = Read(count);
    if (bytes.size() < count)
        throw DataError(fmt::format("The gzip stream holds {} bytes too few", count - bytes.size()));
    return bytes;
}

void GzipReader::Skip(std::size_t count)
{
    std::array<char, SkipBlockSize> scratch;
    while (count > 0) {
        // Checked only while bytes are still wanted, so skipping exactly to the end is no error.
        if (_ended)
            throw DataError(fmt::format("The gzip stream holds {} bytes too few", count));
        count -= Unpack(scratch.data(), std::min(count, scratch.size()));
    }
}

// Needs a count above 0 that fits zlib's uInt; the callers pass at most a block.
std::size_t GzipReader::Unpack(char* into, std::size_t count)
{
    _stream->next_out = reinterpret_cast<Bytef*>(into);
    _stream->avail_out = static_cast<uInt>(count);
    const int status = inflate(_stream.get(), Z_NO_FLUSH);
    // When the input runs out, inflate reports Z_BUF_ERROR, usually without a message.
    if (status != Z_OK && status != Z_STREAM_END)
        throw DataError(fmt::format("The gzip stream is damaged: {}", _stream->msg ? _stream->msg : "it is cut short"));

    const std::size_t unpacked = count - _stream->avail_out;
    // Checked before subtracting, since the unsigned allowance would wrap around. Using it up
    // exactly is allowed.
    if (unpacked > _allowance)
        throw DataError("The gzip stream holds more than is allowed");
    _allowance -= unpacked;
    // zlib reports the end only after the checksum and length have matched. A read that stops
    // right at the last byte may not have got there yet.
    _ended = status == Z_STREAM_END;
    return unpacked;
}

} // namespace engine
