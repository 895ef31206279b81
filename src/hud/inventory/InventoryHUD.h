#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "rules/items/ItemProtos.h"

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
    /// Lights the portrait while a dragged item could be used on the character.
    void SetAvatarHighlight(bool on);
    /// Whether the current character may wear the item in that place, and hold it in a hand.
    bool CheckUniformFit(const Shared<Item>& item, UniformType type);
    bool CheckWeaponFit(const Shared<Item>& item);
    // What the drop zones do with a dropped cell; the gamepad's actions call them too.
    void OnDropMainItem(const Ref<InventorySlot>& slot);
    void OnDropSecondItem(const Ref<InventorySlot>& slot);
    void OnDropCapItem(const Ref<InventorySlot>& slot);
    void OnDropArmorItem(const Ref<InventorySlot>& slot);
    void OnDropRucksackItem(const Ref<InventorySlot>& slot);
    void OnDropMaskItem(const Ref<InventorySlot>& slot);
    void OnDropIngredient1Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient2Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient3Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient4Item(const Ref<InventorySlot>& slot);
    void OnDropBackpack(const Ref<InventorySlot>& slot);
    void OnDropGround(const Ref<InventorySlot>& slot);

    /// The equipment and ingredient zones, each on the object of its cell, and the craft page.
    Ref<InventoryDropZone> MainItem;
    Ref<InventoryDropZone> SecondItem;
    Ref<InventoryDropZone> RucksackItem;
    Ref<InventoryDropZone> CapItem;
    Ref<InventoryDropZone> ArmorItem;
    Ref<InventoryDropZone> MaskItem;
    Ref<InventoryDropZone> Ingredient1;
    Ref<InventoryDropZone> Ingredient2;
    Ref<InventoryDropZone> Ingredient3;
    Ref<InventoryDropZone> Ingredient4;
    Ref<SceneObject> CraftView;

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
