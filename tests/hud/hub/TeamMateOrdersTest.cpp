/*
 * Gives orders to a teammate as wait states of the HUD and checks how taps carry them out, cancel
 * them or miss them. A hand-driven gesture passes its state changes to GesturesHelper, which tells
 * its listeners, the waiting order among them. An order holds one tap listener while it is the
 * HUD's state and must give it back however it ends, so the tests compare the listener count with
 * the one taken before the order. Results are read from the teammate: a stored target name or the
 * ID of a cell to hold.
 */
#include "combat/battle/Battle.h"
#include "combat/input/GesturesHelper.h"
#include "combat/overlays/CellMarker.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/scene/Transform.h"
#include "game/services/GameConstants.h"
#include "hud/hub/WaitState.h"
#include "hud/hub/WaitingHUD.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {

namespace {

using Caps = Character::CharacterCaps;
using UI::Utils::GesturesHelper;

/// A tap that the test lifts by hand: the listeners hear it ended, or only begun.
class HandTap final : public engine::Gesture {
public:
    HandTap() : Gesture(1) {}

    void Lift() { Succeed(); }
    void Touch() { Execute(); }

private:
    // Empty on purpose: the gesture's state changes only through Lift and Touch, never from real
    // input frames.
    void Recognize(const engine::GestureFrame&) override {}
};

// The members are ready before the constructor's body runs, hud by the initializer list and tap by
// its own initializer, so the body can use both.
class TeamMateOrdersTest : public CharacterTest {
protected:
    TeamMateOrdersTest() : hud(LoadWaitingHUD(*this))
    {
        // Four columns by three rows, with cell (1, 1) blocked. At takes the column first, so the
        // enemy at (3, 2) stands in the corner opposite the teammate.
        Grid({"....", ".#..", "...."});
        mate = MakePerson(Caps::None, At(0, 0));
        enemy = MakePerson(Caps::None, At(3, 2));
        hud->cellMarker = engine::Scene::Create("Marker")->AddComponent<UI::CellMarker>();
        // Passes each state change of the tap on to the shared helper; without this, Lift and
        // Touch would reach no order.
        tap->stateChanged.Add([](engine::Gesture& gesture) { GesturesHelper::NotifyTapGestures(gesture); });
        RunFrames(1);
    }

    std::string Keyword(const CharacterComponent& person, std::string_view key) const
    {
        return person.GetCharacter()->GetValue(key);
    }

    Ref<PlayerHUD> hud;
    Ref<CharacterComponent> mate;
    Ref<CharacterComponent> enemy;
    Shared<HandTap> tap = MakeShared<HandTap>();
};

TEST_F(TeamMateOrdersTest, TheTargetOrderGivesTheEnemyUnderThePointerAndATapElsewhereCancelsIt)
{
    const std::size_t listeners = GesturesHelper::ListenerCount();
    const Shared<TeamMateBestTarget> order = MakeShared<TeamMateBestTarget>(mate);
    hud->SetWaitState(order);
    EXPECT_TRUE(hud->HasWaitStateTeamMateBestTarget());
    EXPECT_EQ(hud->GetWaitStateCursorPosition(), mate->GetSceneObject().GetTransform().Position());
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners + 1);

    // Names the person under the pointer directly, so the test needs no camera or real pointer.
    order->SetCandidate(enemy);
    tap->Touch();
    EXPECT_TRUE(hud->HasWaitState()) << "a tap that has only begun";
    tap->Lift();
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_EQ(Keyword(*mate, GameConstants::KEY_AI_BESTTARGET), enemy->GetSceneObject().Name());
    EXPECT_TRUE(Game::World()->battle().mInBattle);
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners);

    // A second teammate with no stored target, so an empty value at the end shows that the
    // cancelled order wrote nothing.
    const Ref<CharacterComponent> other = MakePerson(Caps::None, At(2, 0));
    RunFrames(1);
    hud->SetWaitState(MakeShared<TeamMateBestTarget>(other));
    tap->Lift();
    EXPECT_FALSE(hud->HasWaitState()) << "nobody under the pointer";
    EXPECT_EQ(Keyword(*other, GameConstants::KEY_AI_BESTTARGET), "");
}

// A first tap marks a cell and a second on the same cell confirms it. Here (2, 1) is marked, (3,
// 1) moves the mark, and (3, 1) again ends the order and gives the teammate that cell's ID.
TEST_F(TeamMateOrdersTest, ThePositionOrderWantsTwoTapsOnOneWalkableCell)
{
    const std::size_t listeners = GesturesHelper::ListenerCount();
    const Shared<TeamMateCaputurePoint> order = MakeShared<TeamMateCaputurePoint>(mate);
    hud->SetWaitState(order);
    ASSERT_TRUE(hud->HasWaitStateCursorPosition());

    order->TapAt({-50, 0, -50});
    order->TapAt(At(1, 1));
    EXPECT_FALSE(hud->cellMarker->TargetNode()) << "off the grid, and a blocked cell";
    order->TapAt(At(2, 1));
    order->TapAt(At(3, 1));
    const Ref<SceneObject> visual = engine::Scene::Find("CapturePoint");
    ASSERT_TRUE(visual);
    EXPECT_NEAR(visual->GetTransform().Position().x, At(3, 1).x, 0.01f) << "the order's marker stands on the cell";
    ASSERT_TRUE(hud->cellMarker->TargetNode());
    EXPECT_EQ(hud->cellMarker->TargetNode()->x, 3) << "a tap on another cell moves the mark";
    EXPECT_TRUE(hud->HasWaitState());

    order->TapAt(At(3, 1));
    EXPECT_FALSE(hud->HasWaitState());
    const Node* cell = Pathfinder::Instance()->FindNodeByCell(3, 1);
    EXPECT_EQ(mate->AiCapturePointID(), cell->ID);
    EXPECT_FALSE(hud->cellMarker->TargetNode());
    EXPECT_EQ(GesturesHelper::ListenerCount(), listeners);
    // The order's visual is looked for again after a frame, which gives its removal time to go
    // through.
    RunFrames(1);
    EXPECT_FALSE(engine::Scene::Find("CapturePoint"));
}

TEST_F(TeamMateOrdersTest, ALoadingScreenThatReplacesAnOrderTakesItsTapListenerAway)
{
    const std::size_t listeners = GesturesHelper::ListenerCount();
    // Both kinds of order run through the same steps, as each adds a tap listener of its own.
    for (const bool target : {true, false}) {
        if (target)
            hud->SetWaitState(MakeShared<TeamMateBestTarget>(mate));
        else
            hud->SetWaitState(MakeShared<TeamMateCaputurePoint>(mate));
        hud->ShowLoadingSplash(false, false, false, false);
        EXPECT_EQ(GesturesHelper::ListenerCount(), listeners);
        tap->Lift();
        EXPECT_TRUE(hud->HasWaitLoading()) << "the tap went to nobody";
        // Clears the loading screen, so the next order starts from a HUD that waits for nothing.
        hud->SetWaitState(nullptr);
    }
    EXPECT_EQ(Keyword(*mate, GameConstants::KEY_AI_BESTTARGET), "");
}

} // namespace

} // namespace Zelk::test
