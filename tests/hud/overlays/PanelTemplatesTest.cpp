/*
 * Builds the screen panels from their templates and checks which parts they show as the battle
 * state and the items in the player's hands change. Apart from the turn confirmation, which is
 * opened by a call and closed by a button, the tests change the player's data or the battle flag
 * through the PanelsTest fixture, call Invalidate so that the panel reads the new state, and look
 * at the named children. Frames are run only where widths or positions are compared.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/prototypes/Prototypes.h"
#include "hud/overlays/BoardHUD.h"
#include "hud/overlays/GeigerMobile.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/overlays/StatusHUD.h"
#include "hud/overlays/TurnSkipHUD.h"
#include "rules/items/Item.h"

namespace Zelk::test {

namespace {

class PanelTemplatesTest : public PanelsTest {
protected:
    static Shared<Item> Counter()
    {
        return LoadPrototype<EntityProto>("Entities/Item/", "GeigerCounter")->CreateEntity().As<Item>();
    }
};

TEST_F(PanelTemplatesTest, TheBoardTradesItsWalkingPanelForTheBattlePanelAndEndTurn)
{
    const Ref<SceneObject> board = Build(R"({"name": "Board", "template": "UI/HUD/Board"})");
    ASSERT_TRUE(board);
    // Refreshes first, since SetInBattle only writes a flag, then reads the parts in the order
    // walking panel, battle panel, end of turn. In battle the answer is therefore {false, true,
    // true}.
    auto shown = [&] {
        board->GetComponent<BoardHUD>()->Invalidate();
        return std::vector<bool>{board->Find("Centre/Walking")->ActiveSelf(),
                                 board->Find("Centre/Battle")->ActiveSelf(), board->Find("EndTurn")->ActiveSelf()};
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    SetInBattle(true);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true));
    SetInBattle(false);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
}

TEST_F(PanelTemplatesTest, TheTurnConfirmationClosesByItsOwnButton)
{
    const Ref<SceneObject> panel = Build(R"({"name": "TurnSkip", "template": "UI/HUD/TurnSkip"})");
    ASSERT_TRUE(panel);
    const Ref<TurnSkipHUD> skip = panel->GetComponent<TurnSkipHUD>();
    // Closed at the start and open after Show, so the last check can only pass if the button has
    // closed the panel.
    EXPECT_FALSE(skip->IsShown());
    skip->Show();
    EXPECT_TRUE(skip->IsShown());
    panel->Find("Answers/Keep")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(skip->IsShown());
}

TEST_F(PanelTemplatesTest, ACounterInEitherHandShowsTheGaugeAndKeepsItsRoomInTheRow)
{
    const Ref<SceneObject> status = Build(R"({"name": "Status", "template": "UI/HUD/Status"})");
    ASSERT_TRUE(status);
    const Ref<StatusHUD> panel = status->GetComponent<StatusHUD>();
    SceneObject& gauge = *status->Find("Geiger");

    panel->Invalidate();
    EXPECT_FALSE(gauge.ActiveSelf());
    EXPECT_EQ(panel->ItemCount(), 0);

    Data().MainItem[1] = Counter();
    panel->Invalidate();
    EXPECT_TRUE(gauge.ActiveSelf()) << "the second hand counts as well as the first";
    ASSERT_EQ(panel->ItemCount(), 1);
    // The frame gives the layout its turn before the widths are compared. The item in the row has
    // to be as wide as the gauge, because it keeps the gauge's room there.
    RunFrames();
    EXPECT_EQ(engine::RectTransform::Of(status->Find("Items")->Child(0)).Width(),
              engine::RectTransform::Of(gauge).Width());

    Data().MainItem[1] = nullptr;
    panel->Invalidate();
    EXPECT_FALSE(gauge.ActiveSelf());
}

TEST_F(PanelTemplatesTest, TheStatusRowStaysWhereTheLayoutPutsItAndStepsAsideInBattle)
{
    const Ref<SceneObject> status = Build(R"({"name": "Status", "template": "UI/HUD/Status"})");
    ASSERT_TRUE(status);
    const Ref<StatusHUD> panel = status->GetComponent<StatusHUD>();
    // Refreshed by hand, so that the first frame shows where the layout alone puts the row.
    panel->SetEnabled(false);
    Data().MainItem[0] = Counter();
    // Switched on by hand, because the disabled panel does not do it. The gauge has to be part of
    // the layout now, as it will be after the refresh, or the two sets of positions could not be
    // compared.
    status->Find("Geiger")->SetActive(true);
    RunFrames();
    const Transform& row = status->Find("Items")->GetTransform();
    const Transform& gauge = status->Find("Geiger")->GetTransform();
    const Vector3 rowAtRest = row.Position();
    const Vector3 gaugeAtRest = gauge.Position();

    panel->Invalidate();
    RunFrames();
    // The comparison is exact, so a refresh that added even a small offset outside battle would
    // fail here.
    EXPECT_EQ(row.Position(), rowAtRest);
    EXPECT_EQ(gauge.Position(), gaugeAtRest);

    SetInBattle(true);
    panel->Invalidate();
    RunFrames();
    // Only the direction of the step is checked, towards smaller x with y unchanged, so its size
    // may be tuned without touching this test.
    EXPECT_LT(row.Position().x, rowAtRest.x);
    EXPECT_EQ(row.Position().y, rowAtRest.y);
}

TEST_F(PanelTemplatesTest, ThePhoneGaugeHidesInBattleInsideWhatTheStatusPanelShows)
{
    // The path in _radLevel leads into the Status template, so two components work on one subtree:
    // the status panel settles Geiger, the room in the row, and GeigerMobile settles the Gauge
    // inside it.
    const Ref<SceneObject> hud = Build(R"({"name": "Hud", "components": {"GeigerMobile": {
        "_radLevel": "Status/Geiger/Gauge", "_geiger": "Entities/Item/GeigerCounter"}},
        "children": [{"name": "Status", "template": "UI/HUD/Status"}]})");
    ASSERT_TRUE(hud);
    const Ref<GeigerMobile> geiger = hud->GetComponent<GeigerMobile>();
    const Ref<StatusHUD> status = hud->Find("Status")->GetComponent<StatusHUD>();
    SceneObject& room = *hud->Find("Status/Geiger");
    SceneObject& gauge = *hud->Find("Status/Geiger/Gauge");
    // Both refresh every frame, in either order; neither may undo what the other settled.
    auto shown = [&] {
        // Holds room and gauge after the status panel went first, then room and gauge after
        // GeigerMobile went first. {true, false, true, false} thus means that the room stays and
        // the gauge is hidden, whichever of the two had the last word.
        std::vector<bool> states;
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0) {
                status->Invalidate();
                geiger->Invalidate();
            } else {
                geiger->Invalidate();
                status->Invalidate();
            }
            states.push_back(room.ActiveSelf());
            states.push_back(gauge.ActiveSelf());
        }
        return states;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, false, false));
    Data().MainItem[0] = Counter();
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, true, true));
    SetInBattle(true);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true, false)) << "the row keeps the room of a hidden gauge";
}

} // namespace

} // namespace Zelk::test
