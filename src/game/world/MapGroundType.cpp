/*
 * Tells a character its ground type on entry and withdraws it on exit, passing the same instance
 * ID both times so that the two calls can be matched.
 */
#include "game/world/MapGroundType.h"

#include "engine/core/Type.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void MapGroundType::Describe(engine::Type<MapGroundType>& type)
{
    type.Extends<CharactersZone>().Field("_groundType", &MapGroundType::_groundType);
}

void MapGroundType::OnCharacterEnter(const Ref<CharacterComponent>& cc)
{
    cc->BeginGroundType(InstanceID(), _groundType);
}

void MapGroundType::OnCharacterExit(const Ref<CharacterComponent>& cc)
{
    cc->EndGroundType(InstanceID());
}

} // namespace Zelk
