/*
 * Plays generated tones and content sounds through a loopback device and judges them by the
 * strength of the recorded samples. Hear lets a change settle, throws away what was recorded until
 * then and measures a few more frames; Loudness reduces that to one number, which tests mostly
 * compare as a ratio to an earlier one. A loopback must be open before anything is measured. The
 * fixture supplies one listener and one source, each on its own scene object.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A second of tone, of which the first `silentShare` is left silent.
Shared<AudioClip> Tone(float silentShare = 0)
{
    // One wave takes 20 samples, which is 400 Hz at this rate. The second holds 400 whole waves,
    // so a looped tone has no jump at its seam.
    SoundSamples samples{.rate = 8000, .channels = 1};
    for (int i = 0; i < samples.rate; ++i)
        samples.values.push_back(i < silentShare * samples.rate ? 0 : ToInt(8000 * std::sin(i * Pi / 10)));
    return MakeShared<AudioClip>(std::move(samples));
}

class AudioTest : public test::EngineTest {
protected:
    /// The strength of the left and the right channel, once changes have settled.
    Vector2 Hear()
    {
        // These frames let gain changes reach the output; the first TakeRecording then discards
        // the sound made in the meantime.
        RunFrames(2);
        AudioDevice::TakeRecording();
        RunFrames(5);
        const std::vector<Vector2> recording = AudioDevice::TakeRecording();
        Vector2 energy;
        for (const Vector2& sample : recording)
            energy += sample * sample;
        // This is the root mean square of each channel, so the result does not depend on how many
        // samples were recorded.
        return glm::sqrt(energy / static_cast<float>(recording.size()));
    }

    // Both channels are joined into one length, so sound moving from one side to the other is not
    // mistaken for silence.
    float Loudness() { return Magnitude(Hear()); }

    void Hum()
    {
        ASSERT_TRUE(AudioDevice::OpenLoopback());
        source->SetClip(Tone());
        source->SetLoop(true);
        source->Play();
    }

    Ref<AudioListener> listener = Scene::Create("Ears")->AddComponent<AudioListener>();
    Ref<AudioSource> source = Scene::Create("Source")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, TheClockRunsInRealTimeWithOrWithoutADevice)
{
    // With game time stopped, any progress of the source must come from the audio clock itself.
    Time::SetScale(0);
    source->SetClip(Tone());
    // The first round runs with no device open and the second with a loopback; both must give the
    // same times.
    for (const bool heard : {false, true}) {
        SCOPED_TRACE(heard);
        ASSERT_TRUE(!heard || AudioDevice::OpenLoopback());
        source->SetPitch(1);
        source->SetLoop(true);
        source->Play();
        source->SetTime(0.8f);
        // Twenty frames are 0.4 seconds here: 0.8 + 0.4 = 1.2, which wraps in the one-second clip
        // to 0.2.
        RunFrames(20);
        EXPECT_NEAR(source->Time(), 0.2, 0.03);

        AudioListener::SetPaused(true);
        RunFrames(20);
        AudioListener::SetPaused(false);
        EXPECT_NEAR(source->Time(), 0.2, 0.03);

        source->SetLoop(false);
        source->SetPitch(2);
        // From 0.2 there are 0.8 seconds of clip left, which pitch 2 plays in 0.4 seconds or 20
        // frames. So 18 frames are just too few and 5 more are enough, after which the time is
        // back at 0.
        RunFrames(18);
        EXPECT_TRUE(source->IsPlaying());
        RunFrames(5);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0);
    }
}

TEST_F(AudioTest, ASourceIsHeardFromItsSide)
{
    Hum();
    source->GetTransform().SetPosition({-10, 0, 3});
    // Before any spatial blend is set, the position has no influence and both channels are equal.
    const Vector2 flat = Hear();
    EXPECT_GT(flat.x, 0.05);
    EXPECT_NEAR(flat.x, flat.y, 0.001);

    source->SetSpatialBlend(1);
    const Vector2 left = Hear();
    EXPECT_GT(left.x, 2 * left.y);
    // The far ear still hears part of the sound; a source at the side is not cut off completely
    // there.
    EXPECT_GT(left.y, 0.05 * left.x);

    // Turning the listener about the vertical axis puts the same source on its right, so the
    // channels swap roles.
    listener->GetTransform().SetEulerAngles({0, 180, 0});
    const Vector2 turned = Hear();
    EXPECT_GT(turned.y, 2 * turned.x);

    listener->SetEnabled(false);
    EXPECT_LT(Loudness(), 0.001);
}

TEST_F(AudioTest, DistanceFollowsTheRolloff)
{
    Hum();
    // The unspatialized tone is the reference, taken before distance has any effect, so each case
    // below is a share of full strength.
    const float full = Loudness();
    source->SetMinDistance(10);
    source->SetMaxDistance(50);
    // The custom curve runs over distance divided by the maximum distance, so 15 of 50 is read at
    // 0.3.
    source->SetCustomRolloff(Curve::Linear(0, 0, 1, 1));

    using enum AudioRolloffMode;
    // Logarithmic gives minimum / distance, 10 / 40 = 0.25. Linear falls from 10 to 50, so 20
    // gives 30 / 40 = 0.75 and 60 gives 0. Half a blend keeps half of the flat sound, so 0.5
    // remains even at 60.
    const struct {
        AudioRolloffMode mode;
        float blend, distance, share;
    } cases[] = {
        {Logarithmic, 1, 0, 1}, {Logarithmic, 1, 40, 0.25f}, {Linear, 1, 20, 0.75f},
        {Linear, 1, 60, 0},     {Linear, 0.5f, 60, 0.5f},    {Custom, 1, 15, 0.3f},
    };
    for (const auto& [mode, blend, distance, share] : cases) {
        source->SetRolloffMode(mode);
        source->SetSpatialBlend(blend);
        source->GetTransform().SetPosition({0, 0, distance});
        EXPECT_NEAR(Loudness() / full, share, 0.02) << EnumName(mode) << " at " << distance;
    }
}

TEST_F(AudioTest, OneShotsOverlapAndSeekingIsHeard)
{
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // The first half second is silent, longer than the 7 frames of one measurement, so only the
    // seek to 0.6 can make the tone heard.
    source->SetClip(Tone(0.5f));
    source->Play();
    EXPECT_LT(Loudness(), 0.001);
    source->SetTime(0.6f);
    const float one = Loudness();
    EXPECT_GT(one, 0.05);

    source->Stop();
    source->PlayOneShot(Tone());
    // Both shots start together and therefore in phase, so their amplitudes add: 1 + 0.5 = 1.5
    // times one tone.
    source->PlayOneShot(Tone(), 0.5f);
    EXPECT_NEAR(Loudness() / one, 1.5, 0.05);

    source->SetEnabled(false);
    // Playing a disabled source has no effect; it does not wait to start when enabled.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(), 0.001);
}

TEST_F(AudioTest, ASoundGoesOnWhenItsDeviceIsReplaced)
{
    Hum();
    const float before = Loudness();
    // Frames without any device lie between closing and reopening, and the looped tone must be
    // heard again without another Play.
    AudioDevice::Close();
    RunFrames(3);
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    EXPECT_NEAR(Loudness(), before, 0.005);
}

TEST_F(AudioTest, ParametersSnapshotsAndTheMasterVolumeMultiply)
{
    Hum();
    const Shared<AudioMixer> mixer = Assets::Load<AudioMixer>("Sounds/Mixer");
    source->SetOutputGroup(mixer->FindGroup("LevelMusic"));
    const float full = Loudness();

    // Parameters are in decibels: -6 dB is about half the amplitude, and the listener's 0.5 halves
    // it again, giving 0.25.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6));
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Loudness() / full, 0.25, 0.01);
    AudioListener::SetVolume(1);

    EXPECT_TRUE(mixer->TransitionTo("InBattle", 2));
    // 0.9 seconds plus the 2 settling frames and half of the 5 measured ones is about 1 second,
    // the middle of the fade. There the snapshot has halved the sound, and the parameter's half
    // makes 0.25.
    RunSeconds(0.9f);
    EXPECT_NEAR(Loudness() / full, 0.25, 0.02);
    RunSeconds(1);
    EXPECT_LT(Loudness(), 0.001);
    // A snapshot changes what is heard but leaves a value set by SetFloat as it was.
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -6);

    mixer->ClearFloat("MusicVolume");
    // A transition of 0 seconds takes effect at once, and with the parameter cleared the sound is
    // back at full strength.
    mixer->TransitionTo("InGame", 0);
    EXPECT_NEAR(Loudness() / full, 1, 0.01);

    EXPECT_FALSE(mixer->SetFloat("Nonesuch", 1));
    EXPECT_FALSE(mixer->TransitionTo("Nonesuch", 1));
}

TEST_F(AudioTest, AnAuthoredSourcePlaysItsFileThroughItsGroup)
{
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // The part after "#" picks a group inside the mixer. Play is not called here, so the built
    // source starts by itself.
    const Ref<SceneObject> rain = Build(
        R"({"components": {"AudioSource": {"clip": "Sounds/Ambience/Rain", "outputGroup": "Sounds/Mixer#Outdoors"}}})");
    EXPECT_FLOAT_EQ(rain->GetComponent<AudioSource>()->Clip()->Length(), 6);
    const float outside = Loudness();
    EXPECT_GT(outside, 0.01);
    Assets::Load<AudioMixer>("Sounds/Mixer")->SetFloat("InDoor", 10);
    EXPECT_LT(Loudness(), outside / 2);

    // An unknown group makes the whole object fail to build, with one error that names the field.
    EXPECT_FALSE(Build(R"({"components": {"AudioSource": {"outputGroup": "Sounds/Mixer#Nonesuch"}}})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("outputGroup")));
}

TEST_F(AudioTest, ADamagedSoundCostsOneErrorAndNotItsScene)
{
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const std::string whole = Files::Read(Assets::Root() / "Sounds/Ambience/Rain.ogg");
    // The hole lies in the middle, so the start of the file is intact and the damage can only show
    // further on.
    const std::string holed = std::string(whole).replace(whole.size() / 2, 5000, 5000, 'x');
    int number = 0;
    for (const std::string& bytes : {std::string(), std::string("no sound"), whole.substr(0, 300), holed}) {
        // A new name for each kind of damage ties the one expected error to its own file.
        const std::string name = "Bad" + std::to_string(++number);
        WriteContent(name + ".ogg", bytes);
        const Ref<SceneObject> object = Build(R"({"components": {"AudioSource": {"clip": ")" + name + R"("}}})");
        // Unlike a wrong group name, a clip that cannot be decoded still leaves a usable object.
        ASSERT_TRUE(object);
        // The intact sound lasts 6 seconds, so by now even one that started well must have ended.
        RunSeconds(6.1f);
        EXPECT_FALSE(object->GetComponent<AudioSource>()->IsPlaying());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name + ".ogg")));
    }
}

} // namespace
} // namespace engine
