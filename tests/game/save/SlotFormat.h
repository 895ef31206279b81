#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelk::test {

/// The slot file format as it is written down, read and written with zlib alone, to hold the game's own archive to it.
class SlotFormat {
public:
    using Record = std::pair<std::string, std::string>;

    /// Fails the test and answers nothing for a slot that is not whole.
    static std::vector<Record> Read(const std::filesystem::path& slotFile);
    static bool IsWhole(const std::filesystem::path& slotFile);

    /// Records as the format lays them out, before packing. Paths are ASCII here.
    static std::string Records(const std::vector<Record>& records);
    static std::string Gzip(std::string_view bytes);
    static std::string Gunzip(std::string_view packed);

    /// Every file below the folder by relative path, with its bytes.
    static std::map<std::string, std::string> Files(const std::filesystem::path& folder);
};

} // namespace Zelk::test
