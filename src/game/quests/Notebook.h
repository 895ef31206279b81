#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// Story flags, kept in upper case in the order they were added.
class Notebook {
public:
    std::vector<std::string> notes;

    bool HasNote(std::string_view key) const;
    void AddNote(std::string_view key);
    void RemoveNote(std::string_view key);

    void Serialize(Json& node) const;
    void Deserialize(const Json& node);
};

} // namespace Zelk
