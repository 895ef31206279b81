/*
 * Applies radiation, poison, damage or dust to the characters in an area. Colliders entering and
 * leaving maintain the list in Zone, and while the zone is enabled the world clock's timer calls
 * the virtual GameUpdate, where each kind of zone walks that list. A character with two colliders
 * inside has two entries and so is acted on twice in a tick. The dust storm also moves itself
 * every frame and keeps a notebook note for the player. AnomalyZone and ActivationTrigger do not
 * use the list or the clock: they respond directly to a collider entering and to being enabled or
 * disabled.
 */
#include "game/world/RadiationZone.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "screens/worldmap/WorldMapView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zelk {
namespace {

/// Within this horizontal distance a character takes a radiation zone's nominal dose.
constexpr float NominalDoseDistance = 10;

/// Each character inside, once for each of its colliders, skipping those that have gone. A character may leave or
/// die while it is acted on, so the list is read afresh at every step.
template<class Act>
void ForEachInside(const std::vector<Ref<CharacterComponent>>& characters, Act act)
{
    // The size is tested again on every round because the act may shrink or grow the vector, which
    // would invalidate the iterators of a range loop.
    for (std::size_t index = 0; index < characters.size(); ++index) { // NOLINT(modernize-loop-convert)
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the act may change the list's entry
        const Ref<CharacterComponent> character = characters[index];
        if (character)
            act(*character);
    }
}

} // namespace

void Zone::Describe(engine::Type<Zone>& type)
{
    type.Field("_valuePerSec", &Zone::_valuePerSec).Field("_threshold", &Zone::_threshold);
}

// A plain Zone only keeps track of who is inside; the derived zones override this to act on them.
void Zone::GameUpdate(float) {}

bool Zone::IsInsideZone(const CharacterComponent& character) const
{
    // Compares addresses, so entries whose character is gone read as null and never match.
    return std::any_of(_characters.begin(), _characters.end(),
                       [&](const Ref<CharacterComponent>& inside) { return inside.Get() == &character; });
}

float Zone::CalcPower() const
{
    // A value of 50 with a threshold of 30 gives 0.1 × 10 = 1; doubling either one doubles the
    // power.
    return _valuePerSec / 500 * (_threshold / 3);
}

void Zone::OnEnable()
{
    if (const Ref<Game>& game = Game::World()) {
        // Removing first keeps a single subscription however often this runs; two would apply
        // every dose twice. The member is virtual, so the derived zone's GameUpdate is what the
        // timer reaches.
        game->worldTime().OnTimer.Remove(this, &Zone::GameUpdate);
        game->worldTime().OnTimer.Add(this, &Zone::GameUpdate);
    }
}

void Zone::OnDisable()
{
    if (const Ref<Game>& game = Game::World())
        game->worldTime().OnTimer.Remove(this, &Zone::GameUpdate);
}

void Zone::OnTriggerEnter(engine::Collider& other)
{
    if (const Ref<CharacterComponent> character = other.GetComponent<CharacterComponent>())
        _characters.push_back(character);
}

void Zone::OnTriggerExit(engine::Collider& other)
{
    const Ref<CharacterComponent> character = other.GetComponent<CharacterComponent>();
    if (character) {
        const auto found = std::find(_characters.begin(), _characters.end(), character);
        // Takes out one entry only: a character with two colliders inside stays listed until the
        // second one leaves too.
        if (found != _characters.end())
            _characters.erase(found);
    }
    // A character destroyed inside never reports its exit; it is dropped here rather than kept for ever.
    std::erase_if(_characters, [](const Ref<CharacterComponent>& inside) { return !inside; });
}

void RadiationZone::Describe(engine::Type<RadiationZone>& type)
{
    type.Extends<Zone>();
}

void RadiationZone::GameUpdate(float dt)
{
    // Without a sphere there is no middle to measure from, so the dose is the same anywhere
    // inside.
    if (!GetComponent<engine::SphereCollider>()) {
        ForEachInside(_characters, [&](CharacterComponent& character) {
            if (const Shared<Character> data = character.GetCharacter())
                data->ApplyRadiation(_valuePerSec * dt, _threshold);
        });
        return;
    }
    const Vector3 centre = GetTransform().Position();
    const Ref<Game>& game = Game::World();
    const bool onWorldMap = game && game->IsOnWorldMap();
    ForEachInside(_characters, [&](CharacterComponent& character) {
        const Vector3 at = character.GetTransform().Position();
        const float dx = at.x - centre.x;
        const float dz = at.z - centre.z;
        float sqrDistance = dx * dx + dz * dz;
        // The division below would give an infinite factor at the exact centre, so no dose is
        // applied there. Height is left out of the distance, so standing straight above the centre
        // counts as well.
        if (sqrDistance == 0)
            return;
        if (onWorldMap)
            sqrDistance *= WORLD_MAP_DISTANCE_SCALE;
        // The dose falls off with distance, not its square: off the world map, 20 units away gives
        // a factor of 0.5, 10 gives 1 and 5 gives 2. Nothing caps it close to the centre.
        const float factor = std::max(0.0f, NominalDoseDistance / std::sqrt(sqrDistance));
        if (const Shared<Character> data = character.GetCharacter())
            data->ApplyRadiation(_valuePerSec * dt * factor, _threshold);
    });
}

void ToxicZone::Describe(engine::Type<ToxicZone>& type)
{
    type.Extends<Zone>();
}

void ToxicZone::GameUpdate(float dt)
{
    ForEachInside(_characters, [&](CharacterComponent& character) {
        if (const Shared<Character> data = character.GetCharacter())
            data->ApplyToxic(_valuePerSec * dt, _threshold);
    });
}

void DamageZone::Describe(engine::Type<DamageZone>& type)
{
    type.Extends<Zone>();
}

void DamageZone::GameUpdate(float dt)
{
    damageTick += _valuePerSec * dt;
    // With 30 per second, a threshold of 100 and ticks of one second, the sum runs 30, 60, 90, 120
    // and the fourth tick hurts. A sum of exactly 100 still waits. It builds up even while nobody
    // is inside.
    if (!(damageTick > _threshold))
        return;
    // Starts again from zero, so the 20 left over in that example is not carried into the next
    // round.
    damageTick = 0;
    const int damage = engine::ToInt(_valuePerSec);
    ForEachInside(_characters, [&](CharacterComponent& character) {
        if (!character.IsDead())
            character.DirectDamage(damage);
    });
}

void DustWind::Describe(engine::Type<DustWind>& type)
{
    type.Extends<Zone>()
        .Field("path", &DustWind::path)
        .Field("timeCycle", &DustWind::timeCycle)
        .Field("dustEffect", &DustWind::dustEffect);
}

void DustWind::Start()
{
    if (timeCycle <= 0)
        engine::Log::Warning("{}: timeCycle is {}; the dust storm stays where it is", Whereabouts(), timeCycle);
    MoveAlongPath();
}

void DustWind::Update()
{
    MoveAlongPath();
}

void DustWind::MoveAlongPath()
{
    // The place is worked out from the world time alone, not from the previous frame, so a jump of
    // the clock puts the storm straight where it belongs.
    const Ref<Game>& game = Game::World();
    if (path.empty() || timeCycle <= 0 || !game)
        return;
    const int count = static_cast<int>(path.size());
    const std::int64_t inCycle = game->worldTime().Time() % timeCycle;
    // With four points and three eighths of the cycle gone, t is 0.375, the index is floor(1.5) =
    // 1 and the fraction is 0.125 × 4 = 0.5: halfway from point 1 to point 2.
    const float t = static_cast<float>(std::abs(inCycle)) / static_cast<float>(timeCycle);
    // Rounding can put t × n on n itself, just short of the cycle's end.
    const int index = engine::Clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, count - 1);
    const float fraction = std::fmod(t, 1.0f / static_cast<float>(count)) * static_cast<float>(count);
    const Ref<engine::Transform>& from = path[static_cast<std::size_t>(index)];
    // The remainder joins the last point back to the first and closes the route; a single point
    // leads to itself.
    const Ref<engine::Transform>& to = path[static_cast<std::size_t>((index + 1) % count)];
    if (!from || !to)
        return;
    GetTransform().SetPosition(engine::Lerp(from->Position(), to->Position(), fraction));
}

void DustWind::GameUpdate(float)
{
    const Shared<EffectProto> effect = dustEffect.Get();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    bool playerInside = false;
    ForEachInside(_characters, [&](CharacterComponent& character) {
        // Noted before the early return below, so a player who is protected or already has the
        // effect still counts as inside.
        playerInside |= &character == player.Get();
        const Shared<Character> data = character.GetCharacter();
        if (!effect || !data || data->HasUniformPerk(UniformPerk::OZK) || character.HasEffect(effect))
            return;
        character.BeginEffect(effect, nullptr);
    });
    // Remembered so that OnDisable knows whether there is a note to take away.
    _playerInside = playerInside;
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (playerInside) {
        game->GetNotebook().AddNote(PlayerInDustNote);
        WorldMapView::ResetEncounterTime();
    } else {
        game->GetNotebook().RemoveNote(PlayerInDustNote);
    }
}

void DustWind::OnDisable()
{
    // The base class must still run, as it is what unsubscribes the storm from the clock.
    Zone::OnDisable();
    const Ref<Game>& game = Game::World();
    if (game && std::exchange(_playerInside, false))
        game->GetNotebook().RemoveNote(PlayerInDustNote);
}

void AnomalyZone::OnTriggerEnter(engine::Collider& other)
{
    const Ref<CharacterComponent> character = other.GetComponent<CharacterComponent>();
    // The null test comes first because a collider without a character would otherwise equal a
    // missing player.
    if (!character || character != Game::PlayerCharacter())
        return;
    if (const Shared<Character> data = character->GetCharacter())
        data->SetHP(data->HP() - 1);
}

void ActivationTrigger::Describe(engine::Type<ActivationTrigger>& type)
{
    type.Field("OnActivated", &ActivationTrigger::OnActivated)
        .Field("OnDeactivated", &ActivationTrigger::OnDeactivated);
}

void ActivationTrigger::OnEnable()
{
    OnActivated.Raise();
}

void ActivationTrigger::OnDisable()
{
    OnDeactivated.Raise();
}

} // namespace Zelk
