#pragma once

#include "foundation/entities/Entity.h"
#include "rules/stats/Modifiers.h"

namespace Zelk {

class ItemProto;

/// A stack of things of one prototype that can be carried. An item lies in exactly one place at a time: an
/// inventory, a character's slot, a weapon's magazine or a level.
class Item : public Entity, public IModifierCollectible {
public:
    /// Raised with the new count on every set, also when the count stays the same.
    Event<int> OnCountChanged;
    /// A faction that owns the item, so that taking it is a theft; "" for none.
    std::string fraction;

    int Count() const { return _count; }
    /// Not clamped: an emptied magazine holds 0.
    void SetCount(int count);

    Shared<ItemProto> Prototype() const;

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
    /// Every modifier of the prototype, once for the whole stack.
    void CollectModifiers(Modifiers& modifiers) override;
    /// Each modifier of the prototype takes the place of a smaller amount of its kind.
    void CollectModifiersNoStack(Modifiers& modifiers);
    /// Whether it may merge into a stack, and a stack into it.
    virtual bool Collectable() const;
    /// Grams.
    virtual int TotalWeight() const;
    int GetCost() const;

    /// A new item of the same prototype with all of this one's keys.
    Shared<Entity> Clone() const;

protected:
    /// Each kind reads its prototype from its own folder.
    virtual void DeserializeProto(const Json& node);

private:
    int _count = 1;
};

} // namespace Zelk
