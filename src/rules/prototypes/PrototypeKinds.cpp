/*
 * Registers the concrete prototype classes with the engine's type registry, items first and then
 * world kinds.
 */
#include "rules/prototypes/PrototypeKinds.h"

#include "engine/core/Type.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/AvaProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "rules/prototypes/EncountersProto.h"

namespace Zelk {

void RegisterPrototypeKinds()
{
    engine::Types::Register<ItemProto, WeaponProto, AmmoProto, ExplosiveProto, ConsumableProto, UniformProto, MemoProto,
                            GeigerProto, ScannerProto, FishingRodProto>();
    // DestructibleProto and LockerProto are not listed themselves; they appear through the chest,
    // door and interactive kinds that derive from them.
    engine::Types::Register<CreatureProto, CharacterProto, ChestProto, DoorProto, InteractiveProto, AvaProto,
                            EncountersProto>();
}

} // namespace Zelk
