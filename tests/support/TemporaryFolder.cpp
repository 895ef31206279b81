/*
 * Owns a uniquely named folder under the system's temporary directory for the object's lifetime.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace engine::test {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "zelk-XXXXXX";
    // mkdtemp overwrites the Xs in place, so the real path is known only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Without the error code, a failed removal would throw out of the destructor and terminate the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const
{
    std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace engine::test
