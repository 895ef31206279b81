#pragma once

#include "engine/core/DataError.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Gzip {
public:
    static constexpr std::size_t DefaultLimit = 1 << 30;

    static constexpr int FastestLevel = 1;
    static constexpr int UsualLevel = 6;
    static constexpr int SmallestLevel = 12;

    static std::string Compress(std::string_view bytes, int level = UsualLevel);
    /// Throws `DataError` for a stream that is damaged, cut short or holds more than the limit.
    static std::string Decompress(std::string_view packed, std::size_t limit = DefaultLimit);
};

/// Unpacks a gzip stream only as far as it is read. Throws `DataError` where the stream is damaged, cut short or
/// passes the limit; the checksum is known to be right only once a read has come up short.
class GzipReader {
public:
    /// The packed bytes must outlive the reader.
    explicit GzipReader(std::string_view packed, std::size_t limit = Gzip::DefaultLimit);
    GzipReader(const GzipReader&) = delete;
    GzipReader& operator=(const GzipReader&) = delete;
    ~GzipReader();

    /// Fewer bytes only at the end. Memory grows with what the stream holds, not with the count asked for.
    std::string Read(std::size_t count);
    /// Throws when the stream ends first.
    std::string ReadExactly(std::size_t count);
    /// Allocates nothing.
    void Skip(std::size_t count);

private:
    struct Stream;

    std::size_t Unpack(char* into, std::size_t count);

    std::unique_ptr<Stream> _stream;
    std::size_t _allowance;
    bool _ended = false;
};

} // namespace engine
