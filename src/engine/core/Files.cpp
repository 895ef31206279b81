/*
 * Reads, writes and lists files through POSIX descriptors and std::filesystem, and reports
 * failures as a FileError with the action, the path and the system's reason. OpenFile owns a
 * descriptor for the length of one operation, and Check turns error codes into exceptions.
 * Existence tests and TryRead answer false or nothing instead of throwing. Replace and MoveDurably
 * also flush the folder, so that the rename itself reaches the disk. The chosen data path is the
 * state that calls share.
 */
#include "engine/core/Files.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty means that none is chosen, and UsualDataPath decides.
fs::path chosenDataPath;

void Check(std::error_code error, std::string_view action, const fs::path& path)
{
    if (error)
        throw FileError(fmt::format("Cannot {} \"{}\": {}", action, path.string(), error.message()));
}

class OpenFile {
public:
    // O_CLOEXEC keeps programs started later from inheriting the descriptor. The mode 0644 counts
    // only when the file is created, and the umask narrows it.
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (_descriptor < 0)
            Fail("open");
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const
    {
        std::string bytes;
        std::array<char, 1 << 16> block;
        // Zero means the end of the file. An error is -1, which also enters the loop, where an
        // interrupted call is tried again.
        while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), count);
            else if (errno != EINTR)
                Fail("read");
        }
        return bytes;
    }

    std::string ReadStart(std::size_t count) const
    {
        std::string bytes(count, '\0');
        std::size_t filled = 0;
        // One read may deliver less than asked, so it goes on until the count or the end of the
        // file: 8 bytes asked of a 3-byte file give 3.
        while (filled < count) {
            const ssize_t got = read(_descriptor, bytes.data() + filled, count - filled);
            if (got == 0)
                break;
            if (got > 0)
                filled += got;
            else if (errno != EINTR)
                Fail("read");
        }
        bytes.resize(filled);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        // One write may take only a part: if 4 of 10 bytes are taken, the next round offers the
        // other 6.
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write");
        }
    }

    /// Some file systems cannot do this for a folder, and say that the request is invalid.
    void FlushToDisk() const
    {
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            Fail("flush");
    }

private:
    // Relies on errno as the failed call left it, so no other call may come between the two.
    void Fail(std::string_view action) const { Check({errno, std::generic_category()}, action, _path); }

    fs::path _path;
    int _descriptor;
};

// O_TRUNC empties an existing file as soon as it is opened, which is why Replace writes under
// another name first.
constexpr int ForWriting = O_WRONLY | O_CREAT | O_TRUNC;

fs::path FolderOf(const fs::path& file)
{
    // A bare name such as "save.dat" has no parent path, and an empty path could be neither
    // created nor opened.
    return file.has_parent_path() ? file.parent_path() : ".";
}

fs::path UsualDataPath()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "zelk";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/zelk";
}

template<typename Iterator>
std::vector<fs::path> Entries(const fs::path& folder, bool (*isWanted)(const fs::path&))
{
    std::vector<fs::path> paths;
    if (!Files::DirectoryExists(folder))
        return paths;
    std::error_code error;
    // The overloads with an error code keep filesystem_error from being thrown; the loop stops at
    // the first error and Check reports it.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (isWanted(entry->path()))
            paths.push_back(entry->path());
    }
    Check(error, "list", folder);
    // Directory iterators promise no order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

Files::Path Files::PersistentDataPath()
{
    Path folder = chosenDataPath.empty() ? UsualDataPath() : chosenDataPath;
    // Should this fail, the first write into the folder reports it.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

void Files::SetPersistentDataPath(Path folder)
{
    chosenDataPath = std::move(folder);
}

bool Files::Exists(const Path& file)
{
    std::error_code ignored;
    // An error gives false, so a file that cannot be examined counts as absent.
    return fs::is_regular_file(file, ignored);
}

bool Files::DirectoryExists(const Path& folder)
{
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string Files::Read(const Path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string Files::ReadStart(const Path& file, std::size_t count)
{
    return OpenFile(file, O_RDONLY).ReadStart(count);
}

std::optional<std::string> Files::TryRead(const Path& file)
{
    // The file can vanish or refuse to be read after Exists has said yes, so that ends as nothing
    // too.
    try {
        return Exists(file) ? std::optional(Read(file)) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Files::Write(const Path& file, std::string_view bytes)
{
    CreateDirectory(FolderOf(file));
    OpenFile(file, ForWriting).WriteAll(bytes);
}

void Files::Replace(const Path& file, std::string_view bytes, std::string_view temporarySuffix)
{
    CreateDirectory(FolderOf(file));
    // Appends to the name: "save.dat" with ".tmp" becomes "save.dat.tmp", in the same folder,
    // since a rename cannot cross file systems.
    const Path temporary = Path(file) += temporarySuffix;
    try {
        const OpenFile output(temporary, ForWriting);
        output.WriteAll(bytes);
        // Has to come before the move, or a crash could leave the final name on content that never
        // reached the disk.
        output.FlushToDisk();
        Move(temporary, file);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // Outside the try because the temporary name is gone by now; if this throws, the file already
    // has its new content.
    OpenFile(FolderOf(file), O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void Files::WriteDurably(const Path& file, std::string_view bytes)
{
    CreateDirectory(FolderOf(file));
    // Overwrites in place; Replace is the one that keeps the old content until the new is
    // complete.
    const OpenFile output(file, ForWriting);
    output.WriteAll(bytes);
    output.FlushToDisk();
}

void Files::MoveDurably(const Path& from, const Path& to)
{
    Move(from, to);
    OpenFile(FolderOf(to), O_RDONLY | O_DIRECTORY).FlushToDisk();
}

void Files::Move(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, fmt::format("move \"{}\" to", from.string()), to);
}

void Files::Copy(const Path& from, const Path& to)
{
    std::error_code error;
    // Folders are merged: files of the same name are overwritten, others in the target stay.
    fs::copy(from, to, fs::copy_options::overwrite_existing | fs::copy_options::recursive, error);
    Check(error, fmt::format("copy \"{}\" to", from.string()), to);
}

void Files::Remove(const Path& path)
{
    std::error_code error;
    // A path that does not exist is no error here.
    fs::remove_all(path, error);
    Check(error, "remove", path);
}

void Files::CreateDirectory(const Path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create", folder);
}

std::vector<Files::Path> Files::List(const Path& folder)
{
    return Entries<fs::directory_iterator>(folder, Exists);
}

std::vector<Files::Path> Files::ListRecursively(const Path& folder)
{
    // Subfolders are walked but not listed themselves, because Exists accepts regular files only.
    return Entries<fs::recursive_directory_iterator>(folder, Exists);
}

std::vector<Files::Path> Files::ListDirectories(const Path& folder)
{
    return Entries<fs::directory_iterator>(folder, DirectoryExists);
}

bool Files::IsSafeName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool Files::IsSafeRelativePath(std::string_view path)
{
    // Every part is judged alone: "maps/a.json" passes, "maps/../a.json" fails on its second part.
    return std::ranges::all_of(Text::Split(path, '/'), IsSafeName);
}

} // namespace engine
