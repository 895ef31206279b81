#pragma once

#include "game/world/CharactersZone.h"
#include "rules/prototypes/CreatureProto.h"

namespace Zelk {

/// An area of a level whose ground sounds its own under the feet of those who walk in it.
class MapGroundType final : public CharactersZone {
public:
    using GroundType = CreatureProto::SoundsData::GroundType;

    static void Describe(engine::Type<MapGroundType>& type);

    GroundType _groundType = GroundType::Default;

private:
    void OnCharacterEnter(const Ref<CharacterComponent>& cc) override;
    /// Overlapping areas: the ground goes back to the default only if it is still this area's.
    void OnCharacterExit(const Ref<CharacterComponent>& cc) override;
};

} // namespace Zelk
