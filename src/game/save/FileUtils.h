#pragma once

#include <filesystem>

namespace Zelk::Utils {

class FileUtils {
public:
    /// Clears the permissions that keep files from being deleted on the way. Throws `engine::FileError`.
    static void DeleteDirectoryRecursive(const std::filesystem::path& dir);
    /// Overwrites files that are there. Throws `engine::FileError`.
    static void CopyDirectory(const std::filesystem::path& src, const std::filesystem::path& dst);
};

} // namespace Zelk::Utils
