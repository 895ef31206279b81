/*
 * Drives one inventory row, built from its template, through the calls that a list or a pointer
 * would make, and reads the outcome back from the row's child labels and images. The fixture
 * builds the row and lets frames run before the test body starts, so a test begins with an empty
 * row. From there an item goes in through Setup, the pointer and click calls change the row's
 * state, and a null Setup takes the item out again. Where a drag matters, a separate scroll view
 * is attached so that its enabled flag shows whether the row still holds the list.
 */
#include "hud/items/InventorySlot.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Memo.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using Location = InventorySlot::LocationType;

class InventorySlotTest : public GameTest {
protected:
    // The cap's asset is written here because
    // WornClothingShowsItsWornPictureOnlyInTheFourClothingCells loads it by name. Its two icon
    // paths must differ, or that test could not tell the worn picture from the plain one.
    InventorySlotTest()
    {
        // A cap whose worn picture differs from its picture in a list.
        WriteContent("Entities/Uniform/TestCap.asset.json", R"({
            "class": "UniformProto", "m_Localization": "item.dustmask", "UniformType": "Cap",
            "Icon": "UI/Items/DustMask", "EquipIcon": "UI/Items/Crate", "Weight": 300
        })");
        row = Build(R"({"name": "Row", "template": "UI/HUD/Items/SlotRow"})");
        slot = row->GetComponent<InventorySlot>();
        RunFrames();
    }

    // The folder is a bare name that gets wrapped into a path, so "Item" is looked up under
    // "Entities/Item/". The count is set after the entity exists and replaces whatever count it
    // was created with.
    static Shared<Item> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<Item> item =
            LoadPrototype<EntityProto>("Entities/" + std::string(folder) + "/", name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    // Both lookups dereference at once, so a path must name a child of the row that carries the
    // component asked for. Renaming a child in the row's template means changing the paths here.
    engine::Label& Text(std::string_view path) const { return *row->Find(path)->GetComponent<engine::Label>(); }
    engine::Image& Picture(std::string_view path) const { return *row->Find(path)->GetComponent<engine::Image>(); }
    // This asks for the object's own active flag, while Enabled() on a label or image asks about
    // that one component. The row uses both ways of hiding: the panel as an object, the count as a
    // component.
    bool Active(std::string_view path) const { return row->Find(path)->ActiveSelf(); }

    Ref<SceneObject> row;
    Ref<InventorySlot> slot;
};

TEST_F(InventorySlotTest, ARowShowsItsStackAndAnEmptiedRowKeepsItsWeightAndPrice)
{
    // Three pieces rather than one, so that the count text and the stack's weight both have
    // something to show: 3600 grams below is the whole stack, 1200 for each piece.
    const Shared<Item> counters = Make("Item", "GeigerCounter", 3);
    slot->Setup(counters, Location::Backpack);
    slot->SetCost(350);

    EXPECT_TRUE(Picture("Cell/Icon").Enabled());
    EXPECT_EQ(Picture("Cell/Icon").GetSprite(), counters->Prototype()->Icon.Get());
    EXPECT_FALSE(Picture("Cell/Type").Enabled()) << "the empty cell's picture hides under an item";
    EXPECT_EQ(Text("Cell/Count").Text(), "x<b>3</b>");
    EXPECT_EQ(Text("Panel/Caption").Text(), counters->Prototype()->Caption());
    // The expected text goes through the same localized pattern as the row's label, so the check
    // does not depend on the wording of a language.
    const std::string weight =
        engine::Text::Format(Localization::Localize("playerinfo.pocket_weight_right"), Game::GramsToKg(3600));
    EXPECT_EQ(Text("Panel/Weight").Text(), weight);
    const std::string price = engine::Text::Format(Localization::Localize("bartermenu.currency"), 350);
    EXPECT_EQ(Text("Panel/Price").Text(), price);

    // Null is the way to empty a row. It clears the picture, count and caption and brings the
    // empty cell's picture back, but the weight and price labels keep their last text, which is
    // why both strings from above are compared a second time.
    slot->Setup(nullptr, Location::Backpack);
    EXPECT_FALSE(Picture("Cell/Icon").Enabled());
    EXPECT_EQ(Picture("Cell/Icon").GetSprite(), nullptr);
    EXPECT_TRUE(Picture("Cell/Type").Enabled());
    EXPECT_EQ(Text("Cell/Count").Text(), "");
    EXPECT_EQ(Text("Panel/Caption").Text(), "");
    EXPECT_EQ(Text("Panel/Weight").Text(), weight);
    EXPECT_EQ(Text("Panel/Price").Text(), price);
}

TEST_F(InventorySlotTest, ATradeRowShowsThePriceAndTheCurrencyApart)
{
    // The trade flag is set in the build text, so it is there before SetCost runs. With it the
    // price label holds the bare number and the currency gets its own label; without it, as in the
    // test above, one formatted text holds both.
    const Ref<SceneObject> trade = Build(
        R"({"name": "Trade", "template": "UI/HUD/Items/SlotRow", "components": {"InventorySlot": {"_tradeSlot": true}}})");
    // No item is set up first: the price of a trade row does not depend on one.
    trade->GetComponent<InventorySlot>()->SetCost(120);
    EXPECT_EQ(trade->Find("Panel/Price")->GetComponent<engine::Label>()->Text(), "120");
    EXPECT_EQ(trade->Find("Panel/Currency")->GetComponent<engine::Label>()->Text(),
              Localization::Localize("bartermenu.ruble"));
}

TEST_F(InventorySlotTest, AnyItemMarkedAsSeenIsFadedWithTheReadMarker)
{
    const Shared<Item> counter = Make("Item", "GeigerCounter");
    slot->Setup(counter, Location::Backpack);
    EXPECT_FALSE(Active("Cell/Seen"));
    EXPECT_EQ(Picture("Cell/Icon").GetColor(), Color::White);

    // The key goes onto an item that the row already shows, so Invalidate is called to make the
    // row read the item again. The faded picture keeps an alpha of 0.3.
    counter->AddKey(Memo::MemoSeenKey);
    slot->Invalidate();
    EXPECT_TRUE(Active("Cell/Seen"));
    EXPECT_FLOAT_EQ(Picture("Cell/Icon").GetColor().a, 0.3f);
}

TEST_F(InventorySlotTest, WornClothingShowsItsWornPictureOnlyInTheFourClothingCells)
{
    const Shared<Item> cap = Make("Uniform", "TestCap");
    const Shared<UniformProto> proto = cap->Prototype().As<UniformProto>();
    // The loop below dereferences this prototype in each case, so a failed cast has to stop the
    // test here.
    ASSERT_TRUE(proto);
    // The cell decides, not the kind of clothing: this cap shows its worn picture in the armor,
    // mask and rucksack cells too. The last two cases come after worn ones, so the row must also
    // go back to the plain picture.
    const struct {
        Location location;
        bool worn;
    } cases[] = {
        {Location::Backpack, false}, {Location::CapItem, true},      {Location::ArmorItem, true},
        {Location::MaskItem, true},  {Location::RucksackItem, true}, {Location::ShieldItem, false},
        {Location::MainItem, false},
    };
    for (const auto& c : cases) {
        slot->Setup(cap, c.location);
        EXPECT_EQ(Picture("Cell/Icon").GetSprite(), c.worn ? proto->EquipIcon.Get() : proto->Icon.Get())
            << engine::EnumName(c.location);
    }
}

TEST_F(InventorySlotTest, DraggingTheLastPieceEmptiesTheRowWhileAStackOnlyGreysItsPicture)
{
    // A single piece leaves nothing behind while it is dragged, so panel and caption go away; with
    // four pieces they stay. The third case is a single piece already marked as seen, whose
    // picture is faded before the drag begins.
    const struct {
        int count;
        bool read;
    } cases[] = {{1, false}, {4, false}, {1, true}};
    for (const auto& c : cases) {
        const Shared<Item> item = Make("Item", "GeigerCounter", c.count);
        if (c.read)
            item->AddKey(Memo::MemoSeenKey);
        // The same row serves the three cases, so each drag has to leave it fit for the next
        // Setup.
        slot->Setup(item, Location::Backpack);
        slot->OnMouseDown(true);
        // The picture turns transparent and the count hides for a stack as well as for a single
        // piece; only the panel depends on the count.
        EXPECT_EQ(Picture("Cell/Icon").GetColor(), InventorySlot::TransparentColor);
        EXPECT_FALSE(Text("Cell/Count").Enabled());
        EXPECT_EQ(Active("Panel"), c.count > 1) << c.count;
        EXPECT_EQ(Text("Panel/Caption").Enabled(), c.count > 1) << c.count;

        // Either button's release ends it.
        slot->OnMouseUp(c.count > 1);
        // The end of the drag has to work the colour out again from the item. Putting plain white
        // back would lose the fading of a seen item, which must return to an alpha of 0.3.
        EXPECT_EQ(Picture("Cell/Icon").GetColor(), c.read ? Color::White.WithAlpha(0.3f) : Color::White);
        EXPECT_TRUE(Text("Cell/Count").Enabled());
        EXPECT_TRUE(Active("Panel")) << "read: " << c.read;
        EXPECT_TRUE(Text("Panel/Caption").Enabled());
        EXPECT_TRUE(Text("Panel/Weight").Enabled());
    }
}

TEST_F(InventorySlotTest, AnItemTakenAwayWhileDraggedEndsTheDragAndTheListScrollsAgain)
{
    // The scroll view lives on an object of its own, so it outlasts the row and can still be asked
    // after the row is destroyed at the end.
    const Ref<SceneObject> list = Build(R"({"name": "List", "template": "UI/Controls/ScrollView"})");
    const Ref<engine::ScrollView> scroll = list->GetComponent<engine::ScrollView>();
    slot->SetScrollRect(scroll);
    slot->Setup(Make("Item", "GeigerCounter", 2), Location::Backpack);

    slot->OnMouseDown(true);
    EXPECT_FALSE(scroll->Enabled()) << "a drag holds the list still";
    // No release arrives in this case. Setup itself has to end the running drag, or the list would
    // stay disabled with nothing left to turn it back on.
    slot->Setup(nullptr, Location::Backpack);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_TRUE(Text("Cell/Count").Enabled());

    // The cell is free for the next drag, which a drag still marked as running would have ignored.
    slot->Setup(Make("Item", "GeigerCounter"), Location::Backpack);
    slot->OnMouseDown(true);
    EXPECT_FALSE(scroll->Enabled());
    slot->OnMouseUp(true);
    EXPECT_TRUE(scroll->Enabled());

    // A row that its list removes while its item is dragged lets the list go as well.
    slot->OnMouseDown(true);
    // The row goes in the middle of a drag, again without a release, and the frames give the
    // destruction time to happen. After this, row and slot must not be used.
    engine::Destroy(row);
    RunFrames();
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(InventorySlotTest, EmptyCellsNeitherDragNorOpenTheMenu)
{
    const Ref<SceneObject> list = Build(R"({"name": "List", "template": "UI/Controls/ScrollView"})");
    const Ref<engine::ScrollView> scroll = list->GetComponent<engine::ScrollView>();
    slot->SetScrollRect(scroll);
    // The row never received an item. Had a drag begun, the list would be disabled and the count
    // hidden, as in the tests above.
    slot->OnMouseDown(true);
    slot->OnLongPress();
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_TRUE(Text("Cell/Count").Enabled());
}

TEST_F(InventorySlotTest, ATapSelectsTheRowAndATapOnTheSelectedRowLetsItGo)
{
    int selections = 0;
    int releases = 0;
    // The row does not select itself. A click only raises a request, and the listener, here
    // standing in for the owning list, answers by setting the state. That state then decides which
    // of the two requests the next click raises.
    slot->ItemSelectionRequest = {this, [&](const Ref<InventorySlot>& asking) {
                                      ++selections;
                                      asking->SetSelectedState(true);
                                  }};
    slot->ItemUnselectionRequest = {this, [&](const Ref<InventorySlot>& asking) {
                                        ++releases;
                                        asking->SetSelectedState(false);
                                    }};
    slot->Setup(Make("Item", "GeigerCounter"), Location::Backpack);
    // The caption spans the row beside the picture, chosen or not: a narrow list still has room for a long name.
    engine::RectTransform& caption = engine::RectTransform::Of(*row->Find("Panel/Caption"));
    // Taken before the first click and compared after both, so that neither selecting nor letting
    // go resizes the caption.
    const engine::Vector2 captionSize = caption.SizeDelta();
    const engine::Rect rowRect = engine::RectTransform::Of(*row).ScreenRect();
    // The caption must end less than 16 units short of the row's right edge: in a row ending at
    // 480 it has to reach beyond 464.
    EXPECT_GT(caption.ScreenRect().XMax(), rowRect.XMax() - 16);

    slot->OnClick();
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(Picture("Chosen").Enabled());
    EXPECT_FALSE(Picture("Plain").Enabled());
    EXPECT_EQ(engine::RectTransform::Of(*row->Find("Panel/Caption")).SizeDelta(), captionSize);

    slot->OnClick();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(Picture("Chosen").Enabled());
    EXPECT_TRUE(Picture("Plain").Enabled());
    EXPECT_EQ(engine::RectTransform::Of(*row->Find("Panel/Caption")).SizeDelta(), captionSize);
}

} // namespace

} // namespace Zelk::test
