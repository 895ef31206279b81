#include "game/Game.h"

#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/events/GameEvents.h"
#include "foundation/observables/ObservableSet.h"
#include "game/scripts/ScriptRunner.h"

namespace Zelk {

namespace {

Ref<Game> world;

} // namespace

Game::Game()
    : _entities(std::make_unique<EntityHolder>()),
      _gameEvents(std::make_unique<GameEvents>()),
      _behaviors(std::make_unique<ObservableSet<Ref<BehaviorComponent>>>()),
      _scripts(std::make_unique<ScriptRunner>())
{}

Game::~Game() = default;

const Ref<Game>& Game::World()
{
    return world;
}

void Game::OnCreate()
{
    world = this;
}

void Game::Update()
{
    UpdateStates();
}

} // namespace Zelk
