/*
 * Turns paths, names and values into the Markdown pieces both pages are built from. Where both
 * apply, Code wraps first and Cell escapes last, since a table splits at bars even inside
 * backticks. Choices gathers lists while a page is written, so Write must follow the Adds.
 */
#include "Markdown.h"

#include <cctype>

namespace Zelk::Reference {

std::string FolderOf(std::string_view file)
{
    constexpr std::string_view sources = "src/";
    std::size_t start = file.rfind("/src/");
    // Steps past the leading slash, so both forms start at "src/": "/a/src/game/weather/Rain.cpp"
    // gives "game/weather".
    if (start != std::string_view::npos)
        start += 1;
    else if (file.starts_with(sources))
        start = 0;
    else
        return "other";
    file.remove_prefix(start + sources.size());
    const std::size_t slash = file.rfind('/');
    // A file directly in "src/" has no folder to name.
    return slash == std::string_view::npos ? "other" : std::string(file.substr(0, slash));
}

std::string Cell(std::string_view text)
{
    std::string cell;
    for (const char c : text) {
        if (c == '|')
            cell += "\\|";
        else if (c == '\n')
            cell += ' ';
        else
            cell += c;
    }
    return cell;
}

std::string Code(std::string_view text)
{
    return text.empty() ? "" : "`" + std::string(text) + "`";
}

// Slashes and other punctuation vanish: "src/game" becomes "srcgame".
std::string Anchor(std::string_view heading)
{
    std::string anchor;
    for (const char c : heading) {
        // A negative char would be undefined behaviour in isalnum and tolower.
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalnum(letter) || c == '_' || c == '-')
            anchor += static_cast<char>(std::tolower(letter));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

void Choices::Add(const std::optional<engine::ChoiceList>& choices)
{
    // Fields often share an enumeration; emplace keeps the first list under a name.
    if (choices)
        _lists.emplace(choices->name, *choices);
}

void Choices::Write(std::string& page) const
{
    if (_lists.empty())
        return;
    page += "## Choices\n\n";
    page += "A choice is written as one member's name (or its number); flags as names joined by \", \".\n\n";
    page += "| Enumeration | Members |\n|---|---|\n";
    for (const auto& [name, list] : _lists) {
        std::string members;
        for (const std::string& member : list.members)
            members += (members.empty() ? "" : ", ") + Code(member);
        page += "| " + Cell(Code(name) + (list.flags ? " (flags)" : "")) + " | " + Cell(members) + " |\n";
    }
    page += "\n";
}

} // namespace Zelk::Reference
