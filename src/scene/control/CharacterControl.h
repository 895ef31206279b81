#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// What steers one character: the player or the AI. It lives on the character's object, from the character's start to
/// its destruction, and is never replaced. The battle, the fighting, the dialogs and the character's own frame call
/// its hooks; the base does nothing in them unless said.
class CharacterControl : public engine::Component {
public:
    /// The character it drives; null until `Start`.
    const Ref<CharacterComponent>& GetCharacterComponent() const { return _characterComponent; }
    void SetCharacterComponent(Ref<CharacterComponent> character) { _characterComponent = std::move(character); }

    /// Takes the character and tells the controller that it has begun.
    void Start(CharacterComponent& character);
    /// The character is going: so is its controller, whose own destroy step is `OnDestroy`. When the whole object goes,
    /// the engine runs that step by itself.
    void Destroy(CharacterComponent& character);
    /// The character's frame, run by the character's own update. A template, so that it is not the engine's frame hook
    /// of the same name: the controller has no frame of its own.
    template<class = void>
    void Update()
    {
        OnUpdate();
    }
    /// Stops the character, once there is one.
    void Stop(bool force);
    /// Ends the character's turn; with `saveAP` the points left are kept for later first.
    void SkipTurn(bool saveAP);
    /// From the character it drives, in grid cells, as `CharacterComponent::GetTargetDistance` counts them.
    unsigned GetTargetDistance(const Vector3& target) const;

    virtual bool IsInputLocked() const { return false; }
    virtual void OnStart() {}
    /// Runs once, when the controller is destroyed.
    void OnDestroy() override {}
    virtual void OnTurnUpdate() {}
    /// The character starts a battle.
    virtual void OnSummon() {}
    virtual void OnDialogEnd() {}
    virtual void OnBattleEnd() {}
    /// Its share of the experience of a battle that ended.
    virtual void OnCollectBattleExp(int) {}
    virtual void OnCollectExp(int) {}
    /// Stops the character.
    virtual void OnTurnBegin();
    virtual void OnTurnEnd() {}
    virtual void OnDeath() {}
    virtual void OnDamage(int, bool) {}
    /// The character has lost its nerve; only the AI ever does.
    virtual bool HasPanic() const { return false; }
    virtual void OnUpdate() {}
    /// Counts the attack, and the hit, in the statistics of the player and the team mates.
    virtual void OnAttackFinished(bool hitResult);
    virtual bool IsTurnBegin() const { return false; }

private:
    // The engine's start step, which `Start` above is not.
    using engine::Component::Start;

    Ref<CharacterComponent> _characterComponent;
};

} // namespace Zelk
