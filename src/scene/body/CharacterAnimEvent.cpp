/*
 * Passes the events of animation clips and the calls of state scripts on to the
 * `CharacterComponent` above the animator's object, and answers the scripts' questions about that
 * character. `OnEnable` finds the component, so it has to run before an event arrives. Copies
 * spawned by `SpawnParticle` and `SpawnTemplate` are also noted in `_dynamicObjects`, which
 * `AnimReady` and `OnDestroy` empty. Copies from `SpawnObject` and `SpawnProjectile` stay out of
 * that list and outlast the animation.
 */
#include "scene/body/CharacterAnimEvent.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CharacterAnimEvent::Describe(engine::Type<CharacterAnimEvent>& type)
{
    // The strings are what clips call, so a method may be renamed freely while its string stays.
    // Methods meant for state scripts, such as `AnimSound`, are not registered.
    type.Field("randomIdle", &CharacterAnimEvent::randomIdle)
        .Operation("Step", &CharacterAnimEvent::Step)
        .Operation("PlaySound", &CharacterAnimEvent::PlaySound)
        .Operation("StopLoopSound", &CharacterAnimEvent::StopLoopSound)
        .Operation("EnableSelection", &CharacterAnimEvent::EnableSelection)
        .Operation("InvalidateShield", &CharacterAnimEvent::InvalidateShield)
        .Operation("SwitchWeapon", &CharacterAnimEvent::SwitchWeapon)
        .Operation("ShowWeapon", &CharacterAnimEvent::ShowWeapon)
        .Operation("HideWeapon", &CharacterAnimEvent::HideWeapon)
        .Operation("PreAttack", &CharacterAnimEvent::PreAttack)
        .Operation("Attack", &CharacterAnimEvent::Attack)
        .Operation("Shot", &CharacterAnimEvent::Shot)
        .Operation("AttackDir", &CharacterAnimEvent::AttackDir)
        .Operation("Reload", &CharacterAnimEvent::Reload)
        .Operation("Hit", &CharacterAnimEvent::Hit)
        .Operation("Dead", &CharacterAnimEvent::Dead)
        .Operation("Headshot", &CharacterAnimEvent::Headshot)
        .Operation("Ragdoll", &CharacterAnimEvent::Ragdoll)
        .Operation("Use", &CharacterAnimEvent::Use)
        .Operation("AnimReady", &CharacterAnimEvent::AnimReady)
        .Operation("SpawnObject", &CharacterAnimEvent::SpawnObject)
        .Operation("SpawnParticle", &CharacterAnimEvent::SpawnParticle)
        .Operation("SpawnTemplate", &CharacterAnimEvent::SpawnTemplate)
        .Operation("RemoveTemplate", &CharacterAnimEvent::RemoveTemplate)
        .Operation("SpawnProjectile", &CharacterAnimEvent::SpawnProjectile);
}

void CharacterAnimEvent::OnEnable()
{
    // Looked up anew at each enabling, so a model that was moved under another character while
    // disabled speaks to the new one.
    _characterComponent = GetSceneObject().GetComponentInParent<CharacterComponent>();
}

void CharacterAnimEvent::OnDestroy()
{
    // A particle whose path named nothing stands at the root of the scene and would not go with
    // this object by itself.
    ClearDynamicObject();
}

void CharacterAnimEvent::Step(int mode)
{
    // The number in the clip is cast straight to the enum, so the values of `AimStepMode` are part
    // of the content and must keep their meaning.
    _characterComponent->OnAnimStep(static_cast<CharacterComponent::AimStepMode>(mode));
}

void CharacterAnimEvent::PlaySound(const std::string& sound)
{
    _characterComponent->OnAnimPlaySound(sound);
}

void CharacterAnimEvent::StopLoopSound()
{
    if (_characterComponent)
        _characterComponent->StopLoopSound();
}

void CharacterAnimEvent::EnableSelection(int value)
{
    // Only 1 enables; 0, 2 or -1 all disable.
    _characterComponent->EnableSelection(value == 1);
}

void CharacterAnimEvent::InvalidateShield(int mode)
{
    // As in `Step`, the clips hold the raw enum values.
    _characterComponent->InvalidateShield(static_cast<CharacterComponent::InvalidateShieldMode>(mode));
}

void CharacterAnimEvent::SwitchWeapon()
{
    if (_characterComponent)
        _characterComponent->OnSwitchWeapon();
}

void CharacterAnimEvent::ShowWeapon()
{
    if (_characterComponent)
        _characterComponent->InvalidateWeapon(true);
}

void CharacterAnimEvent::HideWeapon()
{
    _characterComponent->HideWeapon();
}

void CharacterAnimEvent::PreAttack()
{
    _characterComponent->OnAnimPreAttack();
}

void CharacterAnimEvent::Attack()
{
    _characterComponent->OnAnimAttack();
}

void CharacterAnimEvent::Shot()
{
    _characterComponent->OnAnimShot();
}

void CharacterAnimEvent::AttackDir(int attackDirectory)
{
    _characterComponent->OnAnimChangeAttackDir(attackDirectory);
}

void CharacterAnimEvent::Reload()
{
    _characterComponent->OnAnimReload();
}

void CharacterAnimEvent::Hit()
{
    _characterComponent->OnAnimHit();
}

void CharacterAnimEvent::Dead()
{
    _characterComponent->OnAnimDead();
}

void CharacterAnimEvent::Headshot(int)
{
    // The number that the clip sends is not read, so every value has the same effect.
    _characterComponent->SpawnGoreLimbs(true);
}

void CharacterAnimEvent::Ragdoll()
{
    _characterComponent->ApplyRagdoll();
}

void CharacterAnimEvent::Use()
{
    _characterComponent->OnUse();
}

void CharacterAnimEvent::AnimReady()
{
    if (_characterComponent)
        _characterComponent->AnimReady();
    // Outside the check, so the spawned copies go even where there is no character. `StateSpec`
    // calls this on every frame; a repeated call finds the list empty and destroys nothing.
    ClearDynamicObject();
}

void CharacterAnimEvent::SpawnObject(const Shared<engine::AnimationEvent>& event)
{
    const Shared<engine::Template> original = event->LoadTemplate();
    if (!original)
        return;
    // The copy hangs beside the model, not on it, so replacing the model leaves it alone. A model
    // without a parent puts it at the root of the scene.
    SceneObject* parent = GetSceneObject().Parent();
    engine::Instantiate(*original, parent ? Ref<SceneObject>(parent) : nullptr);
}

void CharacterAnimEvent::SpawnParticle(const Shared<engine::AnimationEvent>& event)
{
    // The path is followed from this object, whereas `SpawnTemplate` starts at the hips.
    const Shared<engine::Template> original = event->LoadTemplate();
    if (!original)
        return;
    // A path that names nothing puts the copy at the root of the scene; it is still taken away at the end.
    AddToDynamicObjects(engine::Instantiate(*original, GetSceneObject().Find(event->stringParameter)));
}

void CharacterAnimEvent::SpawnTemplate(const Shared<engine::AnimationEvent>& event)
{
    // `RemoveTemplate` makes the same test, so an event with another number neither adds nor
    // removes anything.
    if (event->intParameter != 0)
        return;
    const Shared<engine::Template> original = event->LoadTemplate();
    if (!original)
        return;
    // Where the bone is not found the parent is null and the copy lands at the root;
    // `RemoveTemplate` cannot find it there, but the list still can.
    const Ref<SceneObject> copy = engine::Instantiate(*original, BoneBelowHips(event->stringParameter));
    if (!copy)
        return;
    // The name lets `RemoveTemplate` find it again.
    copy->SetName(original->Root().Name());
    // Listed as well, so that the copy goes even when the clip is cut before its `RemoveTemplate`
    // event.
    AddToDynamicObjects(copy);
}

void CharacterAnimEvent::RemoveTemplate(const Shared<engine::AnimationEvent>& event)
{
    if (event->intParameter != 0)
        return;
    const Shared<engine::Template> original = event->LoadTemplate();
    if (!original)
        return;
    // With the string "Spine/Hand" and a template whose root is "Cup", this looks for
    // "Spine/Hand/Cup" below the hips. The search goes by name, so a permanent child of that bone
    // must not share the template's name.
    const Ref<SceneObject> spawned = BoneBelowHips(event->stringParameter + "/" + original->Root().Name());
    if (!spawned)
        return;
    // Taken off the list before it is destroyed, so the next `ClearDynamicObject` does not meet it
    // again.
    std::erase(_dynamicObjects, spawned);
    engine::Destroy(spawned);
}

void CharacterAnimEvent::SpawnProjectile(const Shared<engine::AnimationEvent>& event)
{
    const Ref<SceneObject> muzzle = GetSceneObject().Find(event->stringParameter);
    const Shared<engine::Template> original = event->LoadTemplate();
    // Both are checked before anything is made, so a missing muzzle leaves no stray copy behind.
    if (!muzzle || !original)
        return;
    const Ref<SceneObject> copy = engine::Instantiate(*original, Ref<SceneObject>(GetSceneObject()));
    // Only the position comes from the muzzle; its rotation is not copied.
    copy->GetTransform().SetPosition(muzzle->GetTransform().Position());
    // Not added to `_dynamicObjects`: a character that becomes ready again must not take away a
    // projectile in flight.
    _characterComponent->StartProjectile(copy);
}

void CharacterAnimEvent::AnimSound(const std::string& name, bool loop)
{
    // Looping and single sounds go to different source types of the character.
    if (_characterComponent)
        _characterComponent->PlayAnimSound(name, loop ? CharacterComponent::AudioSourceType::CharacterLoop
                                                      : CharacterComponent::AudioSourceType::Character);
}

void CharacterAnimEvent::HeadLookState(bool state)
{
    if (_characterComponent)
        _characterComponent->SetHeadLookState(state);
}

void CharacterAnimEvent::PreventRotation(bool value)
{
    if (_characterComponent)
        _characterComponent->PreventRotation(value);
}

void CharacterAnimEvent::SetRorateCurves(const engine::Curve& c1, const engine::Curve& c2)
{
    // `RotateCurve` passes its 90 curve first and its 180 curve second. Both have the same type,
    // so the compiler would not notice a swap.
    if (_characterComponent)
        _characterComponent->TurnHelper().SetCurves(c1, c2);
}

bool CharacterAnimEvent::InBattle() const
{
    // A missing component, a missing character and a character at peace all give false, which
    // keeps `StateBattleSoundLoop` from acting.
    const Shared<Zelk::Character> character = _characterComponent ? _characterComponent->GetCharacter() : nullptr;
    return character && character->InBattle();
}

std::optional<Node> CharacterAnimEvent::GetDestination() const
{
    return _characterComponent ? _characterComponent->GetDestination() : std::nullopt;
}

bool CharacterAnimEvent::HasAnyAction() const
{
    return _characterComponent &&
           (_characterComponent->HasPath() || _characterComponent->HasAction() || _characterComponent->mTarget);
}

void CharacterAnimEvent::SetCustomSpeed(float speed)
{
    // `StopToRun` sends values of its curve while a stop lasts, and -1 once the stop is over or
    // cut.
    if (_characterComponent)
        _characterComponent->setCustomSpeed(speed);
}

void CharacterAnimEvent::ClearDynamicObject()
{
    // Nulls are never added, so an empty reference here is a copy that went in the meantime.
    for (const Ref<SceneObject>& spawned : _dynamicObjects)
        if (spawned)
            engine::Destroy(spawned);
    _dynamicObjects.clear();
}

void CharacterAnimEvent::AddToDynamicObjects(const Ref<SceneObject>& go)
{
    if (go)
        _dynamicObjects.push_back(go);
}

Ref<SceneObject> CharacterAnimEvent::BoneBelowHips(const std::string& path) const
{
    // A skeleton on this very object wins; the character's own is the fallback.
    Ref<CharacterSkeleton> skeleton = GetSceneObject().GetComponent<CharacterSkeleton>();
    if (!skeleton && _characterComponent)
        skeleton = _characterComponent->GetSkeleton();
    // Null tells the callers that there is no bone: `RemoveTemplate` then does nothing, while
    // `SpawnTemplate` spawns without a parent.
    if (!skeleton || !skeleton->HipsLink)
        return nullptr;
    return skeleton->HipsLink->GetSceneObject().Find(path);
}

} // namespace Zelk
