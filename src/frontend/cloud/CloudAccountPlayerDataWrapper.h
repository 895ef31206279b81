#pragma once

#include <string>
#include <string_view>

namespace Zelk {

/// The cloud account's values in the persistent preferences. Nothing secret goes here.
class CloudAccountPlayerDataWrapper {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key);
    static void SetInt(std::string_view key, int value);
    /// Writes the preferences file now.
    static void Save();
};

} // namespace Zelk
