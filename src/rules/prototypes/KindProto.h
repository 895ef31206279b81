#pragma once

#include "foundation/prototypes/EntityProto.h"

#include <algorithm>

namespace Zelk {

/// A name fixed at compile time, for the folders and entity classes of prototype kinds.
template<std::size_t Size>
struct KindName {
    constexpr KindName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    constexpr std::string_view View() const { return {chars, Size - 1}; }

    char chars[Size];
};

/// A prototype kind whose assets and templates lie in "Entities/" + `Folder`, and whose entities are of the class
/// that `EntityClass` names.
template<class Base, KindName Folder, KindName EntityClass>
class KindProto : public Base {
public:
    static constexpr std::string_view KindFolder = Folder.View();

    std::string TemplatePath() const override { return EntityProto::KindPath(KindFolder) + this->Name(); }
    Shared<Entity> CreateEntity() override { return this->MakeEntity(EntityClass.View()); }
};

} // namespace Zelk
