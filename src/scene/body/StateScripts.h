#pragma once

#include "engine/animation/StateScript.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"
#include "scene/path/Node.h"

#include <optional>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Zelk {

// The scripts that a character's animator states carry. Those that speak to the `CharacterAnimEvent` on the
// animator's object do nothing at all where there is none.

/// Hands the turn curves of its state to the character's turn in place.
class RotateCurve final : public engine::StateScript {
public:
    static void Describe(engine::Type<RotateCurve>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    engine::Curve curve90;
    engine::Curve curve180;
};

/// On a stopping animation: the speed follows the curve, unless the path leads somewhere new, which cuts the stop.
class StopToRun final : public engine::StateScript {
public:
    static void Describe(engine::Type<StopToRun>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    engine::Curve stopCurve;

private:
    std::optional<Node> nodeToCompare;
    bool changed = false;
};

/// Lowering the weapon after a battle: the character is ready, and anything to do cuts it short.
class AimToIdle final : public engine::StateScript {
public:
    static void Describe(engine::Type<AimToIdle>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool state = true;
};

/// Rolls the integer `key` from 0 to `Count` - 1, for the transitions to choose by.
class RandomIntAnim final : public engine::StateScript {
public:
    static void Describe(engine::Type<RandomIntAnim>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateMachineEnter(engine::Animator& animator) override;

    std::string key = "RandomInt";
    int Count = 1;

private:
    void Roll(engine::Animator& animator) const;
};

/// Standing idle: the character is ready. The first idle of a model starts at a random point of its clip.
class StateIdle final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateIdle>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    bool animRdy = false;
};

/// Reports the character ready on every frame of its state.
class StateSpec final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateSpec>&) {}
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// A pose held from the start: the first idle then begins at its start too.
class StatePose final : public engine::StateScript {
public:
    static void Describe(engine::Type<StatePose>&) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Sets the trigger `trigger` every `exitTime` seconds that its state lasts.
class StateLoopExit final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateLoopExit>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    float exitTime = 1;
    std::string trigger = "LoopExit";

private:
    float _timer = 0;
};

/// Starts the character's loop sound, or stops it.
class StateSoundLoop : public engine::StateScript {
public:
    static void Describe(engine::Type<StateSoundLoop>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    std::string soundID;
    bool startSound = true;
    bool stopOnExitState = false;
};

/// As `StateSoundLoop`, but only in battle.
class StateBattleSoundLoop final : public StateSoundLoop {
public:
    static void Describe(engine::Type<StateBattleSoundLoop>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Brings the weapon model back when its state ends.
class StateShowWeapon final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateShowWeapon>&) {}
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Swaps the hands when its state ends.
class StateSwitchWeapon final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateSwitchWeapon>&) {}
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Marks shooting states; it does nothing itself.
class StateShoot final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateShoot>&) {}
};

/// One of the character's sounds as its state begins.
class StateSound final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateSound>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    std::string soundID;
};

/// From its state on, the body keeps its facing.
class StateCharacterPreventRotateBegin final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateCharacterPreventRotateBegin>&) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// From its state on, the body turns again.
class StateCharacterPreventRotateEnd final : public engine::StateScript {
public:
    static void Describe(engine::Type<StateCharacterPreventRotateEnd>&) {}
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

/// Allows or forbids the head look while its state lasts, and the opposite after.
class HeadLookOverride final : public engine::StateScript {
public:
    static void Describe(engine::Type<HeadLookOverride>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool state = false;
};

/// Fades the game's sound mix to one snapshot as its state begins and to another as it ends.
class AudioMixerInOut final : public engine::StateScript {
public:
    struct Transition {
        static void Describe(engine::Type<Transition>& type);

        std::string name;
        float time = 0;
    };

    static void Describe(engine::Type<AudioMixerInOut>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    Transition In;
    Transition Out;
};

/// Plays a clip from the animator's object while its state lasts; it fades for a second after.
class PlayAnimSound final : public engine::StateScript {
public:
    /// How long the stopped source stays before it goes.
    static constexpr float LingerSeconds = 1;

    static void Describe(engine::Type<PlayAnimSound>& type);
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    Shared<engine::AudioClip> audioClip;
    bool loop = false;
    bool in3D = false;
    float volume = 1;

private:
    Ref<engine::AudioSource> _audio;
};

} // namespace Zelk
