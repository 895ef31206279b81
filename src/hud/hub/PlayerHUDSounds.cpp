/*
 * Plays the HUD's sounds: one-shot interface clips, the battle and mushroom music, and the mixer
 * snapshots that go with them. The music and mixer calls share `_hallucinating`, which
 * `PlayMusicMushrooms` sets and `StopMusicMushrooms` clears; it chooses the battle track and the
 * mix that a battle falls back to. Track and mix are separate, so a battle that wants both needs
 * `PlayBattleMusic` as well as `SoundMixToBattle`. A missing audio source or mixer is skipped.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

namespace {

// How long the mixer takes to reach the mood of a battle, of a hallucination and of its end.
constexpr float BattleMixSeconds = 0.3f;
constexpr float MushroomsMixSeconds = 10.0f;
constexpr float MushroomsEndSeconds = 1.0f;

constexpr std::string_view InGameSnapshot = "InGame";
constexpr std::string_view InBattleSnapshot = "InBattle";
constexpr std::string_view MushroomsSnapshot = "InGameMushrooms";

// The pointer leads into the vector itself, so it holds until that vector changes. With three
// sets, 0 to 2 give a set, while -1 and 3 give null.
template<class Set>
const Set* SoundAt(const std::vector<Set>& sets, int index)
{
    return index >= 0 && index < static_cast<int>(sets.size()) ? &sets[index] : nullptr;
}

} // namespace

void PlayerHUD::PlayUISound(const AudioClipRef& clip)
{
    if (!m_AudioSource || !clip.IsValid())
        return;
    if (Shared<engine::AudioClip> loaded = clip.Get())
        m_AudioSource->PlayOneShot(std::move(loaded));
}

void PlayerHUD::PlayRandomUISound(const std::vector<AudioClipRef>& clips)
{
    if (clips.empty())
        return;
    // Which of the clips plays is for the ear alone: the draw leaves the game's numbers as they were, so that the
    // sounds of one layout's screens never change how a fight goes.
    const Random::State saved = Random::GetState();
    // The seed is the real time in milliseconds: 12.345 seconds gives 12345. Two draws within one
    // millisecond from lists of equal size therefore pick the same index.
    Random::Seed(static_cast<std::int64_t>(engine::Time::RealTime() * 1000));
    const int index = Random::Range(0, static_cast<int>(clips.size()));
    Random::SetState(saved);
    PlayUISound(clips[index]);
}

void PlayerHUD::PlayLogMessageSound()
{
    PlayUISound(m_Sounds.m_LogMessage);
}

const PlayerHUD::ButtonSound* PlayerHUD::GetButtonSound(int index) const
{
    return SoundAt(m_Sounds.m_Buttons, index);
}

const PlayerHUD::SliderSound* PlayerHUD::GetSliderSound(int index) const
{
    return SoundAt(m_Sounds.sliders, index);
}

const PlayerHUD::ScrollbarSound* PlayerHUD::GetScrollbarSound(int index) const
{
    return SoundAt(m_Sounds.scrollbars, index);
}

const PlayerHUD::DropListSound* PlayerHUD::GetDropListSound(int index) const
{
    return SoundAt(m_Sounds.droplists, index);
}

void PlayerHUD::PlayBattleMusic()
{
    if (!_battleMusic)
        return;
    const Shared<engine::AudioClip> clip = (_hallucinating ? m_Sounds.m_BattleMushrooms : m_Sounds.m_Battle).Get();
    // A repeated call during the fight leaves the track running instead of starting it over; a
    // change of `_hallucinating` takes effect at the next call.
    if (_battleMusic->Clip() == clip)
        return;
    _battleMusic->SetClip(clip);
    _battleMusic->Play();
}

void PlayerHUD::PlayMusicMushrooms()
{
    _hallucinating = true;
    if (_musicOverride) {
        _musicOverride->SetClip(m_Sounds.mushrooms.Get());
        _musicOverride->Play();
    }
    if (AudioMixer)
        AudioMixer->TransitionTo(MushroomsSnapshot, MushroomsMixSeconds);
}

void PlayerHUD::StopMusicMushrooms()
{
    _hallucinating = false;
    if (_musicOverride) {
        _musicOverride->Stop();
        _musicOverride->SetClip(nullptr);
    }
    if (AudioMixer)
        AudioMixer->TransitionTo(InGameSnapshot, MushroomsEndSeconds);
}

void PlayerHUD::SoundMixToBattle()
{
    if (AudioMixer)
        AudioMixer->TransitionTo(InBattleSnapshot, BattleMixSeconds);
}

void PlayerHUD::SoundMixOutBattle()
{
    // A fight that ends during a hallucination goes back to the mushroom mix, so that the battle
    // does not cut the effect short.
    if (AudioMixer)
        AudioMixer->TransitionTo(_hallucinating ? MushroomsSnapshot : InGameSnapshot, BattleMixSeconds);
}

} // namespace Zelk
