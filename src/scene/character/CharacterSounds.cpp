/*
 * Plays a character's footsteps, animation sounds, weapon sounds and loops, and places particles
 * at its bones. A request brings a list of clip references; PickClip chooses one, and once it is
 * fetched PlaySound or PlaySoundAtPosition plays it. The character's own sources are made on first
 * use, one slot for each AudioSourceType in _audioSource, and are set up from a template named by
 * the creature's prototype. The ground calls keep _groundType, which StepSounds reads when the
 * animation reports a step.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/assets/DataAssets.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr float StepVolume = 0.3f;

// A type without a case of its own gets the Character template. The reference points into
// `settings`, so it holds only while those settings live.
const Shared<engine::Template>& SourceTemplate(const AudioSourceSettings& settings,
                                               CharacterComponent::AudioSourceType type)
{
    using AudioSourceType = CharacterComponent::AudioSourceType;
    switch (type) {
    case AudioSourceType::Weapon:
        return settings.Weapon;
    case AudioSourceType::CharacterLoop:
        return settings.CharacterLoop;
    default:
        return settings.Character;
    }
}

/// What is heard is for the ear alone: its draws leave the game's numbers as they were, so that a sound that one
/// screen hears and another does not never changes how a fight goes.
float SoundDraw(float min, float max)
{
    // Reseeding would carry over into the game's later draws, so the state is saved first and put
    // back after the one draw.
    const Random::State saved = Random::GetState();
    Random::Seed(static_cast<std::int64_t>(engine::Time::RealTime() * 1000));
    const float draw = Random::Range(min, max);
    Random::SetState(saved);
    return draw;
}

const AudioClipRef* PickClip(const std::vector<AudioClipRef>& sounds)
{
    if (sounds.empty())
        return nullptr;
    // The draw is cut down to an index: of 3 sounds, 2.4 gives index 2. A draw of exactly 3.0
    // would point past the end, so the index is held at count - 1.
    const int count = static_cast<int>(sounds.size());
    return &sounds[static_cast<std::size_t>(
        std::min(count - 1, static_cast<int>(SoundDraw(0, static_cast<float>(count)))))];
}

CharacterComponent::GroundType LevelGround()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return CharacterComponent::GroundType::Default;
    return engine::ParseEnum<CharacterComponent::GroundType>(game->GroundType)
        .value_or(CharacterComponent::GroundType::Default);
}

// An entry for `ground` counts only if it has sounds; otherwise the creature's first entry stands
// in. That fallback list can itself be empty, which PickClip turns into silence.
const std::vector<AudioClipRef>* StepsOn(const CreatureProto::SoundsData& sounds, CharacterComponent::GroundType ground)
{
    const auto steps = std::ranges::find(sounds.Steps, ground, &CreatureProto::SoundsData::StepSoundsData::Ground);
    if (steps != sounds.Steps.end() && !steps->Sounds.empty())
        return &steps->Sounds;
    return sounds.Steps.empty() ? nullptr : &sounds.Steps.front().Sounds;
}

} // namespace

Ref<engine::AudioSource> CharacterComponent::GetAudioSource(AudioSourceType type)
{
    // A reference to the slot, not a copy: the source added below is stored there, and later calls
    // for the same type reuse it.
    Ref<engine::AudioSource>& source = _audioSource.at(static_cast<std::size_t>(engine::ToInt(type)));
    if (!source)
        source = AddAudioSource(GetSceneObject(), type);
    return source;
}

// Returns the new source even when the character has no creature or no sound settings. The
// template's values arrive through a callback, so a caller must not count on them being set on
// return.
Ref<engine::AudioSource> CharacterComponent::AddAudioSource(SceneObject& go, AudioSourceType type)
{
    Ref<engine::AudioSource> source = go.AddComponent<engine::AudioSource>();
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    if (creature && creature->SoundSettings.IsValid()) {
        creature->SoundSettings.GetAsync({this, [this, type, source](const Shared<AudioSourceSettings>& settings) {
                                              if (settings)
                                                  SetAudioSourceData(settings.Get(), type, source.Get());
                                          }});
    }
    return source;
}

void CharacterComponent::SetAudioSourceData(const AudioSourceSettings* settings, AudioSourceType type,
                                            engine::AudioSource* source)
{
    if (!settings || !source)
        return;
    const Shared<engine::Template>& model = SourceTemplate(*settings, type);
    const Ref<engine::AudioSource> from = model ? model->Root().GetComponent<engine::AudioSource>() : nullptr;
    if (!from)
        return;
    source->SetVolume(from->Volume());
    source->SetSpatialBlend(from->SpatialBlend());
    source->SetMaxDistance(from->MaxDistance());
    source->SetRolloffMode(from->RolloffMode());
    source->SetCustomRolloff(from->CustomRolloff());
    source->SetLoop(from->Loop());
    // Without its group a character's sound would pass by the player's volume for effects.
    source->SetOutputGroup(from->OutputGroup());
    // The shift is added to the source's present pitch, not the template's: with a PitchRandomizer
    // of 0.1, a pitch of 1 ends between 0.9 and 1.1.
    source->SetPitch(source->Pitch() + SoundDraw(-settings->PitchRandomizer, settings->PitchRandomizer));
}

// The guards are read at the moment of playing, so a clip that PlayRandomSound fetched is still
// dropped if _fromDie was set or _spawn cleared in the meantime.
void CharacterComponent::PlaySound(const Shared<engine::AudioClip>& sound, float volume, AudioSourceType type)
{
    if (_fromDie || !_spawn || !sound)
        return;
    const Ref<engine::AudioSource> source = GetAudioSource(type);
    if (type != AudioSourceType::CharacterLoop) {
        source->PlayOneShot(sound, volume);
        return;
    }
    // A loop becomes the source's own clip and is started with Play, while the other types go out
    // as one-shots. StopLoopSound ends it through the same slot.
    source->SetClip(sound);
    source->SetVolume(source->Volume() * volume);
    source->Play();
}

void CharacterComponent::PlaySoundOnPlace(const Shared<engine::AudioClip>& sound, float volume)
{
    PlaySound(sound, volume, AudioSourceType::Character);
}

// Plays from an object of its own, outside the _audioSource slots, so the sound stays at
// `position` when the character moves on. _fromDie and _spawn do not silence it, as they do in
// PlaySound.
void CharacterComponent::PlaySoundAtPosition(const Shared<engine::AudioClip>& sound, const Vector3& position,
                                             float volume, AudioSourceType type)
{
    if (!sound)
        return;
    const Ref<SceneObject> place = engine::Scene::Create("PlaySoundAtPosition");
    place->GetTransform().SetPosition(position);
    const Ref<engine::AudioSource> source = AddAudioSource(*place, type);
    source->SetClip(sound);
    source->SetVolume(volume);
    source->Play();
    // The object serves this one clip; without its removal each sound would leave one behind in
    // the scene.
    engine::Destroy(place, sound->Length());
}

void CharacterComponent::PlayRandomSound(const std::vector<AudioClipRef>& sounds, float volume, AudioSourceType type)
{
    if (Surroundings::InMainMenuView())
        return;
    const AudioClipRef* clip = PickClip(sounds);
    if (!clip)
        return;
    clip->GetAsync({this, [this, volume, type](const Shared<engine::AudioClip>& sound) {
                        if (sound)
                            PlaySound(sound, volume, type);
                    }});
}

void CharacterComponent::PlayRandomSoundAtPosition(const std::vector<AudioClipRef>& sounds, const Vector3& position,
                                                   float volume, AudioSourceType type)
{
    const AudioClipRef* clip = PickClip(sounds);
    if (!clip)
        return;
    clip->GetAsync({this, [this, position, volume, type](const Shared<engine::AudioClip>& sound) {
                        if (sound)
                            PlaySoundAtPosition(sound, position, volume, type);
                    }});
}

void CharacterComponent::OnAnimPlaySound(const std::string& sound)
{
    PlayAnimSound(sound, AudioSourceType::Character);
}

void CharacterComponent::PlayAnimSound(const std::string& name, AudioSourceType type)
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    if (!creature)
        return;
    // Names are matched exactly and the first match wins; a name without an entry stays silent.
    const auto entry = std::ranges::find(creature->AnimSounds, name, &CreatureProto::AnimSoundsData::key);
    if (entry != creature->AnimSounds.end())
        PlayRandomSound(entry->Sounds, 1, type);
}

void CharacterComponent::StopLoopSound()
{
    // Reads the slot directly, since GetAudioSource would create a source just to stop it.
    if (const Ref<engine::AudioSource>& loop = _audioSource.at(engine::ToInt(AudioSourceType::CharacterLoop)))
        loop->Stop();
}

const std::vector<AudioClipRef>* CharacterComponent::StepSounds(AimStepMode mode) const
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    if (!creature)
        return nullptr;
    const bool walking = _moveSpeedDesired <= creature->MoveSpeedWalk;
    // Only steps that fit the wanted speed are heard. With MoveSpeedWalk 2 and a desired speed of
    // 3, a Walk step gives null and a Run step sounds; other modes pass at either speed.
    if ((mode == AimStepMode::Walk && !walking) || (mode == AimStepMode::Run && walking))
        return nullptr;
    // The ground set by BeginGroundType wins; the level's own ground serves only while _groundType
    // is Default.
    const GroundType ground = _groundType != GroundType::Default ? _groundType : LevelGround();
    return StepsOn(creature->Sounds, ground);
}

void CharacterComponent::OnAnimStep(AimStepMode mode)
{
    if (const std::vector<AudioClipRef>* steps = StepSounds(mode))
        PlayRandomSound(*steps, StepVolume, AudioSourceType::Character);
}

void CharacterComponent::BeginGroundType(int objectid, GroundType groundType)
{
    _groundID = objectid;
    _groundType = groundType;
}

void CharacterComponent::EndGroundType(int objectid)
{
    // Grounds may overlap: after entering 1 and then 2, leaving 1 must not clear ground 2, so only
    // the id entered last can reset the type.
    if (objectid != _groundID)
        return;
    _groundID = 0;
    _groundType = GroundType::Default;
}

CharacterComponent::AudioSourceType CharacterComponent::GetWeaponAudioSourceType() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon(character->MainItemIndex) : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    return proto && proto->IsRangedCombat() ? AudioSourceType::Weapon : AudioSourceType::Character;
}

void CharacterComponent::SpawnParticle(const Shared<engine::Template>& particle, Transform& bone, bool child)
{
    if (!particle)
        return;
    // As a child the particle is attached to the bone's object; otherwise it takes the bone's
    // position and rotation once, at the start.
    if (child)
        engine::Instantiate(*particle, &bone.GetSceneObject());
    else
        engine::Instantiate(*particle, bone.Position(), bone.Rotation());
}

} // namespace Zelk
