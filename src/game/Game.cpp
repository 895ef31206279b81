#include "game/Game.h"

#include "combat/battle/Battle.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/events/GameEvents.h"
#include "foundation/observables/ObservableSet.h"
#include "game/scripts/ScriptRunner.h"
#include "game/time/WorldTime.h"
#include "rules/factions/Relationship.h"
#include "rules/results/ExperienceDataHolder.h"

namespace Zelk {

namespace {

Ref<Game> world;

} // namespace

Game::Game()
    : _entities(std::make_unique<EntityHolder>()),
      _gameEvents(std::make_unique<GameEvents>()),
      _behaviors(std::make_unique<ObservableSet<Ref<BehaviorComponent>>>()),
      _scripts(std::make_unique<ScriptRunner>()),
      _worldTime(std::make_unique<WorldTime>()),
      _relationship(std::make_unique<Relationship>()),
      _experienceDataHolder(std::make_unique<ExperienceDataHolder>()),
      _battle(std::make_unique<Battle>())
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
