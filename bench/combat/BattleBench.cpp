#include "combat/battle/Battle.h"
#include "combat/overlays/CellRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"
#include "support/Goal.h"
#include "support/Skirmish.h"

#include <algorithm>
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

/// Twenty against twenty of the content's fighters, in battle.
class BigBattle {
public:
    BigBattle() : _skirmish(_engine, Plan())
    {
        _cells = engine::Scene::Create("MovesCells")->AddComponent<CellRenderer>();
        if (!_skirmish.Begin(FramesToBegin))
            throw std::runtime_error("The sides never began their battle");
    }

    /// The frames of the current turn, up to the next one's start. Each frame's seconds go to `frames` when given.
    void Turn(std::vector<double>* frames = nullptr)
    {
        const Battle& battle = Game::World()->battle();
        CharacterComponent* current = Current();
        for (int frame = 0; frame < LongestTurn && battle.InBattle() && Current() == current; ++frame) {
            const double start = frames ? Now() : 0;
            // The shaded cells that the one whose turn it is can reach, as the player sees them in his own.
            if (frame == 0 && current && current->GetCharacter())
                _cells->ShowMovesCells(*current, current->GetCharacter()->AP());
            _skirmish.Frame();
            if (frames)
                frames->push_back(Now() - start);
        }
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

    static CharacterComponent* Current()
    {
        const Battle& battle = Game::World()->battle();
        const int index = battle.QueueIndex();
        return index >= 0 ? battle.Queue()[static_cast<std::size_t>(index)].Get() : nullptr;
    }

    engine::test::FreshEngine _engine;
    test::FreshGame _game;
    test::Skirmish _skirmish;
    Ref<CellRenderer> _cells;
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

    // Frames of a further round, one by one: decisions, walks, shots and the player's turn with its overlays.
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(members) * 200);
    for (int member = 0; member < battle.QueueSize(); ++member)
        battle.Turn(&frames);
    std::sort(frames.begin(), frames.end());
    const double slowest = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    Goal("The 99th percentile of its frames").Seconds(slowest).Beside("their median", median).AtMost(0.002);
}
