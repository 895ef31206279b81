/*
 * Checks the screen that moves items between the player's pockets and a victim's, both as plain
 * looting and as stealing. Tests open it with Show, act through MoveStack, drops, TakeAll or menu
 * answers, and compare the two inventories afterwards. Closing charges the action points, tells
 * the opener and gives back the canvas, so those effects are checked after it. Tests that need
 * real lists or buttons build the screen from a layout template instead of using the fixture's
 * bare one.
 */
#include "hud/items/PocketHUD.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/MoveItemHUD.h"
#include "scenario/nodes/LootTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Refuse is public because a test body is a class derived from this one, and C++ does not let a
// derived class form &PocketHUDTest::Refuse for a protected member. The other helpers are called
// by plain name, so protected is enough for them.
class PocketHUDTest : public test::LootTest {
public:
    /// A scenario that claims every theft for itself.
    bool Refuse(const Ref<CharacterComponent>&, const Shared<Item>&) { return true; }

protected:
    // The member initializers below have already run, so victim exists and can be moved here. The
    // screen starts inactive and has no lists, which is why tests drive it by direct calls.
    PocketHUDTest()
    {
        victim->GetSceneObject().GetTransform().SetPosition(player->GetTransform().Position());
        Game::World()->Player()->stealInteractive = victim;
        screen =
            Build(R"({"name": "Pocket", "active": false, "components": {"PocketHUD": {}}})")->GetComponent<PocketHUD>();
    }

    void Open(bool steal)
    {
        // The player is on the left and the victim on the right. The handler keeps the address of
        // the inventory it is given, so a test can tell which pocket ended and how often.
        screen->Show(Pockets(player), Pockets(victim), steal, "",
                     PocketHUD::PocketEnded(this, [this](Inventory& pocket) { ended.push_back(&pocket); }));
    }

    int AP() const { return player->GetCharacter()->AP(); }

    /// A row of the right list, for a screen built without lists.
    Ref<InventorySlot> RightCell(const Shared<Item>& item)
    {
        Ref<InventorySlot> cell =
            Build(R"({"name": "Cell", "components": {"InventorySlot": {}}})")->GetComponent<InventorySlot>();
        // BackpackSecond is the location the right list has in the laid-out screen, so this cell
        // passes for one of its rows.
        cell->Setup(item, InventorySlot::LocationType::BackpackSecond);
        return cell;
    }

    /// The player's thief perk: every theft succeeds, and leaves no mark of its own.
    void Unnoticed() { player->GetCharacter()->ProtoStats().PerksObservable.Add(Perk::Prologue); }

    Ref<CharacterComponent> victim = Person("Victim");
    Ref<PocketHUD> screen;
    std::vector<Inventory*> ended;
};

TEST_F(PocketHUDTest, ClosingCostsActionPointsAndTellsTheOpenerOnce)
{
    ASSERT_TRUE(Game::WorldHUD());
    // Kept as a reference, so later calls see the current stack, while bottom and depth are copies
    // of its state before the first Show.
    const auto& canvases = Game::WorldHUD()->GetCanvasesStackedSwitcher();
    const auto bottom = canvases.Top();
    const int depth = canvases.Count();
    // Closing charges LockAP but stops at zero: with LockAP 4, 10 points become 6, and 3 become 0
    // rather than -1.
    for (const auto& [before, after] : {std::pair{10, 6}, std::pair{3, 0}}) {
        ended.clear();
        player->GetCharacter()->SetAP(before);
        Game::World()->Player()->LockAP = 4;
        Open(false);
        EXPECT_TRUE(screen->IsShown());
        EXPECT_EQ(canvases.Top(), UI::Utils::CanvasesSwitcher::CanvasKind::UI);
        screen->Close();
        // Must have no effect: charging 4 twice would leave 2 instead of 6, and a second report
        // would add an entry to ended.
        screen->Close();
        EXPECT_FALSE(screen->IsShown());
        EXPECT_EQ(AP(), after);
        EXPECT_EQ(Game::World()->Player()->LockAP, 0);
        EXPECT_THAT(ended, ElementsAre(&Pockets(victim)));
        EXPECT_EQ(screen->LeftInventory(), nullptr);
        EXPECT_EQ(canvases.Top(), bottom);
    }

    // Opened again while open, it says so, and the first pocket is over for its opener.
    ended.clear();
    Open(false);
    Inventory other;
    // The null handler means this second opening reports to nobody, so ended keeps the single
    // entry for the victim's pocket.
    screen->Show(Pockets(player), other, false, "", nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Pocket show reduce call")));
    EXPECT_THAT(ended, ElementsAre(&Pockets(victim)));
    EXPECT_EQ(screen->RightInventory(), &other);

    // An open inventory screen gives way to it, and gives back what it took.
    screen->Close();
    const Ref<InventoryHUD> inventory = Game::WorldHUD()->Inventory();
    ASSERT_TRUE(inventory);
    inventory->Show(*player);
    ASSERT_TRUE(inventory->IsShown());
    Open(false);
    EXPECT_FALSE(inventory->IsShown());
    screen->Close();
    EXPECT_EQ(canvases.Top(), bottom);
    EXPECT_EQ(canvases.Count(), depth);
    EXPECT_EQ(Game::World()->Player()->LockAP, 0);

    // Put away by other means, it settles all the same; and a dead player's screen closes by itself.
    screen->GetSceneObject().SetActive(false);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(screen->RightInventory(), nullptr);
    Open(false);
    player->GetCharacter()->SetInDead(true);
    // One frame is the longest the screen may stay open after the death.
    RunFrames(1);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(canvases.Top(), bottom);
}

TEST_F(PocketHUDTest, PartOfAStackMovesAsANewStackOrJoinsOneAndNothingMovesOnceClosed)
{
    const Shared<Item> twine = Make("Twine", 5);
    const Shared<Item> club = Make("Weapon", "PipeClub");
    Pockets(victim).Add(twine);
    Pockets(victim).Add(club);
    Open(false);

    // Here true moves from right to left. Two of five leave 3 with the victim and start a stack of
    // 2 with the player; one more makes it 2 and 3.
    screen->MoveStack(twine, true, 2);
    EXPECT_EQ(List(Pockets(victim)), "Twine 3, PipeClub 1");
    EXPECT_EQ(List(Pockets(player)), "Twine 2");
    screen->MoveStack(twine, true, 1);
    EXPECT_EQ(List(Pockets(player)), "Twine 3") << "joins the stack on that side";
    screen->MoveStack(club, true, 1);
    ASSERT_EQ(List(Pockets(player)), "Twine 3, PipeClub 1");
    EXPECT_EQ(Pockets(player).GetItems().back(), club) << "a whole stack moves itself";

    // A count dialog left open goes with the screen; confirmed late, it moves nothing and loses nothing.
    const Ref<MoveItemHUD> dialog = Game::WorldHUD()->moveItem;
    ASSERT_TRUE(dialog);
    // The cell holds the 2 pieces left with the victim, so the drop asks for a count instead of
    // moving at once.
    screen->OnDropLeftZone(RightCell(twine));
    ASSERT_TRUE(dialog->IsShown());
    screen->Close();
    EXPECT_FALSE(dialog->IsShown());
    dialog->Done();
    EXPECT_EQ(List(Pockets(victim)), "Twine 2");
    Open(false);

    // An answer for the wrong side, for nothing, or after the screen closed moves nothing.
    screen->MoveStack(twine, false, 3);
    screen->MoveStack(twine, true, 0);
    screen->Close();
    screen->MoveStack(twine, true, 3);
    EXPECT_EQ(List(Pockets(victim)), "Twine 2");
    // The player has 3 twine and 1 club, the victim 2 twine: 6 units. A lost or doubled piece
    // would change the sum.
    EXPECT_EQ(Units(Pockets(player)) + Units(Pockets(victim)), 6);
}

TEST_F(PocketHUDTest, OnlyWhatIsTakenFromTheVictimIsMarkedStolen)
{
    Unnoticed();
    const Shared<Item> twine = Make("Twine", 5);
    const Shared<Item> own = Make("ScrapMetal", 2);
    Pockets(victim).Add(twine);
    Pockets(player).Add(own);
    Open(true);

    // The part taken is a separate stack, so it can carry the mark while twine stays unmarked. The
    // second call moves own whole, as the same object, so the old pointer still checks it.
    screen->MoveStack(twine, true, 2);
    screen->MoveStack(own, false, 2);
    // FindSame has to match in spite of the mark, since the two stacks differ in fraction by now.
    const Shared<Item> taken = Pockets(player).FindSame(*twine);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->fraction, "_stolen_");
    EXPECT_EQ(twine->fraction, "") << "what stayed behind";
    EXPECT_EQ(own->fraction, "") << "what was planted";
    EXPECT_EQ(List(Pockets(victim)), "Twine 3, ScrapMetal 2");
}

TEST_F(PocketHUDTest, AMateWhoCannotCarryItStealsNothingAndOneWhoLeavesTakesNothingMore)
{
    Unnoticed();
    // Written before Make, which needs the asset. The weight is far beyond what the mate can
    // carry, so weight stops the move, while Unnoticed rules out being caught.
    WriteContent("Entities/Item/Anvil.asset.json", R"({"class": "ItemProto", "Weight": 100000000})");
    const Ref<CharacterComponent> mate = Person("Mate", Character::CharacterCaps::TeamMate);
    const Shared<Item> anvil = Make("Anvil");
    Pockets(victim).Add(anvil);
    Open(true);
    ASSERT_TRUE(CharacterSelectorHUD::SetCharacter(mate));
    screen->InvalidateCharacter();
    ASSERT_EQ(screen->LeftInventory(), &Pockets(mate));

    screen->MoveStack(anvil, true, 1);
    EXPECT_EQ(List(Pockets(victim)), "Anvil 1");
    EXPECT_EQ(anvil->fraction, "") << "what stayed is not stolen";

    // The left side must fall back to the player within a frame, so later moves do not reach the
    // pockets of someone who has left.
    mate->GetSceneObject().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(screen->LeftInventory(), &Pockets(player));
}

TEST_F(PocketHUDTest, ACaughtThiefMovesNothingAndTheScreenCloses)
{
    // Returning true from the handler claims the theft, which counts as being caught. It must be
    // registered before the move that raises the event.
    Game::World()->gameEvents().onTryStealEvent.Add(this, &PocketHUDTest::Refuse);
    const Shared<Item> twine = Make("Twine", 5);
    Pockets(victim).Add(twine);
    player->GetCharacter()->SetAP(10);
    Open(true);
    screen->MoveStack(twine, true, 2);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(List(Pockets(victim)), "Twine 5");
    EXPECT_EQ(List(Pockets(player)), "");
    EXPECT_EQ(twine->fraction, "");
    // The test sets no LockAP, yet 10 falls to 6: being caught does not spare the player the cost.
    EXPECT_EQ(AP(), 6);
    EXPECT_THAT(ended, ElementsAre(&Pockets(victim)));
}

TEST_F(PocketHUDTest, TakeAllEmptiesAContainerButNotAPocket)
{
    Pockets(player).Add(Make("Twine", 1));
    Pockets(victim).Add(Make("Twine", 4));
    Pockets(victim).Add(Make("ScrapMetal", 2));
    Open(true);
    screen->TakeAll();
    EXPECT_EQ(List(Pockets(victim)), "Twine 4, ScrapMetal 2");
    screen->Close();

    Open(false);
    // Here steal is false, so everything moves, and the victim's 4 twine join the player's 1 in a
    // stack of 5.
    EXPECT_TRUE(screen->TryTakeAll());
    EXPECT_EQ(List(Pockets(victim)), "");
    EXPECT_EQ(List(Pockets(player)), "Twine 5, ScrapMetal 2");
}

TEST_F(PocketHUDTest, TheLastDraughtLeavesItsBottleInItsCellAndIsGone)
{
    WriteContent("Entities/Item/Bottle.asset.json", R"({"class": "ItemProto"})");
    WriteContent("Entities/Consumable/Brew.asset.json",
                 R"({"class": "ConsumableProto", "waste": "Entities/Item/Bottle"})");
    const Ref<PocketHUD> laid =
        Build(R"({"name": "Laid", "template": "UI/HUD/Items/Pocket"})")->GetComponent<PocketHUD>();
    ASSERT_TRUE(laid && laid->LeftBackpack);
    const Shared<Item> brew = Make("Consumable", "Brew");
    Pockets(player).Add(brew);
    laid->Show(Pockets(player), Pockets(victim), false, "", nullptr);
    const Ref<InventorySlot> cell = laid->LeftBackpack->GetSlotByItem(brew);
    ASSERT_TRUE(cell);

    // The first use swaps the brew for its waste in the same cell. The second meets the bottle,
    // which must be neither used up nor doubled.
    for (int use = 0; use < 2; ++use)
        laid->EndItemMenu(ItemMenuHUD::MenuType::Use, cell);
    EXPECT_EQ(List(Pockets(player)), "Bottle 1") << "drunk once";
    ASSERT_TRUE(cell->GetItem());
    EXPECT_EQ(cell->GetItem()->Prototype()->Name(), "Bottle");
}

} // namespace

namespace {

TEST_F(PocketHUDTest, BothLayoutsWireTheScreenAndItsButtons)
{
    Pockets(victim).Add(Make("Twine", 2));
    // One set of object paths serves both layouts, so renaming Done or Close in either of them
    // breaks this test.
    for (const char* layout : {"UI/HUD/Items/Pocket", "UI/HUD/Items/Phone/Pocket"}) {
        const Ref<PocketHUD> pocket =
            Build(fmt::format(R"({{"name": "Laid", "template": "{}"}})", layout))->GetComponent<PocketHUD>();
        ASSERT_TRUE(pocket) << layout;
        EXPECT_TRUE(pocket->LeftBackpack && pocket->RightBackpack && pocket->LeftDropZone && pocket->RightDropZone)
            << layout;
        // Each layout is opened twice, as a theft with takeAll hidden and as looting with it
        // shown, and each opening is ended by a different button.
        pocket->Show(Pockets(player), Pockets(victim), true, "", nullptr);
        EXPECT_EQ(pocket->LeftBackpack->Location, InventorySlot::LocationType::Backpack);
        EXPECT_EQ(pocket->RightBackpack->Location, InventorySlot::LocationType::BackpackSecond);
        EXPECT_FALSE(pocket->takeAll->ActiveSelf()) << "no taking all from a pocket";
        // Its rows have no arrow: that passes things across the barter screen.
        const std::vector<Ref<InventorySlot>> rows = pocket->RightBackpack->GetAllSlots();
        ASSERT_EQ(rows.size(), 1u) << layout;
        rows[0]->SetSelectedState(true);
        EXPECT_FALSE(rows[0]->ShiftModeButton) << layout;
        pocket->GetSceneObject().Find("Safe/Box/Buttons/Done")->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(pocket->IsShown()) << layout;
        pocket->Show(Pockets(player), Pockets(victim), false, "", nullptr);
        EXPECT_TRUE(pocket->takeAll->ActiveSelf());
        pocket->GetSceneObject().Find("Safe/Box/Header/Close")->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(pocket->IsShown()) << layout;
    }
}

} // namespace
