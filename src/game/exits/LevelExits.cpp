/*
 * Turns the player's stay in an exit area into a request for another level. Entering sets _active,
 * each derived Update calls StoodLongEnough to advance the timer, and once it is full the exit
 * picks its target and asks the game or the HUD for the switch. The exits differ in what stepping
 * out, a dead player and a finished request do to that shared state.
 */
#include "game/exits/LevelExits.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

bool IsPlayersCollider(const engine::Collider& collider)
{
    const Ref<CharacterComponent> character = collider.GetComponentInParent<CharacterComponent>();
    return character && character->IsPlayer();
}

void RequestLevel(const std::string& level, const std::string& entrance)
{
    // Without a game the request is dropped silently. The last argument is the one that
    // CutSceneLevelOut fills from RequestAutoSave; here it is always true.
    if (const Ref<Game>& game = Game::World())
        game->NextLevel(level, entrance, true, true);
}

} // namespace

void LevelExit::Describe(engine::Type<LevelExit>& type)
{
    type.Field("EnterPoint", &LevelExit::EnterPoint);
}

// The marker's material stretches its pattern over the area.
void LevelExit::Start()
{
    const Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMaterial())
        return;
    const Vector3 scale = GetTransform().LocalScale();
    renderer->GetMaterial()->SetVector("_Scale", engine::Vector4{scale.x, scale.y, scale.z, 0});
}

void LevelExit::OnTriggerEnter(engine::Collider& other)
{
    if (IsPlayersCollider(other))
        _active = true;
}

bool LevelExit::StoodLongEnough()
{
    if (!_active)
        return false;
    _timer += engine::Time::DeltaTime();
    return _timer >= StandSeconds;
}

void LevelExit::Idle()
{
    _active = false;
    _timer = 0;
}

bool LevelExit::IsPlayerDead()
{
    // A missing character counts as not dead, so it does not hold an exit back.
    const Ref<CharacterComponent> character = Game::PlayerCharacter();
    return character && character->IsDead();
}

void LevelOut::Describe(engine::Type<LevelOut>& type)
{
    type.Extends<LevelExit>().Field("LevelPath", &LevelOut::LevelPath);
}

void LevelOut::Update()
{
    if (!StoodLongEnough())
        return;
    if (!IsPlayerDead())
        RequestLevel(LevelPath, EnterPoint);
    // Without this reset the full timer would repeat the request every frame.
    Idle();
}

void LevelRandomOut::Describe(engine::Type<LevelRandomOut>& type)
{
    type.Extends<LevelExit>()
        .Field("LevelPath", &LevelRandomOut::LevelPath)
        .Field("LevelEntity", &LevelRandomOut::LevelEntity)
        .Field("RandomSeedName", &LevelRandomOut::RandomSeedName);
}

void LevelRandomOut::OnTriggerExit(engine::Collider&)
{
    Idle();
}

void LevelRandomOut::Update()
{
    // Death leaves the timer and _active as they are, so the test is repeated next frame; LevelOut
    // resets instead.
    if (!StoodLongEnough() || IsPlayerDead())
        return;
    if (LevelPath.empty()) {
        Log::ErrorOnce("{} has no levels to choose from", Whereabouts());
        Idle();
        return;
    }
    RequestLevel(ChooseTarget(), EnterPoint);
    Idle();
}

// The seed is not given back afterwards: the numbers that follow anywhere in the game go on from it.
std::string LevelRandomOut::ChooseTarget()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Entity> playerEntity = player ? player->GetEntity() : nullptr;
    if (!RandomSeedName.empty() && playerEntity && playerEntity->HasKey(RandomSeedName)) {
        const std::string seed = playerEntity->GetValue(RandomSeedName);
        if (const auto number = engine::Text::ParseLong(seed))
            Random::Seed(*number);
        else
            Log::Info("The seed {} of {} is no number", seed, RandomSeedName);
    }
    // Update has already turned away an empty list, so the index is valid. The draw happens even
    // when a remembered level replaces it below, so it uses up a random number either way.
    std::string target = LevelPath[Random::Range(0, static_cast<int>(LevelPath.size()))];

    const Ref<SceneObject> holder = LevelEntity.empty() ? nullptr : engine::Scene::Find(LevelEntity);
    const Ref<EntityComponent> component = holder ? holder->GetComponent<EntityComponent>() : nullptr;
    // A remembered level wins even if LevelPath no longer lists it. Without the holder, its
    // component or its entity nothing is stored, and the next call draws anew.
    if (const Shared<Entity> memory = component ? component->GetEntity() : nullptr) {
        if (memory->HasKey(RandomLevelKeyword))
            target = memory->GetValue(RandomLevelKeyword);
        else
            memory->AddKeyValue(RandomLevelKeyword, target);
    }
    return target;
}

void CutSceneLevelOut::Describe(engine::Type<CutSceneLevelOut>& type)
{
    type.Extends<LevelExit>()
        .Field("CutScene", &CutSceneLevelOut::CutScene)
        .Field("LevelPath", &CutSceneLevelOut::LevelPath)
        .Field("RequestAutoSave", &CutSceneLevelOut::RequestAutoSave);
}

void CutSceneLevelOut::OnTriggerExit(engine::Collider& other)
{
    if (IsPlayersCollider(other))
        Idle();
}

void CutSceneLevelOut::Update()
{
    if (!StoodLongEnough() || IsPlayerDead())
        return;
    _active = false;
    // Disabling the component is what makes the exit fire once: Idle is not called here, and
    // entering again only sets _active. It happens before the game is looked up, so a missing game
    // uses up the exit too.
    SetEnabled(false);
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (game->HUD())
        game->HUD()->ShowVideo(CutScene, LevelPath, EnterPoint, true, RequestAutoSave);
    else
        game->NextLevel(LevelPath, EnterPoint, true, RequestAutoSave);
}

} // namespace Zelk
