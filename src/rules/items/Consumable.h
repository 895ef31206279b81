#pragma once

#include "rules/items/Item.h"

namespace Zelk {

class CharacterComponent;
class ConsumableProto;
class Inventory;

/// Food, drink, drugs and medicine: taking one begins its effects on the taker.
class Consumable : public Item {
public:
    Shared<ConsumableProto> Prototype() const;

    /// False when it may not be taken now; `initiator` is null when the taker takes it alone.
    bool Apply(CharacterComponent& taker, CharacterComponent* initiator);

protected:
    void DeserializeProto(const Json& node) override;
};

/// Where an item lies on an item screen.
enum class ItemSlotPlace { Backpack, Ground, Hand0, Hand1 };

/// How the item screens use a consumable from one of their slots, and leave its waste behind.
class UseConsumableHelper {
public:
    struct Slot {
        Shared<Item> item;
        ItemSlotPlace place = ItemSlotPlace::Backpack;
    };

    /// Takes one piece of the slot's item away, the whole entry when it is the last.
    Action<Slot&> OnRemoveItem;
    Action<const Shared<Item>&> OnAddToHUD;
    Action<> OnInvalidateHUD;
    /// Receives the waste.
    Inventory* _inventory = nullptr;
    Ref<CharacterComponent> _characterComponent;

    /// False when the slot holds no consumable; true otherwise, also when it refused to apply.
    bool UseConsumable(Slot& slot);
    void Reset();

private:
    void LeaveWaste(Slot& slot, const Shared<Item>& waste);
};

} // namespace Zelk
