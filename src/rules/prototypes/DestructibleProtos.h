#pragma once

#include "foundation/prototypes/EntityProto.h"
#include "rules/prototypes/KindProto.h"

namespace Zelk {

class ItemProto;

/// An object that hits can destroy.
class DestructibleProto : public EntityProto {
public:
    static void Describe(engine::Type<DestructibleProto>& type);

    /// Placed where the object was destroyed.
    SceneObjectRef Boom;
    /// The part of a hit at or below this is not counted.
    int DamageTreshold = 0;
    /// 0 for an object that cannot be damaged.
    int HitPoints = 0;
    bool RemoveOnDestroy = true;

    std::string TemplatePath() const override { return ""; }
    Shared<Entity> CreateEntity() override { return nullptr; }
};

class LockerProto : public DestructibleProto {
public:
    static void Describe(engine::Type<LockerProto>& type);

    /// The item that opens the lock.
    Shared<ItemProto> lockerKey;
    AudioClipRef soundOpen;
    AudioClipRef soundLocked;
    AudioClipRef soundLooting;
    std::vector<AudioClipRef> soundHit;
};

class ChestProto : public KindProto<LockerProto, "Chest", "Chest"> {};

class DoorProto : public KindProto<LockerProto, "Door", "Door"> {
public:
    static void Describe(engine::Type<DoorProto>& type);

    AudioClipRef soundClose;
};

class InteractiveProto : public KindProto<DestructibleProto, "Interactive", "Interactive"> {
public:
    NESTED_NAMED_ENUM(InteractType, None, Repair, Science);

    static void Describe(engine::Type<InteractiveProto>& type);

    /// The graph that runs when the object is used.
    TextResourceRef Interact;
    bool ShowUseAnim = true;
    bool CanUseInBattle = false;
    InteractType _interactType = InteractType::None;
};

} // namespace Zelk
