#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Values that outlast the process, in a file of the persistent data folder that is read on first use. A key holds
/// one type: asked for as another, it gives the default. A damaged file is set aside, and defaults are used.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int otherwise = 0);
    static float GetFloat(std::string_view key, float otherwise = 0);
    static std::string GetString(std::string_view key, std::string_view otherwise = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file if anything has changed, so it is cheap to call often. A failure is logged.
    static void Save();

    /// Forgets what is in memory, saved or not; the next use reads the file again.
    static void Reset();
};

} // namespace engine
