#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names the file and says what went wrong with it.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Files as strings of bytes. What fails throws `FileError`.
class Files {
public:
    using Path = std::filesystem::path;

    /// Where saves and preferences live: "zelk" under $XDG_DATA_HOME. Made when it is missing.
    static Path PersistentDataPath();
    /// An empty path brings the usual folder back.
    static void SetPersistentDataPath(Path folder);

    static bool Exists(const Path& file);
    static bool DirectoryExists(const Path& folder);

    static std::string Read(const Path& file);
    /// At most the first `count` bytes.
    static std::string ReadStart(const Path& file, std::size_t count);
    /// Nothing when the file cannot be read.
    static std::optional<std::string> TryRead(const Path& file);

    /// Makes the folders on the way. A crash can leave half a file.
    static void Write(const Path& file, std::string_view bytes);
    /// Leaves the old file or the new one whatever happens, power cuts included. Writes to the file's name with the
    /// suffix first, and removes that again when it fails.
    static void Replace(const Path& file, std::string_view bytes, std::string_view temporarySuffix = ".tmp");

    /// Writes the whole file and waits until it is on the disk. Makes the folders on the way.
    static void WriteDurably(const Path& file, std::string_view bytes);
    /// Renames within one file system, replacing a file at `to` in one step, and waits until the rename is on the disk.
    static void MoveDurably(const Path& from, const Path& to);

    static void Move(const Path& from, const Path& to);
    static void Copy(const Path& from, const Path& to);
    /// Removes a file, or a folder with all that it holds. One that is not there is no error.
    static void Remove(const Path& path);
    static void CreateDirectory(const Path& folder);

    /// These are sorted by name, and empty for a folder that is not there.
    static std::vector<Path> List(const Path& folder);
    static std::vector<Path> ListRecursively(const Path& folder);
    static std::vector<Path> ListDirectories(const Path& folder);

    /// A single name that means an entry of the folder it is joined to.
    static bool IsSafeName(std::string_view name);
    /// Safe names joined by "/", so that it cannot leave the folder it is joined to.
    static bool IsSafeRelativePath(std::string_view path);
};

} // namespace engine
