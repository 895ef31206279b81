/*
 * Saves and restores doors, chests and scripted objects as JSON. Each class handles its own keys
 * and passes the same node on to its base: doors and chests go through Locker to Entity, an
 * Interactive goes to Behavior. Prototypes are stored by name and loaded before the object's other
 * keys. Some keys are left out while their value is the default, and a reader that finds such a
 * key absent keeps what the field already holds, so those defaults come from a freshly made
 * object.
 */
#include "rules/containers/Locker.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/entities/EntityComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/prototypes/DestructibleProtos.h"

namespace Zelk {

namespace {

template<class Proto>
void WriteProto(Json& node, const Shared<EntityProto>& proto, std::string_view className)
{
    if (proto)
        node.Set("proto", proto->Name());
    else
        Log::Info("{}:Serialize No proto!", className);
}

// Without a "proto" key the entity keeps the prototype it has. The saved name is looked up in the
// folder of the given prototype kind, so the template argument must match the class being read.
template<class Proto>
void ReadProto(Entity& entity, const Json& node)
{
    if (node.Has("proto"))
        entity.LoadProto<Proto>(EntityProto::KindPath(Proto::KindFolder), node["proto"].AsString());
}

} // namespace

Shared<LockerProto> Locker::Prototype() const
{
    return mProto.As<LockerProto>();
}

void Locker::Serialize(Json& node) const
{
    node.Set("lockLevel", lockLevel);
    node.Set("lockType", lockType);
    node.Set("pin", pinCode);
    // An undamaged object gets no "damage" key; Deserialize then leaves the field at its initial
    // 0.
    if (damage != 0)
        node.Set("damage", damage);
    if (!fraction.empty())
        node.Set("fraction", fraction);
    Entity::Serialize(node);
}

void Locker::Deserialize(const Json& node)
{
    if (node.Has("lockLevel"))
        lockLevel = node["lockLevel"].AsInt();
    if (node.Has("lockType")) {
        const std::string& name = node["lockType"].AsString();
        // The parsed value must also be a defined enumerator. A name that fails either test leaves
        // the lock type as it was and is logged, and the rest of the object still loads.
        if (const std::optional<LockType> type = engine::ParseEnum<LockType>(name); type && engine::IsDefined(*type))
            lockType = *type;
        else
            Log::Error(R"(Locker: "lockType" cannot be "{}"; it stays {})", name, engine::EnumName(lockType));
    }
    if (node.Has("pin"))
        pinCode = node["pin"].AsInt();
    if (node.Has("damage"))
        damage = node["damage"].AsInt();
    if (node.Has("fraction"))
        fraction = node["fraction"].AsString();
    Entity::Deserialize(node);
}

// Hides Locker::Prototype instead of overriding it, so a door reached through a Locker reference
// yields a LockerProto.
Shared<DoorProto> Door::Prototype() const
{
    return mProto.As<DoorProto>();
}

void Door::Serialize(Json& node) const
{
    WriteProto<DoorProto>(node, mProto, "Door");
    node.Set("open", m_Open);
    Locker::Serialize(node);
}

void Door::Deserialize(const Json& node)
{
    ReadProto<DoorProto>(*this, node);
    m_Open = node["open"].AsBool();
    Locker::Deserialize(node);
}

Chest::Chest() : _inventory(std::make_unique<Zelk::Inventory>(*this)) {}
// Defined here, where Inventory is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Chest::~Chest() = default;

Shared<ChestProto> Chest::Prototype() const
{
    return mProto.As<ChestProto>();
}

bool Chest::HasItem(const Item& item) const
{
    return _inventory->Has(item);
}

void Chest::Invalidate()
{
    _inventory->Invalidate();
}

void Chest::Serialize(Json& node) const
{
    WriteProto<ChestProto>(node, mProto, "Chest");
    // The array goes into the node first, and the inventory writes into what Set returns.
    _inventory->Serialize(node.Set("inventory", Json::Array()));
    node.Set("open", open);
    node.Set("touch", touched);
    Locker::Serialize(node);
}

void Chest::Deserialize(const Json& node)
{
    ReadProto<ChestProto>(*this, node);
    _inventory->Deserialize(node["inventory"]);
    if (node.Has("open"))
        open = node["open"].AsBool();
    if (node.Has("touch"))
        touched = node["touch"].AsBool();
    Locker::Deserialize(node);
}

Interactive::Interactive() : _inventory(std::make_unique<Zelk::Inventory>(*this)) {}
Interactive::~Interactive() = default;

Shared<InteractiveProto> Interactive::Prototype() const
{
    return mProto.As<InteractiveProto>();
}

bool Interactive::HasItem(const Item& item) const
{
    return _inventory->Has(item);
}

void Interactive::Invalidate()
{
    _inventory->Invalidate();
}

void Interactive::Serialize(Json& node) const
{
    WriteProto<InteractiveProto>(node, mProto, "Interactive");
    // Unlike a chest, an empty inventory is not written, which is why Deserialize looks for the
    // key first.
    if (!_inventory->IsEmpty())
        _inventory->Serialize(node.Set("inventory", Json::Array()));
    if (damage != 0)
        node.Set("damage", damage);
    Behavior::Serialize(node);
}

void Interactive::Deserialize(const Json& node)
{
    ReadProto<InteractiveProto>(*this, node);
    if (node.Has("inventory"))
        _inventory->Deserialize(node["inventory"]);
    if (node.Has("damage"))
        damage = node["damage"].AsInt();
    Behavior::Deserialize(node);
}

} // namespace Zelk
