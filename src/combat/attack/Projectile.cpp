/*
 * Carries a projectile from its shooter to its target and, on landing, makes the shooter resolve
 * the attack. Spawn and Start may come in either order, and whichever is second calls Launch,
 * which fixes the end point and the landing time. Update then compares the frame clock with that
 * time and lands the object once. While the flight lasts, a target character is kept on the
 * "Particles" layer and is put back on landing or disabling.
 */
#include "combat/attack/Projectile.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {
namespace {

/// A projectile without a target lands after this long.
constexpr double UntargetedFlight = 1.0;

// Null when the character, its skeleton or the link is missing, so callers can test the result
// alone.
Ref<Transform> BloodLinkOf(const Ref<CharacterComponent>& character)
{
    const Ref<CharacterSkeleton> skeleton = character ? character->GetSkeleton() : nullptr;
    return skeleton ? skeleton->BloodLink : nullptr;
}

} // namespace

void Projectile::Describe(engine::Type<Projectile>& type)
{
    type.Field("speed", &Projectile::speed)
        .Field("hitSounds", &Projectile::hitSounds)
        .Field("moveProjectile", &Projectile::moveProjectile)
        .Field("deactivationTime", &Projectile::deactivationTime);
}

void Projectile::Spawn(CharacterComponent& shooter, ITargetable* aim)
{
    activated = false;
    attacker = Ref<CharacterComponent>(shooter);
    target = Ref<ITargetable>(aim);
    // Only a target character with a blood link turns the projectile; otherwise it keeps the
    // rotation it had.
    if (const Ref<Transform> link = BloodLinkOf(target.As<CharacterComponent>())) {
        Transform& own = GetTransform();
        own.SetRotation(engine::LookRotation(link->Position() - own.Position()));
    }
    startPosition = GetTransform().Position();
    _spawned = true;
    if (_started)
        Launch();
}

void Projectile::Start()
{
    _started = true;
    if (_spawned)
        Launch();
}

void Projectile::Launch()
{
    const double now = engine::Time::Now();
    if (!target) {
        endTime = now + UntargetedFlight;
        return;
    }
    // The general target position is the fallback; a character's blood link replaces it when there
    // is one.
    endPosition = target->TargetPosition();
    if (const Ref<Transform> link = BloodLinkOf(target.As<CharacterComponent>()))
        endPosition = link->Position();
    MoveTargetToLayer("Particles");
    if (speed <= 0) {
        Log::Warning("{}: a projectile of speed {} cannot fly; it lands at once", Whereabouts(), speed);
        endTime = now;
        return;
    }
    // Landing is decided by time, not by contact: a distance of 12 at speed 8 lands after 1.5
    // seconds, even if the target has moved meanwhile.
    endTime = now + engine::Distance(GetTransform().Position(), endPosition) / speed;
}

void Projectile::Update()
{
    if (activated || !_spawned)
        return;
    const double now = engine::Time::Now();
    if (now >= endTime) {
        Land();
        return;
    }
    if (!moveProjectile)
        return;
    const float flight = engine::Distance(startPosition, endPosition) / speed;
    // Progress is derived from the time left: with a flight of 2 seconds and 0.5 left it is 0.75.
    // A flight of zero length counts as complete, which avoids dividing by zero.
    const float progress = flight > 0 ? 1.0f - static_cast<float>(endTime - now) / flight : 1.0f;
    GetTransform().SetPosition(engine::Lerp(startPosition, endPosition, progress));
}

void Projectile::Land()
{
    // Set before anything else, so that Update does not land the object again while it lingers for
    // `deactivationTime`.
    activated = true;
    if (const Ref<CharacterComponent> character = target.As<CharacterComponent>()) {
        character->PlayRandomSound(hitSounds, 1, CharacterComponent::AudioSourceType::Character);
        MoveTargetToLayer("Character");
    }
    // The attack may end the battle or destroy this object; hold the attacker for the call.
    if (const Ref<CharacterComponent> shooter = attacker)
        shooter->Attack();
    engine::Destroy(Ref<SceneObject>(GetSceneObject()), deactivationTime);
}

// Covers a projectile that is disabled in mid-flight, whose target would otherwise stay on the
// "Particles" layer. After a normal landing it only repeats the move.
void Projectile::OnDisable()
{
    MoveTargetToLayer("Character");
}

// Does nothing when the target is not a character or the layer name is not found.
void Projectile::MoveTargetToLayer(std::string_view layer)
{
    const Ref<CharacterComponent> character = target.As<CharacterComponent>();
    const int index = engine::Layers::Find(layer);
    if (character && index >= 0)
        CharacterComponent::MoveToLayer(character->GetTransform(), index);
}

} // namespace Zelk
