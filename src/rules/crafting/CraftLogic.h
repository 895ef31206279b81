#pragma once

#include "foundation/Prelude.h"
#include "rules/crafting/CraftProto.h"
#include "rules/inventory/Inventory.h"

#include <array>
#include <optional>
#include <set>

namespace engine {
class Label;
}

namespace Zelk {

class CraftItemBtnHUD;
class InventoryDropZone;
class InventoryHUD;
class InventorySlot;
class Item;

/// The rules behind the craft page: chances, which recipe the slots hold, the roll, what is used up and what is made.
/// The inventory screen owns one, hands it the page's widgets and calls it; it moves items through the screen's cells.
class CraftLogic {
public:
    NESTED_NAMED_ENUM(CraftStatus, NONE, SUCCESS, FAILURE, NOT_ENOUGH_INGREDIENTS);

    static constexpr int SLOTS_COUNT = 4;
    static constexpr std::string_view PROTO_NAME = "Proto";

    using Slots = std::array<Shared<Item>, SLOTS_COUNT>;
    /// For each ingredient of a recipe, the slot that gives it.
    using Allotment = std::vector<int>;
    /// How many pieces of an item prototype are at hand.
    using CountAtHand = Callback<int(const ItemProto&)>;

    /// Called with the item made, or null.
    Action<const Shared<Item>&, CraftStatus> OnCraftDone;
    /// The result's zone, which takes no drops.
    Ref<InventoryDropZone> _craftItem;
    Ref<InventoryDropZone> _ingredient1;
    Ref<InventoryDropZone> _ingredient2;
    Ref<InventoryDropZone> _ingredient3;
    Ref<InventoryDropZone> _ingredient4;
    Ref<engine::Label> _craftChance;
    /// Null until the page is first shown, and again once it closes.
    std::optional<std::vector<Shared<CraftProto>>> _crafts;
    /// Null for the experiment.
    Shared<CraftProto> _craft;
    Inventory::SortMode _craftFilterMode = Inventory::SortMode::Item;
    /// The recipe list is made again the next time the page is shown.
    bool _invalidateRecipes = true;
    /// Where the recipe details stood before they moved into the recipe list.
    Ref<SceneObject> _craftInfoPreviousParent;
    /// For each ingredient slot, the variant that filled it.
    std::array<int, SLOTS_COUNT> _filledSlotsIndices{};
    std::array<Ref<InventorySlot>, SLOTS_COUNT> _slots;
    std::array<Ref<InventoryDropZone>, SLOTS_COUNT> _dropZones;
    /// In the list's order; the first is the experiment.
    std::vector<Ref<CraftItemBtnHUD>> _craftItemBtns;
    std::set<std::string> _filters;

    /// The experiment first, then the better chance.
    struct CraftProtoChanceSorter {
        bool operator()(const Shared<CraftProto>& a, const Shared<CraftProto>& b) const;
    };
    /// The harder first, then by name.
    struct CraftProtoDifficultSorter {
        bool operator()(const Shared<CraftProto>& a, const Shared<CraftProto>& b) const;
    };
    /// Those that make a T first, then the harder, then by name.
    template<class T>
    struct CraftProtoTypeSorter {
        bool operator()(const Shared<CraftProto>& a, const Shared<CraftProto>& b) const
        {
            const bool aMakesT = MakesA<T>(*a);
            const bool bMakesT = MakesA<T>(*b);
            if (aMakesT != bMakesT)
                return aMakesT;
            return CraftProtoDifficultSorter{}(a, b);
        }
    };

    // ----- The page

    void Init(InventoryHUD& screen, const Ref<InventoryDropZone>& ingredient1,
              const Ref<InventoryDropZone>& ingredient2, const Ref<InventoryDropZone>& ingredient3,
              const Ref<InventoryDropZone>& ingredient4, const Ref<InventoryDropZone>& craftItem,
              const Ref<engine::Label>& craftChance);
    /// Builds the recipe list when it is marked, or the first time with `forceLoad`.
    void LoadCrafts(InventoryHUD& screen, bool forceLoad);
    /// Chooses a recipe, or the experiment for null; for each ingredient, the variant that filled its slot.
    std::array<int, SLOTS_COUNT> OnCraftItemSelect(InventoryHUD& screen, const Shared<CraftProto>& recipe,
                                                   bool forceReset);
    /// Fills the slots with the ingredients of the recipe from what is at hand.
    void FillCraftSlots(InventoryHUD& screen, const CraftProto& recipe);
    /// The player picked another variant of an ingredient.
    void OnItemChanged(InventoryHUD& screen, int ingredient, int variant);
    /// Crafts with what lies in the slots, then fills them again for the chosen recipe.
    void MakeCraft(InventoryHUD& screen);
    /// Toggles the filter of a class of results and lays the list out again.
    void SortCraft(int mode, InventoryHUD& screen);
    /// Sends what lies in the ingredient slots back.
    void ClearCraftSlots(InventoryHUD& screen);
    void InvalidateRecipes() { _invalidateRecipes = true; }
    /// Around a change of the slots that the page makes itself, which must not empty them.
    void OnCraftChangeStart(InventoryHUD& screen);
    void OnCraftChangeStop(InventoryHUD& screen);
    void Enable(InventoryHUD& screen);
    /// Forgets the recipes, the choice and the buttons; the details go back where they stood.
    void Disable(InventoryHUD& screen);
    void Destroy(InventoryHUD& screen);
    std::array<Ref<InventorySlot>, SLOTS_COUNT> GetCraftInventorySlots() const { return _slots; }
    /// Follows the screen's changes, none of which is its own.
    bool IsListening() const { return _listening && _changing == 0; }
    /// Any other change of the inventory sends the ingredients back.
    void OnInventoryInvalidated(InventoryHUD& screen, bool forceReset);
    /// The chance text of the chosen recipe, or of the experiment.
    static std::string ChanceText(const CraftProto* recipe);

    /// The player's chance to make a recipe of that difficulty, 1 to 199; 100 for none or with the crafting perk.
    static int GetCraftChance(int difficulty);
    /// The level of the chance text, 1 to 5.
    static int ChanceLevel(int chance);
    /// The experiment first, then the better chance.
    static int CompareChances(const CraftProto* a, const CraftProto* b);
    /// The class of a recipe's result without "Proto", as the filters name it.
    static std::string ResultClassName(const CraftProto& recipe);

    /// Each ingredient from a slot of its own variants, with no slot giving more than it holds; none when the slots
    /// cannot make the recipe.
    static std::optional<Allotment> Allot(const CraftProto& recipe, const Slots& slots);
    /// Every loaded recipe that the slots can make; only the chosen one when there is one.
    std::vector<Shared<CraftProto>> FindCandidates(const Slots& slots) const;
    /// The variant of an ingredient to fill its slot with: the first at hand, replaced by a later one only while it
    /// falls short and the later one has more. 0 when none is at hand.
    static int ChooseVariant(const CraftProto::Ingredient& ingredient, const CountAtHand& countAtHand);

    /// Loads every recipe once.
    void LoadRecipes();
    /// Crafts with what lies in the slots; the result goes into `resultSlot`, an earlier result into `backpack`.
    CraftStatus MakeCraft(Slots& slots, Shared<Item>& resultSlot, Inventory& backpack);
    /// Toggles a class of results in the filters.
    void SortCraft(std::string_view className);
    /// Shown when no filter is set or its result's class is one of them.
    bool IsShown(const CraftProto& recipe) const;

private:
    template<class T>
    static bool MakesA(const CraftProto& recipe)
    {
        const Shared<ItemProto> result = recipe.result.Get();
        return result && result.template Is<T>();
    }

    void AddRecipeItem(InventoryHUD& screen, const Shared<CraftProto>& recipe);
    void DestroyRecipeButtons();
    void PutInfoPanelBack(InventoryHUD& screen);
    /// The slot's item to the ground when the team mate cannot carry it too, else into the backpack.
    void ReturnToInventory(InventoryHUD& screen, const Ref<InventorySlot>& slot);
    /// Fills one slot with the variant chosen of those given, from what the index finds.
    void FillSlot(InventoryHUD& screen, int index, const CraftProto::Ingredient& ingredient, int onlyVariant);
    void Listen(InventoryHUD& screen);
    void StopListening(InventoryHUD& screen);
    void SetManualDrops(bool allowed);

    void Succeed(const CraftProto& recipe, int chance, Slots& slots, const Allotment& allotment,
                 Shared<Item>& resultSlot);
    void Fail(const CraftProto& recipe, Slots& slots);

    // Page state
    /// Listening to the screen's changes of its inventory.
    bool _listening = false;
    /// Nested changes of the page's own.
    int _changing = 0;
    /// Learned by the last craft, for the page to list.
    Shared<CraftProto> _learned;
};

} // namespace Zelk
