#include "combat/battle/Battle.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"
#include "support/Goal.h"
#include "support/Skirmish.h"

#include <chrono>
#include <stdexcept>

using namespace bench;
using namespace Zelk;

namespace {

constexpr std::uint32_t BattleSeed = 20261229;
constexpr int SideSize = 20;
constexpr int FieldCells = 32;
constexpr int FramesToBegin = 400;
/// No turn of this battle takes longer; one that does has hung.
constexpr int LongestTurn = 3000;
constexpr int MeasuredTurns = 12;
/// A round is every member's turn, and each costs about what an average turn does, give or take the walks.
constexpr double RoundPerTurns = 1.5;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Twenty against twenty of the content's fighters, in battle.
class BigBattle {
public:
    BigBattle() : _skirmish(_engine, Plan())
    {
        if (!_skirmish.Begin(FramesToBegin))
            throw std::runtime_error("The sides never began their battle");
    }

    /// The frames of the current turn, up to the next one's start.
    void Turn()
    {
        const Battle& battle = Game::World()->battle();
        const CharacterComponent* current = Current();
        for (int frame = 0; frame < LongestTurn && battle.InBattle() && Current() == current; ++frame)
            _skirmish.Frame();
        if (!battle.InBattle())
            throw std::runtime_error("The battle ended while it was measured");
        if (Current() == current)
            throw std::runtime_error("A turn never ended");
    }

    int QueueSize() const { return static_cast<int>(Game::World()->battle().Queue().size()); }

private:
    static test::SkirmishPlan Plan()
    {
        test::SkirmishPlan plan;
        plan.seed = BattleSeed;
        plan.sides = {SideSize, SideSize};
        plan.fieldCells = FieldCells;
        return plan;
    }

    static const CharacterComponent* Current()
    {
        const Battle& battle = Game::World()->battle();
        const int index = battle.QueueIndex();
        return index >= 0 ? battle.Queue()[static_cast<std::size_t>(index)].Get() : nullptr;
    }

    engine::test::FreshEngine _engine;
    test::FreshGame _game;
    test::Skirmish _skirmish;
};

} // namespace

GOALS(Battle)
{
    BigBattle battle;
    // Turns spend the battle, so each is measured once, and the figures are means.
    double start = Now();
    for (int turn = 0; turn < MeasuredTurns; ++turn)
        battle.Turn();
    const double turn = (Now() - start) / MeasuredTurns;
    Goal("An AI turn of 20 against 20, undrawn").Seconds(turn).Show();

    const int members = battle.QueueSize();
    start = Now();
    for (int member = 0; member < members; ++member)
        battle.Turn();
    const double round = Now() - start;
    Goal("A round of theirs").Seconds(round).AtMostTimes(RoundPerTurns * members, "a turn", turn);
}
