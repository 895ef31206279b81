#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Wanted.h"
#include "foundation/Prelude.h"

namespace Zelk {

inline constexpr std::string_view FallbackName = "Fallback";

Shared<engine::Asset> LoadPrototype(std::string_view folder, std::string_view name, std::string_view fallback,
                                    engine::Wanted wanted);

/// The prototype of that name in a folder such as "Entities/Weapon/". When it is missing, a copy of the fallback stands
/// in under the missing name, so that a save keeps its reference. One name always gives one object.
template<class T>
Shared<T> LoadPrototype(std::string_view folder, std::string_view name, std::string_view fallback = FallbackName)
{
    return LoadPrototype(folder, name, fallback, engine::Wanted::Of<T>()).template As<T>();
}

/// Whether a prototype loaded by `name` is the one that the name means. A name that reaches an asset of another name,
/// through a folder or a part of a file, means none: a save would write that other name and find another prototype.
/// Letter case aside, as bundles find names.
bool GoesBy(const engine::Asset& prototype, std::string_view name);

/// Forgets the stand-ins.
void ResetPrototypes();

} // namespace Zelk
