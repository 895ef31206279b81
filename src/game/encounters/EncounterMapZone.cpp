/*
 * Tracks which map zones the player is inside and reports the weight each adds to an encounter
 * type. The trigger callbacks keep the static activeZones list, shared by all zones, and the
 * encounter draw later walks that list and asks each zone through GetZoneChance.
 */
#include "game/encounters/EncounterMapZone.h"

#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

// Only the collider on the character's own object counts, so that a body part inside never counts the zone twice.
bool CarriesThePlayer(const engine::Collider& collider)
{
    const Ref<CharacterComponent> character = collider.GetComponent<CharacterComponent>();
    return character && character->IsPlayer();
}

} // namespace

void EncounterMapZone::Chance::Describe(engine::Type<Chance>& type)
{
    type.Field("_type", &Chance::_type).Field("_value", &Chance::_value);
}

void EncounterMapZone::Describe(engine::Type<EncounterMapZone>& type)
{
    type.Field("zoneId", &EncounterMapZone::zoneId).Field("_chances", &EncounterMapZone::_chances);
}

int EncounterMapZone::GetZoneChance(std::string_view type) const
{
    const auto found =
        std::find_if(_chances.begin(), _chances.end(), [&](const Chance& chance) { return chance._type == type; });
    return found == _chances.end() ? 0 : found->_value;
}

void EncounterMapZone::OnTriggerEnter(engine::Collider& other)
{
    if (CarriesThePlayer(other))
        activeZones.emplace_back(this);
}

void EncounterMapZone::OnTriggerExit(engine::Collider& other)
{
    if (!CarriesThePlayer(other))
        return;
    // One exit removes one entry, matching the one that each enter adds without looking for
    // duplicates. Two colliders on the player's object therefore keep the zone listed until both
    // have left.
    const auto found = std::find(activeZones.begin(), activeZones.end(), Ref<EncounterMapZone>(this));
    if (found != activeZones.end())
        activeZones.erase(found);
}

} // namespace Zelk
