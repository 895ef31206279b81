#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "hud/barter/BarterTest.h"
#include "rules/items/Weapon.h"

namespace Zelk::test {

namespace {

class BackpackHUDTest : public BarterTest {
protected:
    Ref<BackpackHUD> MakeList(std::string_view location, int columns = 1)
    {
        const Ref<SceneObject> object = Build(fmt::format(R"({{"name": "List", "components": {{
            "RectTransform": {{"size": [480, 400]}}, "Label": {{}},
            "BackpackHUD": {{"Location": "{}", "ItemView": "Cell", "View": "Items", "_scrollRect": ".",
                "WeightText": ".", "WeightLocalization": "{{0}} of {{1}}", "Column": {}}}}},
            "children": [{{"name": "Cell", "active": false, "components": {{"RectTransform": {{}},
                "InventorySlot": {{}}}}}}, {{"name": "Items", "components": {{"RectTransform": {{}}}}}}]}})",
                                                          location, columns));
        return object->GetComponent<BackpackHUD>();
    }

    std::string WeightLine(int grams) const
    {
        return engine::Text::Format("{0} of {1}", Game::GramsToKg(grams),
                                    Game::GramsToKg(Data().Stats().CarryWeight()));
    }

    static float Height(const BackpackHUD& list) { return engine::RectTransform::Of(list.GetSceneObject()).Height(); }
};

TEST_F(BackpackHUDTest, TheRightListsResizesStayPaired)
{
    const Ref<BackpackHUD> list = MakeList("BackpackSecond");
    const std::pair<float, float> steps[] = {{-50, 360}, {50, 400}, {50, 400}, {-50, 360}, {-50, 360}};
    for (const auto& [step, height] : steps) {
        list->SetRightBackpackScrollSize(step);
        EXPECT_EQ(Height(*list), height) << step;
    }
    const Ref<BackpackHUD> box = MakeList("BackpackTrade");
    const std::pair<float, float> boxSteps[] = {{-30, 400}, {30, 430}, {30, 430}, {-30, 400}};
    for (const auto& [step, height] : boxSteps) {
        box->SetTradeBackpackScrollSize(step);
        EXPECT_EQ(Height(*box), height) << step;
    }
}

TEST_F(BackpackHUDTest, MoneyHeadsTheListAndFiltersAddUpUntilToggledOff)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto", "Weight": 10})");
    WriteContent("Entities/Weapon/Pistol.asset.json", R"({"class": "WeaponProto", "Weight": 900})");
    Inventory items;
    items.Add(Make("Pistol", 1, "Entities/Weapon/"));
    items.Add(Make("Round", 6, "Entities/Ammo/"));
    items.Add(Make("Pipe"));
    const Ref<BackpackHUD> list = MakeList("BackpackSecond");
    list->Show(items);
    list->AddSlot(Make("Coin", 30));
    EXPECT_THAT(Shown(*list), testing::ElementsAre("Coin 30", "Pistol 1", "Round 6", "Pipe 1"));
    EXPECT_EQ(list->WeightText->Text(), WeightLine(1960));

    const std::pair<std::string, std::vector<std::string>> toggles[] = {
        {"Weapon", {"Pistol 1"}},
        {"Ammo", {"Pistol 1", "Round 6"}},
        {"Weapon", {"Round 6"}},
        {"Ammo", {"Coin 30", "Pistol 1", "Round 6", "Pipe 1"}},
    };
    for (const auto& [typeName, shown] : toggles) {
        // The screens refill the list before each change of filter.
        list->Show(items);
        list->AddSlot(Make("Coin", 30));
        list->FilterItemsByTypeName(typeName);
        EXPECT_EQ(Shown(*list), shown) << typeName;
    }
    EXPECT_FALSE(list->HasFilter("Ammo"));
    TakeWarnings();
}

TEST_F(BackpackHUDTest, TheLeftListWeighsWhatTheMemberWearsToo)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    WriteContent("Entities/Weapon/Club.asset.json", R"({"class": "WeaponProto", "Weight": 1500})");
    Data().MainItem[0] = Make("Club", 1, "Entities/Weapon/");
    Inventory items;
    items.Add(Make("Pipe"));
    const Ref<BackpackHUD> left = MakeList("Backpack");
    const Ref<BackpackHUD> right = MakeList("BackpackSecond");
    left->Show(items);
    right->Show(items);
    EXPECT_EQ(left->WeightText->Text(), WeightLine(1000 + 1500));
    EXPECT_EQ(right->WeightText->Text(), WeightLine(1000));
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
