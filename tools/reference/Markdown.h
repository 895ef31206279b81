#pragma once

// What the two pages of the reference share: where a class is registered, and how a table is written.

#include "engine/core/FieldText.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Reference {

/// The folder below `src/` of the file that registered a class, as `game/weather`; "other" when it is not known.
std::string FolderOf(std::string_view file);

/// A cell of a table: a line of its own, with the bars escaped.
std::string Cell(std::string_view text);
/// As code, or empty.
std::string Code(std::string_view text);
/// The heading's anchor, as the renderers of Markdown make it.
std::string Anchor(std::string_view heading);

/// Every enumeration that a page names, by name, listed once at its end.
class Choices {
public:
    void Add(const std::optional<engine::ChoiceList>& choices);
    void Write(std::string& page) const;

private:
    std::map<std::string, engine::ChoiceList> _lists;
};

std::string ComponentsPage();
std::string NodesPage();

} // namespace Zelk::Reference
