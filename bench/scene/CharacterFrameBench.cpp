#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/character/Character.h"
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
#include <random>
#include <stdexcept>

using namespace bench;
using namespace Zelk;

namespace {

/// People in one quarter of the field; the field has four quarters.
constexpr int QuarterPopulation = 100;
constexpr int QuarterCount = 4;
/// A quarter is a square of open cells; its people stand on a lattice with two free cells between neighbours.
constexpr int QuarterCells = 32;
constexpr int LatticeStep = 3;
constexpr int LatticeSide = 10;
constexpr int FieldCells = 2 * QuarterCells;
constexpr std::uint32_t CrowdSeed = 20261228;
/// A person's start waits for the animations of its hands, which load on later frames.
constexpr int FramesForTheStart = 30;
/// Long enough for every walker to be under way and for the first arrivals to have walked on.
constexpr int WarmUpFrames = 100;

struct Walker {
    Ref<CharacterComponent> person;
    int quarter = 0;
};

/// A field of four quarters of the game's own men, half of them idle, the other half walking from one place in their
/// quarter to the next for as long as the crowd lives. Only the quarters that are asked for are active.
class CharacterCrowd {
public:
    CharacterCrowd()
    {
        MakeField();
        const auto body = engine::Assets::Load<engine::Template>("Entities/Creature/BaseMale11");
        const auto creature = LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11");
        if (!body || !creature)
            throw std::runtime_error("The body BaseMale11 is not in the content");
        for (int quarter = 0; quarter < QuarterCount; ++quarter) {
            _quarters[static_cast<std::size_t>(quarter)] = engine::Scene::Create(fmt::format("Quarter{}", quarter));
            for (int i = 0; i < QuarterPopulation; ++i)
                Place(*body, creature, quarter, i);
        }
        WaitForTheStart();
        const std::function<void()> frame = Frame(QuarterCount);
        for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp)
            frame();
        CheckTheyWalk();
    }

    ~CharacterCrowd() { engine::Scene::Reset(); }

    CharacterCrowd(const CharacterCrowd&) = delete;
    CharacterCrowd& operator=(const CharacterCrowd&) = delete;

    /// The engine's whole frame, undrawn, with the first `quarters` active; a walker that has arrived is sent on.
    std::function<void()> Frame(int quarters)
    {
        return [this, quarters] {
            if (quarters != _active)
                Activate(quarters);
            _engine.RunFrames(1);
            SendOnArrived();
        };
    }

private:
    void MakeField()
    {
        std::vector<Node> cells(static_cast<std::size_t>(FieldCells * FieldCells));
        engine::Scene::Create("Field")->AddComponent<Pathfinder>()->SetGrid(FieldCells, FieldCells, std::move(cells));
    }

    static PathCell QuarterOrigin(int quarter) { return {(quarter % 2) * QuarterCells, (quarter / 2) * QuarterCells}; }

    static Vector3 Centre(PathCell cell)
    {
        const Vector2 centre = Pathfinder::GetPostionByCell(cell.X, cell.Y);
        return {centre.x, 0, centre.y};
    }

    void Place(const engine::Template& body, const Shared<CreatureProto>& creature, int quarter, int index)
    {
        const PathCell origin = QuarterOrigin(quarter);
        const PathCell cell{origin.X + 1 + (index % LatticeSide) * LatticeStep,
                            origin.Y + 1 + (index / LatticeSide) * LatticeStep};
        const Ref<SceneObject> object = engine::Instantiate(body, Centre(cell), Quaternion(1, 0, 0, 0),
                                                            _quarters[static_cast<std::size_t>(quarter)]);
        const Ref<CharacterComponent> person = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!person)
            throw std::runtime_error("The body BaseMale11 has no character component");
        const Shared<Character> character = test::MakeCharacter();
        character->SetCreatureProto(creature);
        person->SetEntity(character);
        _people.push_back(person);
        if (index % 2 == 1)
            _walkers.push_back({person, quarter});
    }

    void WaitForTheStart()
    {
        for (int frame = 0; frame < FramesForTheStart; ++frame) {
            if (std::ranges::all_of(_people, [](const auto& person) { return person->IsInited(); }))
                break;
            _engine.RunFrames(1);
        }
        const auto started = std::ranges::count_if(_people, [](const auto& person) { return person->IsInited(); });
        if (started != static_cast<std::ptrdiff_t>(_people.size()))
            throw std::runtime_error(fmt::format("Only {} of {} people finished their start", started, _people.size()));
        SendOnArrived();
    }

    /// A crowd whose walkers stand still would measure an idle frame only.
    void CheckTheyWalk() const
    {
        const auto walking =
            std::ranges::count_if(_walkers, [](const Walker& walker) { return walker.person->HasPath(); });
        if (walking * 10 < static_cast<std::ptrdiff_t>(_walkers.size()) * 9)
            throw std::runtime_error(fmt::format("Only {} of {} walkers are under way", walking, _walkers.size()));
    }

    PathCell AnyCellOf(int quarter)
    {
        std::uniform_int_distribution<int> coordinate(0, QuarterCells - 1);
        const PathCell origin = QuarterOrigin(quarter);
        return {origin.X + coordinate(_dice), origin.Y + coordinate(_dice)};
    }

    void SendOnArrived()
    {
        for (const Walker& walker : _walkers) {
            if (walker.quarter < _active && !walker.person->HasPath())
                walker.person->MoveTo(Centre(AnyCellOf(walker.quarter)), 0, false);
        }
    }

    // Done in the first frame of a measurement only, whose round is then not the best one.
    void Activate(int quarters)
    {
        for (int quarter = 0; quarter < QuarterCount; ++quarter)
            _quarters[static_cast<std::size_t>(quarter)]->SetActive(quarter < quarters);
        _active = quarters;
        _engine.RunFrames(1);
        SendOnArrived();
    }

    engine::test::FreshEngine _engine;
    test::FreshGame _game;
    std::array<Ref<SceneObject>, QuarterCount> _quarters;
    std::vector<Ref<CharacterComponent>> _people;
    std::vector<Walker> _walkers;
    std::mt19937 _dice{CrowdSeed};
    int _active = QuarterCount;
};

} // namespace

GOALS(CharacterFrame)
{
    CharacterCrowd crowd;
    const std::function<void()> hundred = crowd.Frame(1);
    const double hundredFrame = Measure(hundred);
    Goal("A frame of 100 characters, half walking, undrawn")
        .Seconds(hundredFrame)
        .Beside("a frame of the empty field", Measure(crowd.Frame(0)))
        .AtMost(1e-3);
    const Comparison growth = MeasureByTurns(crowd.Frame(QuarterCount), hundred);
    Goal("A frame of 400").Seconds(growth.figure).AtMostTimes(4.5, "100", growth.baseline);
}
