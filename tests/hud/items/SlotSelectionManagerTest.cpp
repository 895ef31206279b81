/*
 * Checks the cursor that moves the selection between item cells. Groups are added from left to
 * right, and a group may be one cell, a vector of cells or a whole list. Side moves go from group
 * to group, up and down stay inside one, and cells without an item are passed over. Around an
 * action that may empty a cell, Preaction comes first and SelectionAfterAction then finds the
 * cursor a new place.
 */
#include "hud/items/SlotSelectionManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/InventorySlot.h"
#include "rules/items/Item.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class SlotSelectionManagerTest : public GameTest {
protected:
    /// A fixed cell, holding a counter or nothing.
    Ref<InventorySlot> Cell(bool withItem)
    {
        // The counter is raised before use, so names run Cell1, Cell2 and so on within a test.
        // Without the Setup call below the cell stays empty.
        Ref<InventorySlot> cell =
            engine::Scene::Create("Cell" + std::to_string(++_cells))->AddComponent<InventorySlot>();
        if (withItem) {
            cell->Setup(LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>(),
                        InventorySlot::LocationType::MainItem);
        }
        return cell;
    }

    std::vector<Ref<InventorySlot>> Cells(int count)
    {
        std::vector<Ref<InventorySlot>> cells;
        // count must not be negative: the cast would turn it into a huge size and reserve would
        // throw.
        cells.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            cells.push_back(Cell(true));
        return cells;
    }

    static int SelectedCount(const std::vector<Ref<InventorySlot>>& cells)
    {
        // Asks the cells themselves, not the cursor, so a highlight left behind on an old cell is
        // counted too.
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](auto& c) { return c->IsSelected(); }));
    }

    SlotSelectionManager cursor;

private:
    int _cells = 0;
};

TEST_F(SlotSelectionManagerTest, SideMovesPassOverGroupsWithNothingInThemAndStopAtTheEnds)
{
    const Ref<InventorySlot> first = Cell(true);
    const std::vector<Ref<InventorySlot>> emptyHands = {Cell(false), Cell(false)};
    const Ref<InventorySlot> last = Cell(true);
    // Three groups in a row, the middle one with two empty cells, so one step right from first has
    // to land on last.
    cursor.AddLeft(first);
    cursor.AddLeft(emptyHands);
    cursor.AddLeft(last);

    cursor.SelectFirstItem(true);
    EXPECT_EQ(cursor.GetSelected(), first);
    cursor.SelectRight(first);
    EXPECT_EQ(cursor.GetSelected(), last);
    EXPECT_FALSE(first->IsSelected());
    cursor.SelectRight(last);
    EXPECT_EQ(cursor.GetSelected(), last) << "no wrapping past the last group";
    cursor.SelectLeft(last);
    EXPECT_EQ(cursor.GetSelected(), first);
    cursor.SelectLeft(first);
    EXPECT_EQ(cursor.GetSelected(), first);
    EXPECT_EQ(InventorySlot::GetLastSelected(), first);
}

TEST_F(SlotSelectionManagerTest, UpAndDownWrapInsideAGroupAndSkipItsEmptyCells)
{
    const std::vector<Ref<InventorySlot>> clothes = {Cell(true), Cell(false), Cell(true), Cell(true)};
    cursor.AddLeft(clothes);
    cursor.SelectFirstItem(false);

    // Only cells 0, 2 and 3 hold items, so going down visits 0, 2, 3 and then 0 again, and up from
    // 0 gives 3.
    cursor.SelectDown(clothes[0]);
    EXPECT_EQ(cursor.GetSelected(), clothes[2]) << "the empty cell is passed over";
    cursor.SelectDown(clothes[2]);
    cursor.SelectDown(clothes[3]);
    EXPECT_EQ(cursor.GetSelected(), clothes[0]) << "down from the last comes back to the first";
    cursor.SelectUp(clothes[0]);
    EXPECT_EQ(cursor.GetSelected(), clothes[3]) << "up from the first goes to the last";
    EXPECT_EQ(SelectedCount(clothes), 1);
}

TEST_F(SlotSelectionManagerTest, AfterAnActionTheCursorTakesTheSameIndexThenTheLastThenAnyItem)
{
    const std::vector<Ref<InventorySlot>> pack = Cells(3);
    const Ref<InventorySlot> other = Cell(true);
    cursor.AddLeft(pack);
    cursor.AddLeft(other);

    // Plays an action that uses up the item. Preaction must come before Setup empties the cell,
    // because the cell's place among the filled ones is gone afterwards.
    const auto actOn = [&](const Ref<InventorySlot>& cell) {
        cursor.Preaction(cell);
        cell->Select();
        cell->Setup(nullptr, cell->Location());
        cursor.SelectionAfterAction();
    };
    // Filled cells are 0, 1, 2. Emptying 1 leaves 0 and 2, and index 1 is now cell 2. Emptying
    // that leaves cell 0 alone, so index 1 is past the end and the last cell is taken.
    actOn(pack[1]);
    EXPECT_EQ(cursor.GetSelected(), pack[2]) << "the cell that took its index";
    actOn(pack[2]);
    EXPECT_EQ(cursor.GetSelected(), pack[0]) << "the new last cell";
    actOn(pack[0]);
    EXPECT_EQ(cursor.GetSelected(), other) << "the group is empty: the first item anywhere";
    EXPECT_EQ(SelectedCount(pack), 0);
}

TEST_F(SlotSelectionManagerTest, ComingBackIntoAListFromTheSideShowsTheRowTheCursorLandsOn)
{
    // Ten rows are more than the 300 units of height can show, so reaching a late row needs
    // scrolling. The inactive Row named by ItemView is not counted among the slots.
    const Ref<BackpackHUD> list = Build(R"({"name": "List", "template": "UI/Controls/ScrollView",
        "components": {"RectTransform": {"size": [480, 300]}, "BackpackHUD": {"Location": "Backpack",
            "ItemView": "Viewport/Row", "View": "Viewport/Content", "Scroll": "."}},
        "overrides": {"Viewport": {"children": [{"name": "Row", "template": "UI/HUD/Items/SlotRow",
            "active": false}]}}})")
                                      ->GetComponent<BackpackHUD>();
    ASSERT_TRUE(list);
    for (int i = 0; i < 10; ++i)
        list->AddSlot(LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>());
    RunFrames();
    const std::vector<Ref<InventorySlot>> rows = list->GetAllSlots();
    ASSERT_EQ(rows.size(), 10u);
    const Ref<InventorySlot> hand = Cell(true);
    cursor.AddLeft(list);
    cursor.AddLeft(hand);

    cursor.SelectFirstItem(false);
    // Starts on row 0, and eight steps down lead to row 8.
    for (int i = 0; i < 8; ++i)
        cursor.SelectDown(cursor.GetSelected());
    ASSERT_EQ(cursor.GetSelected(), rows[8]);
    cursor.SelectRight(rows[8]);
    ASSERT_EQ(cursor.GetSelected(), hand);
    // Scrolls the list back to the top, position 1, behind the cursor's back. Without this the
    // final check could pass on the old scroll position.
    list->Select(0);
    ASSERT_FLOAT_EQ(list->Scroll->VerticalNormalizedPosition(), 1);

    cursor.SelectLeft(hand);
    EXPECT_EQ(cursor.GetSelected(), rows[8]) << "the row the cursor last stood on";
    EXPECT_LT(list->Scroll->VerticalNormalizedPosition(), 1) << "and the list scrolls to it";
}

TEST_F(SlotSelectionManagerTest, NothingIsSelectedWhereNoGroupHoldsAnItemOrTheCellIsUnknown)
{
    const std::vector<Ref<InventorySlot>> empty = {Cell(false), Cell(false)};
    cursor.AddLeft(empty);
    cursor.SelectFirstItem(true);
    EXPECT_EQ(cursor.GetSelected(), nullptr);

    const Ref<InventorySlot> stranger = Cell(true);
    stranger->Select();
    // The stranger was never added to a group, so none of the four moves has a starting point, and
    // its own selection must survive them.
    for (const auto move : {&SlotSelectionManager::SelectRight, &SlotSelectionManager::SelectLeft,
                            &SlotSelectionManager::SelectUp, &SlotSelectionManager::SelectDown})
        (cursor.*move)(stranger);
    EXPECT_TRUE(stranger->IsSelected());
    cursor.Preaction(stranger);
    cursor.SelectionAfterAction();
    EXPECT_TRUE(stranger->IsSelected()) << "an action on a cell outside the groups leaves the cursor alone";
}

} // namespace

} // namespace Zelk::test
