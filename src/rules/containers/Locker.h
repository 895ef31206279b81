#pragma once

#include "foundation/entities/Behavior.h"
#include "foundation/entities/Entity.h"

#include <memory>

namespace Zelk {

class ChestProto;
class DoorProto;
class Inventory;
class Item;
class LockerProto;

/// The saved state of a lockable, destructible object.
class Locker : public Entity {
public:
    NESTED_NAMED_ENUM(LockType, Mechanical, Electronic);

    /// The lock's difficulty; 0 is not locked. Any way of unlocking sets it to 0 for good.
    int lockLevel = 0;
    /// The owning faction; picking its lock is a theft attempt.
    std::string fraction;
    int damage = 0;
    /// 0: the lock has no PIN.
    int pinCode = 0;
    LockType lockType = LockType::Mechanical;

    Shared<LockerProto> Prototype() const;
    bool IsLocked() const { return lockLevel != 0; }

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
};

class Door : public Locker {
public:
    bool m_Open = false;

    Shared<DoorProto> Prototype() const;

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
};

class Chest : public Locker {
public:
    Chest();
    ~Chest() override;

    Zelk::Inventory& Inventory() const { return *_inventory; }
    bool open = false;
    /// Somebody has opened it once.
    bool touched = false;

    Shared<ChestProto> Prototype() const;
    bool HasItem(const Item& item) const;

    void Invalidate() override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;

private:
    std::unique_ptr<Zelk::Inventory> _inventory;
};

class InteractiveProto;

/// The saved state of a scripted object of a level: a fishing place, a parked vehicle, a workbench.
class Interactive : public Behavior {
public:
    Interactive();
    ~Interactive() override;

    int damage = 0;
    Zelk::Inventory& Inventory() const { return *_inventory; }

    Shared<InteractiveProto> Prototype() const;
    bool HasItem(const Item& item) const;

    void Invalidate() override;
    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;

private:
    std::unique_ptr<Zelk::Inventory> _inventory;
};

} // namespace Zelk
