/*
 * Answers questions about who is in the world, by two routes. The radius search asks physics for
 * colliders and turns them into characters, while the other searches walk the shared `_behaviors`
 * set and cast its entries. The physics wrappers write into buffers shared by the whole program
 * and hand back a view plus a count, so a result has to be used before the next query. Results may
 * be null or empty when there is no world, player or match.
 */
#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/observables/ObservableSet.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "scenario/runtime/CacheGameData.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view CharacterLayerName = "Character";

// Both buffers are reused by every call of the wrappers below, which saves an allocation per
// query. A span from an earlier call therefore shows the newer query's results.
std::array<Ref<engine::Collider>, Game::OverlapBufferSize> _overlapColliders;
std::array<engine::RaycastHit, Game::HitBufferSize> _hitResults;

} // namespace

Ref<PlayerHUD> Game::WorldHUD()
{
    const Ref<Game>& game = World();
    return game ? game->HUD() : nullptr;
}

Ref<CharacterComponent> Game::PlayerCharacter()
{
    const Ref<Game>& game = World();
    // Each link may be missing, world, player or character, and a gap at any of them yields null
    // instead of a crash.
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player ? player->GetCharacterComponent() : nullptr;
}

int Game::PhysicsOverlapSphereNonAlloc(const Vector3& position, float distance,
                                       std::span<const Ref<engine::Collider>>& colliders, std::uint32_t layerMask)
{
    const int count =
        engine::Physics::OverlapSphere(position, distance, _overlapColliders, engine::LayerMask{layerMask});
    // The span covers the whole buffer, not just this query's hits. Only the first `count` entries
    // belong to the result, so callers cut it with `first(count)`.
    colliders = _overlapColliders;
    return count;
}

int Game::PhysicsRaycast(const engine::Ray& ray, std::span<const engine::RaycastHit>& hits)
{
    const int count = engine::Physics::RaycastAll(ray, _hitResults);
    hits = _hitResults;
    return count;
}

std::vector<Ref<CharacterComponent>> Game::GetCharactersInRadius(const Vector3& position, float radius, bool) const
{
    const engine::LayerMask layer = engine::LayerMask::Only(engine::Layers::Find(CharacterLayerName));
    std::span<const Ref<engine::Collider>> colliders;
    const int count = PhysicsOverlapSphereNonAlloc(position, radius, colliders, layer.bits);
    std::vector<Ref<CharacterComponent>> found;
    // The loop reads straight from the shared buffer, so nothing called inside it may start
    // another overlap query. Characters are copied to `found` for that reason too.
    for (const Ref<engine::Collider>& collider : colliders.first(count)) {
        if (const Ref<CharacterComponent> character = CharacterComponent::OfCollider(collider);
            character && !character->IsDead())
            found.push_back(character);
    }
    // Nearest first. Squared distances give the same order without a root: characters 3 and 4
    // units away compare as 9 and 16. Equal distances keep the order physics reported.
    std::ranges::stable_sort(found, {}, [&position](const Ref<CharacterComponent>& character) {
        return engine::SqrMagnitude(character->GetTransform().Position() - position);
    });
    return found;
}

// Dead characters are included here, unlike in the radius search.
std::vector<Ref<CharacterComponent>> Game::GetAllCharacters() const
{
    std::vector<Ref<CharacterComponent>> characters;
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        if (const Ref<CharacterComponent> character = behavior.As<CharacterComponent>())
            characters.push_back(character);
    }
    return characters;
}

void Game::GetAllCharactersInDistanceNoAlloc(std::vector<Ref<CharacterComponent>>& list, const Vector3& position,
                                             float distance) const
{
    list.clear();
    // `IsInDistance` is given the squared distance, so a distance of 5 is passed as 25.
    const int squared = engine::ToInt(distance * distance);
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
        if (character && character->IsInDistance(position, squared))
            list.push_back(character);
    }
}

Ref<CharacterComponent> Game::FindCharacterById(std::int32_t id) const
{
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        // Entries of the set may be null, hence the check first. The search stops at the first
        // match, and the cast gives null if that behavior is not a character.
        if (behavior && behavior->InstanceID() == id)
            return behavior.As<CharacterComponent>();
    }
    return nullptr;
}

Ref<CharacterComponent> Game::FindCharacterByName(std::string_view name) const
{
    // An empty name is refused up front, so it cannot match an unnamed behavior.
    if (name.empty())
        return nullptr;
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        if (behavior && behavior->Name() == name)
            return behavior.As<CharacterComponent>();
    }
    return nullptr;
}

// A character of no faction counts every side as a threat.
bool Game::HasEnemyAround(const Character& character) const
{
    if (character.GetFraction().empty())
        return true;
    return std::ranges::any_of(CacheGameData::GetActiveFractions(), [this, &character](int fraction) {
        // Zero counts as hostile: a relation of 0 or -10 makes the result true, 1 does not. With
        // no active factions the result is false.
        return _relationship->Get(fraction, character.FractionIdx) <= 0;
    });
}

/// By their place among their siblings, which is the party's order.
std::vector<Ref<CharacterComponent>> Game::GetAllTeamMates() const
{
    std::vector<Ref<CharacterComponent>> mates;
    GetAllTeamMatesNoAlloc(mates);
    // The unsorted variant fills the list in set order; sorting here gives callers such as the
    // save header a steady party order.
    std::ranges::stable_sort(mates, {},
                             [](const Ref<CharacterComponent>& mate) { return mate->GetSceneObject().SiblingIndex(); });
    return mates;
}

void Game::GetAllTeamMatesNoAlloc(std::vector<Ref<CharacterComponent>>& list) const
{
    list.clear();
    for (const Ref<BehaviorComponent>& behavior : *_behaviors) {
        const Ref<CharacterComponent> character = behavior.As<CharacterComponent>();
        if (character && character->IsTeamMate())
            list.push_back(character);
    }
}

} // namespace Zelk
