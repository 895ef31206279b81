/*
 * Keeps a stack's count and owner faction, stores them with the prototype's name, and works out
 * weight, price and modifiers from the prototype. An item without a prototype is tolerated: it
 * weighs and costs 0, gives no modifiers and does not stack. `Clone` goes through `Serialize` and
 * `Deserialize`, so a field left out of either is missing from the copy.
 */
#include "rules/items/Item.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "rules/items/ActiveItem.h"
#include "rules/items/ItemProtos.h"

namespace Zelk {

void Item::SetCount(int count)
{
    _count = count;
    OnCountChanged.Raise(count);
}

Shared<ItemProto> Item::Prototype() const
{
    return mProto.As<ItemProto>();
}

void Item::Serialize(Json& node) const
{
    node.Set("count", _count);
    if (mProto)
        node.Set("proto", mProto->Name());
    else
        Log::Info("Item:Serialize No proto!");
    if (!fraction.empty())
        node.Set("fraction", fraction);
    Entity::Serialize(node);
}

void Item::Deserialize(const Json& node)
{
    // Comes before the count, so that listeners of `OnCountChanged` find the prototype in place.
    DeserializeProto(node);
    if (node.Has("count")) {
        SetCount(node["count"].AsInt());
        // A stored 0 is kept. A stored -3 raises the event twice, with -3 and then with 1.
        if (_count < 0) {
            SetCount(1);
            Log::Warning("Item.Count is broken, restore 1");
        }
    }
    if (node.Has("fraction"))
        fraction = node["fraction"].AsString();
    Entity::Deserialize(node);
}

void Item::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<ItemProto>(EntityProto::KindPath(ItemProto::KindFolder), node["proto"].AsString());
}

void Item::CollectModifiers(Modifiers& modifiers)
{
    if (const Shared<ItemProto> prototype = Prototype())
        modifiers.AddRange(prototype->Modifiers);
}

void Item::CollectModifiersNoStack(Modifiers& modifiers)
{
    const Shared<ItemProto> prototype = Prototype();
    if (!prototype)
        return;
    for (const Modifier& modifier : prototype->Modifiers)
        modifiers.ReplaceFirstLesserOrAdd(modifier);
}

bool Item::Collectable() const
{
    const Shared<ItemProto> prototype = Prototype();
    return prototype && prototype->Collectable;
}

int Item::TotalWeight() const
{
    const Shared<ItemProto> prototype = Prototype();
    // Three pieces of 250 grams weigh 750; an emptied stack weighs 0.
    return prototype ? prototype->Weight * _count : 0;
}

int Item::GetCost() const
{
    const Shared<ItemProto> prototype = Prototype();
    return prototype ? _count * prototype->Cost : 0;
}

Shared<Entity> Item::Clone() const
{
    // Without a prototype there is nothing to make the new entity from, so the base class does the
    // copying.
    if (!mProto)
        return Entity::Clone(SharedFrom(const_cast<Item*>(this)));
    const Shared<Entity> copy = mProto->CreateEntity();
    if (!copy)
        return nullptr;
    Json record = Json::Object();
    // Both calls are virtual, so the keys of a derived kind, such as an explosive's timer, are
    // copied without a `Clone` of its own.
    Serialize(record);
    copy->Deserialize(record);
    return copy;
}

void ActiveItem::UpdateActive(float) {}

} // namespace Zelk
