#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "game/world/CharactersZone.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
} // namespace engine

namespace Zelk {

/// Plays one of its clips now and then: the wait is drawn afresh after each sound and counts only while the source
/// is silent.
class AmbientSounds final : public engine::Component {
public:
    static void Describe(engine::Type<AmbientSounds>& type);

    void NextTime();

    std::vector<Shared<engine::AudioClip>> m_Sounds;
    float m_WaitTimeMin = 0;
    float m_WaitTimeMax = 0;
    float m_WaitTime = 0;
    /// Plays one sound and switches itself off.
    bool playOnce = false;
    engine::BoundEvent<> _onPlay;

private:
    void Start() override;
    void Update() override;

    Ref<engine::AudioSource> m_AudioSource;
};

/// Fades its source in from silence, from a random point in the first half of the clip.
class SoundEx final : public engine::Component {
public:
    static void Describe(engine::Type<SoundEx>& type);

    /// A source made for a group of another mixer plays through the HUD mixer's group of the same name.
    static void ResetSoundMixer(engine::AudioSource* source);

    float _fadeTime = 3;

private:
    void Start() override;
    void Update() override;

    Ref<engine::AudioSource> _src;
    float _volume = 0;
};

/// Sets its source's volume by its own roll-off curve over the distance to the main camera.
class SoundVolumeByDistToCamera final : public engine::Component {
public:
    static void Describe(engine::Type<SoundVolumeByDistToCamera>&) {}

private:
    void Start() override;
    void Update() override;

    Ref<engine::AudioSource> _source;
    Ref<engine::Camera> _main;
};

/// Sets a parameter of the HUD's mixer while the player stands in the zone, such as the sound of being indoors.
class MixerParamCharacterOverlap final : public CharactersZone {
public:
    static void Describe(engine::Type<MixerParamCharacterOverlap>& type);

    std::string parameter = "InDoor";
    float value = 10;

private:
    void OnCharacterEnter(const Ref<CharacterComponent>& cc) override;
    void OnCharacterExit(const Ref<CharacterComponent>& cc) override;
    /// Also when the player went first, as a level is let go: the mixer outlives the level.
    void OnDisable() override;
    void ClearParameter();

    /// Whether this zone holds the parameter now.
    bool _applied = false;
};

/// Sounds where the particles of its system hit something.
class ParticleCollisionSound final : public engine::Component, public engine::IParticleCollisionListener {
public:
    static void Describe(engine::Type<ParticleCollisionSound>& type);

    std::vector<Shared<engine::AudioClip>> m_Sounds;

private:
    void Start() override;
    void OnParticleCollision(SceneObject& other) override;

    Ref<engine::AudioSource> m_AudioSource;
};

} // namespace Zelk
