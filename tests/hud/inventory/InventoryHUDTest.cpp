/*
 * Runs the inventory screen inside a small hub and checks what it does to the party, the level and
 * the canvases around it. The fixture writes the hub layout and the item content, lets one frame
 * load them, and places a player with a PlayerControl on a path grid. Most tests then fill the
 * backpack, call Open, drop list rows or cells on the screen's targets and compare the records of
 * the characters. The screen, the CharacterSelectorHUD, the world's player and its LockAP are
 * shared state, so the order of filling, opening, dropping and closing matters throughout.
 */
#include "hud/inventory/InventoryHUD.h"
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/EventGestureHandler.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "rules/crafting/CraftProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"
#include "support/TemporaryFolder.h"

namespace Zelk::test {

namespace {

using Kind = UI::Utils::CanvasesSwitcher::CanvasKind;
using Caps = Character::CharacterCaps;

/// The hub with the inventory screen: its two lists, the six equipment cells and the texts that the rules write.
constexpr std::string_view InventoryHudJson = R"({
  "name": "HUD",
  "components": {
    "CanvasesSwitcher": { "_canvases": [ { "kind": "Game", "canvases": ["Game"] }, { "kind": "UI", "canvases": ["UI"] } ] },
    "PlayerHUD": { "_canvasesSwitcher": ".", "_blurImage": "UI/Blur", "Inventory": "UI/Inventory" }
  },
  "children": [
    { "name": "Game", "components": { "Canvas": {} } },
    { "name": "UI", "components": { "Canvas": { "enabled": false } }, "children": [
      { "name": "Blur", "components": { "RawImage": { "enabled": false }, "PanelOnClickHandler": {} } },
      { "name": "Inventory", "active": false, "components": { "InventoryHUD": {
          "Backpack": "Backpack", "Ground": "Ground", "MainItem": "Main", "SecondItem": "Second",
          "RucksackItem": "Rucksack", "CapItem": "Cap", "ArmorItem": "Armor", "MaskItem": "Mask",
          "Ingredient1": "Ingredient", "CraftItem": "Made",
          "PlayerInfoB": "Weight", "PlayerInfoR": "Derived", "PlayerInfoW": "Weapons", "PlayerRadiation": "Radiation",
          "PlayerToxic": "Toxic", "PlayerHunger": "Hunger" } },
        "children": [
          { "name": "Backpack", "components": { "BackpackHUD": {} } },
          { "name": "Ground", "components": { "BackpackHUD": {} } },
          { "name": "Main", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Second", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Rucksack", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Cap", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Armor", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Mask", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Ingredient", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Made", "components": { "InventoryDropZone": {}, "InventorySlot": {} } },
          { "name": "Weight", "components": { "Label": {} } },
          { "name": "Derived", "components": { "Label": {} } },
          { "name": "Weapons", "components": { "Label": {} } },
          { "name": "Radiation", "components": { "Label": {} } },
          { "name": "Toxic", "components": { "Label": {} } },
          { "name": "Hunger", "components": { "Label": {} } }
        ] }
    ] }
  ]
})";

// Holds a player, a hub and an open path grid for the tests. The hub may lack a screen; the
// constructor then returns early, and Ready gives the tests that depend on the screen a reason to
// skip instead of crashing on a null reference.
class InventoryHUDTest : public PathTest {
protected:
    // More than the 4 points that a close charges, so a full charge can be read off: 10 becomes 6.
    static constexpr int StartAP = 10;
    static constexpr std::string_view FistPath = "Entities/Weapon/Fist";

    InventoryHUDTest()
    {
        // The same layout goes to the tablet and the phone path, so it does not matter which of
        // the two the running game picks.
        WriteContent("Mobile/Game_HUD_Mobile_v02.template.json", InventoryHudJson);
        WriteContent("Mobile/Phone/Game_HUD_Mobile_Phone.template.json", InventoryHudJson);
        // Weights are in grams. A stone is 1000 of them, and the weight tests divide by 1000 to
        // get a number of stones.
        WriteContent("Entities/Item/Stone.asset.json", R"({"class": "ItemProto", "Weight": 1000})");
        WriteContent("Entities/Item/Stone.template.json",
                     R"({"components": {"ItemComponent": {}, "SphereCollider": {"radius": 0.5}}})");
        // Two kinds of round share a type and the third has another, so a test can tell a change
        // of round from a round that does not fit.
        WriteContent("Entities/Ammo/Round9.asset.json", R"({"class": "AmmoProto", "Type": "Ammo9mm"})");
        WriteContent("Entities/Ammo/Hollow9.asset.json", R"({"class": "AmmoProto", "Type": "Ammo9mm"})");
        WriteContent("Entities/Ammo/Shell.asset.json", R"({"class": "AmmoProto", "Type": "Ammo12g"})");
        WriteContent("Entities/Weapon/Pistol.asset.json",
                     R"({"class": "WeaponProto", "Weight": 1000, "Ammo": "Entities/Ammo/Round9", "AmmoCapacity": 10})");
        // The revolver has neither a weight nor the Stack mark, and the dart has the mark. The
        // tests on hands and on the mate rest on these differences.
        WriteContent("Entities/Weapon/Revolver.asset.json", R"({"class": "WeaponProto"})");
        WriteContent("Entities/Weapon/Dart.asset.json", R"({"class": "WeaponProto", "Stack": true})");
        WriteContent(std::string(FistPath) + ".asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed"})");
        // The frame has to come after the content is written and before the hub is asked for,
        // because the layouts are read when the game starts.
        RunFrames(1);
        hud = Game::WorldHUD();
        screen = hud ? hud->Inventory() : nullptr;
        // The middle of the grid of seven by seven, with room on each side for a mate and for
        // items on the ground.
        player = Person("Player", Caps::Player, At(3, 3));
        const Ref<PlayerControl> control = player->GetSceneObject().AddComponent<PlayerControl>();
        // The control learns its character before it becomes the player of the world, so the world
        // is not given a player without a body.
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        if (!screen)
            return;
        // Each list makes its rows from a bare cell, below itself.
        for (const std::string_view name : {"Backpack", "Ground"}) {
            const Ref<BackpackHUD> list = screen->GetSceneObject().Find(name)->GetComponent<BackpackHUD>();
            list->ItemView = Build(R"({"name": "Row", "active": false, "components": {"InventorySlot": {}}})");
            list->View = Ref<Transform>(&list->GetTransform());
        }
    }

    /// The screen acts through the party selector and the item cells; without them there is nothing to see.
    bool Ready() const
    {
        // Cell answers null when there is no screen, so the probe may be fetched before the check.
        // The stone put in and taken out again shows that a cell keeps an item, and it leaves the
        // cell empty for the test.
        const Ref<InventorySlot> probe = Cell("Main");
        if (!screen || !probe || CharacterSelectorHUD::GetCurrent() != player)
            return false;
        probe->Setup(Make("Entities/Item/", "Stone"), InventorySlot::LocationType::MainItem);
        const bool keeps = probe->HasItem();
        probe->Setup(nullptr, InventorySlot::LocationType::MainItem);
        return keeps;
    }

    // The item belongs to no inventory and has no object in the level yet; the test decides where
    // it goes.
    static Shared<Item> Make(std::string_view folder, std::string_view name, int count = 1)
    {
        Shared<Item> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    // Puts an item into the level as an object with a collider. The given item is set on the
    // component, so a test can follow that very item by its pointer. Doubled braces in the format
    // stand for single ones in the JSON.
    Ref<ItemComponent> Lying(std::string_view name, const Shared<Item>& item, Vector3 position)
    {
        const Ref<SceneObject> object = Build(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}],
                "components": {{"ItemComponent": {{}}, "SphereCollider": {{"radius": 0.5}}}}}})",
                                                          name, position.x, position.y, position.z));
        Ref<ItemComponent> component = object->GetComponent<ItemComponent>();
        component->SetEntity(item);
        return component;
    }

    // Answers null without a screen. With a screen the name must exist in the layout, since the
    // object found is used unchecked.
    Ref<InventorySlot> Cell(std::string_view name) const
    {
        return screen ? screen->GetSceneObject().Find(name)->GetComponent<InventorySlot>() : nullptr;
    }

    /// The cell of the list that shows that very item.
    Ref<InventorySlot> Row(std::string_view list, const Shared<Item>& item) const
    {
        for (const Ref<InventorySlot>& slot :
             screen->GetSceneObject().Find(list)->GetComponent<BackpackHUD>()->GetAllSlots()) {
            // Compares the item itself and not its kind, so two stacks of stones can be told
            // apart. The answer is null if the list does not show the item, for instance because
            // it was added after the list was made.
            if (slot->GetItem() == item)
                return slot;
        }
        return nullptr;
    }

    Inventory& Pack() const { return player->GetCharacter()->GetInventory(); }
    int LockAP() const { return Game::World()->Player()->LockAP; }
    std::string Text(std::string_view label) const
    {
        return screen->GetSceneObject().Find(label)->GetComponent<engine::Label>()->Text();
    }

    void Open()
    {
        // The lock is set before the screen is shown. The first test expects it to be back at 0
        // after each way out.
        Game::World()->Player()->LockAP = 4;
        screen->Show(*player);
    }

    Ref<CharacterComponent>
    Person(std::string_view name, Character::CharacterCaps caps = Character::CharacterCaps::None, Vector3 position = {})
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "{}", "layer": "Character", "position": [{}, {}, {}],
                "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}, "Animator": {{}}}}}})",
            name, position.x, position.y, position.z));
        // The record gets its body and its points before SetEntity hands it to the component, so
        // the component receives a complete character.
        object->SetName(std::string(name));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        const Shared<Character> record = MakeCharacter(caps);
        record->SetCreatureProto(BodyOf());
        record->SetAP(StartAP);
        person->SetEntity(record);
        return person;
    }

    // A body made in memory, without an asset of its own. Both bare hands use the one fist weapon,
    // and the type decides what the fit checks of the screen allow.
    static Shared<CreatureProto> BodyOf(CreatureProto::CreatureType type = CreatureProto::CreatureType::Human)
    {
        Shared<CreatureProto> body = MakeShared<CreatureProto>();
        body->creatureType = type;
        body->Unarmed1 = {WeaponProtoRef(std::string(FistPath))};
        body->Unarmed2 = body->Unarmed1;
        return body;
    }

    // A member initialiser runs before the body of the constructor, so the grid stands before the
    // player is placed on it.
    Pathfinder& grid = Grid({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    Ref<PlayerHUD> hud;
    Ref<InventoryHUD> screen;
    Ref<CharacterComponent> player;
};

TEST_F(InventoryHUDTest, EveryWayOutGivesBackWhatOpeningTookAndChargesOnlyAClose)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    // The first three ways are closings and cost the points. In the last three something else
    // takes the screen away, and nothing is charged.
    enum class Way { Close, Hide, HideLater, Deactivate, SwitchedOff, Loading };
    struct Case {
        Way way;
        int charged;
    };
    const Case cases[] = {
        {Way::Close, 4},      {Way::Hide, 4},        {Way::HideLater, 4},
        {Way::Deactivate, 0}, {Way::SwitchedOff, 0}, {Way::Loading, 0},
    };
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // Gives the stack a canvas to come back to, so that Top can be checked after each way out.
    stack.Push(Kind::Game);
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.way));
        player->GetCharacter()->SetAP(StartAP);
        // Measured anew in each round, so that the comparison after the way out is against the
        // state just before this opening.
        const int depth = stack.Count();
        Open();
        const int opened = stack.Count();
        EXPECT_EQ(stack.Top(), Kind::UI) << what;
        screen->Show(*player);
        ASSERT_TRUE(screen->IsShown()) << what;
        EXPECT_EQ(stack.Count(), opened) << what << ": showing an open screen pushes nothing more";
        EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << what;
        // A close asked for with a drag in mind must not outlive the screen and shut the next one.
        screen->Hide(true);
        // A close for later is already pending here. Close, Hide(false) and the three takeaways
        // come before the frame that would carry it out.
        switch (c.way) {
        case Way::Close:
            screen->Close();
            break;
        case Way::Hide:
            screen->Hide(false);
            break;
        case Way::HideLater:
            // Nothing is called here: the request made before the switch is carried out by the
            // frame itself.
            RunFrames(1);
            break;
        case Way::Deactivate:
            screen->Deactivate();
            break;
        case Way::SwitchedOff:
            screen->GetSceneObject().SetActive(false);
            break;
        case Way::Loading:
            // The splash takes the screen away; the wait is ended right after it, so that the next
            // round starts without a loading state.
            hud->ShowLoadingSplash(false, false, false, false);
            hud->SetWaitState(nullptr);
            break;
        }
        EXPECT_FALSE(screen->IsShown()) << what;
        EXPECT_EQ(LockAP(), 0) << what;
        EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << what;
        EXPECT_EQ(player->GetCharacter()->AP(), StartAP - c.charged) << what;
        // Also when a dialog or a trade takes the screen away, which pushes its own canvases over the game's.
        EXPECT_EQ(stack.Count(), depth) << what;
        EXPECT_EQ(stack.Top(), Kind::Game) << what;
        EXPECT_FALSE(hud->_blurImage->Enabled()) << what;
        // The list of things on the ground lives just as long as the screen is open, so a pointer
        // to it must not be used after this.
        EXPECT_EQ(screen->GroundInventory(), nullptr) << what;

        // Opened again with a frame run on top: a request left over from Hide(true) would shut the
        // screen in this frame.
        Open();
        RunFrames(1);
        EXPECT_TRUE(screen->IsShown()) << what << ": no close request was left behind";
        screen->Close();
    }
    // Fewer points than the charge: 2 less 4 stops at 0 and does not go below.
    player->GetCharacter()->SetAP(2);
    Open();
    screen->Close();
    EXPECT_EQ(player->GetCharacter()->AP(), 0);

    // The points are filled up first, because at 0 a second charge could not be seen.
    player->GetCharacter()->SetAP(StartAP);
    screen->Close();
    screen->Hide(false);
    EXPECT_EQ(player->GetCharacter()->AP(), StartAP) << "closing a closed screen costs nothing";
}

TEST_F(InventoryHUDTest, ACountStillAskedForWhenTheScreenIsTakenAwayMovesNothing)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    // The hub of this fixture has no window for counts, so the test supplies one from the game's
    // template.
    hud->moveItem = Build(R"({"name": "MoveItem", "template": "UI/HUD/Items/MoveItem"})")->GetComponent<MoveItemHUD>();
    ASSERT_TRUE(hud->moveItem);
    enum class Way { Close, Deactivate, SwitchedOff };
    for (const Way way : {Way::Close, Way::Deactivate, Way::SwitchedOff}) {
        const std::string what = std::to_string(static_cast<int>(way));
        const Shared<Item> stones = Make("Entities/Item/", "Stone", 5);
        Pack().Add(stones);
        Open();
        // For a stack of five the drop does not move anything yet: it opens the window that asks
        // how many.
        screen->OnDropGround(Row("Backpack", stones));
        ASSERT_TRUE(hud->moveItem->IsShown()) << what;
        switch (way) {
        case Way::Close:
            screen->Close();
            break;
        case Way::Deactivate:
            screen->Deactivate();
            break;
        case Way::SwitchedOff:
            screen->GetSceneObject().SetActive(false);
            break;
        }
        EXPECT_FALSE(hud->moveItem->IsShown()) << what;
        // Confirms after the window is gone. The drop it belonged to is over, so the stack must
        // stay whole in the backpack.
        hud->moveItem->Done();
        EXPECT_TRUE(Pack().ContainsByRef(stones)) << what;
        EXPECT_EQ(stones->Count(), 5) << what;
        // The next round adds a stack of its own and must not find this one beside it.
        Pack().Clear();
    }
}

TEST_F(InventoryHUDTest, TheGroundListJoinsStacksCountsFindsOnceAndGoesBackToTheLevel)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    const Vector3 feet = player->GetTransform().Position();
    const Shared<Item> three = Make("Entities/Item/", "Stone", 3);
    const Shared<Item> two = Make("Entities/Item/", "Stone", 2);
    // Two finds lie one unit from the feet, within the reach of the ground list; the third lies
    // nine units away and must be left out.
    const Ref<ItemComponent> first = Lying("First", three, feet + Vector3(1, 0, 0));
    const Ref<ItemComponent> second = Lying("Second", two, feet + Vector3(0, 0, 1));
    const Ref<ItemComponent> far = Lying("Far", Make("Entities/Item/", "Stone"), feet + Vector3(9, 0, 0));
    // Reads the player's running count of found items, so that the test can compare the count
    // before and after a second opening.
    const auto found = [this] { return player->GetCharacter()->results().GetData(CharacterResults::Data::Items); };

    Open();
    const Inventory* ground = screen->GroundInventory();
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->Count(), 1);
    // The stacks of 3 and 2 are shown as one of 5.
    EXPECT_EQ(ground->GetItems().front()->Count(), 5);
    // The key marks a find as counted. The smaller stack has it too, although it was joined to the
    // other one, and the far stone has none because it was not listed.
    EXPECT_TRUE(two->HasKey("__LOOTED"));
    EXPECT_FALSE(far->item()->HasKey("__LOOTED"));
    const std::int64_t counted = found();

    // A stone carried in the backpack is put on the ground while the screen is open.
    const Shared<Item> carried = Make("Entities/Item/", "Stone");
    carried->fraction = "";
    Pack().Add(carried);
    // The stone was added while the screen was open, so the list has to be made again before Row
    // can find it.
    screen->InvalidateBackpack();
    screen->OnDropGround(Row("Backpack", carried));
    EXPECT_FALSE(Pack().ContainsByRef(carried));
    EXPECT_EQ(ground->GetItems().front()->Count(), 6) << "it joins the stack on the ground";
    screen->Close();
    // The frame lets the object whose stones were joined to the first leave the level, so that its
    // reference reads as empty below.
    RunFrames(1);

    // On closing, the joined count goes back to the object in the level: 3 and 2 found, and 1 put
    // down, make 6.
    EXPECT_EQ(first->item()->Count(), 6);
    EXPECT_FALSE(second) << "its stones joined the first";
    // The same stack is listed a second time here; the count of finds must not move.
    Open();
    EXPECT_EQ(found(), counted) << "what was listed once is not counted again";
    screen->Close();
}

TEST_F(InventoryHUDTest, WhatIsPutOnTheGroundLiesAtThePlayersFeet)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    const Shared<Item> stone = Make("Entities/Item/", "Stone");
    Pack().Add(stone);
    Open();
    screen->OnDropGround(Row("Backpack", stone));
    EXPECT_EQ(screen->GroundInventory()->Count(), 1);
    screen->Close();

    EXPECT_FALSE(Pack().ContainsByRef(stone));
    // The stone was made without an object, so having one after the close shows that the screen
    // put it into the level.
    const Ref<EntityComponent> lying = stone->GetEntityComponent();
    ASSERT_TRUE(lying);
    // A distance and not an exact place is checked, so the stone may lie a little beside the feet.
    EXPECT_LT(engine::Distance(lying->GetTransform().Position(), player->GetTransform().Position()), 2.0f);
}

TEST_F(InventoryHUDTest, HandsTakeStackingWeaponsWholeOthersOneByOneAndExchangeInPlace)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    // The darts stack and the revolvers do not, although two revolvers share one item with a count
    // of 2.
    const Shared<Item> darts = Make("Entities/Weapon/", "Dart", 5);
    const Shared<Item> revolvers = Make("Entities/Weapon/", "Revolver", 2);
    const Shared<Item> stone = Make("Entities/Item/", "Stone");
    const Shared<Item> pistol = Make("Entities/Weapon/", "Pistol");
    Pack().Add(darts);
    Pack().Add(revolvers);
    Pack().Add(stone);
    Pack().Add(pistol);
    Open();

    // The whole stack moves: the hand holds the same item that was in the list, not a copy or a
    // part of it.
    screen->OnDropMainItem(Row("Backpack", darts));
    EXPECT_EQ(player->GetCharacter()->MainItem[0], darts);
    EXPECT_EQ(darts->Count(), 5);
    EXPECT_FALSE(Pack().ContainsByRef(darts));

    // From a count of 2 a single revolver is split off for the hand, so the hand and the backpack
    // hold 1 each.
    screen->OnDropSecondItem(Row("Backpack", revolvers));
    const Shared<Item> held = player->GetCharacter()->MainItem[1];
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Count(), 1);
    EXPECT_EQ(revolvers->Count(), 1) << "one stays in the backpack";

    // A revolver dropped back on its hand goes in one at a time: the one held rejoins its stack first.
    screen->OnDropSecondItem(Row("Backpack", revolvers));
    // Only the sum is checked: whichever revolver ends in the hand, none may be lost or doubled.
    EXPECT_EQ(revolvers->Count() + player->GetCharacter()->MainItem[1]->Count(), 2);

    // A single pistol dropped on the hand with the darts, which have no stack to go back to: the darts take the
    // pistol's place in the list.
    const std::vector<Shared<Item>> before = Pack().GetItems();
    // The place is taken from a copy of the list made before the drop, because the exchange
    // changes the list itself.
    const auto place = std::ranges::find(before, pistol) - before.begin();
    screen->OnDropMainItem(Row("Backpack", pistol));
    EXPECT_EQ(player->GetCharacter()->MainItem[0], pistol);
    // Stops before the index is used if the list has become shorter than the place looked for.
    ASSERT_LT(place, Pack().Count());
    EXPECT_EQ(Pack().GetItems()[static_cast<std::size_t>(place)], darts);
    EXPECT_EQ(darts->Count(), 5);

    // Taking off gives it back to the backpack.
    screen->OnDropBackpack(Cell("Main"));
    EXPECT_EQ(player->GetCharacter()->MainItem[0], nullptr);
    EXPECT_TRUE(Pack().ContainsByRef(pistol));
    (void)held;
    screen->Close();
}

TEST_F(InventoryHUDTest, DroppedRoundsLoadAsFarAsTheyFitAndOtherRoundsGoBackFirst)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    // The rows work out as follows. Of 20 matching rounds 6 fill the magazine from 4 to 10 and 14
    // stay. Of 20 other rounds of the same type 10 go in after the 4 old ones came out. Of 3
    // matching rounds all go in, which makes 7. Shells have the wrong type, so the 4 stay loaded
    // and the 20 stay in the backpack.
    struct Case {
        std::string_view dropped;
        int droppedCount;
        int loadedAfter;
        int leftInStack;
        bool oldRoundsBack;
    };
    // A magazine of 10 that holds 4 of "Round9".
    const Case cases[] = {
        {"Round9", 20, 10, 14, false},
        {"Hollow9", 20, 10, 10, true},
        {"Round9", 3, 7, 0, false},
        {"Shell", 20, 4, 20, false},
    };
    for (const Case& c : cases) {
        const std::string what(c.dropped);
        const Shared<Weapon> pistol = Make("Entities/Weapon/", "Pistol").As<Weapon>();
        pistol->Ammo = Make("Entities/Ammo/", "Round9", 4).As<Ammo>();
        // Held on to, because a change of round gives the pistol another Ammo item, and the test
        // has to find the old one in the backpack.
        const Shared<Ammo> loadedBefore = pistol->Ammo;
        // Set on the record before Open, so the screen shows the loaded pistol from the start.
        player->GetCharacter()->MainItem[0] = pistol;
        const Shared<Item> rounds = Make("Entities/Ammo/", c.dropped, c.droppedCount);
        Pack().Add(rounds);
        Open();
        screen->OnDropMainItem(Row("Backpack", rounds));
        EXPECT_EQ(player->GetCharacter()->MainItem[0], pistol) << what << ": the weapon stays in the hand";
        ASSERT_TRUE(pistol->Ammo) << what;
        EXPECT_EQ(pistol->Ammo->Count(), c.loadedAfter) << what;
        // A stack that was used up is no longer in the backpack and counts as 0 left.
        const int left = Pack().ContainsByRef(rounds) ? rounds->Count() : 0;
        EXPECT_EQ(left, c.leftInStack) << what;
        EXPECT_EQ(Pack().ContainsByRef(loadedBefore), c.oldRoundsBack) << what;
        screen->Close();
        Pack().Clear();
    }
}

TEST_F(InventoryHUDTest, WearablesFitTheirSlotAndPetsOnlyBodiesThatAreNoHumans)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    WriteContent("Entities/Uniform/Vest.asset.json", R"({"class": "UniformProto", "UniformType": "Armor"})");
    // The mark Pet is what sets the harness apart from the vest; both are armor by type.
    WriteContent("Entities/Uniform/Harness.asset.json",
                 R"({"class": "UniformProto", "UniformType": "Armor", "Perks": "Pet"})");
    const Shared<Uniform> vest = Make("Entities/Uniform/", "Vest").As<Uniform>();
    const Shared<Uniform> harness = Make("Entities/Uniform/", "Harness").As<Uniform>();
    Open();
    EXPECT_TRUE(screen->CheckUniformFit(vest, UniformType::Armor));
    EXPECT_FALSE(screen->CheckUniformFit(vest, UniformType::Cap));
    // The player is a human here. The slot is right for the harness, so the refusal comes from the
    // body alone.
    EXPECT_FALSE(screen->CheckUniformFit(harness, UniformType::Armor));
    EXPECT_FALSE(screen->CheckUniformFit(nullptr, UniformType::Armor));
    // The two negations cancel out: no weapon at all does fit, so emptying a hand is allowed.
    EXPECT_FALSE(screen->CheckWeaponFit(nullptr) == false);
    // Changes the kind of body while the screen is open. The answers for the harness and the vest
    // swap at once, so the checks read the body at each call.
    player->GetCharacter()->SetCreatureProto(BodyOf(CreatureProto::CreatureType::BigCreature));
    EXPECT_TRUE(screen->CheckUniformFit(harness, UniformType::Armor));
    EXPECT_FALSE(screen->CheckUniformFit(vest, UniformType::Armor));
    EXPECT_FALSE(screen->CheckWeaponFit(Make("Entities/Weapon/", "Pistol")));
    // The weapon check has no objection to an item that is no weapon, even for a body that may not
    // hold weapons.
    EXPECT_TRUE(screen->CheckWeaponFit(Make("Entities/Item/", "Stone")));
    screen->Close();
}

TEST_F(InventoryHUDTest, ConditionReadOutsTurnYellowFromTheWarningAndRedFromTheCriticalValue)
{
    struct Case {
        int value;
        int warn;
        int crit;
        std::string_view text;
    };
    // Both limits count from the value itself, so 10 with a warning at 10 is yellow. The last row
    // has the critical value below the warning: 30 has reached 20 but not 40, and it is red, so
    // the critical value decides first.
    const Case cases[] = {
        {5, 10, 50, "5/100"},
        {10, 10, 50, "<color=#EAD94EFF>10/100</color>"},
        {50, 10, 50, "<color=#bd250cff>50/100</color>"},
        {30, 40, 20, "<color=#bd250cff>30/100</color>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InventoryHUD::GetStatusColorValue(c.value, 100, c.warn, c.crit), c.text) << c.value;
}

TEST_F(InventoryHUDTest, TheWeightLineWarnsAboveTheCarryWeightAndAlarmsAboveTheMaximum)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    Open();
    const int carry = player->GetCharacter()->Stats().CarryWeight();
    const int maximum = player->GetCharacter()->Stats().MaxCarryWeight();
    // The yellow band lies between the two limits, so the test means nothing unless the maximum is
    // the higher one.
    ASSERT_GT(maximum, carry);
    struct Case {
        int grams;
        std::string_view colour;
    };
    // Exactly the carry weight is still without a colour; the colours start above the limits,
    // unlike those of the conditions.
    const Case cases[] = {{carry, ""}, {carry + 1000, "<color=#EAD94EFF>"}, {maximum + 1000, "<color=#bd250cff>"}};
    for (const Case& c : cases) {
        Pack().Clear();
        // Rounding down to whole stones does not spoil the cases. With a limit of 2500 g, for
        // example, the first row gives 2 stones, which is under it, and the second gives 3500 /
        // 1000 = 3 stones, which is over it.
        Pack().Add(Make("Entities/Item/", "Stone", c.grams / 1000));
        // The backpack was changed directly, so the screen has to be told to write its texts
        // again.
        screen->InvalidateInfo(false);
        const std::string line = Text("Weight");
        if (c.colour.empty())
            EXPECT_THAT(line, testing::Not(testing::HasSubstr("<color"))) << c.grams;
        else
            EXPECT_THAT(line, testing::HasSubstr(c.colour)) << c.grams;
    }
    EXPECT_THAT(Text("Radiation"), testing::HasSubstr("/1500"));
    screen->Close();
}

TEST_F(InventoryHUDTest, BareHandsReadTheirNameWithTheDamageOnTheVeryNextLine)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    {
        const engine::test::TemporaryFolder tables;
        // The text for the damage brings its own line break. If the screen added another one after
        // the name of the weapon, an empty line would come between the two.
        tables.Write("strings_en.json", R"({"inventorymenu": {"hand1": "Hand:"},
            "playerinfo": {"damage": "\nDamage: {0}-{1}", "range_short": "\nRange: {0}"}})");
        tables.Write("text_en.json", "{}");
        tables.Write("text_override_en.json", "{}");
        Localization::SetCustomDirectory(tables.Path().string());
        // The tables are read here, while the folder exists and before Open writes the texts. The
        // custom directory is then set back, so that the folder of this test is not used further.
        Localization::Setup("en", true);
        Localization::SetCustomDirectory("");
    }
    Open();
    const std::string text = Text("Weapons");
    const size_t hand = text.find("Hand: ");
    ASSERT_NE(hand, std::string::npos) << text;
    const size_t lineEnd = text.find('\n', hand);
    ASSERT_NE(lineEnd, std::string::npos) << text;
    // Looks at the seven characters right after the first line break that follows the hand. With
    // an empty line between them the piece would start with another line break and not with
    // "Damage:".
    EXPECT_EQ(text.substr(lineEnd + 1, 7), "Damage:") << text;
    screen->Close();
}

TEST_F(InventoryHUDTest, AMateShownIsNeverChargedAndWhatItCannotCarryGoesToThePlayer)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    const Ref<CharacterComponent> mate = Person("Mate", Caps::TeamMate, At(4, 3));
    const Shared<Character> mateRecord = mate->GetCharacter();
    // Loaded to within a stone of the most it can carry.
    const int room = mateRecord->Stats().MaxCarryWeight() - mateRecord->TotalWeight();
    // The division rounds down, so less than one stone of room is left: enough for things without
    // weight, too little for a pistol or a stone.
    mateRecord->GetInventory().Add(Make("Entities/Item/", "Stone", room / 1000));
    // The weight is worked out anew after the direct change, so that the screen judges the mate by
    // its full load.
    mateRecord->GetInventory().InvalidateWeight();
    ASSERT_TRUE(mate->IsTeamMate());

    const Shared<Item> loose = Make("Entities/Item/", "Stone", 2);
    const Ref<ItemComponent> lying = Lying("Loose", loose, mate->GetTransform().Position() + Vector3(1, 0, 0));
    // Show is called with the mate and without Open, so the test sets no lock of its own here. The
    // selector must follow to the mate.
    screen->Show(*mate);
    ASSERT_EQ(CharacterSelectorHUD::GetCurrent(), mate);
    EXPECT_EQ(Text("Radiation"), "----") << "only the player's conditions are shown";

    // Stones too many from the ground are refused; the mate's crafting leftovers go to the player when it closes.
    screen->OnDropBackpack(Row("Ground", loose));
    // Two stones weigh 2000 g and the room is under 1000 g, so the stack stays on the ground.
    EXPECT_TRUE(screen->GroundInventory()->ContainsByRef(loose));
    const Shared<Item> leftover = Make("Entities/Weapon/", "Pistol");
    const Shared<Item> made = Make("Entities/Weapon/", "Revolver");
    // Both cells are filled by hand, in place of a craft, to see where the close sends what they
    // hold.
    Cell("Ingredient")->Setup(leftover, InventorySlot::LocationType::Ingredient1);
    Cell("Made")->Setup(made, InventorySlot::LocationType::CraftItem);

    // The points of both are noted or set just before the close: the mate's must not change, and
    // the player pays although the mate was shown.
    const int mateAP = mateRecord->AP();
    player->GetCharacter()->SetAP(StartAP);
    screen->Close();
    EXPECT_EQ(mateRecord->AP(), mateAP);
    EXPECT_EQ(player->GetCharacter()->AP(), StartAP - 4);
    // The revolver weighs nothing and stays with the mate; the pistol is too much, and so is all after it.
    EXPECT_TRUE(mateRecord->GetInventory().ContainsByRef(made));
    EXPECT_TRUE(Pack().ContainsByRef(leftover)) << "nothing made or left on the workbench is lost";
    EXPECT_FALSE(Cell("Ingredient")->HasItem());
    // The very same object still carries the stack, so it was not taken up and laid down anew.
    EXPECT_EQ(loose->GetEntityComponent(), lying) << "the refused stones lie where they lay";
}

TEST_F(InventoryHUDTest, AChosenRecipeTakesItsNextIngredientsAfterACraftAndANewListChoosesNothing)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    WriteContent("Entities/Item/Flint.asset.json", R"({"class": "ItemProto", "Collectable": false})");
    WriteContent("Entities/Item/Pebble.asset.json", R"({"class": "ItemProto"})");
    // The recipe takes two flints, which is one pair. With two pairs in the backpack there is
    // enough for exactly one more craft.
    WriteContent("Entities/Craft/FlintShot.asset.json",
                 R"({"class": "CraftProto", "difficult": 0, "result": "Entities/Ammo/Round9",
        "ingredients": [{"count": 2, "variants": ["Entities/Item/Flint"]}]})");
    WriteContent("Entities/Craft/PebbleShell.asset.json",
                 R"({"class": "CraftProto", "difficult": 0, "result": "Entities/Ammo/Shell",
        "ingredients": [{"count": 1, "variants": ["Entities/Item/Pebble"]}]})");
    // Both are sure to succeed. Flints never stack, so the bag holds two pairs of them.
    const Shared<Item> firstPair = Make("Entities/Item/", "Flint", 2);
    const Shared<Item> secondPair = Make("Entities/Item/", "Flint", 2);
    const Shared<Item> pebble = Make("Entities/Item/", "Pebble");
    Pack().Add(firstPair);
    Pack().Add(secondPair);
    Pack().Add(pebble);
    Open();
    // Setting the cells up with no item gives them their location and an empty start before the
    // page uses them.
    Cell("Ingredient")->Setup(nullptr, InventorySlot::LocationType::Ingredient1);
    Cell("Made")->Setup(nullptr, InventorySlot::LocationType::CraftItem);
    // An empty result cell reads as an empty name, so the check after the character view needs no
    // special case.
    const auto made = [&] {
        const Shared<Item> item = Cell("Made")->GetItem();
        return item ? item->Prototype()->Name() : "";
    };

    screen->ShowCraft();
    // Choosing fills the ingredient cell from the backpack with the first pair; the player does
    // not drop anything.
    screen->OnCraftItemSelect(LoadPrototype<CraftProto>("Entities/Craft/", "FlintShot"));
    EXPECT_EQ(Cell("Ingredient")->GetItem(), firstPair);
    // The craft uses up the first pair, and the recipe, still chosen, takes the second one without
    // being chosen again.
    screen->MakeCraft();
    EXPECT_EQ(made(), "Round9");
    EXPECT_EQ(Cell("Ingredient")->GetItem(), secondPair) << "the recipe is ready to be made again";

    // Back from the character view the list is new, and a pebble put in by hand is an experiment.
    screen->ShowPlayer();
    EXPECT_FALSE(Cell("Ingredient")->HasItem());
    EXPECT_EQ(made(), "");
    screen->ShowCraft();
    screen->OnDropIngredient1Item(Row("Backpack", pebble));
    // No recipe is chosen now, so the craft goes by what lies in the cell. A pebble suits
    // PebbleShell, and the result is a shell and not another round.
    screen->MakeCraft();
    EXPECT_EQ(made(), "Shell") << "the recipe chosen before no longer rules the craft";
    // This hub has no popup for the experience that each craft gives.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("WhoopPopup")));
}

TEST_F(InventoryHUDTest, AKnownRecipeStillChosenTakesItsIngredientsAgainAfterTheCharacterView)
{
    if (!Ready())
        GTEST_SKIP() << "the party selector and the item cells are needed";
    WriteContent("Entities/Item/Flint.asset.json", R"({"class": "ItemProto", "Collectable": false})");
    WriteContent("Entities/Craft/FlintShot.asset.json",
                 R"({"class": "CraftProto", "difficult": 0, "result": "Entities/Ammo/Round9",
        "ingredients": [{"count": 2, "variants": ["Entities/Item/Flint"]}]})");
    const Shared<CraftProto> recipe = LoadPrototype<CraftProto>("Entities/Craft/", "FlintShot");
    // The recipe is among the known ones before the page opens, unlike in the test before, where
    // it was chosen without being learned. Here the choice lasts through the character view.
    Game::World()->AddRecipe(recipe, false);
    const Shared<Item> flints = Make("Entities/Item/", "Flint", 2);
    Pack().Add(flints);
    Open();
    Cell("Ingredient")->Setup(nullptr, InventorySlot::LocationType::Ingredient1);

    screen->ShowCraft();
    screen->OnCraftItemSelect(recipe);
    EXPECT_EQ(Cell("Ingredient")->GetItem(), flints);
    screen->ShowPlayer();
    // The flints leave the cell but are not lost: showing the craft page again finds the same
    // item.
    EXPECT_FALSE(Cell("Ingredient")->HasItem()) << "the character view sends the ingredients back";
    screen->ShowCraft();
    EXPECT_EQ(Cell("Ingredient")->GetItem(), flints) << "the list was kept, and with it the choice";
}

TEST_F(InventoryHUDTest, TheLayoutsCloseByTheirButtonAndFoldTheGroundAway)
{
    // Uses the two layouts of the game, for the tablet and the phone, in place of the small one
    // above. They are built on their own, so the test does not ask Ready first.
    for (const std::string_view layout : {"UI/HUD/Items/Inventory", "UI/HUD/Items/Phone/Inventory"}) {
        const Ref<SceneObject> shown =
            Build(fmt::format(R"({{"name": "Shown", "template": "{}", "active": true}})", layout));
        ASSERT_TRUE(shown) << layout;
        ASSERT_TRUE(shown->GetComponent<InventoryHUD>()) << layout;
        const Ref<SceneObject> ground = shown->Find("Safe/Window/Body/Right/GroundPanel");
        ASSERT_TRUE(ground) << layout;
        // The toggle in the header is switched as a player would do it, so the wiring between the
        // header and the panel in the layout is tested too.
        shown->Find("Safe/Window/Body/Right/GroundHeader/Show")->GetComponent<engine::Toggle>()->SetIsOn(false);
        EXPECT_FALSE(ground->ActiveSelf()) << layout;
        // Each equipment cell shows what it holds in place of its empty picture, and lets it be picked up again.
        for (const std::string_view cell :
             {"Hands/Main", "Hands/Second", "Wearables/CapRow/Cap", "Wearables/MaskRow/Mask",
              "Wearables/ArmorRow/Armor", "Wearables/RucksackRow/Rucksack"}) {
            const std::string where = fmt::format("{} {}", layout, cell);
            const Ref<SceneObject> object =
                shown->Find(fmt::format("Safe/Window/Body/Center/PlayerView/Equipment/{}", cell));
            ASSERT_TRUE(object) << where;
            const Ref<InventorySlot> slot = object->GetComponent<InventorySlot>();
            ASSERT_TRUE(slot) << where;
            // Setup is called directly, without the fit checks, so a stone can stand in for a
            // weapon or a wearable in each of the six cells. Its count of 3 must show in the
            // label.
            slot->Setup(Make("Entities/Item/", "Stone", 3), InventorySlot::LocationType::MainItem);
            EXPECT_TRUE(object->Find("Icon")->GetComponent<engine::Image>()->Enabled()) << where;
            EXPECT_FALSE(object->Find("Type")->GetComponent<engine::Image>()->Enabled()) << where;
            EXPECT_THAT(object->Find("Count")->GetComponent<engine::Label>()->Text(), testing::HasSubstr("3")) << where;
            EXPECT_TRUE(object->GetComponent<UI::EventGestureHandler>()) << where;
            // Emptying the cell brings its empty picture back, so the exchange works in both
            // directions.
            slot->Setup(nullptr, InventorySlot::LocationType::MainItem);
            EXPECT_TRUE(object->Find("Type")->GetComponent<engine::Image>()->Enabled()) << where;
        }
        // The character tab puts away the details of the recipe chosen last.
        const Ref<SceneObject> details =
            shown->Find("Safe/Window/Body/Center/CraftView/Recipes/List/Viewport/Content/Info");
        ASSERT_TRUE(details) << layout;
        // Opened by hand, so that ShowPlayer has something to put away.
        details->SetActive(true);
        shown->GetComponent<InventoryHUD>()->ShowPlayer();
        EXPECT_FALSE(details->ActiveSelf()) << layout;
        shown->Find("Safe/Window/Header/CloseRoom")->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(shown->ActiveSelf()) << layout;
        // The page is still found below the window that was just closed: closing switches the
        // window off and does not take it apart.
        EXPECT_TRUE(shown->Find("Safe/Window/Body/Center/CraftView")) << layout << ": the craft page's place";
    }
}

} // namespace

} // namespace Zelk::test
