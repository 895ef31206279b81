/*
 * Builds the parts that the game owns and makes the running game reachable through World. The
 * constructor creates the parts; OnCreate then finds the weather and the services, sets the shared
 * `world` and subscribes to the application's focus and quit events.
 */
#include "game/Game.h"
#include "hud/items/SlotSelectionManager.h"

#include "combat/battle/Battle.h"
#include "combat/input/MouseInputManager.h"
#include "engine/app/Application.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/events/GameEvents.h"
#include "foundation/observables/ObservableSet.h"
#include "frontend/console/Console.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "game/scripts/ScriptRunner.h"
#include "game/services/Analytics.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "game/weather/Weather.h"
#include "game/worldmap/WorldMap.h"
#include "rules/factions/Relationship.h"
#include "rules/results/ExperienceDataHolder.h"

namespace Zelk {

namespace {

Ref<Game> world;

} // namespace

// Members are built in the order of their declaration in Game.h and destroyed in reverse, so
// `_scripts` goes before `_behaviors`, `_entityHolder` and `_battle`. World does not return this
// object yet while the constructors of the parts run.
Game::Game()
    : _analytics(std::make_unique<Analytics>()),
      _mouseManager(std::make_unique<MouseInputManager>()),
      _map(std::make_unique<WorldMap>()),
      _relationship(std::make_unique<Relationship>()),
      _worldTime(std::make_unique<WorldTime>()),
      _console(std::make_unique<Console>()),
      _slotSelector(std::make_unique<SlotSelectionManager>()),
      _battle(std::make_unique<Battle>()),
      _quest(std::make_unique<Quest>()),
      _notebook(std::make_unique<Notebook>()),
      _gameEvents(std::make_unique<GameEvents>()),
      _experienceDataHolder(std::make_unique<ExperienceDataHolder>()),
      _entityHolder(std::make_unique<EntityHolder>()),
      _behaviors(std::make_unique<ObservableSet<Ref<BehaviorComponent>>>()),
      _scripts(std::make_unique<ScriptRunner>())
{}

// Defined here because the header only declares the owned types, and unique_ptr needs them
// complete to delete them.
Game::~Game() = default;

void Game::Describe(engine::Type<Game>& type)
{
    type.Field("Weather", &Game::_weather).Field("m_MoneyProto", &Game::m_MoneyProto);
}

const Ref<Game>& Game::World()
{
    // The reference is to the variable itself, so a caller that keeps it sees a later change of
    // game.
    return world;
}

void Game::OnCreate()
{
    // A weather set through the described field wins over the component on this object.
    if (!_weather)
        _weather = GetComponent<Weather>();
    _services = GameServices::FindOrCreate();
    // From here on World gives this game, in place of one created earlier.
    world = this;
    FixCamerasEvents();
    engine::Application::FocusChanged().Add(this, &Game::OnApplicationFocus);
    engine::Application::Quitting().Add(this, &Game::OnApplicationQuit);
}

// The engine's cameras send no pointer events to scene objects (only the UI receives them), so no camera has to be
// silenced here.
void Game::FixCamerasEvents() {}

} // namespace Zelk
