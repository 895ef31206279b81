#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "rules/crafting/CraftLogic.h"
#include "rules/items/ItemProtos.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace engine {
class Image;
class Label;
class ScrollView;
class Toggle;
} // namespace engine

namespace Zelk {

class BackpackHUD;
class Character;
class CharacterComponent;
class CraftInfoHUD;
class CraftInfoView;
class CraftItemBtnHUD;
class CraftLogic;
class CraftProto;
class Entity;
class Inventory;
class InventoryDropZone;
class Item;
class ItemComponent;
class ItemProto;
class TeammateTabsBaseHUD;
class Uniform;
enum class UniformType : std::int32_t;

/// The inventory screen of one member of the party: backpack, equipment, the ground around, the character's texts and
/// the craft page.
class InventoryHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<InventoryHUD>& type);

    /// Keeps the texts of one wearable slot in step with the item in it.
    class ItemTextChangeFunctor {
    public:
        using TextAction = void (*)(const Shared<Item>& item, const Ref<engine::Label>& label);

        void AddActionData(const Ref<engine::Label>& label, TextAction action);
        /// Follows the cell's item for as long as `owner` lives.
        void ConnectTo(const Ref<InventorySlot>& slot, engine::Component& owner);
        void DisconnectFrom(const Ref<InventorySlot>& slot);
        void OnItemTextChange(const Shared<Item>& item);

    private:
        std::vector<Ref<engine::Label>> _texts;
        std::vector<TextAction> _onItemTextChangedActions;
        Callback<void(const Shared<Item>&)> _handler;
    };

    InventoryHUD();
    ~InventoryHUD() override;

    // ----- The screen: opening, closing, lists, ground, sorting (InventoryHUD.cpp)

    bool IsShown() const;
    /// Opens on a member of the party; on an open screen it only shows that member.
    void Show(CharacterComponent& character);
    /// Closes the screen and charges the player's character the points that opening reserved.
    void Close();
    /// `delayed` waits for the first frame with no drag, no memo and no waiting state.
    void Hide(bool delayed);
    /// Cleans up and takes the screen away without a sound or a charge; gives back only the canvas and blur it took.
    void Deactivate();
    void InvalidateCharacter() override;
    /// The backpack list and the six equipment cells from the current member.
    void LoadInventory();
    void InvalidateBackpack();
    /// Gathers what lies around the current member into a new ground inventory.
    Inventory& FindItemsOnGround();
    void SetupSelector();
    /// Sorts by weight whatever the mode; the mode only chooses the filter that is toggled.
    void Sort(int mode);
    void SortRight(int mode);
    void ResetSort();
    /// Whether the filter is on after the toggle.
    static bool FilterItems(BackpackHUD& list, int kind);
    void ShowPlayer();
    /// The character tab's toggle: shows the character view as it turns on.
    void OnPlayerTab(bool on);
    void SetAvatarHighlight(bool enabled);
    void ShowItemDescToLog(const Shared<Entity>& item);
    void BeginItemDrag(const Ref<InventorySlot>&) {}
    void EndItemDrag(const Ref<InventorySlot>&) {}
    void ShowItemDesc(const Shared<Item>&) {}
    void Cleanup();
    void CleanupSlots();
    /// Null while the screen is closed.
    Inventory* GroundInventory() const { return _groundInventory.get(); }

    // ----- Moves and equipment (InventoryHUDMoves.cpp)

    void OnDropMainItem(const Ref<InventorySlot>& slot);
    void OnDropSecondItem(const Ref<InventorySlot>& slot);
    void OnDropRucksackItem(const Ref<InventorySlot>& slot);
    void OnDropCapItem(const Ref<InventorySlot>& slot);
    void OnDropMaskItem(const Ref<InventorySlot>& slot);
    void OnDropArmorItem(const Ref<InventorySlot>& slot);
    void OnDropBackpack(const Ref<InventorySlot>& slot);
    void OnDropGround(const Ref<InventorySlot>& slot);
    void DropOnGround(const Ref<InventorySlot>& slot);
    void OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int index);
    /// The drop of one cell on a single cell: hands, wearables, crafting.
    void DoDropSlotItem(const Ref<InventorySlot>& target, const Ref<InventorySlot>& source, bool all);
    /// Exchanges the items of two cells when both fit.
    void SwapSlot(const Ref<InventorySlot>& a, const Ref<InventorySlot>& b);
    /// Says so in the log for clothes that change the body during a battle.
    bool CheckUniformFit(const Shared<Uniform>& uniform, UniformType type) const;
    bool CheckWeaponFit(const Shared<Item>& item) const;
    /// True when the drop was taken as a reload, also one that changed nothing.
    bool TryReloadWeapon(const Ref<InventorySlot>& ammoSlot, const Ref<InventorySlot>& weaponSlot);
    bool TryApplySlot(const Ref<InventorySlot>& selected, const Ref<InventorySlot>& target);
    /// Takes `count` pieces out of a cell: a new stack, or the item itself when that is all of it.
    Shared<Item> GetOneEntity(const Ref<InventorySlot>& slot, int count);
    /// `prompt` moves the whole stack, without a question and without the team mate's weight check.
    void DropToBackpack(const Ref<InventorySlot>& slot, bool prompt);
    void DropToBackpackAll(const Ref<InventorySlot>& slot);
    void DropToGround(const Ref<InventorySlot>& slot, bool promt);
    void DropToGroundAll(const Ref<InventorySlot>& slot);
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

    static constexpr std::string_view StatsFormat = "<b>{0}</b>: {1}\n";
    static constexpr std::string_view StatsFormatZh = "{0}: {1}\n";

    /// Raised at the end of every rebuild of the texts, with whether the craft page was reset.
    Event<InventoryHUD&, bool> OnInventoryInvalidated;

    /// Writes the character view's texts again; also the craft page's refresh.
    void InvalidateInfo(bool forceReset = false);
    void InvalidateCharacterConditions();
    /// "value/maxV", yellow from `warn` and red from `crit`.
    static std::string GetStatusColorValue(int value, int maxV, int warn, int crit);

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
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // ----- Screen fields (InventoryHUD.cpp)

    /// Cells whose items live in the current member's inventory, and those of the ground.
    Ref<BackpackHUD> Backpack;
    Ref<BackpackHUD> Ground;

public:
    // The drop zones, which the hub's drags and the gamepad's actions reach too.
    Ref<InventoryDropZone> MainItem;
    Ref<InventoryDropZone> SecondItem;
    Ref<InventoryDropZone> BackpackZone;
    Ref<InventoryDropZone> GroundZone;
    Ref<InventoryDropZone> RucksackItem;
    Ref<InventoryDropZone> CapItem;
    Ref<InventoryDropZone> ArmorItem;
    Ref<InventoryDropZone> MaskItem;
    /// The portrait: what is dropped there is used.
    Ref<InventoryDropZone> ConsumeZone;
    Ref<InventoryDropZone> Ingredient1;
    Ref<InventoryDropZone> Ingredient2;
    Ref<InventoryDropZone> Ingredient3;
    Ref<InventoryDropZone> Ingredient4;
    Ref<InventoryDropZone> CraftItem;

private:
    Ref<InventorySlot> CraftItemSlot;
    Ref<SceneObject> PlayerView;
    Ref<SceneObject> CraftView;
    Ref<SceneObject> CraftContent;
    Ref<SceneObject> CraftItemTemplate;
    Ref<engine::Label> CraftChance;
    Ref<engine::Toggle> PlyerTab;
    Ref<engine::Toggle> CraftTab;
    AudioClipRef _soundOpen;
    AudioClipRef _sondClose;
    Ref<engine::Image> _avatarHighlightImage;
    Ref<engine::Image> _defaultImage;
    Ref<engine::Image> _successImage;
    Ref<engine::Image> _failureImage;
    int delayTime = 2;
    /// The tabs of the party, on which an item can be dropped to give it to that member.
    Ref<TeammateTabsBaseHUD> _teammateTabs;

    std::unique_ptr<Inventory> _groundInventory;
    std::vector<Ref<ItemComponent>> _itemsOnGround;
    bool _requestHide = false;
    /// Opening pushed the UI canvases; only that push is popped again.
    bool _canvasPushed = false;
    bool _invalidateClothes = false;
    bool _isScrolling = false;
    Ref<engine::ScrollView> _scrollRect;
    std::unique_ptr<CraftLogic> _craftLogic;

    // ----- Text fields (InventoryHUDInfo.cpp)

    Ref<engine::Label> PlayerInfoL;
    Ref<engine::Label> PlayerInfoLZh;
    Ref<engine::Label> PlayerInfoR;
    Ref<engine::Label> PlayerInfoW;
    Ref<engine::Label> PanelInfoWL;
    Ref<engine::Label> PanelInfoWR;
    Ref<engine::Label> PlayerInfoB;
    Ref<engine::Label> CapItemInfo;
    Ref<engine::Label> MaskItemInfo;
    Ref<engine::Label> ArmorItemInfo;
    Ref<engine::Label> RucksackItemInfo;
    Ref<engine::Label> ArmorText;
    Ref<engine::Label> MaskText;
    Ref<engine::Label> RucksackText;
    Ref<engine::Label> CapText;
    Ref<engine::Label> PlayerRadiation;
    Ref<engine::Label> PlayerToxic;
    Ref<engine::Label> PlayerHunger;
    ItemTextChangeFunctor _onCapTextChange;
    ItemTextChangeFunctor _onMaskTextChange;
    ItemTextChangeFunctor _onArmorTextChange;
    ItemTextChangeFunctor _onRucksackTextChange;

    // ----- Craft fields (InventoryHUDCraft.cpp)

    Ref<CraftInfoHUD> CraftInfo;
    Ref<CraftInfoView> CraftInfoPanel;
    bool _craftSubscribed = false;

    // ----- Use fields (InventoryHUDUse.cpp)

    // ----- Screen helpers (InventoryHUD.cpp)

    void BindZones();
    void UnbindZones();
    void WriteGroundBack();
    void ReturnCraftItems();
    void DismissCountDialog() const;
    void UndoOpening();
    void GiveBackCanvasAndBlur();
    void FollowBackpackScroll();
    void AllowItemInfo(bool allowed);

    // ----- Move helpers (InventoryHUDMoves.cpp)

    BackpackHUD* ListOf(const InventorySlot& slot) const;
    Inventory* InventoryOf(const InventorySlot& slot) const;
    /// Whether a count chosen in the dialog may still act: the screen is open and the cell holds what was asked about.
    bool StillHolds(const Ref<InventorySlot>& slot, const Shared<Item>& item) const;
    void AskCount(const Ref<InventorySlot>& slot, const Action<int>& action);
    void MoveCountToBackpack(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int askedCount, int count);
    void MoveCountToGround(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int count);
    void MoveCountToMember(const Ref<InventorySlot>& slot, const Shared<Item>& asked, int index, int count);
    void EmptyCell(const Ref<InventorySlot>& slot) const;
    void TakeOutOfList(const Ref<InventorySlot>& slot, const Shared<Item>& item);
    bool ReloadWithAmmo(const Ref<InventorySlot>& ammoSlot, const Ref<InventorySlot>& weaponSlot);
    bool RefillFuel(const Ref<InventorySlot>& fuelSlot, const Ref<InventorySlot>& weaponSlot);
    void DropOnWearable(const Ref<InventoryDropZone>& zone, const Ref<InventorySlot>& slot, UniformType type);
    void DropOnHand(const Ref<InventoryDropZone>& zone, const Ref<InventorySlot>& slot);
    bool FitsLocation(const Shared<Item>& item, InventorySlot::LocationType location) const;

    // ----- Text helpers (InventoryHUDInfo.cpp)

    void ConnectSlotTexts();
    void DisconnectSlotTexts();
    void WritePrimaries(Character& character);
    void WriteWeight(Character& character);
    void WriteDerived(CharacterComponent& member, Character& character);
    void WriteWeapons(Character& character);

    // ----- Craft helpers (InventoryHUDCraft.cpp)

    // The rules of the page reach its widgets.
    friend class CraftLogic;

    std::array<Ref<InventorySlot>, CraftLogic::SLOTS_COUNT> IngredientSlots() const;
    /// The cell of the made item: `CraftItemSlot`, else the cell of the `CraftItem` zone.
    Ref<InventorySlot> ResultSlot() const;
    /// Hands the page's widgets to the rules and follows them.
    void InitCraft();
    void OnCraftInventoryInvalidated(InventoryHUD& screen, bool forceReset);
    void OnIngredientVariantChanged(int ingredient, int variant);
    /// The selected recipe's ingredient strips count again.
    void InvalidateSelectedRecipe();
    Routine HideCraftImagesLater(float seconds);

    // ----- Use helpers (InventoryHUDUse.cpp)

    void ArmExplosive(const Shared<Item>& explosive, int seconds);
};

/// The cell of a drop zone; null without one.
Ref<InventorySlot> SlotOf(const Ref<InventoryDropZone>& zone);

} // namespace Zelk
