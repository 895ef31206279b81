#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Zelk {

class ModLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a mod library tells of itself. A mod is a shared library in the platform's format (ELF), whatever its file
/// name says; its metadata is the section `ModInfoSection`, which holds "key=value" entries, each ended by a zero byte:
///
///     extern "C" __attribute__((used, section(".zelk_mod"))) const char modInfo[] = "title=Salt Roads";
///
/// The file is only read, never loaded, so none of its code runs.
struct ModLibraryInfo {
    static constexpr std::string_view ModInfoSection = ".zelk_mod";
    static constexpr std::string_view TitleKey = "title";

    /// "" when the library names none.
    std::string title;

    /// Throws `ModLibraryError` for a file that cannot be read or is no library.
    static ModLibraryInfo Read(const std::filesystem::path& file);
    /// The same for the bytes of a file.
    static ModLibraryInfo FromBytes(std::string_view bytes);
};

} // namespace Zelk
