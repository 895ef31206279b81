/*
 * Gives the engine's type descriptions the named fields of destructible objects, face presets and
 * encounter tables. A Describe function receives the type object of its own class, optionally
 * names a base with Extends, then chains Field calls that pair a string with a member pointer.
 * Destructible kinds build on one another, so shared fields are listed once at the base. Encounter
 * tables nest instead: the table holds encounters, which hold answers and requirements described
 * by their own functions.
 */
#include "rules/prototypes/DestructibleProtos.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/AvaProto.h"
#include "rules/prototypes/EncountersProto.h"

namespace Zelk {

void DestructibleProto::Describe(engine::Type<DestructibleProto>& type)
{
    // The strings are separate literals from the members: renaming a member in C++ leaves its
    // registered name as it was, while editing the string changes that name.
    type.Extends<EntityProto>()
        .Field("Boom", &DestructibleProto::Boom)
        .Field("DamageTreshold", &DestructibleProto::DamageTreshold)
        .Field("HitPoints", &DestructibleProto::HitPoints)
        .Field("RemoveOnDestroy", &DestructibleProto::RemoveOnDestroy);
}

// ChestProto adds no fields and declares no Describe, so name lookup on it finds this one.
void LockerProto::Describe(engine::Type<LockerProto>& type)
{
    type.Extends<DestructibleProto>()
        .Field("lockerKey", &LockerProto::lockerKey)
        .Field("soundOpen", &LockerProto::soundOpen)
        .Field("soundLocked", &LockerProto::soundLocked)
        .Field("soundLooting", &LockerProto::soundLooting)
        .Field("soundHit", &LockerProto::soundHit);
}

void DoorProto::Describe(engine::Type<DoorProto>& type)
{
    // The KindProto layer between DoorProto and LockerProto adds a folder and overrides but no
    // fields, so the base named here is LockerProto itself.
    type.Extends<LockerProto>().Field("soundClose", &DoorProto::soundClose);
}

void InteractiveProto::Describe(engine::Type<InteractiveProto>& type)
{
    // The base is DestructibleProto, not LockerProto, so an interactive object has hit points but
    // no key or locker sounds.
    type.Extends<DestructibleProto>()
        .Field("Interact", &InteractiveProto::Interact)
        .Field("ShowUseAnim", &InteractiveProto::ShowUseAnim)
        .Field("CanUseInBattle", &InteractiveProto::CanUseInBattle)
        .Field("_interactType", &InteractiveProto::_interactType);
}

void AvaProto::Describe(engine::Type<AvaProto>& type)
{
    type.Field("hairColor", &AvaProto::hairColor)
        .Field("hair", &AvaProto::hair)
        .Field("beard", &AvaProto::beard)
        .Field("gender", &AvaProto::gender);
}

void EncountersProto::EncounterCondition::Describe(engine::Type<EncounterCondition>& type)
{
    type.Field("_type", &EncounterCondition::_type).Field("_value", &EncounterCondition::_value);
}

void EncountersProto::EncounterChance::Describe(engine::Type<EncounterChance>& type)
{
    // `_condition` is a struct with a Describe of its own, so the price's type and amount are not
    // listed here.
    type.Field("_skill", &EncounterChance::_skill)
        .Field("_skillModify", &EncounterChance::_skillModify)
        .Field("_description", &EncounterChance::_description)
        .Field("_success", &EncounterChance::_success)
        .Field("_successButton", &EncounterChance::_successButton)
        .Field("_fail", &EncounterChance::_fail)
        .Field("_failButton", &EncounterChance::_failButton)
        .Field("_invert", &EncounterChance::_invert)
        .Field("_canAttack", &EncounterChance::_canAttack)
        .Field("_condition", &EncounterChance::_condition)
        .Field("_overrideEncounterType", &EncounterChance::_overrideEncounterType);
}

void EncountersProto::EncounterRequirement::Describe(engine::Type<EncounterRequirement>& type)
{
    type.Field("_type", &EncounterRequirement::_type).Field("_value", &EncounterRequirement::_value);
}

void EncountersProto::EncounterExternalRequirement::Describe(engine::Type<EncounterExternalRequirement>& type)
{
    // This name is `value` without an underscore, unlike the `_value` of EncounterRequirement and
    // EncounterCondition.
    type.Field("_type", &EncounterExternalRequirement::_type).Field("value", &EncounterExternalRequirement::value);
}

void EncountersProto::EncounterData::Describe(engine::Type<EncounterData>& type)
{
    // `_canAttack` here belongs to the whole encounter and is separate from the field of the same
    // name in EncounterChance.
    type.Field("_chance", &EncounterData::_chance)
        .Field("_type", &EncounterData::_type)
        .Field("_period", &EncounterData::_period)
        .Field("_trigger", &EncounterData::_trigger)
        .Field("_triggerInvert", &EncounterData::_triggerInvert)
        .Field("_triggerReset", &EncounterData::_triggerReset)
        .Field("_canSkip", &EncounterData::_canSkip)
        .Field("_canAttack", &EncounterData::_canAttack)
        .Field("_once", &EncounterData::_once)
        .Field("_icon", &EncounterData::_icon)
        .Field("_desc", &EncounterData::_desc)
        .Field("_enter", &EncounterData::_enter)
        .Field("_showIntro", &EncounterData::_showIntro)
        .Field("_levels", &EncounterData::_levels)
        .Field("chances", &EncounterData::chances)
        .Field("_requirements", &EncounterData::_requirements)
        .Field("_requirementsEx", &EncounterData::_requirementsEx)
        .Field("_weatherCondition", &EncounterData::_weatherCondition);
}

void EncountersProto::CampingData::Describe(engine::Type<CampingData>& type)
{
    type.Field("_levels", &CampingData::_levels);
}

void EncountersProto::Describe(engine::Type<EncountersProto>& type)
{
    // `camping` is a single struct with its own `_levels`, kept apart from the level lists of the
    // encounters.
    type.Field("encounters", &EncountersProto::encounters).Field("camping", &EncountersProto::camping);
}

} // namespace Zelk
