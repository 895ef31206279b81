/*
 * Checks crafting from the chance of success to what is left in the slots afterwards, along with
 * learning, sorting and filtering recipes. The fixture writes a small set of items and one recipe,
 * puts its player in place and loads the recipes; tests then fill four slots and pass them to
 * MakeCraft, which changes slots and result in place. Allot and ChooseVariant, which decide which
 * stack serves which ingredient, are also tested on their own. Failures depend on chance, so those
 * tests repeat the attempt and skip the successes.
 */
#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/crafting/CraftLogic.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class CraftTest : public test::GameTest {
protected:
    CraftTest()
    {
        WriteContent("Entities/Item/Reed.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Item/Twine.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Item/Knife.asset.json", R"({"class": "ItemProto", "Collectable": false})");
        WriteContent("Entities/Ammo/Dart.asset.json", R"({"class": "AmmoProto"})");
        WriteContent("Entities/Weapon/Blowpipe.asset.json",
                     R"({"class": "WeaponProto", "Ammo": "Entities/Ammo/Dart", "AmmoCapacity": 1})");
        // Two reeds, one of which may be twine instead; the knife is a tool.
        WriteContent("Entities/Craft/Blowpipe.asset.json", R"({"class": "CraftProto", "difficult": 0,
            "result": "Entities/Weapon/Blowpipe",
            "ingredients": [{"count": 1, "variants": ["Entities/Item/Reed"]},
                            {"count": 1, "variants": ["Entities/Item/Twine", "Entities/Item/Reed"]},
                            {"count": 1, "variants": ["Entities/Item/Knife"], "consumable": false}]})");

        // GetCraftChance is static and takes nothing but a difficulty, so the skill it uses comes
        // from whoever stands in as the player. That has to be settled before a test asks for a
        // chance.
        test::StandInAsPlayer(player);
        // Recipes written later by a test are not part of this load, which is why the tests about
        // failure make a second CraftLogic.
        logic.LoadRecipes();
    }

    static Shared<Item> Make(std::string_view name, int count = 1)
    {
        Shared<Item> item = LoadPrototype<EntityProto>("Entities/Item/", name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    CraftLogic logic;
    CraftLogic::Slots slots;
    Shared<Item> result;
    Inventory backpack;
};

TEST_F(CraftTest, TheChanceFollowsCraftingAgainstDifficulty)
{
    // Difficulties are given relative to the player's own skill, so the cases do not depend on its
    // actual value.
    const int crafting = player->Stats().Crafting();
    struct Case {
        int difficulty;
        int chance;
        int level;
        std::string_view text;
    };
    // The middle cases fit 30 + crafting - difficulty: 20 above the skill gives 10, 20 below gives
    // 50, 45 below gives 75. At 80 above, the sum would be -50, and the chance stops at 1 instead,
    // so no recipe is quite impossible. Difficulty 0 gives the full 100.
    for (const auto& [difficulty, chance, level, text] :
         {Case{0, 100, 5, "Chance: Sure"}, Case{crafting + 20, 10, 1, "Chance: Hopeless"},
          Case{crafting - 20, 50, 3, "Chance: Even"}, Case{crafting + 80, 1, 1, "Chance: Hopeless"},
          Case{crafting - 45, 75, 4, "Chance: Likely"}}) {
        EXPECT_EQ(CraftLogic::GetCraftChance(difficulty), chance) << difficulty;
        EXPECT_EQ(CraftLogic::ChanceLevel(chance), level) << chance;
        CraftProto recipe;
        recipe.difficult = difficulty;
        EXPECT_EQ(CraftLogic::ChanceText(&recipe), text) << difficulty;
    }
    // Levels rise by one for every 25 points of chance, starting from 1: 24 is still level 1, 40
    // is level 2, 50 is level 3. Level 5 is the top, so 199 does not go beyond it.
    EXPECT_EQ(CraftLogic::ChanceLevel(40), 2);
    EXPECT_EQ(CraftLogic::ChanceLevel(24), 1);
    EXPECT_EQ(CraftLogic::ChanceLevel(199), 5);
    EXPECT_EQ(CraftLogic::ChanceText(nullptr), "Chance: unknown") << "the experiment's recipe is not known yet";
    // The perk is added last because it overrides the reckoning above: even difficulty 500 becomes
    // a chance of 100.
    player->ProtoStats().PerksObservable.Add(Perk::SP_Craft);
    EXPECT_EQ(CraftLogic::GetCraftChance(500), 100);
}

TEST_F(CraftTest, OneStackCannotServeTwoIngredients)
{
    // One reed in one slot would match both reed ingredients, and be used up only once.
    const Shared<CraftProto> recipe = (*logic._crafts)[0];
    slots = {Make("Reed"), nullptr, Make("Knife"), nullptr};
    // Allot counts what earlier ingredients have already claimed from a stack, so the single reed
    // is spent on the first ingredient and nothing is left for the second. MakeCraft then stops
    // before touching the slots, and the reed is still there.
    EXPECT_FALSE(CraftLogic::Allot(*recipe, slots));
    EXPECT_EQ(logic.MakeCraft(slots, result, backpack), CraftLogic::CraftStatus::NOT_ENOUGH_INGREDIENTS);
    EXPECT_EQ(slots[0]->Count(), 1);

    slots[0]->SetCount(2);
    // The answer holds one slot index per ingredient, in the recipe's order. Two reeds in slot 0
    // may serve both reed ingredients, hence 0 twice, then 2 for the knife.
    EXPECT_THAT(*CraftLogic::Allot(*recipe, slots), testing::ElementsAre(0, 0, 2));
}

TEST_F(CraftTest, ASuccessUsesUpIngredientsKeepsToolsAndMakesAnEmptyWeapon)
{
    // The reed serves the first ingredient and the twine the second. The reed was the last of its
    // stack, so its slot becomes null; the twine goes from 3 to 2; the knife stays because its
    // ingredient is not consumable.
    slots = {Make("Reed"), Make("Twine", 3), Make("Knife"), nullptr};
    CraftLogic::CraftStatus heard = CraftLogic::CraftStatus::NONE;
    logic.OnCraftDone = [&heard](const Shared<Item>&, CraftLogic::CraftStatus status) { heard = status; };
    EXPECT_EQ(logic.MakeCraft(slots, result, backpack), CraftLogic::CraftStatus::SUCCESS);
    EXPECT_EQ(heard, CraftLogic::CraftStatus::SUCCESS);
    EXPECT_FALSE(slots[0]);
    EXPECT_EQ(slots[1]->Count(), 2);
    EXPECT_EQ(slots[2]->Count(), 1);
    ASSERT_TRUE(result.Is<Weapon>());
    // The blowpipe has room for one dart but is made with none, so crafting a weapon gives no free
    // ammunition. The Ammo item exists all the same, with a count of 0.
    EXPECT_EQ(result.As<Weapon>()->Ammo->Count(), 0);
}

TEST_F(CraftTest, AFailureCostsOnePieceOfOneTakingSlot)
{
    // Difficulty 1000 pushes the chance down to its floor of 1. A success is still possible, so
    // the loop tries again until it sees a failure.
    WriteContent("Entities/Craft/Rope.asset.json", R"({"class": "CraftProto", "difficult": 1000,
        "result": "Entities/Item/Twine", "ingredients": [{"count": 2, "variants": ["Entities/Item/Reed"]}]})");
    CraftLogic hard;
    hard.LoadRecipes();
    for (int attempt = 0; attempt < 20; ++attempt) {
        slots = {nullptr, Make("Reed", 2), Make("Knife"), nullptr};
        // An earlier success may have left an item here, which would spoil the check that a
        // failure makes nothing.
        result = nullptr;
        const CraftLogic::CraftStatus status = hard.MakeCraft(slots, result, backpack);
        if (status == CraftLogic::CraftStatus::SUCCESS)
            continue;
        ASSERT_EQ(status, CraftLogic::CraftStatus::FAILURE);
        // The recipe asks for two reeds, but a failure takes one piece: 2 - 1 = 1. The knife takes
        // no part and is left alone.
        EXPECT_EQ(slots[1]->Count(), 1);
        EXPECT_EQ(slots[2]->Count(), 1);
        EXPECT_FALSE(result);
        return;
    }
    ADD_FAILURE() << "a chance of 1 never failed";
}

TEST_F(CraftTest, AFailureMayCostASpareStackOfAnIngredient)
{
    // The second stack of reeds is not needed, but it takes part, so a failure may cost a piece of it.
    WriteContent("Entities/Craft/Rope.asset.json", R"({"class": "CraftProto", "difficult": 1000,
        "result": "Entities/Item/Twine", "ingredients": [{"count": 2, "variants": ["Entities/Item/Reed"]}]})");
    CraftLogic hard;
    hard.LoadRecipes();
    std::set<int> losers;
    // The loop ends as soon as both stacks have lost a piece at least once. Slots are refilled for
    // each attempt, since a failure has changed them.
    for (int attempt = 0; attempt < 60 && losers.size() < 2; ++attempt) {
        slots = {Make("Reed", 2), Make("Reed", 3), Make("Knife"), nullptr};
        if (hard.MakeCraft(slots, result, backpack) != CraftLogic::CraftStatus::FAILURE)
            continue;
        EXPECT_EQ(slots[2]->Count(), 1) << "the knife serves no ingredient";
        // Slot 0 starts with 2, so a count of 1 means that it paid; otherwise the piece came from
        // slot 1. The set keeps its values sorted, so the check below does not depend on which
        // stack lost first.
        losers.insert(slots[0]->Count() == 1 ? 0 : 1);
    }
    EXPECT_THAT(losers, testing::ElementsAre(0, 1));
}

TEST_F(CraftTest, AFailureNeverCostsAShortStackOfAVariant)
{
    // Three twine give the ingredient; the single reed falls short of it, so it does not take part.
    WriteContent("Entities/Craft/Rope.asset.json", R"({"class": "CraftProto", "difficult": 1000,
        "result": "Entities/Item/Knife",
        "ingredients": [{"count": 2, "variants": ["Entities/Item/Reed", "Entities/Item/Twine"]}]})");
    CraftLogic hard;
    hard.LoadRecipes();
    int failures = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        slots = {Make("Reed"), Make("Twine", 3), nullptr, nullptr};
        if (hard.MakeCraft(slots, result, backpack) != CraftLogic::CraftStatus::FAILURE)
            continue;
        ++failures;
        // A lone reed that was taken would leave a null slot, and reading its count would crash
        // the run; the assertion ends the test cleanly instead.
        ASSERT_TRUE(slots[0]);
        EXPECT_EQ(slots[0]->Count(), 1);
        EXPECT_EQ(slots[1]->Count(), 2);
    }
    // If every attempt were a success, the checks inside the loop would never run and the test
    // would pass without having tested anything.
    EXPECT_GT(failures, 0) << "a chance of 1 never failed";
}

TEST_F(CraftTest, AVariantReplacesAnotherOnlyWhileThatFallsShort)
{
    CraftProto::Ingredient two;
    two.count = 2;
    two.variants = {ItemProtoRef("Entities/Item/Reed"), ItemProtoRef("Entities/Item/Twine")};
    struct Case {
        int reeds, twine, chosen;
    };
    // The first variant with enough pieces wins, in the order of the list: with 2 reeds and 5
    // twine the reeds are chosen although there is more twine. When none suffices the choice falls
    // back to index 0, as with 1 reed and 1 twine, so the caller gets a valid index even with
    // nothing at hand.
    for (const auto& [reeds, twine, chosen] :
         {Case{1, 3, 1}, Case{1, 1, 0}, Case{1, 0, 0}, Case{0, 2, 1}, Case{0, 0, 0}, Case{2, 5, 0}}) {
        const auto atHand = [reeds, twine](const ItemProto& proto) { return proto.Name() == "Reed" ? reeds : twine; };
        EXPECT_EQ(CraftLogic::ChooseVariant(two, atHand), chosen) << reeds << " reeds, " << twine << " twine";
    }
}

TEST_F(CraftTest, AnExperimentTeachesTheRecipeWithWhatItDependsOn)
{
    WriteContent("Entities/Craft/Net.asset.json", R"({"class": "CraftProto", "result": "Entities/Item/Twine",
        "dependencies": ["Entities/Craft/Blowpipe", "Entities/Craft/Rope"]})");
    WriteContent("Entities/Craft/Rope.asset.json", R"({"class": "CraftProto", "result": "Entities/Item/Twine",
        "dependencies": ["Entities/Craft/Net"]})");
    // Both files are in place before the reference is resolved, as the net names the rope and the
    // rope names the net.
    const Shared<CraftProto> net = CraftProtoRef("Entities/Craft/Net").Get();
    Game::World()->AddRecipe(net, false);
    for (const std::string_view name : {"Net", "Blowpipe", "Rope"})
        EXPECT_TRUE(Game::World()->HasRecipe(*CraftProtoRef("Entities/Craft/" + std::string(name)).Get())) << name;
    // The net and the rope depend on each other: the walk stops, and says so once.
    EXPECT_THAT(TakeWarnings(), testing::Contains("Recipe Net depends on itself through Rope"));
    // Three recipes become known, but the player's results count one: those learned as
    // dependencies do not add to it.
    EXPECT_EQ(player->results().GetData(CharacterResults::Data::Recipes), 1);
}

TEST_F(CraftTest, SortersPutTheExperimentFirstAndTheHarderOrTheWantedClassBefore)
{
    // Writes a recipe and loads it straight away, so each sorter works on real prototypes. The
    // name is the last thing to tell PipeA from PipeB, which share difficulty and result.
    const auto recipe = [this](std::string_view name, int difficult, std::string_view result) {
        WriteContent("Entities/Craft/" + std::string(name) + ".asset.json",
                     R"({"class": "CraftProto", "difficult": )" + std::to_string(difficult) + R"(, "result": ")" +
                         std::string(result) + R"("})");
        return CraftProtoRef("Entities/Craft/" + std::string(name)).Get();
    };
    const Shared<CraftProto> easyTwine = recipe("EasyTwine", 5, "Entities/Item/Twine");
    const Shared<CraftProto> hardTwine = recipe("HardTwine", 90, "Entities/Item/Twine");
    const Shared<CraftProto> pipeA = recipe("PipeA", 40, "Entities/Weapon/Blowpipe");
    const Shared<CraftProto> pipeB = recipe("PipeB", 40, "Entities/Weapon/Blowpipe");
    const auto sorted = [&](auto sorter, std::vector<Shared<CraftProto>> recipes) {
        // A stable sort leaves equal elements as they came. PipeB is passed in before PipeA below,
        // so PipeA coming out first is the sorter's own doing.
        std::stable_sort(recipes.begin(), recipes.end(), sorter);
        std::vector<std::string> names;
        names.reserve(recipes.size());
        for (const Shared<CraftProto>& each : recipes)
            names.push_back(each ? each->Name() : "experiment");
        return names;
    };
    // A null recipe stands for the experiment. The sorter must accept it on either side of a
    // comparison, as the sort may pass it as either argument.
    EXPECT_THAT(sorted(CraftLogic::CraftProtoChanceSorter{}, {hardTwine, pipeA, nullptr, easyTwine}),
                testing::ElementsAre("experiment", "EasyTwine", "PipeA", "HardTwine"));
    EXPECT_THAT(sorted(CraftLogic::CraftProtoDifficultSorter{}, {pipeB, easyTwine, hardTwine, pipeA}),
                testing::ElementsAre("HardTwine", "PipeA", "PipeB", "EasyTwine"));
    EXPECT_THAT(sorted(CraftLogic::CraftProtoTypeSorter<WeaponProto>{}, {hardTwine, pipeB, easyTwine, pipeA}),
                testing::ElementsAre("PipeA", "PipeB", "HardTwine", "EasyTwine"));
}

TEST_F(CraftTest, FiltersToggleByTheResultsClass)
{
    const CraftProto& blowpipe = *(*logic._crafts)[0];
    EXPECT_EQ(CraftLogic::ResultClassName(blowpipe), "Weapon");
    // Each call switches one class on or off. With only Uniform on, the blowpipe is hidden; adding
    // Weapon shows it again.
    logic.SortCraft("Uniform");
    EXPECT_FALSE(logic.IsShown(blowpipe));
    logic.SortCraft("Weapon");
    EXPECT_TRUE(logic.IsShown(blowpipe));
    // Both classes are now switched off again. An empty filter shows everything rather than
    // nothing, so the blowpipe is visible.
    logic.SortCraft("Weapon");
    logic.SortCraft("Uniform");
    EXPECT_TRUE(logic.IsShown(blowpipe));
}

} // namespace
