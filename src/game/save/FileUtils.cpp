/*
 * Deletes and copies whole directory trees by recursion, one folder level at a time.
 */
#include "game/save/FileUtils.h"

#include "engine/core/Files.h"

#include <system_error>

namespace Zelk::Utils {

void FileUtils::DeleteDirectoryRecursive(const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Listing a folder and removing its entries needs owner rights on the folder itself, so they
    // come first. A failure here is ignored, as the removals that follow are what counts.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::path& file : engine::Files::List(dir)) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
        engine::Files::Remove(file);
    }
    for (const fs::path& folder : engine::Files::ListDirectories(dir))
        DeleteDirectoryRecursive(folder);
    // Last, once its files and subfolders have been removed.
    engine::Files::Remove(dir);
}

void FileUtils::CopyDirectory(const std::filesystem::path& src, const std::filesystem::path& dst)
{
    // The target must exist before anything is copied into it, and before the recursion creates
    // folders below it.
    engine::Files::CreateDirectory(dst);
    for (const std::filesystem::path& folder : engine::Files::ListDirectories(src))
        CopyDirectory(folder, dst / folder.filename());
    for (const std::filesystem::path& file : engine::Files::List(src))
        engine::Files::Copy(file, dst / file.filename());
}

} // namespace Zelk::Utils
