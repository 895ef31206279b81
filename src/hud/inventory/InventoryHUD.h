#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"

namespace Zelk {

class BackpackHUD;
class CharacterComponent;
class CraftLogic;
class InventoryDropZone;
class Item;

/// The inventory screen of one member of the party: backpack, equipment, the ground around, the character's texts and
/// the craft page.
class InventoryHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<InventoryHUD>& type);

    // ----- The screen: opening, closing, lists, ground, sorting (InventoryHUD.cpp)

    bool IsShown() const;
    void Close();
    /// Cleans up, hides the item info and takes the screen away, when it is shown.
    void Deactivate();
    /// Takes the screen away; `hide` false brings it back.
    void Hide(bool hide);
    /// Opens on a member of the party.
    void Show(CharacterComponent& character);

    // ----- Moves and equipment (InventoryHUDMoves.cpp)

    /// Adds the screen's entries to the item menu of a slot.
    void BeginItemMenu(ItemMenuHUD::MenuType& mask, const Ref<InventorySlot>& slot);
    /// Does what was chosen in the item menu.
    void EndItemMenu(ItemMenuHUD::MenuType choice, const Ref<InventorySlot>& slot);

    // ----- Character texts (InventoryHUDInfo.cpp)

    /// Writes the character view's texts again; also the craft page's refresh.
    void InvalidateInfo();

    // ----- The craft page (InventoryHUDCraft.cpp)

    /// The craft page builds its recipe list again.
    void InvalidateRecipes();

    // ----- Using items and body-changing clothes (InventoryHUDUse.cpp)

protected:
    void Update() override;

private:
    // ----- Screen fields (InventoryHUD.cpp)

    // ----- Craft fields (InventoryHUDCraft.cpp)

    // ----- Use fields (InventoryHUDUse.cpp)
};

} // namespace Zelk
