/*
 * Components that start sounds, fade them or change how they are mixed. Most work on an audio
 * source that they fetch from their own object in Start, and do nothing in later frames when there
 * is none. The HUD's mixer is the shared point: SoundEx::ResetSoundMixer moves sources to its
 * groups, and MixerParamCharacterOverlap sets a parameter on it. It is looked up at each use, so a
 * missing HUD just skips that step.
 */
#include "game/sound/SoundComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LooksRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {
namespace {

// The list must not be empty, as there would be no index to draw; both callers test for that
// first. The upper bound is the size, one past the last index: three clips give 0, 1 or 2.
const Shared<engine::AudioClip>& AnyOf(const std::vector<Shared<engine::AudioClip>>& clips)
{
    return clips[static_cast<std::size_t>(engine::LooksRandom().Range(0, static_cast<int>(clips.size())))];
}

Shared<engine::AudioMixer> HudMixer()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->GetAudioMixer() : nullptr;
}

// False without a player, even when the given character is null too.
bool IsPlayersCharacter(const Ref<CharacterComponent>& cc)
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player && cc == player;
}

} // namespace

void AmbientSounds::Describe(engine::Type<AmbientSounds>& type)
{
    type.Field("m_Sounds", &AmbientSounds::m_Sounds)
        .Field("m_WaitTimeMin", &AmbientSounds::m_WaitTimeMin)
        .Field("m_WaitTimeMax", &AmbientSounds::m_WaitTimeMax)
        .Field("playOnce", &AmbientSounds::playOnce)
        .Field("_onPlay", &AmbientSounds::_onPlay)
        .Operation("NextTime", &AmbientSounds::NextTime);
}

void AmbientSounds::NextTime()
{
    m_WaitTime = engine::LooksRandom().Range(m_WaitTimeMin, m_WaitTimeMax);
}

void AmbientSounds::Start()
{
    m_AudioSource = GetComponent<engine::AudioSource>();
    NextTime();
}

void AmbientSounds::Update()
{
    // The countdown stands still while a sound plays, so the wait is the silence between two
    // sounds and does not include the clip's length.
    if (m_AudioSource && m_AudioSource->IsPlaying())
        return;
    m_WaitTime -= engine::Time::DeltaTime();
    // With 0.01 s left and a frame of 0.016 s the wait falls to -0.006 and a sound is due. An
    // empty list returns before a new wait is drawn.
    if (!(m_WaitTime < 0) || m_Sounds.empty())
        return;
    // Drawn before the source is tested, so a missing or disabled source lets this turn pass and
    // waits anew rather than trying in every frame.
    NextTime();
    if (m_AudioSource && m_AudioSource->Enabled()) {
        const Shared<engine::AudioClip>& clip = AnyOf(m_Sounds);
        m_AudioSource->SetClip(clip);
        // Done before Play, so that the sound starts in the HUD mixer's group.
        SoundEx::ResetSoundMixer(m_AudioSource.Get());
        if (clip) {
            m_AudioSource->Play();
            _onPlay.Raise();
        }
    }
    if (playOnce)
        SetEnabled(false);
}

void SoundEx::Describe(engine::Type<SoundEx>& type)
{
    type.Field("_fadeTime", &SoundEx::_fadeTime);
}

void SoundEx::ResetSoundMixer(engine::AudioSource* source)
{
    const Shared<engine::AudioMixer> mixer = HudMixer();
    if (!source || !source->OutputGroup() || !mixer)
        return;
    // Groups are matched by name. Without a match the source keeps the group it has.
    if (const engine::AudioMixerGroup group = mixer->FindGroup(source->OutputGroup().Name()))
        source->SetOutputGroup(group);
}

void SoundEx::Start()
{
    _src = GetComponent<engine::AudioSource>();
    if (!_src)
        return;
    // The source's own volume is remembered as the target of the fade before it is silenced; the
    // other order would fade towards 0.
    _volume = _src->Volume();
    _src->SetVolume(0);
    const float length = _src->Clip() ? _src->Clip()->Length() : 0;
    // A clip of 10 s starts somewhere in its first 5 s, so that equal sources do not sound in
    // step. Without a clip the range is just 0.
    _src->SetTime(engine::LooksRandom().Range(0.0f, length / 2));
    ResetSoundMixer(_src.Get());
}

void SoundEx::Update()
{
    if (!_src)
        return;
    // No fade time is no fade: the volume is there at once.
    const float step = _fadeTime > 0 ? _volume * engine::Time::DeltaTime() / _fadeTime : _volume;
    // A target of 0.6 with a fade of 3 s and a frame of 0.05 s rises by 0.01 per frame. The clamp
    // ends the fade at the target, and since this runs on in every frame, a volume set from
    // elsewhere is drawn back to it.
    _src->SetVolume(engine::Clamp(_src->Volume() + step, 0.0f, _volume));
}

void SoundVolumeByDistToCamera::Start()
{
    _source = GetComponent<engine::AudioSource>();
    _main = engine::Camera::Main();
}

void SoundVolumeByDistToCamera::Update()
{
    if (!_source || !_main)
        return;
    const float distance = engine::Distance(_main->GetTransform().Position(), GetTransform().Position());
    const float maximum = _source->MaxDistance();
    // The curve is read by share of the maximum distance: 5 of 20 gives 0.25. A maximum of 0
    // counts as share 1, which also avoids dividing by zero.
    const float share = maximum > 0 ? distance / maximum : 1;
    _source->SetVolume(_source->CustomRolloff().Evaluate(share));
}

void MixerParamCharacterOverlap::Describe(engine::Type<MixerParamCharacterOverlap>& type)
{
    type.Extends<CharactersZone>()
        .Field("parameter", &MixerParamCharacterOverlap::parameter)
        .Field("value", &MixerParamCharacterOverlap::value);
}

// Other characters are ignored. _applied is set only when a mixer really took the value, so
// OnDisable knows whether there is something to clear.
void MixerParamCharacterOverlap::OnCharacterEnter(const Ref<CharacterComponent>& cc)
{
    const Shared<engine::AudioMixer> mixer = HudMixer();
    if (mixer && IsPlayersCharacter(cc)) {
        mixer->SetFloat(parameter, value);
        _applied = true;
    }
}

void MixerParamCharacterOverlap::OnCharacterExit(const Ref<CharacterComponent>& cc)
{
    if (IsPlayersCharacter(cc))
        ClearParameter();
}

void MixerParamCharacterOverlap::OnDisable()
{
    CharactersZone::OnDisable();
    if (_applied)
        ClearParameter();
}

void MixerParamCharacterOverlap::ClearParameter()
{
    if (const Shared<engine::AudioMixer> mixer = HudMixer())
        mixer->ClearFloat(parameter);
    // Dropped even when the HUD is gone, as there is then no mixer left to clear.
    _applied = false;
}

void ParticleCollisionSound::Describe(engine::Type<ParticleCollisionSound>& type)
{
    type.Field("m_Sounds", &ParticleCollisionSound::m_Sounds);
}

void ParticleCollisionSound::Start()
{
    m_AudioSource = GetComponent<engine::AudioSource>();
}

void ParticleCollisionSound::OnParticleCollision(SceneObject&)
{
    if (!m_AudioSource || !m_AudioSource->Enabled() || m_Sounds.empty())
        return;
    // All collisions share one source, so a new hit replaces the clip of the last one.
    m_AudioSource->SetClip(AnyOf(m_Sounds));
    m_AudioSource->Play();
}

} // namespace Zelk
