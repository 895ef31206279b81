#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GzipReader;
}

namespace Zelk::SaveLoad {

/// The slot archive: one gzip stream of records, each a little-endian 32-bit path length in UTF-16 units, the path in
/// UTF-16LE, a little-endian 32-bit size and the file's bytes. The stream ends where fewer than 4 bytes are left.
///
/// Readers trust nothing in an archive: a length out of bounds, a stream that is cut short or unpacks to more than
/// `MaxUnpackedSize` throws `engine::DataError`, and a path that would leave the target folder is skipped.
class ZIPHelper {
public:
    using Path = std::filesystem::path;

    static constexpr std::size_t MaxUnpackedSize = std::size_t{512} << 20;
    /// In UTF-16 units; the longest relative path that a file system lets us make is far shorter.
    static constexpr std::int32_t MaxPathLength = 4096;

    /// False on any failure, and then `outFile` may be missing or cut short; the caller writes to a temporary file.
    /// The file is on the disk when this answers true.
    static bool CompressDirectory(const Path& inDir, const Path& outFile);
    /// Throws `engine::FileError` when a file cannot be read.
    static std::string CompressDirectory(const Path& inDir);

    /// Writes every record into `dir`, made when missing. Throws `engine::DataError` for a damaged archive and
    /// `engine::FileError` when a file cannot be read or written; what was written before stays.
    static void DecompressToDirectory(const Path& compressedFile, const Path& dir);
    /// The body of the first record whose path equals `filename` in any letter case; nothing when there is none.
    /// Throws like `DecompressToDirectory`.
    static std::optional<std::string> DecompressToFileBytes(const Path& archive, std::string_view filename);
    /// The same over an archive in memory.
    static std::optional<std::string> FileBytesOf(std::string_view archive, std::string_view filename);

private:
    struct RecordHead {
        std::string path;
        std::size_t size = 0;
    };

    static void CompressFile(const Path& dir, const Path& relativePath, std::string& records);
    static bool DecompressFile(const Path& dir, engine::GzipReader& stream);
    static std::optional<std::string> DecompressFileToBytes(std::string_view file, engine::GzipReader& stream);
    /// Nothing at the end of the stream.
    static std::optional<RecordHead> ReadHead(engine::GzipReader& stream);
};

} // namespace Zelk::SaveLoad
