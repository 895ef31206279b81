/*
 * Covers the smaller item panels: the info popup, the item menu, the phone's item panel, drop
 * zones, the hold-to-move button, the ground toggles and the weight bar. The fixtures build a
 * small object tree from templates, and the tests then call the panel, raise an event or let time
 * pass. Results are read as positions, order of children, sizes, texts and active flags, with
 * expected places worked out from the sizes given in the build text. The weight bar alone needs a
 * character, which its base fixture provides.
 */
#include "combat/battle/Battle.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/SlotWidgets.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/GroundToggles.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/MobileInventoryItemHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using MenuType = ItemMenuHUD::MenuType;

// ----- The info popup

class ItemInfoHUDTest : public GameTest {
protected:
    // The cell is 80 by 80, and the expected positions below rest on that: 40 is half its width
    // and 80 its height.
    ItemInfoHUDTest()
    {
        popup = Build(R"({"name": "ItemInfo", "template": "UI/HUD/Items/ItemInfo"})");
        info = popup->GetComponent<ItemInfoHUD>();
        anchor = Build(R"({"name": "Cell", "components": {"RectTransform": {"size": [80, 80]}}})");
    }

    // The cell is moved first, because ShowInfo places the popup from where the cell stands at
    // that moment. The -10 and 6 are the popup's offsets across and up, and a duration of 0 shows
    // it without a time limit.
    void ShowAt(float y, float duration = 0, float x = 900)
    {
        anchor->GetTransform().SetPosition({x, y, 0});
        info->ShowInfo(*anchor->GetComponent<engine::RectTransform>(), "Counter", "Clicks.", 500, 500, -10, 6,
                       duration);
    }

    bool Visible() const { return popup->ActiveSelf(); }
    std::string Weight() const { return popup->Find("Weight")->GetComponent<engine::Label>()->Text(); }

    Ref<SceneObject> popup;
    Ref<ItemInfoHUD> info;
    Ref<SceneObject> anchor;
};

// The two numbers are the weight of one piece and of the whole stack in grams. When they are equal
// one weight is shown; 500 and 1500 give 0.5 and 1.5 in the pattern for two.
TEST_F(ItemInfoHUDTest, OnePieceShowsOneWeightAndAStackShowsBoth)
{
    const auto& cell = *anchor->GetComponent<engine::RectTransform>();
    info->ShowInfo(cell, "Flask", "", 500, 500, 0, 0, 0);
    EXPECT_EQ(Weight(), engine::Text::Format(Localization::Localize("playerinfo.itemweight"), Game::GramsToKg(500)));
    info->ShowInfo(cell, "Flask", "", 500, 1500, 0, 0, 0);
    EXPECT_EQ(Weight(), engine::Text::Format(Localization::Localize("playerinfo.itemweight2"), 0.5f, 1.5f));
}

TEST_F(ItemInfoHUDTest, TheUpperHalfHangsThePopupFromItsTopAndTheLowerStandsItOnItsBottom)
{
    const engine::RectTransform& rect = *popup->GetComponent<engine::RectTransform>();
    ShowAt(600);
    // A pivot of (1, 1) puts the popup's top right corner at its position, so it hangs down to the
    // left of the cell: 900 - 10 is 890 across, and 600 + 6 is 606 up.
    EXPECT_EQ(rect.Pivot(), Vector2(1, 1));
    EXPECT_EQ(popup->GetTransform().Position(), Vector3(890, 606, 0));

    ShowAt(100);
    // Low on the screen the pivot moves to the bottom right corner and the popup grows upward. Its
    // height also drops by the cell's 80, so 100 + 6 - 80 puts it at 26.
    EXPECT_EQ(rect.Pivot(), Vector2(1, 0));
    EXPECT_EQ(popup->GetTransform().Position(), Vector3(890, 100 + 6 - 80, 0)) << "lifted by the offset less the cell";

    // Beside a cell near the left edge there is no room on the left: it opens 10 past the cell's right edge.
    ShowAt(600, 0, 100);
    // The popup flips to the other side, with its left edge at 150, and the offset of 10 now
    // counts to the right. The height stays at 606, since only the side has changed.
    EXPECT_EQ(rect.Pivot(), Vector2(0, 1));
    EXPECT_EQ(popup->GetTransform().Position(), Vector3(100 + 40 + 10, 606, 0));
}

TEST_F(ItemInfoHUDTest, AnUntimedPopupStepsAsideForADragAndATimedOneOutlastsIt)
{
    ShowAt(600);
    // CanShow(false) only holds an untimed popup back. The request itself is kept, so that
    // CanShow(true) can bring the popup back without another ShowInfo.
    info->CanShow(false);
    EXPECT_FALSE(Visible());
    info->CanShow(true);
    EXPECT_TRUE(Visible()) << "it comes back while it is still asked for";

    ShowAt(600, 5);
    info->CanShow(false);
    EXPECT_TRUE(Visible());
    // Three seconds pass, the second press starts five new ones, and three more pass: six since
    // the first press, but only three since the second, so the popup is still there. Another 2.2
    // make 5.2 and it goes.
    RunSeconds(3);
    ShowAt(300, 5);
    RunSeconds(3);
    EXPECT_TRUE(Visible()) << "a second press starts the time again";
    RunSeconds(2.2f);
    EXPECT_FALSE(Visible());

    // Lifts the ban set further above, so that the last check concerns Hide alone: it ends a timed
    // popup without waiting for the five seconds.
    info->CanShow(true);
    ShowAt(600, 5);
    info->Hide();
    EXPECT_FALSE(Visible()) << "letting go hides it at once";
}

// ----- The item menu

class ItemMenuHUDTest : public GameTest {
protected:
    ItemMenuHUDTest() : menuObject(Build(R"({"name": "ItemMenu", "template": "UI/HUD/Items/ItemMenu"})"))
    {
        menu = menuObject->GetComponent<ItemMenuHUD>();
    }

    // The flags come in the order of the names listed here, and the expected lists in the test
    // below must follow it.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const std::string_view entry : {"Info", "Unload", "Use", "Drop"})
            shown.push_back(menuObject->Find(entry)->ActiveSelf());
        return shown;
    }

    Ref<SceneObject> menuObject;
    Ref<ItemMenuHUD> menu;
};

TEST_F(ItemMenuHUDTest, ShowsTheEntriesOfTheMaskAtTheCellWithNoChoiceYet)
{
    EXPECT_FALSE(menu->IsShown());
    // Leaves a choice behind on purpose. Show has to reset it to None, or a menu opened for one
    // item would start with the choice made for another.
    menu->Choose(MenuType::Use);
    menu->Show({300, 200, 0}, MenuType::Info | MenuType::Drop);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->menu(), MenuType::None);
    EXPECT_THAT(Shown(), testing::ElementsAre(true, false, false, true));
    EXPECT_EQ(menuObject->GetTransform().Position(), Vector3(300, 200, 0));

    // The second mask brings back Unload and Use, which the first had hidden, and hides Drop, so
    // Show has to set each entry both ways and not only switch some off.
    menu->Show({0, 0, 0}, MenuType::Info | MenuType::Unload | MenuType::Use);
    EXPECT_THAT(Shown(), testing::ElementsAre(true, true, true, false)) << "hidden entries come back";
    menu->Hide();
    EXPECT_FALSE(menu->IsShown());
}

// ----- The phone's item panel

TEST_F(ItemMenuHUDTest, ThePhonePanelMovesInJustBelowTheChosenRowWithNoActionOutsideTheScreens)
{
    const Ref<SceneObject> list = Build(R"({"name": "List", "children": [
        {"name": "A", "template": "UI/HUD/Items/Phone/SlotRow"},
        {"name": "B", "template": "UI/HUD/Items/Phone/SlotRow"},
        {"name": "Panel", "template": "UI/HUD/Items/Phone/ItemPanel"},
        {"name": "C", "template": "UI/HUD/Items/Phone/SlotRow"}
    ]})");
    const Ref<MobileInventoryItemHUD> panel = list->Find("Panel")->GetComponent<MobileInventoryItemHUD>();
    const Shared<Item> counter =
        LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>();
    // The three rows are set up with the same counter. What the panel goes by here is the row's
    // place in the list, not the item.
    const auto row = [&](std::string_view name) {
        Ref<InventorySlot> slot = list->Find(name)->GetComponent<InventorySlot>();
        slot->Setup(counter, InventorySlot::LocationType::Backpack);
        return slot;
    };
    // Spells the children's order by first letters, with P for the panel. The list starts as ABPC.
    const auto order = [&] {
        std::string names;
        for (int i = 0; i < list->ChildCount(); ++i)
            names += list->Child(i).Name().substr(0, 1);
        return names;
    };

    panel->Show(row("A"));
    EXPECT_EQ(order(), "APBC");
    EXPECT_EQ(panel->Slot(), list->Find("A")->GetComponent<InventorySlot>());
    EXPECT_FALSE(list->Find("Panel/Action")->ActiveSelf());
    EXPECT_FALSE(list->Find("Panel/Texts/Facts")->ActiveSelf()) << "an empty right column hides";
    // Here the panel moves down past its target. It stands above C, so taking it out shifts C up
    // by one place: from APBC it must end at index 3, right behind C, in a list of four.
    panel->Show(row("C"));
    EXPECT_EQ(order(), "ABCP");
    // Now the panel comes from below its target, where taking it out shifts nothing: from ABCP it
    // goes to index 2, right behind B.
    panel->Show(row("B"));
    EXPECT_EQ(order(), "ABPC");
}

// ----- Drop zones and the hold-to-move button

TEST_F(ItemMenuHUDTest, ADropZonePassesOnlyCellsWithItemsAndOnlyWhileItTakesDrops)
{
    const Ref<SceneObject> cellObject = Build(R"({"name": "Cell", "template": "UI/HUD/Items/EquipCell"})");
    const Ref<InventoryDropZone> zone = cellObject->GetComponent<InventoryDropZone>();
    const Ref<InventorySlot> cell = cellObject->GetComponent<InventorySlot>();
    int drops = 0;
    // Dropped before anyone listens, so the zone must also cope with having no handler.
    zone->Drop(cell);
    zone->OnDrop.Add(this, [&](const Ref<InventorySlot>&) { ++drops; });
    zone->Drop(cell);
    EXPECT_EQ(drops, 0) << "an empty cell carries nothing to drop";

    cell->Setup(LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>(),
                InventorySlot::LocationType::Backpack);
    zone->Drop(cell);
    EXPECT_EQ(drops, 1);
    // For a zone, SetEnabled only turns the taking of drops off. Enabled() stays true, so code
    // that wants to know whether drops are taken cannot ask it.
    zone->SetEnabled(false);
    zone->Drop(cell);
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(zone->Enabled()) << "a zone that refuses drops still covers its place";
}

TEST_F(ItemMenuHUDTest, AHeldMoveButtonMovesMoreForEveryFiveSecondsAndALetGoStartsAgainAtOne)
{
    const Ref<SceneObject> row = Build(R"({"name": "Row", "template": "UI/HUD/Items/SlotRow", "children": [
        {"name": "Shift", "template": "UI/Controls/IconButton", "components": {"InventoryButton": {"_inventorySlot": ".."}}}
    ]})");
    RunFrames();
    InventoryButton& button = *row->Find("Shift")->GetComponent<InventoryButton>();
    engine::PointerEventData press;
    button.OnPointerDown(press);
    // The seconds add up over the steps: 4.8, 5.2, 9.8, 10.4 and 15.4 since the press. The count
    // goes from 1 to 5, not 6, at five seconds and then grows by five each time. The checks keep
    // clear of the exact marks, so the length of a frame does not decide them.
    const struct {
        float seconds;
        int count;
    } steps[] = {{4.8f, 1}, {0.4f, 5}, {4.6f, 5}, {0.6f, 10}, {5, 15}};
    for (const auto& step : steps) {
        RunSeconds(step.seconds);
        EXPECT_EQ(button.ItemsCount(), step.count) << step.seconds;
    }
    button.OnPointerUp(press);
    EXPECT_EQ(button.ItemsCount(), 1);
    // Six seconds would be enough for the first increase if the button still counted.
    RunSeconds(6);
    EXPECT_EQ(button.ItemsCount(), 1) << "nothing grows once let go";
}

// ----- The ground toggles

class GroundToggleTest : public GameTest {
protected:
    // The lists are laid out by the screens; here they only size and raise their events.
    GroundToggleTest() { engine::Types::Register<BackpackHUD>(); }

    // Doubled braces come out of Format as single ones; only {0}, the template, and {1}, the
    // component's name, are filled in. A path containing Phone gets GroundTogglePhone, another one
    // GroundToggle, and both take the same four fields.
    Ref<SceneObject> MakeScreen(std::string_view toggleTemplate)
    {
        return Build(engine::Text::Format(
            R"({{"name": "Screen", "children": [
            {{"name": "Pack", "components": {{"RectTransform": {{"size": [480, 600]}}, "BackpackHUD": {{}}}}}},
            {{"name": "Ground", "components": {{"RectTransform": {{"size": [480, 200], "position": [0, -300]}},
                "BackpackHUD": {{}}}}}},
            {{"name": "Toggle", "template": "{0}", "components": {{"{1}": {{
                "_backpack": "../Pack", "_backpackRect": "../Pack", "_backpackGround": "../Ground", "_ground": "../Ground"
            }}}}}}
        ]}})",
            toggleTemplate,
            toggleTemplate.find("Phone") == std::string_view::npos ? "GroundToggle" : "GroundTogglePhone"));
    }

    // Raises the event that the toggle listens to and puts nothing into the list. The item is
    // null, so a toggle must react to the event itself and not look into the item.
    static void Drop(SceneObject& screen)
    {
        const Ref<BackpackHUD> ground = screen.Find("Ground")->GetComponent<BackpackHUD>();
        ground->OnItemAdded.Raise(nullptr, ground);
    }

    static float PackHeight(SceneObject& screen)
    {
        return engine::RectTransform::Of(*screen.Find("Pack")).SizeDelta().y;
    }
    static bool IsOn(SceneObject& screen) { return screen.Find("Toggle")->GetComponent<engine::Toggle>()->IsOn(); }
};

TEST_F(GroundToggleTest, TheFirstItemOnTheGroundOpensTheListAndTheNextNoLongerDoes)
{
    const Ref<SceneObject> screen = MakeScreen("UI/HUD/Items/GroundToggle");
    RunFrames();
    EXPECT_FALSE(IsOn(*screen));
    // The drop does the opening here; nothing in the test touches the toggle before it.
    Drop(*screen);
    EXPECT_TRUE(IsOn(*screen));
    EXPECT_FLOAT_EQ(PackHeight(*screen), 390) << "0.65 of 600";
    Drop(*screen);
    EXPECT_TRUE(IsOn(*screen));

    // Closing by hand gives the pack its 600 back and also spends the automatic opening, so the
    // next drop changes nothing.
    screen->Find("Toggle")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_FLOAT_EQ(PackHeight(*screen), 600);
    Drop(*screen);
    EXPECT_FALSE(IsOn(*screen)) << "closed by hand, it stays closed";

    // Switching the object off and on stands for the screen being shown again, which makes the
    // toggle ready to open by itself once more.
    screen->Find("Toggle")->SetActive(false);
    screen->Find("Toggle")->SetActive(true);
    Drop(*screen);
    EXPECT_TRUE(IsOn(*screen)) << "shown anew, it opens by itself again";
}

TEST_F(GroundToggleTest, ThePhonesListsShareTheHeightAndHidingTheScreenClosesThem)
{
    const Ref<SceneObject> screen = MakeScreen("UI/HUD/Items/Phone/GroundToggle");
    RunFrames();
    Drop(*screen);
    // Half of 600. As opening runs twice, the new height must be worked out from the original one;
    // halving the current height again would leave 150.
    EXPECT_FLOAT_EQ(PackHeight(*screen), 300) << "opening sets the toggle, whose handler opens once more";
    EXPECT_EQ(engine::RectTransform::Of(*screen->Find("Ground")).AnchoredPosition(), Vector2(0, 0));

    // Hiding must undo the layout too: the pack returns to 600 and the ground list to -300, the
    // values given in MakeScreen. Otherwise the next opening would start from the wrong sizes.
    screen->Find("Toggle")->SetActive(false);
    EXPECT_FALSE(IsOn(*screen));
    EXPECT_FLOAT_EQ(PackHeight(*screen), 600);
    EXPECT_EQ(engine::RectTransform::Of(*screen->Find("Ground")).AnchoredPosition(), Vector2(0, -300));
}

// ----- The weight bar

class WeightViewTest : public PanelsTest {
protected:
    // The storage and the view sit on the same object, which is what the dot stands for, while the
    // bar and the text are children found by name.
    WeightViewTest()
        : view(Build(R"({
            "name": "Weight",
            "components": { "CharacterComponetStorage": {}, "WeightView": { "_storage": ".", "_progress": "Bar", "_text": "Text" } },
            "children": [
              { "name": "Bar", "template": "UI/Controls/ProgressBar" },
              { "name": "Text", "components": { "Label": { "text": "" }, "LocText": { "_key": "playerinfo.pocket_weight_left" } } }
            ]
          })"))
    {
        storage = view->GetComponent<CharacterComponetStorage>();
    }

    static Shared<Item> Counters(int count)
    {
        Shared<Item> item = LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    // Reads the text from the LocText component, which fills in the localized pattern, and not
    // from the label beside it.
    std::string Shown() const { return view->Find("Text")->GetComponent<LocText>()->Shown(); }

    // Worked out afresh from the character at each call, so it must be called after the inventory
    // has changed. Both weights are divided by 1000 for display.
    static std::string Expected(Character& data)
    {
        return engine::Text::Format(Localization::Localize("playerinfo.pocket_weight_left"), data.TotalWeight() / 1000,
                                    data.Stats().CarryWeight() / 1000);
    }

    Ref<SceneObject> view;
    Ref<CharacterComponetStorage> storage;
};

TEST_F(WeightViewTest, ItFollowsTheShownCharacterAndListensOnlyWhileEnabled)
{
    // The character is set before the items are added, so the text can only be right if the view
    // hears the inventory change.
    storage->CharacterComponent.Set(player);
    Data().GetInventory().Add(Counters(10));
    EXPECT_EQ(Shown(), Expected(Data()));
    // The bar shows the share of the carry weight in use and stops at 1: half the limit gives 0.5,
    // and one and a half times the limit still gives 1.
    EXPECT_FLOAT_EQ(
        view->Find("Bar")->GetComponent<engine::Slider>()->Value(),
        std::min(1.0f, static_cast<float>(Data().TotalWeight()) / static_cast<float>(Data().Stats().CarryWeight())));

    const Ref<CharacterComponent> mate = engine::Scene::Create("Mate")->AddComponent<CharacterComponent>();
    // The second character gets its entity and a few frames before the storage points at it,
    // because the view reads its weight and stats as soon as it is set.
    mate->SetEntity(MakeCharacter(Character::CharacterCaps::None));
    RunFrames();
    storage->CharacterComponent.Set(mate);
    Character& mateData = *mate->GetCharacter();
    EXPECT_EQ(Shown(), Expected(mateData));
    mateData.GetInventory().Add(Counters(5));
    EXPECT_EQ(Shown(), Expected(mateData)) << "the new character's items are heard";

    // The text is kept as it stood, since Expected would already count the new items. The hidden
    // view must still show the old weight after they are added.
    const std::string before = Shown();
    view->SetActive(false);
    mateData.GetInventory().Add(Counters(5));
    EXPECT_EQ(Shown(), before) << "a hidden view hears nothing";
}

} // namespace

} // namespace Zelk::test
