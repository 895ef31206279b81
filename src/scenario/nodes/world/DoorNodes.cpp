#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "scenario/nodes/world/WorldNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

/// A PIN drawn for a locker has four digits.
constexpr int PinLowest = 1111;
constexpr int PinAbove = 9999;

/// A node whose key "lockLevel" sets the lock of a closed door or chest.
class LockLevelNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("lockLevel", lockLevel);
    }

protected:
    int lockLevel = 0;
};

Door& RequireDoor(const DoorComponent& component)
{
    const Shared<Door> door = component.door();
    if (!door)
        throw std::runtime_error(component.GetSceneObject().Path() + " has no door record");
    return *door;
}

/// With "lockLevel" 0 opens and unlocks a closed door; otherwise shuts an open door and locks it. "openOrClose" false
/// changes the lock alone.
class OpenDoorNode final : public LockLevelNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        LockLevelNode::DescribeKeys(keys);
        keys.WhenPresent("openOrClose", openOrClose);
    }

    void Start() override
    {
        DoorComponent& component = *RequireTarget<DoorComponent>();
        Door& door = RequireDoor(component);
        const bool opening = lockLevel == 0;
        if (component.IsOpen() == opening)
            return;
        // The lock is set even when someone in the doorway keeps the door from swinging.
        if (openOrClose)
            component.OpenOrClose();
        door.lockLevel = lockLevel;
    }

    bool openOrClose = true;
};

/// Shuts an open door, leaving its lock as it is.
class CloseDoorNode final : public FindObjectNode {
    void Start() override
    {
        DoorComponent& door = *RequireTarget<DoorComponent>();
        if (door.IsOpen())
            door.OpenOrClose();
    }
};

class DoorIsOpenNode final : public YesNoNode<FindObjectNode> {
    bool Test() override { return RequireTarget<DoorComponent>()->IsOpen(); }
};

/// Locks a closed door; an open one, or an object without a door, is left alone.
class LockDoorLockerNode final : public LockLevelNode {
    void Start() override
    {
        const Ref<DoorComponent> door = RequireObject()->GetComponent<DoorComponent>();
        if (door && !door->IsOpen())
            RequireDoor(*door).lockLevel = lockLevel;
    }
};

/// Locks a chest that is shut, or that has no lid.
class LockChestLockerNode final : public LockLevelNode {
    void Start() override
    {
        const Ref<ChestComponent> chest = RequireObject()->GetComponent<ChestComponent>();
        if (!chest || chest->CanClose())
            return;
        Require(chest->chest(), "chest record")->lockLevel = lockLevel;
    }
};

/// Yes when the locker is not locked.
class LockerIsOpenNode final : public YesNoNode<FindObjectNode> {
    bool Test() override { return !Require(RequireTarget<LockerComponent>()->locker(), "locker record")->IsLocked(); }
};

/// Shuts a door or a chest that is open.
class CloseIfOpenNode final : public FindObjectNode {
    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        if (const Ref<DoorComponent> door = object->GetComponent<DoorComponent>()) {
            if (door->IsOpen())
                door->OpenOrClose();
            return;
        }
        const Ref<ChestComponent> chest = RequireComponent<ChestComponent>(object);
        if (chest->CanClose())
            chest->ForceClose();
    }
};

/// Gives a locker the PIN kept in a player's keyword, drawing and keeping one the first time.
class GenPinLockerNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("key", key);
    }

    void Start() override
    {
        const Ref<CharacterComponent> player = Require(Game::PlayerCharacter(), "player's character");
        const Shared<Character> record = Require(player->GetCharacter(), "player's record");
        int pin = 0;
        if (record->HasKey(key)) {
            pin = RequireNumber(record->GetValue(key));
        } else {
            pin = Random::Range(PinLowest, PinAbove);
            record->AddKeyValue(key, std::to_string(pin));
        }
        if (const Ref<LockerComponent> locker = RequireObject()->GetComponent<LockerComponent>())
            Require(locker->locker(), "locker record")->pinCode = pin;
    }

    std::string key;
};

/// Brings a lid or a leaf to open or shut without a sound, and frees or blocks its passage to match.
class OpenableNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("force", force).WhenPresent("locked", locked);
    }

    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        const bool open = !locked;
        if (const Ref<Openable> openable = object->GetComponent<Openable>()) {
            if (force)
                openable->Init(open);
            else if (openable->IsOpen() != open)
                openable->OpenOrClose(nullptr);
        }
        if (const Ref<PathPoints> passage = object->GetComponent<PathPoints>())
            passage->Lock(locked);
    }

    bool force = false;
    bool locked = false;
};

class CloseOpenableNode final : public FindObjectNode {
    void Start() override
    {
        const Ref<Openable> openable = RequireTarget<Openable>();
        if (openable->IsOpen())
            openable->OpenOrClose(nullptr);
    }
};

class OpenableIsOpenNode final : public YesNoNode<FindObjectNode> {
    bool Test() override { return RequireTarget<Openable>()->IsOpen(); }
};

/// Yes when the player's Science beats the difficulty on the repair roll.
class TryRepairNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("value", value);
    }

    bool Test() override { return Require(Game::World()->Player(), "player's control")->TryRepair(value); }

    int value = 0;
};

} // namespace

void RegisterDoorNodes()
{
    ClassCreator::Register<OpenDoorNode, CloseDoorNode, DoorIsOpenNode, LockDoorLockerNode, LockChestLockerNode,
                           LockerIsOpenNode, CloseIfOpenNode, GenPinLockerNode, OpenableNode, CloseOpenableNode,
                           OpenableIsOpenNode, TryRepairNode>();
}

} // namespace Zelk
