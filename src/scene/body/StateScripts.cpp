/*
 * Turns the entering, updating and leaving of animator states into calls on the character or
 * changes to the animator's parameters. Scripts that concern the character look up its
 * `CharacterAnimEvent` through `EventOf` in each callback and pass their request to it.
 * `AudioMixerInOut` goes to the mixer of the HUD instead, and `PlayAnimSound` to an audio source
 * of its own. Several scripts carry a flag, timer or reference from one callback to the next,
 * which entering the state sets up for the updates and the exit.
 */
#include "scene/body/StateScripts.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/body/CharacterAnimEvent.h"

namespace Zelk {
namespace {

Ref<CharacterAnimEvent> EventOf(const engine::Animator& animator)
{
    // Nothing is cached, so a component that is added later is found at the next callback. Null is
    // an ordinary answer that callers have to test.
    return animator.GetComponent<CharacterAnimEvent>();
}

bool SameCell(const std::optional<Node>& a, const std::optional<Node>& b)
{
    // Two missing cells count as the same, a missing and a present one as different.
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y;
}

void MixTo(const AudioMixerInOut::Transition& transition)
{
    // The mixer is reached through the game's HUD. While any link of that chain is missing the
    // fade is dropped, not put off.
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    const Shared<engine::AudioMixer> mixer = hud ? hud->GetAudioMixer() : nullptr;
    if (mixer)
        mixer->TransitionTo(transition.name, transition.time);
}

} // namespace

void RotateCurve::Describe(engine::Type<RotateCurve>& type)
{
    type.Field("curve90", &RotateCurve::curve90).Field("curve180", &RotateCurve::curve180);
}

void RotateCurve::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->SetRorateCurves(curve90, curve180);
}

void StopToRun::Describe(engine::Type<StopToRun>& type)
{
    type.Field("stopCurve", &StopToRun::stopCurve);
}

void StopToRun::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event)
        return;
    // A trigger still set from before would cut this stop at once.
    animator.ResetTrigger("PathChanged");
    nodeToCompare = event->GetDestination();
    changed = false;
}

void StopToRun::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event)
        return;
    const std::optional<Node> destination = event->GetDestination();
    // Suppose the stop began with the destination (4, 7). A new path to (9, 2) sets the trigger.
    // Losing the path only moves the comparison to "none", so a later path counts as new even if
    // it leads to (4, 7) again.
    if (!SameCell(destination, nodeToCompare)) {
        nodeToCompare = destination;
        if (destination) {
            animator.SetTrigger("PathChanged");
            changed = true;
        }
    }
    // Halfway through the clip the curve is read at 0.5. Once the path has changed, -1 is sent for
    // the rest of the state.
    event->SetCustomSpeed(changed ? -1 : stopCurve.Evaluate(state.normalizedTime));
}

void StopToRun::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Without this the last value of the curve would stay on the character, above all when the
    // state is left early.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->SetCustomSpeed(-1);
    changed = false;
}

void AimToIdle::Describe(engine::Type<AimToIdle>& type)
{
    type.Field("state", &AimToIdle::state);
}

void AimToIdle::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event)
        return;
    // Stays true until this visit to the state has asked to be cut short.
    state = true;
    animator.ResetTrigger("BattleOut");
    event->AnimReady();
}

void AimToIdle::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    // The flag lets the trigger be set once for each visit, not on every frame that the character
    // has something to do.
    if (state && event && event->HasAnyAction()) {
        state = false;
        animator.SetTrigger("StopAnimation");
    }
}

void AimToIdle::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // If the state ended by itself just as the trigger was set, the trigger would stay pending and
    // could cut a later animation.
    if (EventOf(animator))
        animator.ResetTrigger("StopAnimation");
}

void RandomIntAnim::Describe(engine::Type<RandomIntAnim>& type)
{
    type.Field("key", &RandomIntAnim::key).Field("Count", &RandomIntAnim::Count);
}

void RandomIntAnim::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    Roll(animator);
}

void RandomIntAnim::OnStateMachineEnter(engine::Animator& animator)
{
    // Rolls here too, so the script works on a whole state machine as well as on a single state.
    Roll(animator);
}

void RandomIntAnim::Roll(engine::Animator& animator) const
{
    // The upper end is left out: a `Count` of 3 gives 0, 1 or 2, and a `Count` of 1 always gives
    // 0.
    animator.SetInteger(key, Random::Range(0, Count));
}

void StateIdle::Describe(engine::Type<StateIdle>&) {}

void StateIdle::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event) {
        Log::Info("!");
        return;
    }
    animRdy = true;
    event->AnimReady();
    // The flag lives on the model's component, not in this script, so several idle states share
    // one random start. For a clip of 4 seconds the jump is somewhere between 0 and 4.
    if (event->randomIdle) {
        // A crowd that appears at once should not breathe in step.
        animator.Advance(Random::Range(0.0f, state.length));
        event->randomIdle = false;
    }
}

void StateIdle::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Normally the entry has reported already. This catches an entry that found no component, or a
    // flag that an exit has cleared since, and reports once on the next frame that can.
    if (animRdy)
        return;
    if (const Ref<CharacterAnimEvent> event = EventOf(animator)) {
        animRdy = true;
        event->AnimReady();
        Log::Info("Anim Hotfix apply");
    }
}

void StateIdle::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&)
{
    animRdy = false;
}

void StateSpec::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // `AnimReady` also clears the spawned copies, so a particle or template spawned during this
    // state is gone by its next update.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->AnimReady();
}

void StatePose::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event) {
        Log::Info("!");
        return;
    }
    // Uses up the random start before `StateIdle` can read it.
    event->randomIdle = false;
}

void StateLoopExit::Describe(engine::Type<StateLoopExit>& type)
{
    type.Field("exitTime", &StateLoopExit::exitTime).Field("trigger", &StateLoopExit::trigger);
}

void StateLoopExit::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&)
{
    _timer = 0;
}

void StateLoopExit::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    _timer += engine::Time::DeltaTime();
    // With an `exitTime` of 1 and frames of 0.4 seconds the timer reads 0.4, 0.8, 1.2 and fires at
    // the third frame. The 0.2 left over is dropped, so the next trigger comes after three more
    // frames.
    if (_timer > exitTime) {
        animator.SetTrigger(trigger);
        _timer = 0;
    }
}

void StateSoundLoop::Describe(engine::Type<StateSoundLoop>& type)
{
    type.Field("soundID", &StateSoundLoop::soundID)
        .Field("startSound", &StateSoundLoop::startSound)
        .Field("stopOnExitState", &StateSoundLoop::stopOnExitState);
}

void StateSoundLoop::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (!event)
        return;
    // With `startSound` off, the state serves to silence a loop that an earlier state began.
    if (startSound)
        event->AnimSound(soundID, true);
    else
        event->StopLoopSound();
}

void StateSoundLoop::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    // Otherwise the loop plays on into the following states until something else stops it.
    if (event && stopOnExitState)
        event->StopLoopSound();
}

void StateBattleSoundLoop::Describe(engine::Type<StateBattleSoundLoop>& type)
{
    // Brings in the fields of the base, so content sets the sound and both switches here as well.
    type.Extends<StateSoundLoop>();
}

void StateBattleSoundLoop::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    // Out of battle the base is not called at all, so even a state with `startSound` off leaves a
    // running loop alone.
    if (event && event->InBattle())
        StateSoundLoop::OnStateEnter(animator, state);
}

void StateBattleSoundLoop::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    const Ref<CharacterAnimEvent> event = EventOf(animator);
    if (event && event->InBattle())
        StateSoundLoop::OnStateExit(animator, state);
}

void StateShowWeapon::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Tied to the exit and not to a moment in the clip, so the weapon comes back even when a
    // transition cuts the state short.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->ShowWeapon();
}

void StateSwitchWeapon::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // As with `StateShowWeapon`, a state that is cut short still makes the switch.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->SwitchWeapon();
}

void StateSound::Describe(engine::Type<StateSound>& type)
{
    type.Field("soundID", &StateSound::soundID);
}

void StateSound::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Passed as a single sound; leaving the state does not stop it.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->AnimSound(soundID, false);
}

void StateCharacterPreventRotateBegin::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // There is no exit handler to lift this, so the animator has to lead on to a state with
    // `StateCharacterPreventRotateEnd`.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->PreventRotation(true);
}

void StateCharacterPreventRotateEnd::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->PreventRotation(false);
}

void HeadLookOverride::Describe(engine::Type<HeadLookOverride>& type)
{
    type.Field("state", &HeadLookOverride::state);
}

void HeadLookOverride::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->HeadLookState(state);
}

void HeadLookOverride::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Sets the opposite, not what held before the entry: with `state` false the head look is on
    // afterwards, even if it was off before.
    if (const Ref<CharacterAnimEvent> event = EventOf(animator))
        event->HeadLookState(!state);
}

void AudioMixerInOut::Transition::Describe(engine::Type<Transition>& type)
{
    type.Field("name", &Transition::name).Field("time", &Transition::time);
}

void AudioMixerInOut::Describe(engine::Type<AudioMixerInOut>& type)
{
    type.Field("In", &AudioMixerInOut::In).Field("Out", &AudioMixerInOut::Out);
}

void AudioMixerInOut::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&)
{
    MixTo(In);
}

void AudioMixerInOut::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&)
{
    MixTo(Out);
}

void PlayAnimSound::Describe(engine::Type<PlayAnimSound>& type)
{
    type.Field("audioClip", &PlayAnimSound::audioClip)
        .Field("loop", &PlayAnimSound::loop)
        .Field("in3D", &PlayAnimSound::in3D)
        .Field("volume", &PlayAnimSound::volume);
}

void PlayAnimSound::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&)
{
    // Each entry gets a source of its own, so these settings touch no other sound on the object,
    // and one still lingering from the last visit is left in peace.
    _audio = animator.GetSceneObject().AddComponent<engine::AudioSource>();
    _audio->SetClip(audioClip);
    _audio->SetLoop(loop);
    _audio->SetVolume(volume);
    // 1 places the sound fully in the scene, 0 plays it without a position.
    _audio->SetSpatialBlend(in3D ? 1.0f : 0.0f);
    _audio->Play();
}

void PlayAnimSound::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&)
{
    if (!_audio)
        return;
    _audio->Stop();
    // The source is removed only after the delay, so a quick return to the state can find the old
    // one still there beside the new.
    engine::Destroy(_audio, LingerSeconds);
    // Let go at once, so a further exit without an entry finds nothing to stop.
    _audio = nullptr;
}

} // namespace Zelk
