#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "rules/crafting/CraftLogic.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace engine {
class Image;
class Label;
class Toggle;
} // namespace engine

namespace Zelk {

class BackpackHUD;
class CharacterComponent;
class CraftInfoHUD;
class CraftInfoView;
class CraftItemBtnHUD;
class CraftLogic;
class CraftProto;
class Inventory;
class InventoryDropZone;
class Item;
class ItemProto;

/// The inventory screen of one member of the party: backpack, equipment, the ground around, the character's texts and
/// the craft page.
class InventoryHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<InventoryHUD>& type);

    InventoryHUD();
    ~InventoryHUD() override;

    // ----- The screen: opening, closing, lists, ground, sorting (InventoryHUD.cpp)

    bool IsShown() const;
    void Close();
    /// Cleans up, hides the item info and takes the screen away, when it is shown.
    void Deactivate();
    /// Takes the screen away; `hide` false brings it back.
    void Hide(bool hide);
    /// Opens on a member of the party.
    void Show(CharacterComponent& character);
    void InvalidateBackpack();
    /// Null while the screen is closed.
    Inventory* GroundInventory() const { return _groundInventory.get(); }

    // ----- Moves and equipment (InventoryHUDMoves.cpp)

    /// The drop of one cell on a single cell: hands, wearables, crafting.
    void DoDropSlotItem(const Ref<InventorySlot>& target, const Ref<InventorySlot>& source, bool all);
    /// `prompt` moves the whole stack, without a question and without the team mate's weight check.
    void DropToBackpack(const Ref<InventorySlot>& slot, bool prompt);
    void DropToGround(const Ref<InventorySlot>& slot, bool promt);
    /// Joins a stack of its prototype, or gets a cell of its own at the end of the list.
    void DropItemToBackpack(const Shared<Item>& item);
    void DropItemToGround(const Shared<Item>& item);
    /// One piece was used up.
    void RemoveItem(const Ref<InventorySlot>& slot);
    /// Writes the six equipment cells into the current member.
    void ApplySlots();
    bool CheckTeammateOverweightEx(const Shared<Item>& item) const;

    /// Adds the screen's entries to the item menu of a slot.
    void BeginItemMenu(ItemMenuHUD::MenuType& mask, const Ref<InventorySlot>& slot);
    /// Does what was chosen in the item menu.
    void EndItemMenu(ItemMenuHUD::MenuType choice, const Ref<InventorySlot>& slot);

    // ----- Character texts (InventoryHUDInfo.cpp)

    /// Raised at the end of every rebuild of the texts, with whether the craft page was reset.
    Event<InventoryHUD&, bool> OnInventoryInvalidated;

    /// Writes the character view's texts again; also the craft page's refresh.
    void InvalidateInfo(bool forceReset = false);

    // ----- The craft page (InventoryHUDCraft.cpp)

    /// From each item prototype to the cell that holds its largest stack; of equal stacks the one given first.
    class InventoryItemsIndexer {
    public:
        void Add(const std::vector<Ref<InventorySlot>>& slots) { AddInternal(slots); }
        void Add(std::span<const Ref<InventorySlot>> slots) { AddInternal(slots); }
        /// Null when no cell holds the prototype.
        Ref<InventorySlot> ItemByPrototype(const ItemProto* prototype) const;

    private:
        void AddInternal(std::span<const Ref<InventorySlot>> slots);

        std::unordered_map<const ItemProto*, Ref<InventorySlot>> _index;
    };

    static void DescribeCraft(engine::Type<InventoryHUD>& type);

    /// The craft page builds its recipe list again.
    void InvalidateRecipes();
    /// The craft tab: the recipe list in place of the character view.
    void ShowCraft();
    /// The craft tab's toggle: shows the craft page as it turns on.
    void OnCraftTab(bool on);
    bool InCraftMode() const;
    /// Forgets the recipe list and the selection.
    void CloseCraft();
    void OnDropIngredient1Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient2Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient3Item(const Ref<InventorySlot>& slot);
    void OnDropIngredient4Item(const Ref<InventorySlot>& slot);
    /// A whole stack into an ingredient cell; what the cell held goes back first.
    void OnDropIngredientItem(const Ref<InventorySlot>& target, const Ref<InventorySlot>& source);
    /// The result cell takes no drops.
    void OnDropCraftItem(const Ref<InventorySlot>& slot);
    void OnCraftItemDragged(const Ref<InventorySlot>& slot);
    /// Fills the ingredient cells for the recipe; for each ingredient, the variant used.
    std::array<int, CraftLogic::SLOTS_COUNT> OnCraftItemSelect(const Shared<CraftProto>& recipe);
    void OnCraftItemDeselected(const Shared<CraftProto>& recipe);
    void MakeCraft();
    /// Toggles the recipe filter of a class of results, by `Inventory::SortMode`.
    void SortCraft(int mode);
    /// Another variant of an ingredient was chosen in the recipe panel.
    void OnItemChanged(int ingredient, int variant);
    /// The made item goes to the backpack; the result cell and pictures are reset.
    void ResetCraftItem();
    void OnCraftDone(const Shared<Item>& item, CraftLogic::CraftStatus status);
    /// A fresh index over the backpack and ground lists, and the ingredient cells when asked.
    InventoryItemsIndexer GetItemsIndexer(bool addCraftSlots) const;
    const Ref<CraftInfoHUD>& GetCraftInfo() const { return CraftInfo; }

    // ----- Using items and body-changing clothes (InventoryHUDUse.cpp)

    static constexpr std::string_view ClothesKey = "__CLOTHES";
    static constexpr std::string_view ReplacedPrefix = "___TO_DEL_";

    /// A drop on the portrait uses what can be used, and unloads a weapon.
    void OnDropConsumable(const Ref<InventorySlot>& slot);
    // Each acts only on its own kind of item.
    void UseConsumable(const Ref<InventorySlot>& slot);
    void UseExplosive(const Ref<InventorySlot>& slot);
    void UseMemo(const Ref<InventorySlot>& slot);
    void UseUniform(const Ref<InventorySlot>& slot);
    void UnloadAmmo(const Ref<InventorySlot>& slot);
    /// True when the clothes in the mask slot changed the body.
    bool InvalidateClothes();
    /// Puts the current member into a new body of that creature prototype, keeping all that it is and has.
    void SetCreature(const std::string& creature);

protected:
    void Update() override;

private:
    // ----- Screen fields (InventoryHUD.cpp)

    Ref<BackpackHUD> Backpack;
    Ref<BackpackHUD> Ground;
    Ref<InventoryDropZone> Ingredient1;
    Ref<InventoryDropZone> Ingredient2;
    Ref<InventoryDropZone> Ingredient3;
    Ref<InventoryDropZone> Ingredient4;
    Ref<InventoryDropZone> CraftItem;
    Ref<InventorySlot> CraftItemSlot;
    Ref<SceneObject> PlayerView;
    Ref<SceneObject> CraftView;
    Ref<SceneObject> CraftContent;
    Ref<SceneObject> CraftItemTemplate;
    Ref<engine::Label> CraftChance;
    Ref<engine::Toggle> CraftTab;
    Ref<engine::Image> _defaultImage;
    Ref<engine::Image> _successImage;
    Ref<engine::Image> _failureImage;
    int delayTime = 2;

    std::unique_ptr<Inventory> _groundInventory;
    std::unique_ptr<CraftLogic> _craftLogic;

    // ----- Craft fields (InventoryHUDCraft.cpp)

    Ref<CraftInfoHUD> CraftInfo;
    Ref<CraftInfoView> CraftInfoPanel;
    /// The recipe buttons, in the list's order.
    std::vector<Ref<CraftItemBtnHUD>> _craftButtons;
    Ref<CraftItemBtnHUD> _selectedCraftButton;
    std::array<int, CraftLogic::SLOTS_COUNT> _craftVariants{};
    /// The recipe list is loaded, and the page follows the inventory's changes.
    bool _craftListening = false;
    bool _craftSubscribed = false;
    /// While the page moves items itself, the inventory's changes are its own.
    int _craftChanging = 0;

    // ----- Use fields (InventoryHUDUse.cpp)

    // ----- Craft helpers (InventoryHUDCraft.cpp)

    std::array<Ref<InventorySlot>, CraftLogic::SLOTS_COUNT> IngredientSlots() const;
    void LoadCrafts(bool force);
    void AddRecipeItem(const Shared<CraftProto>& recipe);
    void DestroyRecipeButtons();
    void ClearCraftSlots();
    void ReturnIngredient(const Ref<InventorySlot>& slot);
    void FillIngredient(int index, const ItemProto* variant);
    void OnCraftChangeStart() { ++_craftChanging; }
    void OnCraftChangeStop() { --_craftChanging; }
    void OnCraftInventoryInvalidated(InventoryHUD& screen, bool forceReset);
    void OnIngredientVariantChanged(int ingredient, int variant);
    void InvalidateCraftChance();
    void InvalidateSelectedRecipe();
    Routine HideCraftImagesLater(float seconds);

    // ----- Use helpers (InventoryHUDUse.cpp)

    void ArmExplosive(Shared<Item> explosive, int seconds);
};

/// The cell of a drop zone; null without one.
Ref<InventorySlot> SlotOf(const Ref<InventoryDropZone>& zone);

} // namespace Zelk
