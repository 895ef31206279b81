#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"

namespace engine {
class Sprite;
}

namespace Zelk {

class Inventory;

/// The trade screen, which also shows pockets and loot.
class BarterHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<BarterHUD>& type);

    NESTED_NAMED_ENUM(BarterMode, None, Barter, Pocket);
    /// The list an item comes from or goes to.
    NESTED_NAMED_ENUM(DropLocation, None, LeftBackpack, RightBackpack, LeftTradeBackpack, RightTradeBackpack);

    /// What the screen opens on: the two sides and how much the partner carries.
    struct BarterContext {
        BarterMode mode = BarterMode::Barter;
        Inventory* leftInventory = nullptr;
        Inventory* rightInventory = nullptr;
        bool teamMate = false;
        int maxWeight = 0;
    };

    /// What the screen opens on to loot a container or go through a character's pockets.
    struct PocketContext : BarterContext {
        bool steal = false;
        /// The faction that owns what is taken.
        std::string fraction;
        /// Called when the screen closes.
        Action<> onPocketEnded;
        Shared<engine::Sprite> npcSprite;
        std::string npcName;
    };

    bool IsShown() const;
    void Close();
    /// `pushCanvas` false rides on the canvas of the screen beneath, as a dialog's trade does.
    void Show(bool pushCanvas);
    void Prepare(const BarterContext& context);
    void Prepare(const PocketContext& context);
    /// In percent.
    void SetDiscount(int discount);
    void SetTreaderLevel(int level);

    // Moves between a side's list and its offer box, by cell, count and whether the count dialog may open.
    void OnDropLeftTradeZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropRightTradeZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropLeftZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropRightZone(const Ref<InventorySlot>& slot, int count, bool showDialog);

    /// The item menu's entries that the current mode allows.
    ItemMenuHUD::MenuType BeginItemMenu(ItemMenuHUD::MenuType mask, const Ref<InventorySlot>& slot);
    void EndItemMenu(ItemMenuHUD::MenuType choice, const Ref<InventorySlot>& slot);
};

} // namespace Zelk
