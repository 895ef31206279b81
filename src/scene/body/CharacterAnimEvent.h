#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "scene/path/Node.h"

#include <optional>

namespace engine {
class AnimationEvent;
}

namespace Zelk {

class CharacterComponent;

/// Hears the events of a character's clips, on the object of its animator, and passes them to the character. What
/// the events spawn on the model lasts until the animation reports that the character is ready again.
class CharacterAnimEvent final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterAnimEvent>& type);

    // The events that clips call by name.
    void Step(int mode);
    void PlaySound(const std::string& sound);
    void StopLoopSound();
    void EnableSelection(int value);
    void InvalidateShield(int mode);
    void SwitchWeapon();
    void ShowWeapon();
    void HideWeapon();
    void PreAttack();
    void Attack();
    void Shot();
    void AttackDir(int attackDirectory);
    void Reload();
    void Hit();
    void Dead();
    void Headshot(int idx);
    void Ragdoll();
    void Use();
    void AnimReady();
    /// A copy of the object under the model's parent, left to itself.
    void SpawnObject(const Shared<engine::AnimationEvent>& event);
    /// A copy under the descendant that the string names.
    void SpawnParticle(const Shared<engine::AnimationEvent>& event);
    /// With int 0: a copy, named as the template, under the bone that the string names below the hips.
    void SpawnTemplate(const Shared<engine::AnimationEvent>& event);
    /// With int 0: takes away what `SpawnTemplate` put on that bone.
    void RemoveTemplate(const Shared<engine::AnimationEvent>& event);
    /// A copy placed at the descendant that the string names, handed to the character to fly.
    void SpawnProjectile(const Shared<engine::AnimationEvent>& event);

    // What state scripts ask of the character.
    void AnimSound(const std::string& name, bool loop);
    void HeadLookState(bool state);
    void PreventRotation(bool value);
    void SetRorateCurves(const engine::Curve& c1, const engine::Curve& c2);
    bool InBattle() const;
    /// The last cell of the character's path; none without one.
    std::optional<Node> GetDestination() const;
    /// The character has a path, a queued action or a target to attack.
    bool HasAnyAction() const;
    void SetCustomSpeed(float speed);

    const Ref<CharacterComponent>& Character() const { return _characterComponent; }
    const std::vector<Ref<SceneObject>>& DynamicObjects() const { return _dynamicObjects; }

    /// The first idle that this model enters starts at a random point of its clip.
    bool randomIdle = true;

private:
    void OnEnable() override;
    void OnDestroy() override;

    void ClearDynamicObject();
    void AddToDynamicObjects(const Ref<SceneObject>& go);
    Ref<SceneObject> BoneBelowHips(const std::string& path) const;

    Ref<CharacterComponent> _characterComponent;
    std::vector<Ref<SceneObject>> _dynamicObjects;
};

} // namespace Zelk
