#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "game/scripts/ScriptRunner.h"
#include "game/world/RadiationZone.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "support/Characters.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"
#include "support/Goal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

using namespace bench;
using namespace Zelk;

namespace {

/// A settlement of people on the routines of the salt coast: a third walk a beat of four posts, a third work at a
/// spot (and would sleep by night), a third wander about where they stand.
constexpr int Population = 100;
constexpr int RowLength = 10;
/// Each person has a square of this many cells to itself, in which its posts and spots lie.
constexpr int Plot = 6;
constexpr int FieldCells = Plot * RowLength + 4;
constexpr std::int64_t MillisecondsAnHour = 3'600'000;
/// Noon of the first day, when the workers are at work.
constexpr std::int64_t Noon = 12 * MillisecondsAnHour;
/// Night begins at nine, and with it every routine starts again: the workers make for bed.
constexpr std::int64_t Nightfall = 21 * MillisecondsAnHour;
/// A person's start waits for the animations of its hands, which load on later frames.
constexpr int FramesForTheStart = 30;
/// Long enough for the workers to reach their spots and for the beats to be under way.
constexpr int WarmUpFrames = 300;
/// Routines pause and walk by turns over seconds, so a measurement takes many frames and gives their mean.
constexpr int MeasuredFrames = 100;
/// A weak radiation zone lies over the first two rows of plots, so that the zones' ticks count too.
constexpr char ZoneOverTwoRows[] = R"({"name": "Hotspot", "position": [64, 0, 12], "components": {
    "BoxCollider": {"isTrigger": true, "center": [0, 1.5, 0], "size": [128, 3, 24]},
    "RadiationZone": {"_valuePerSec": 0.01, "_threshold": 1}}})";

struct Offset {
    int x;
    int y;
};

/// The corners of a beat, in cells from where its walker starts.
constexpr std::array<Offset, 4> Posts{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}};
constexpr Offset WorkSpot{3, 2};
constexpr Offset SleepSpot{1, 4};

enum class Routine { Beat, Work, Wander };

Routine RoutineOf(int index)
{
    constexpr std::array<Routine, 3> Routines{Routine::Beat, Routine::Work, Routine::Wander};
    return Routines[static_cast<std::size_t>(index % 3)];
}

std::string_view BehaviourOf(Routine routine)
{
    switch (routine) {
    case Routine::Beat:
        return "SaltmarshBeat";
    case Routine::Work:
        return "SaltmarshWork";
    case Routine::Wander:
        return "SaltmarshWander";
    }
    return "";
}

Vector3 Centre(PathCell cell)
{
    const Vector2 centre = Pathfinder::GetPostionByCell(cell.X, cell.Y);
    return {centre.x, 0, centre.y};
}

PathCell Moved(PathCell cell, Offset by)
{
    return {cell.X + by.x, cell.Y + by.y};
}

class Settlement {
public:
    Settlement()
    {
        MakeField();
        if (!_engine.Build(ZoneOverTwoRows))
            throw std::runtime_error("The radiation zone is refused");
        SetNoon();
        const auto body = engine::Assets::Load<engine::Template>("Entities/Creature/BaseMale11");
        const auto creature = LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11");
        if (!body || !creature)
            throw std::runtime_error("The body BaseMale11 is not in the content");
        // As in a level, whose markers are loaded before its people.
        _places = engine::Scene::Create("Places");
        _people = engine::Scene::Create("People");
        for (int index = 0; index < Population; ++index)
            Settle(*body, creature, index);
        WaitForTheStart();
        _engine.RunFrames(WarmUpFrames);
        CheckTheyKeepTheirRoutines();
    }

    ~Settlement() { engine::Scene::Reset(); }

    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    /// The engine's whole frames, undrawn: scripts, walking, animation, zones and the rest.
    std::function<void()> Frames(int count)
    {
        return [this, count] { _engine.RunFrames(count); };
    }

    /// Brings the day back, and the clock to the moment before night falls.
    std::function<void()> BeforeNightfall()
    {
        return [this] {
            test::SetWorldTime(Noon);
            _engine.RunFrames(1);
            test::SetWorldTime(Nightfall);
        };
    }

    /// Every script stops, and the people stand where their walks end.
    void StopRoutines()
    {
        Game::World()->Scripts().StopStates();
        _engine.RunFrames(WarmUpFrames);
    }

    /// Measured night falls in vain unless the workers set out for bed in that frame.
    void CheckTheyMakeForBed() const
    {
        const auto bound = std::ranges::count_if(_settlers, [](const Settler& settler) {
            const Ref<SceneObject> bed = engine::Scene::Find(settler.person->GetSceneObject().Name() + ".sleep");
            const std::vector<Node>& path = settler.person->Path();
            return settler.routine == Routine::Work && bed && !path.empty() &&
                   Pathfinder::GetCell(path.back().GetPosition()) ==
                       Pathfinder::GetCell(bed->GetTransform().Position());
        });
        const auto workers = std::ranges::count(_settlers, Routine::Work, &Settler::routine);
        if (bound * 10 < workers * 9)
            throw std::runtime_error(fmt::format("Only {} of {} workers make for bed at nightfall", bound, workers));
    }

private:
    void MakeField()
    {
        std::vector<Node> cells(static_cast<std::size_t>(FieldCells * FieldCells));
        engine::Scene::Create("Field")->AddComponent<Pathfinder>()->SetGrid(FieldCells, FieldCells, std::move(cells));
    }

    void SetNoon()
    {
        test::SetWorldTime(Noon);
        // The weather finds that it is day on its next update.
        _engine.RunFrames(1);
    }

    void Settle(const engine::Template& body, const Shared<CreatureProto>& creature, int index)
    {
        const std::string name = fmt::format("Settler{}", index);
        const PathCell home{2 + (index % RowLength) * Plot, 2 + (index / RowLength) * Plot};
        const Routine routine = RoutineOf(index);
        MarkPlaces(name, home, routine);

        const Ref<SceneObject> object = engine::Instantiate(body, Centre(home), Quaternion(1, 0, 0, 0), _people);
        const Ref<CharacterComponent> person = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!person)
            throw std::runtime_error("The body BaseMale11 has no character component");
        object->SetName(name);
        const Shared<Character> character = test::MakeCharacter();
        character->SetCreatureProto(creature);
        character->BehaviorID = std::string(BehaviourOf(routine));
        person->SetEntity(character);
        _settlers.push_back({person, routine});
    }

    void MarkPlaces(const std::string& name, PathCell home, Routine routine)
    {
        if (routine == Routine::Beat) {
            const Ref<SceneObject> group = engine::Scene::Create(name + ".waypoints", _places);
            for (std::size_t post = 0; post < Posts.size(); ++post)
                Mark(fmt::format("Post{}", post), Moved(home, Posts[post]), group);
        } else if (routine == Routine::Work) {
            Mark(name + ".work", Moved(home, WorkSpot), _places);
            Mark(name + ".sleep", Moved(home, SleepSpot), _places);
        }
    }

    static void Mark(std::string name, PathCell cell, const Ref<SceneObject>& parent)
    {
        engine::Scene::Create(std::move(name), parent)->GetTransform().SetPosition(Centre(cell));
    }

    void WaitForTheStart()
    {
        for (int frame = 0; frame < FramesForTheStart; ++frame) {
            if (std::ranges::all_of(_settlers, [](const Settler& settler) { return settler.person->IsInited(); }))
                return;
            _engine.RunFrames(1);
        }
        throw std::runtime_error("Not every settler finished its start");
    }

    /// A settlement whose people stood still, or whose scripts had stopped, would measure an idle frame.
    void CheckTheyKeepTheirRoutines() const
    {
        const int running = Game::World()->Scripts().RunningCount();
        if (running < Population)
            throw std::runtime_error(fmt::format("Only {} scripts run for {} people", running, Population));
        const auto atWork = std::ranges::count_if(_settlers, [](const Settler& settler) {
            if (settler.routine != Routine::Work)
                return false;
            const Ref<SceneObject> place = engine::Scene::Find(settler.person->GetSceneObject().Name() + ".work");
            return place && Pathfinder::GetCell(place->GetTransform().Position()) == settler.person->GetCell();
        });
        const auto workers = std::ranges::count(_settlers, Routine::Work, &Settler::routine);
        if (atWork * 10 < workers * 9)
            throw std::runtime_error(fmt::format("Only {} of {} workers are at work", atWork, workers));
        const auto irradiated = std::ranges::count_if(
            _settlers, [](const Settler& settler) { return settler.person->GetCharacter()->Radiation()->Value() > 0; });
        const auto walking =
            std::ranges::count_if(_settlers, [](const Settler& settler) { return settler.person->HasPath(); });
        if (walking * 4 < Population)
            throw std::runtime_error(fmt::format("Only {} of {} people are on their way", walking, Population));
        if (irradiated < 2 * static_cast<std::ptrdiff_t>(RowLength))
            throw std::runtime_error(fmt::format("Only {} people feel the zone", irradiated));
    }

    struct Settler {
        Ref<CharacterComponent> person;
        Routine routine = Routine::Wander;
    };

    engine::test::FreshEngine _engine;
    test::FreshGame _game{test::FreshGame::Weather::With};
    Ref<SceneObject> _people;
    Ref<SceneObject> _places;
    std::vector<Settler> _settlers;
};

} // namespace

GOALS(Settlement)
{
    Settlement settlement;
    const double seconds = Measure(settlement.Frames(MeasuredFrames)) / MeasuredFrames;
    const double nightfall = Measure(settlement.BeforeNightfall(), settlement.Frames(1));
    settlement.CheckTheyMakeForBed();
    settlement.StopRoutines();
    const double standing = Measure(settlement.Frames(MeasuredFrames)) / MeasuredFrames;
    Goal("A frame of a settlement of 100 on routines, undrawn")
        .Seconds(seconds)
        .Beside("the same 100 standing, their routines stopped", standing)
        .AtMost(1.5e-3);
    Goal("The frame in which night falls and every routine starts again")
        .Seconds(nightfall)
        .Beside("a frame of the routines going on", seconds)
        .AtMost(1.5e-3);
}
