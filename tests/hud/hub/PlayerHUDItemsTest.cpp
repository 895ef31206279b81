/*
 * Checks the dragging of items in the HUD, the item menu, and the action points that item screens
 * keep back in battle. The fixture puts a drag slot and an input blocker on the UI canvas, and the
 * tests watch them through Dragging and Blocking: however a drag ends, the blocker must be off
 * again. Log lines are gathered so that a refusal can be found by its localized text. The battle
 * test needs MakePlayer, a frame and then FightWith, in that order, before it opens a screen.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "foundation/text/Localization.h"
#include "hud/barter/BarterHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemHudTest.h"
#include "hud/items/ItemMenuHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

class PlayerHUDItemsTest : public ItemHudTest {
protected:
    PlayerHUDItemsTest()
    {
        SceneObject& canvas = *hud->GetSceneObject().Find("UI");
        blocker = engine::Scene::Create("InputBlocker", Ref<SceneObject>(&canvas))->AddComponent<engine::HitArea>();
        // Keeps the blocker and the drag slot from being neighbours at the start, so the later
        // check of their sibling places shows that beginning a drag moves the blocker.
        engine::Scene::Create("Between", Ref<SceneObject>(&canvas));
        const Ref<SceneObject> drag = engine::Scene::Create("DragSlot", Ref<SceneObject>(&canvas));
        hud->_dragSlot = drag->AddComponent<InventorySlot>();
        hud->_inputBlocker = blocker;
        drag->SetActive(false);
        blocker->SetEnabled(false);
        cell = engine::Scene::Create("Cell", Ref<SceneObject>(&canvas))->AddComponent<InventorySlot>();
        engine::Log::MessageReceived().Add(this,
                                           [this](const engine::LogMessage& line) { lines.push_back(line.text); });
    }

    void MakePlayer()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        character = object->AddComponent<CharacterComponent>();
        character->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        control = object->AddComponent<PlayerControl>();
        // The character has its entity before the control receives it, and the world is told of
        // the player last, once all parts are joined.
        control->SetCharacterComponent(character);
        Game::World()->SetPlayer(control);
    }

    void FightWith(int actionPoints)
    {
        // Clearing the old battle lets a test call this again and again with other numbers.
        Game::World()->battle().Reset();
        Game::World()->battle().mInBattle = false;
        Game::World()->battle().ToBattle(*character, false);
        // Set after the battle has begun, so the test's number stands whatever the start of the
        // battle gave.
        character->GetCharacter()->SetAP(actionPoints);
        // The character's start gave it a controller of its own.
        control = Game::World()->Player();
        // No points kept back and no lines from an earlier step may remain, or the next checks
        // would read old results.
        control->LockAP = 0;
        lines.clear();
    }

    bool Blocking() const { return blocker->Enabled(); }
    bool Dragging() const { return hud->ItemDragging(); }

    Ref<engine::HitArea> blocker;
    Ref<InventorySlot> cell;
    Ref<CharacterComponent> character;
    Ref<PlayerControl> control;
    std::vector<std::string> lines;
};

TEST_F(PlayerHUDItemsTest, ADragBlocksThePointerUnderTheDraggedItemOnly)
{
    // The cell is empty, yet the drag begins; the lack of an item counts at the drop, where
    // EndItemDrag gives false.
    hud->BeginItemDrag(cell);
    EXPECT_TRUE(Dragging());
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(blocker->GetSceneObject().SiblingIndex() + 1, hud->_dragSlot->GetSceneObject().SiblingIndex())
        << "the blocker lies right under the drag image";
    EXPECT_FALSE(hud->EndItemDrag(cell)) << "an empty cell has nothing to drop";
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(Blocking());
}

TEST_F(PlayerHUDItemsTest, EveryWayADragEndsLeavesNothingBlocking)
{
    SceneObject& barter = hud->Barter()->GetSceneObject();
    // The cell goes away under the finger: the drag still ends cleanly.
    barter.SetActive(true);
    hud->BeginItemDrag(cell);
    // The reference to the cell now points at a destroyed object, and ending the drag with it must
    // still free the pointer.
    engine::DestroyImmediate(Ref<SceneObject>(&cell->GetSceneObject()));
    EXPECT_FALSE(hud->EndItemDrag(cell));
    EXPECT_FALSE(Blocking());

    // The screen closes while an item is dragged, and the end of the drag never comes.
    const Ref<InventorySlot> other = hud->GetSceneObject().Find("UI/DragSlot")->GetComponent<InventorySlot>();
    // The first cell is destroyed by now, so the drag slot's own component serves as the source of
    // the drag.
    hud->BeginItemDrag(other);
    RunFrames(1);
    EXPECT_TRUE(Blocking()) << "while its screen is open the drag goes on";
    // No EndItemDrag follows. The HUD has to notice the closed screen by itself in the next frame.
    barter.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(Blocking());

    // A fish dragged in the inventory lights the avatar; the screen closing under it puts the light out too, or the
    // screen opens again with it lit.
    barter.SetActive(false);
    SceneObject& inventory = hud->Inventory()->GetSceneObject();
    const Ref<engine::Image> avatar = inventory.Find("Avatar")->GetComponent<engine::Image>();
    inventory.SetActive(true);
    other->Setup(MakeStack("Entities/Consumable/", "DriedFish", 1), InventorySlot::LocationType::Backpack);
    hud->BeginItemDrag(other);
    EXPECT_TRUE(avatar->Enabled());
    inventory.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(avatar->Enabled());

    // The drag image is put away by someone else.
    barter.SetActive(true);
    hud->BeginItemDrag(other);
    // The screen is open, so the hidden drag image is the one thing that can end this drag.
    hud->_dragSlot->GetSceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Blocking());
}

TEST_F(PlayerHUDItemsTest, ACellWhoseItemGoesAwayWhileHeldEndsItsDragAndItsMenu)
{
    hud->itemMenu = Build(R"({"name": "ItemMenu", "template": "UI/HUD/Items/ItemMenu"})")->GetComponent<ItemMenuHUD>();
    hud->itemMenu->Hide();
    const Shared<Item> counter = MakeStack("Entities/Item/", "GeigerCounter", 1);

    cell->Setup(counter, InventorySlot::LocationType::Backpack);
    // With true the press starts a drag, and with false, further down, it opens the item menu.
    cell->OnMouseDown(true);
    EXPECT_TRUE(Blocking());
    // Emptying the cell must end the drag at once: no frame runs and no release of the button
    // comes before the checks.
    cell->Setup(nullptr, InventorySlot::LocationType::Backpack);
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(Blocking()) << "the emptied cell lets the pointer go";

    cell->Setup(counter, InventorySlot::LocationType::Backpack);
    cell->OnMouseDown(false);
    ASSERT_TRUE(hud->itemMenu->IsShown());
    cell->OnLongPress();
    EXPECT_FALSE(Dragging()) << "the long press that the menu's press makes is no drag";
    hud->itemMenu->Choose(ItemMenuHUD::MenuType::Info);
    cell->Setup(nullptr, InventorySlot::LocationType::Backpack);
    // The cell has no item by now, but the release must still reach the menu that was opened from
    // it.
    cell->OnMouseUp(false);
    EXPECT_FALSE(hud->itemMenu->IsShown()) << "the menu of a cell emptied under the finger still closes";
}

TEST_F(PlayerHUDItemsTest, InBattleAnItemScreenNeedsTheActionPointsItKeepsBack)
{
    MakePlayer();
    // The frame lets the character start, which replaces the controller; FightWith later fetches
    // the new one from the world.
    RunFrames(1);
    const std::string refusal = Localization::Localize("notification.battle.out.ap");

    // One point short of the 4 that the screen keeps back: it is refused with a logged line, and
    // nothing is locked.
    FightWith(3);
    hud->ShowInventory();
    EXPECT_EQ(control->LockAP, 0);
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(refusal)));

    // Exactly 4 is enough, and all of it is kept back while the screen is open.
    FightWith(4);
    hud->ShowInventory();
    EXPECT_TRUE(hud->Inventory()->IsShown());
    EXPECT_EQ(control->LockAP, 4);
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr(refusal))));

    // Refused, the loot screen's caller still hears back, so that what it laid out is settled.
    FightWith(3);
    // Counts the calls that report the end of looting: one for the refusal below, and a second
    // when the opened screen closes.
    int told = 0;
    Inventory pocket;
    hud->ShowPocket(
        *character, pocket, false, "", [&told] { ++told; }, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(control->LockAP, 0);
    // Opened over the inventory, which frees its own points as it closes, the loot screen still keeps its back.
    FightWith(5);
    ASSERT_TRUE(hud->Inventory()->IsShown());
    // The inventory must close and free its points before the loot screen locks its own. In the
    // other order the release would wipe out the new lock, and LockAP would be 0 instead of 4.
    hud->ShowPocket(
        *character, pocket, false, "", [&told] { ++told; }, nullptr);
    EXPECT_TRUE(hud->Barter()->IsShown());
    EXPECT_FALSE(hud->Inventory()->IsShown());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(control->LockAP, 4);
    // The screen lets go of the pocket before the pocket goes.
    if (hud->Barter() && hud->Barter()->IsShown())
        hud->Barter()->Close();
    EXPECT_EQ(told, 2);
}

} // namespace

} // namespace Zelk::test
