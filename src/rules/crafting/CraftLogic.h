#pragma once

#include "foundation/Prelude.h"
#include "rules/crafting/CraftProto.h"

#include <array>
#include <optional>
#include <set>

namespace Zelk {

class Inventory;
class Item;

/// The rules behind the craft page: chances, which recipe the slots hold, the roll, what is used up and what is made.
/// The page's widgets hand it their slots.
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
    /// Null for the experiment.
    Shared<CraftProto> _craft;
    /// Null until the page is first shown.
    std::optional<std::vector<Shared<CraftProto>>> _crafts;
    std::array<int, SLOTS_COUNT> _filledSlotsIndices{};
    std::set<std::string> _filters;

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
    void Succeed(const CraftProto& recipe, int chance, Slots& slots, const Allotment& allotment,
                 Shared<Item>& resultSlot);
    void Fail(const CraftProto& recipe, Slots& slots);
};

} // namespace Zelk
