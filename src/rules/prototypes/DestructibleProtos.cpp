#include "rules/prototypes/DestructibleProtos.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/Template.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/AvaProto.h"
#include "rules/prototypes/EncountersProto.h"

namespace Zelk {

void DestructibleProto::Describe(engine::Type<DestructibleProto>& type)
{
    type.Extends<EntityProto>()
        .Field("Boom", &DestructibleProto::Boom)
        .Field("DamageTreshold", &DestructibleProto::DamageTreshold)
        .Field("HitPoints", &DestructibleProto::HitPoints)
        .Field("RemoveOnDestroy", &DestructibleProto::RemoveOnDestroy);
}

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
    type.Extends<LockerProto>().Field("soundClose", &DoorProto::soundClose);
}

void InteractiveProto::Describe(engine::Type<InteractiveProto>& type)
{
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

void EncountersProto::Encounter::Describe(engine::Type<Encounter>& type)
{
    type.Field("type", &Encounter::type).Field("levels", &Encounter::levels).Field("canAttack", &Encounter::canAttack);
}

void EncountersProto::Describe(engine::Type<EncountersProto>& type)
{
    type.Field("encounters", &EncountersProto::encounters);
}

} // namespace Zelk
