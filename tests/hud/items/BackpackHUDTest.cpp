/*
 * Drives the backpack list through its resizing, filtering, weight line, scrolling and detail
 * panel. Each test builds a scene from JSON, fills the list from an Inventory or slot by slot, and
 * then reads back the rows, label text or rectangles. The Location string decides how a list
 * behaves, so the tests build lists that differ in it and compare the results. Tests that need
 * filled rows skip themselves while the cells cannot hold items.
 */
#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "hud/barter/BarterTest.h"
#include "hud/uikit/RectTransformHelper.h"
#include "rules/items/Weapon.h"

namespace Zelk::test {

namespace {

class BackpackHUDTest : public BarterTest {
protected:
    // The list object is its own scroll rect and weight label, which the "." paths select, so a
    // test can read height and text from one place. Doubled braces are fmt escapes: the weight
    // pattern reaches the component as {0} of {1}, the same pattern WeightLine fills. Location and
    // column count are the only parts that vary.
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

    // The limit comes from the current stats instead of a fixed number, so expectations hold if
    // the carry weight changes.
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
    // The sign of the step matters, not its size: -50 takes the height from 400 to 360, a change
    // of 40. Repeating a step in the same direction leaves the height alone, so unpaired calls
    // cannot make the list drift.
    const std::pair<float, float> steps[] = {{-50, 360}, {50, 400}, {50, 400}, {-50, 360}, {-50, 360}};
    for (const auto& [step, height] : steps) {
        list->SetRightBackpackScrollSize(step);
        EXPECT_EQ(Height(*list), height) << step;
    }
    const Ref<BackpackHUD> box = MakeList("BackpackTrade");
    // The trade list starts in its small state, so the first -30 does nothing. Then +30 gives 430
    // once, and -30 returns it to 400.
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
    // The coins are added last yet are expected in the first row.
    list->AddSlot(Make("Coin", 30));
    EXPECT_THAT(Shown(*list), testing::ElementsAre("Coin 30", "Pistol 1", "Round 6", "Pipe 1"));
    // One pistol at 900, six rounds at 10 and a pipe at 1000 make 1960 grams; the 30 coins add
    // nothing.
    EXPECT_EQ(list->WeightText->Text(), WeightLine(1960));

    // Each entry flips one filter and keeps the others. Weapon then Ammo shows both kinds, the
    // second Weapon leaves only rounds, and the second Ammo clears the last filter, which brings
    // back the pipe and the coins.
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
    // The club is equipped and never put in the inventory, so only a list that counts worn gear
    // can include its 1500 grams.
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

TEST_F(BackpackHUDTest, ChoosingARowByIndexBringsItIntoView)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    // Six rows of 97 make 582 units of content in a viewport 200 high, so no more than two whole
    // rows fit at once.
    const Ref<SceneObject> object = Build(R"({"name": "List", "components": {
        "RectTransform": {"size": [300, 200]},
        "BackpackHUD": {"Location": "BackpackSecond", "ItemView": "Cell", "View": "Viewport/Content",
                        "Scroll": "."},
        "ScrollView": {"viewport": "Viewport", "content": "Viewport/Content"}},
        "children": [{"name": "Cell", "active": false, "components": {"RectTransform": {"size": [300, 97]},
                         "LayoutElement": {"height": 97}, "InventorySlot": {}}},
                     {"name": "Viewport", "components": {"RectTransform": {"anchor": "Fill"}, "Mask": {}},
                      "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "TopEdge",
                          "pivot": [0.5, 1]}, "ColumnLayout": {"spacing": 0}}}]}]})");
    const Ref<BackpackHUD> list = object->GetComponent<BackpackHUD>();
    for (int n = 1; n <= 6; ++n)
        list->AddSlot(Make("Pipe", n));
    // The layout has to settle before rows are chosen, since scrolling depends on their final
    // positions.
    list->Invalidate();
    RunFrames();
    engine::RectTransform& view = engine::RectTransform::Of(*object);
    // Frames run before measuring so that the scroll has taken effect. The half unit of slack
    // absorbs rounding at the edges.
    const auto inView = [&](int index) {
        RunFrames();
        engine::RectTransform& row = engine::RectTransform::Of(list->GetAllSlots()[index]->GetSceneObject());
        const engine::Rect shown = UI::Utils::RectTransformHelper::CalculateWorldRect(view);
        const engine::Rect cell = UI::Utils::RectTransformHelper::CalculateWorldRect(row);
        return cell.Min().y >= shown.Min().y - 0.5f && cell.Max().y <= shown.Max().y + 0.5f;
    };
    // The order jumps both up and down, and each target lies at least partly outside the view left
    // by the previous one. After row 5 the view starts no higher than 382, while row 2 spans 194
    // to 291.
    for (const int index : {5, 2, 0, 4, 1}) {
        list->Select(index);
        EXPECT_TRUE(inView(index)) << index;
    }
    TakeWarnings();
}

TEST_F(BackpackHUDTest, TheDetailPanelOpensUnderTheChosenRowAndOutlivesTheRows)
{
    if (!CellsHoldItems())
        GTEST_SKIP() << "the item cells do not hold items yet";
    // The panel starts as a sibling of the list, reached through "../Panel", so finding it under
    // the rows later proves that the list moved it.
    const Ref<SceneObject> holder = Build(R"({"name": "Holder", "children": [
        {"name": "List", "components": {"RectTransform": {"size": [480, 100]},
            "BackpackHUD": {"Location": "Backpack", "ItemView": "Cell", "View": "Items", "Scroll": ".",
                            "inventoryItemHUD": "../Panel"}, "ScrollView": {"content": "Items"}},
            "children": [{"name": "Cell", "active": false, "components": {"RectTransform": {},
                "InventorySlot": {}}}, {"name": "Items", "components": {"RectTransform": {}}}]},
        {"name": "Panel", "components": {"RectTransform": {"size": [480, 200]}, "MobileInventoryItemHUD": {}}}]})");
    const Ref<BackpackHUD> list = holder->Find("List")->GetComponent<BackpackHUD>();
    const Ref<SceneObject> panel = holder->Find("Panel");
    SceneObject& rows = *holder->Find("List/Items");
    const auto contentHeight = [&] { return engine::RectTransform::Of(rows).Height(); };
    Inventory items;
    items.Add(Make("Pipe"));
    items.Add(Make("Nail", 3));
    list->Show(items);
    ASSERT_EQ(panel->Parent(), &rows) << "the list takes the panel in among its rows";
    EXPECT_FALSE(panel->ActiveSelf());
    // Measured while the panel is hidden, as the baseline for the growth check below.
    const float bare = contentHeight();

    const Ref<InventorySlot> pipe = list->GetAllSlots()[0];
    pipe->OnItemSelected();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(list->IsSelected(pipe));
    EXPECT_GE(contentHeight(), bare + engine::RectTransform::Of(*panel).Height()) << "the content grows by the panel";
    // Deselecting closes the panel but keeps the selection, whereas removing the row further down
    // clears both.
    pipe->RequestDeselection();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(list->HasSelected()) << "the row stays remembered until another is chosen or it goes";

    pipe->OnItemSelected();
    // The row is removed while its panel is open, the case where the panel could be left showing
    // an item that has gone.
    list->RemoveSlot(pipe);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(list->HasSelected());

    // A refill destroys the rows, never the panel.
    list->Show(items);
    // Running frames gives any delayed destruction time to happen, so a panel destroyed along with
    // the old rows would be noticed here.
    RunFrames();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Parent(), &rows);
    EXPECT_THAT(Shown(*list), testing::ElementsAre("Pipe 1", "Nail 3"));
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
