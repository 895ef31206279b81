// Writes the reference of components and script nodes from their declarations, or checks that it is still true.
//
//     zelk-reference DIR            writes DIR/components.md and DIR/nodes.md
//     zelk-reference --check DIR    fails when either differs from what would be written now

#include "Markdown.h"

#include "engine/app/Engine.h"
#include "frontend/Launch.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

struct Page {
    std::string_view file;
    std::string (*write)();
};

constexpr Page pages[] = {
    {"components.md", Zelk::Reference::ComponentsPage},
    {"nodes.md", Zelk::Reference::NodesPage},
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: zelk-reference [--check] DIR\n";
        return 2;
    }
    const std::string folder = argv[argc - 1];

    engine::RegisterEngineClasses();
    Zelk::RegisterGameClasses();

    int stale = 0;
    for (const Page& page : pages) {
        const std::string path = folder + "/" + std::string(page.file);
        const std::string text = page.write() + "\n";
        if (!check) {
            std::ofstream(path, std::ios::binary) << text;
        } else if (ReadFile(path) != text) {
            std::cerr << path << " no longer matches the declarations in the code. From the root of the repository, "
                      << "run\n    build/dev/zelk-reference docs/reference\nand commit what it writes.\n";
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}
