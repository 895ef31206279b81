#pragma once

#include "rules/prototypes/KindProto.h"

namespace Zelk {

/// What all items of one sort share. The kinds below differ in the folder of their assets and in the entity that they
/// make; weapons lie in "Weapon".
class ItemProto : public KindProto<EntityProto, "Item", "Item"> {};

class AmmoProto : public KindProto<ItemProto, "Ammo", "Ammo"> {};
class ExplosiveProto : public KindProto<ItemProto, "Explosive", "Explosive"> {};
class ConsumableProto : public KindProto<ItemProto, "Consumable", "Consumable"> {};
class UniformProto : public KindProto<ItemProto, "Uniform", "Uniform"> {};
class MemoProto : public KindProto<ItemProto, "Memo", "Memo"> {};
class GeigerProto : public KindProto<ItemProto, "Item", "Geiger"> {};
/// A scanner is a `Geiger` item of its own prototype.
class ScannerProto : public KindProto<ItemProto, "Item", "Geiger"> {};
class FishingRodProto : public KindProto<ItemProto, "Item", "Item"> {};

} // namespace Zelk
