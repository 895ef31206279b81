/*
 * Turns the items in up to four slots into a crafted result. MakeCraft collects the recipes that
 * the slots can supply, picks one at random, rolls against the player's chance and hands over to
 * Succeed or Fail, which change the caller's slots in place. LoadRecipes has to run first, or
 * MakeCraft returns NONE. Allot decides both whether a recipe fits and which slot pays for each
 * ingredient, so the test and the payment agree. The game world, the HUD and the player may each
 * be absent; the messages, sounds or statistics that need them are then skipped.
 */
#include "rules/crafting/CraftLogic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/results/CharacterResults.h"
#include "rules/world/RulesWorld.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int SureChance = 100;
constexpr int ChanceBonus = 30;
constexpr int LeastChance = 1;
// With a luck of 0 the roll stays below 100, so a chance above that cannot fail; the higher values
// still rank recipes in CompareChances.
constexpr int MostChance = 199;
constexpr int ChanceLevelStep = 25;
constexpr int TopChanceLevel = 5;
constexpr int ExperienceDivisor = 3;

// Compares prototypes by identity, through their common base type. An item without a prototype
// matches nothing, not even a variant that resolves to null.
bool IsVariant(const CraftProto::Ingredient& ingredient, const Item& item)
{
    const EntityProto* const prototype = item.Entity::Prototype().Get();
    return std::any_of(ingredient.variants.begin(), ingredient.variants.end(),
                       [prototype](const ItemProtoRef& variant) {
                           return prototype && static_cast<const EntityProto*>(variant.Get().Get()) == prototype;
                       });
}

/// Gives ingredient `index` and those after it a slot each, from what the slots still have.
bool AllotFrom(const CraftProto& recipe, const CraftLogic::Slots& slots, std::size_t index,
               std::array<int, CraftLogic::SLOTS_COUNT>& left, CraftLogic::Allotment& allotment)
{
    // Every ingredient has its slot; a recipe without ingredients gets here at once and fits any
    // slots.
    if (index == recipe.ingredients.size())
        return true;
    const CraftProto::Ingredient& ingredient = recipe.ingredients[index];
    for (int slot = 0; slot < CraftLogic::SLOTS_COUNT; ++slot) {
        // One slot must cover the whole count: two stacks of 1 do not give an ingredient of 2. One
        // stack may serve several ingredients, as long as what is left in it suffices.
        if (!slots[slot] || left[slot] < ingredient.count || !IsVariant(ingredient, *slots[slot]))
            continue;
        left[slot] -= ingredient.count;
        allotment[index] = slot;
        if (AllotFrom(recipe, slots, index + 1, left, allotment))
            return true;
        // Undoes the choice so that the next slot can be tried. Say the first ingredient accepts X
        // or Y, the second only X, and the slots hold one X and one Y. The first takes X, the
        // second finds nothing, X is given back, the first takes Y and the second gets X.
        left[slot] += ingredient.count;
    }
    return false;
}

/// Some filled slot holds enough of the same item as `item` to give the ingredient.
bool IsEnoughOf(const CraftProto::Ingredient& ingredient, const Item& item, const CraftLogic::Slots& slots)
{
    const EntityProto* const prototype = item.Entity::Prototype().Get();
    // Looks at full stacks, not at what other ingredients have claimed, and `item` itself may be
    // the stack that has enough.
    return std::any_of(slots.begin(), slots.end(), [&](const Shared<Item>& other) {
        return other && other->Count() >= ingredient.count && other->Entity::Prototype().Get() == prototype;
    });
}

/// The filled slots that take part in a recipe: each holds a variant of an ingredient of which some slot has enough.
/// A short stack of one variant stays out when another variant gives the ingredient.
std::vector<int> TakingSlots(const CraftProto& recipe, const CraftLogic::Slots& slots)
{
    std::vector<int> taking;
    for (int slot = 0; slot < CraftLogic::SLOTS_COUNT; ++slot) {
        if (!slots[slot])
            continue;
        const Item& item = *slots[slot];
        // For an ingredient of 3 that accepts X or Y, slots with 1 X and 3 Y yield only the Y
        // slot; with 1 X and 3 X both slots take part.
        const bool serves = std::any_of(recipe.ingredients.begin(), recipe.ingredients.end(),
                                        [&](const CraftProto::Ingredient& ingredient) {
                                            return IsVariant(ingredient, item) && IsEnoughOf(ingredient, item, slots);
                                        });
        if (serves)
            taking.push_back(slot);
    }
    return taking;
}

int FilledCount(const CraftLogic::Slots& slots)
{
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Shared<Item>& item) { return item; }));
}

// Works on the caller's slot, which must be filled, and empties it when the last piece goes. A
// reference to that slot may therefore be null afterwards.
void TakeFrom(Shared<Item>& slot, int count)
{
    slot->SetCount(slot->Count() - count);
    if (slot->Count() <= 0)
        slot = nullptr;
}

int PlayerLuck()
{
    const Shared<Character> player = PlayersRecord();
    return player ? player->Stats().Luck() : 0;
}

} // namespace

int CraftLogic::GetCraftChance(int difficulty)
{
    const Shared<Character> player = PlayersRecord();
    if (difficulty == 0 || (player && player->HasPerk(Perk::SP_Craft)))
        return SureChance;
    const int crafting = player ? player->Stats().Crafting() : 0;
    // Crafting 40 against difficulty 60 gives 40 - 60 + 30 = 10. Without a player, crafting counts
    // as 0.
    return engine::Clamp(crafting - difficulty + ChanceBonus, LeastChance, MostChance);
}

int CraftLogic::ChanceLevel(int chance)
{
    // Whole-number steps of 25: 24 is level 1, 25 is level 2, 99 is level 4, and from 100 on it is
    // level 5.
    return engine::Clamp(chance / ChanceLevelStep + 1, 1, TopChanceLevel);
}

// A negative answer puts `a` first: chances of 80 and 50 give 50 - 80 = -30. Null stands for the
// experiment and comes before any recipe; two nulls are equal.
int CraftLogic::CompareChances(const CraftProto* a, const CraftProto* b)
{
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    return GetCraftChance(b->difficult) - GetCraftChance(a->difficult);
}

std::string CraftLogic::ResultClassName(const CraftProto& recipe)
{
    const Shared<ItemProto> result = recipe.result.Get();
    if (!result)
        return "";
    const engine::TypeInfo* const type = engine::Types::Of(*result);
    std::string name = type ? type->Name() : "";
    // Cuts as many characters as the suffix has, without comparing them, so it relies on prototype
    // classes ending in "Proto".
    if (name.size() >= PROTO_NAME.size())
        name.resize(name.size() - PROTO_NAME.size());
    return name;
}

std::optional<CraftLogic::Allotment> CraftLogic::Allot(const CraftProto& recipe, const Slots& slots)
{
    std::array<int, SLOTS_COUNT> left{};
    for (int slot = 0; slot < SLOTS_COUNT; ++slot)
        left[slot] = slots[slot] ? slots[slot]->Count() : 0;
    Allotment allotment(recipe.ingredients.size(), -1);
    // Refuses more than 16 ingredients before the search, which may try every slot for each
    // ingredient and grows quickly with their number.
    if (recipe.ingredients.size() > static_cast<std::size_t>(SLOTS_COUNT * SLOTS_COUNT))
        return std::nullopt;
    if (!AllotFrom(recipe, slots, 0, left, allotment))
        return std::nullopt;
    return allotment;
}

std::vector<Shared<CraftProto>> CraftLogic::FindCandidates(const Slots& slots) const
{
    std::vector<Shared<CraftProto>> candidates;
    if (!_crafts)
        return candidates;
    for (const Shared<CraftProto>& recipe : *_crafts) {
        // Matches the chosen recipe by identity, so `_craft` has to be one of the loaded objects
        // and not an equal copy.
        if (_craft && recipe != _craft)
            continue;
        if (Allot(*recipe, slots))
            candidates.push_back(recipe);
    }
    return candidates;
}

int CraftLogic::ChooseVariant(const CraftProto::Ingredient& ingredient, const CountAtHand& countAtHand)
{
    int chosen = -1;
    int chosenCount = 0;
    for (int index = 0; index < static_cast<int>(ingredient.variants.size()); ++index) {
        const Shared<ItemProto> variant = ingredient.variants[index].Get();
        const int atHand = variant ? countAtHand(*variant) : 0;
        if (atHand <= 0)
            continue;
        // For a count of 3 with 1, 2, 5 and 9 at hand, the choice moves from the first to the
        // second to the third and stays there, since 5 is enough.
        if (chosen < 0 || (chosenCount < ingredient.count && atHand > chosenCount)) {
            chosen = index;
            chosenCount = atHand;
        }
    }
    // Index 0 can also mean that nothing was found, so callers cannot take it as proof that the
    // variant is at hand.
    return std::max(chosen, 0);
}

void CraftLogic::LoadRecipes()
{
    // Loads again only after `_crafts` has been reset.
    if (!_crafts)
        _crafts = ResourceManager::LoadAll<CraftProto>(CraftProto::Folder, RefUtils::GetExt<CraftProto>());
}

CraftLogic::CraftStatus CraftLogic::MakeCraft(Slots& slots, Shared<Item>& resultSlot, Inventory& backpack)
{
    if (!_crafts)
        return CraftStatus::NONE;
    const std::vector<Shared<CraftProto>> candidates = FindCandidates(slots);
    if (candidates.empty()) {
        const int filled = FilledCount(slots);
        // One filled slot, or a recipe chosen beforehand, asks for more ingredients; several items
        // in an experiment that match nothing get the refusal.
        const char* const key = filled == 0 ? "craft.empty" : filled == 1 || _craft ? "craft.more" : "craft.nope";
        if (Game::World())
            Game::World()->Msg(true, key);
        OnCraftDone(nullptr, CraftStatus::NOT_ENOUGH_INGREDIENTS);
        return CraftStatus::NOT_ENOUGH_INGREDIENTS;
    }
    // The result slot is cleared before the roll, because Succeed overwrites it and the earlier
    // item would be lost. This happens even when the craft then fails.
    if (resultSlot) {
        backpack.Add(resultSlot);
        resultSlot = nullptr;
    }

    // The upper bound is exclusive, so the index stays inside the list, which is not empty here.
    const Shared<CraftProto>& recipe = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // Every candidate fits the slots; one that does not is never made.
    const std::optional<Allotment> allotment = Allot(*recipe, slots);
    if (!allotment)
        return CraftStatus::NONE;
    // Comes before the roll, so a failed attempt teaches the recipe too.
    if (Game::World() && !Game::World()->HasRecipe(*recipe)) {
        Game::World()->AddRecipe(recipe, true);
        _learned = recipe;
    }

    const int chance = GetCraftChance(recipe->difficult);
    // Luck lowers the top of the roll. With luck 10 the roll is 0 to 89, and a chance of 30 wins
    // on 0 to 30, 31 values out of 90.
    if (chance >= engine::Random::Range(0, 100 - PlayerLuck())) {
        Succeed(*recipe, chance, slots, *allotment, resultSlot);
        return CraftStatus::SUCCESS;
    }
    Fail(*recipe, slots);
    return CraftStatus::FAILURE;
}

void CraftLogic::Succeed(const CraftProto& recipe, int chance, Slots& slots, const Allotment& allotment,
                         Shared<Item>& resultSlot)
{
    for (std::size_t index = 0; index < recipe.ingredients.size(); ++index) {
        const CraftProto::Ingredient& ingredient = recipe.ingredients[index];
        // Ingredients that are not consumable had to be present for Allot but stay in their slots
        // on success.
        if (ingredient.consumable)
            TakeFrom(slots[allotment[index]], ingredient.count);
    }

    const Shared<ItemProto> resultProto = recipe.result.Get();
    const Shared<Item> made = resultProto ? resultProto->CreateEntity().As<Item>() : nullptr;
    if (made) {
        made->SetCount(recipe.resultCount);
        // A crafted weapon starts unloaded.
        if (const Shared<Weapon> weapon = made.As<Weapon>())
            weapon->Ammo->SetCount(0);
        resultSlot = made;
    }

    if (Game::World() && made) {
        Game::World()->OnCraftItem(*made);
        // Harder crafts teach more: a chance of 40 gives 60 / 3 = 20. The division drops the
        // remainder, so from a chance of 98 up it gives 0. The message shows what AddExp returns,
        // not this figure.
        const int experience = engine::Clamp(100 - chance, 1, 100) / ExperienceDivisor;
        const int given = Game::World()->AddExp(experience, false);
        Game::World()->Msg(true, "craft.make", {resultProto->Caption(), std::to_string(given)});
    }
    if (const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr; hud && recipe.soundCreate.IsValid())
        hud->PlayUISound(recipe.soundCreate);
    if (const Shared<Character> player = PlayersRecord(); player && made)
        player->results().AddData(CharacterResults::Data::Craft, made->Count());
    // Called last, so listeners find the slots and the result already updated. The item is null
    // when the recipe's result could not be made.
    OnCraftDone(made, CraftStatus::SUCCESS);
}

void CraftLogic::Fail(const CraftProto& recipe, Slots& slots)
{
    // A recipe without ingredients has no slot to lose a piece from; its failure costs nothing.
    const std::vector<int> taking = TakingSlots(recipe, slots);
    if (const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr; hud && recipe.soundFail.IsValid())
        hud->PlayUISound(recipe.soundFail);
    if (!taking.empty()) {
        // One slot is drawn from those taking part, whether or not its ingredient is consumable,
        // so a failure can cost a piece that success would have kept.
        Shared<Item>& lost = slots[taking[engine::Random::Range(0, static_cast<int>(taking.size()))]];
        if (Game::World() && lost->Prototype())
            Game::World()->Msg(true, "craft.fail", {lost->Prototype()->Fail()});
        // Must follow the message: `lost` refers to the slot itself and becomes null when its last
        // piece is taken.
        TakeFrom(lost, 1);
    }
    OnCraftDone(nullptr, CraftStatus::FAILURE);
}

void CraftLogic::SortCraft(std::string_view className)
{
    const std::string name(className);
    // Erasing reports how many entries went; 0 means the class was not set, so it is added.
    // Calling twice with one name restores the filters.
    if (!_filters.erase(name))
        _filters.insert(name);
}

bool CraftLogic::IsShown(const CraftProto& recipe) const
{
    // Filter names must have the shortened form that ResultClassName gives, or nothing matches
    // them.
    return _filters.empty() || _filters.contains(ResultClassName(recipe));
}

} // namespace Zelk
