#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace Zelk::test {

class Driver;

/// Runs the steps of docs/driver.md. The first that fails throws a `StepFailure` that names its file and line.
class Script {
public:
    Script(Driver& driver, std::ostream& output) : _driver(driver), _output(output) {}

    /// A relative path starts from the folder of the file that is running.
    void RunFile(const std::filesystem::path& file);
    /// Runs each line as soon as it can be read. `name` is for messages.
    void Run(std::istream& lines, std::string_view name);
    void RunLine(std::string_view line);

    Driver& GetDriver() const { return _driver; }
    std::ostream& Output() const { return _output; }

    /// The file that is running stops after this line, and passes; a file that included it goes on.
    void EndFile() { _fileEnded = true; }

private:
    Driver& _driver;
    std::ostream& _output;
    std::vector<std::filesystem::path> _openFiles;
    bool _fileEnded = false;
};

} // namespace Zelk::test
