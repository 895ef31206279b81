/*
 * Checks the components that drive audio sources and the mixer: timed ambience, fade-in, volume by
 * camera distance, the indoor zone and the tick of a scrolling list. Tests build small scenes,
 * advance game time, and read the result back from the source or the mixer. The fixture's HUD is
 * shared state: the indoor zone is checked through its mixer and the list ticks through its audio
 * source, so it has to be in place before a test body runs.
 */
#include "game/sound/SoundComponents.h"

#include "combat/control/PlayerControl.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Scrollbar.h"
#include "game/Game.h"
#include "game/ui/PlayScrollSound.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

constexpr Vector3 Away{50, 0, 0};

/// Half a second of sound.
Shared<engine::AudioClip> Beep()
{
    // 4000 values at 8000 a second on a single channel last 0.5 seconds; the waits and limits in
    // the tests below count on that length.
    engine::SoundSamples samples{.rate = 8000, .channels = 1};
    samples.values.assign(4000, 8000);
    return MakeShared<engine::AudioClip>(std::move(samples));
}

/// A game with a HUD that has the game's mixer and a source for its own sounds.
class SoundComponentsTest : public GameTest {
protected:
    SoundComponentsTest()
    {
        // The game loads its own HUD as it starts; this one takes its place.
        RunFrames();
        hud = Build(R"({"name": "HUD", "components": {"AudioSource": {}, "PlayerHUD": {"AudioMixer": "Sounds/Mixer",
            "m_Sounds": {"scrollbars": [{"change": "Sounds/UI/Tick"}]}}}})")
                  ->GetComponent<PlayerHUD>();
        // The list test listens on this source, so it is set here to the one built beside the HUD.
        hud->m_AudioSource = hud->GetComponent<engine::AudioSource>();
        Game::World()->SetHUD(hud);
    }

    // Makes a source that does not start by itself, so whatever plays later was started by the
    // component under test. The volume is set before such a component is added, because a fade has
    // to know its target.
    Ref<engine::AudioSource> Source(float volume = 1)
    {
        Ref<engine::AudioSource> source = engine::Scene::Create("Source")->AddComponent<engine::AudioSource>();
        source->SetClip(Beep());
        source->SetPlayOnEnable(false);
        source->SetVolume(volume);
        return source;
    }

    // Makes a character that physics does not push about, parked at Away, well outside the zone
    // around the origin. Only a character with the Player caps also gets a control and becomes the
    // world's player, which is the difference the indoor test relies on.
    Ref<CharacterComponent> Walker(Character::CharacterCaps caps)
    {
        const Ref<SceneObject> object =
            Build(R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})");
        Ref<CharacterComponent> walker = object->AddComponent<CharacterComponent>();
        walker->SetEntity(MakeCharacter(caps));
        if (caps == Character::CharacterCaps::Player) {
            const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
            control->SetCharacterComponent(walker);
            Game::World()->SetPlayer(control);
        }
        walker->GetTransform().SetPosition(Away);
        RunFrames();
        return walker;
    }

    // The frames after the move let the triggers notice that the character has entered or left.
    void MoveTo(const Ref<CharacterComponent>& who, const Vector3& at)
    {
        who->GetTransform().SetPosition(at);
        RunFrames();
    }

    Ref<PlayerHUD> hud;
};

} // namespace

TEST_F(SoundComponentsTest, AmbienceWaitsFromTheEndOfOneSoundToTheStartOfTheNext)
{
    const Ref<engine::AudioSource> source = Source();
    const Ref<AmbientSounds> ambience = source->GetSceneObject().AddComponent<AmbientSounds>();
    ambience->m_Sounds = {Beep()};
    // Equal bounds leave a single possible wait, which makes the times below exact.
    ambience->m_WaitTimeMin = 5;
    ambience->m_WaitTimeMax = 5;
    int played = 0;
    ambience->_onPlay.Add([&] { ++played; });

    // The first sound is due at 5 seconds: 4.9 is still silent, 5.1 is not.
    RunSeconds(4.9f);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(played, 1);
    RunSeconds(0.6f);
    ASSERT_FALSE(source->IsPlaying()) << "half a second of sound";
    RunSeconds(4.8f);
    EXPECT_FALSE(source->IsPlaying()) << "the wait began as the sound ended";
    RunSeconds(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(played, 2);

    // This is set while the second sound is still playing. Twelve seconds would hold the rest of
    // it, a wait, the third sound, another wait and the start of a fourth, so a count of 3 shows
    // that the component really stopped.
    ambience->playOnce = true;
    RunSeconds(12);
    EXPECT_EQ(played, 3);
    EXPECT_FALSE(ambience->Enabled()) << "one more, and no more";
}

TEST_F(SoundComponentsTest, ASourceFadesInToItsOwnVolume)
{
    const Ref<engine::AudioSource> source = Source(0.6f);
    source->GetSceneObject().AddComponent<SoundEx>();
    RunFrames();
    EXPECT_LE(source->Time(), 0.25f) << "it starts in the first half of its clip";

    // After 1.5 seconds the volume is half of 0.6, which puts the whole fade at about 3 seconds;
    // at 3.1 the source has reached its own volume.
    RunSeconds(1.5f);
    EXPECT_NEAR(source->Volume(), 0.3f, 0.02f);
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f) << "and never above it";
}

TEST_F(SoundComponentsTest, AFarSourceFollowsItsOwnCurveOverTheDistanceToTheCamera)
{
    Build(R"({"tag": "MainCamera", "position": [0, 10, 0], "components": {"Camera": {}}})");
    const Ref<engine::AudioSource> source = Source();
    source->SetMaxDistance(100);
    source->SetCustomRolloff(engine::Curve::Linear(0, 1, 1, 0));
    // Camera and source share the height 10, so the distance is 25 of a maximum of 100. The
    // falling line gives 1 - 0.25 = 0.75.
    source->GetTransform().SetPosition(Vector3(0, 10, 25));
    source->GetSceneObject().AddComponent<SoundVolumeByDistToCamera>();
    RunFrames();
    EXPECT_NEAR(source->Volume(), 0.75f, 1e-4f);
    source->GetTransform().SetPosition(Vector3(0, 10, 150));
    RunFrames();
    EXPECT_NEAR(source->Volume(), 0, 1e-4f) << "beyond the maximum distance";
}

TEST_F(SoundComponentsTest, OnlyThePlayerIndoorsChangesTheMixer)
{
    const Shared<engine::AudioMixer> mixer = hud->GetAudioMixer();
    ASSERT_TRUE(mixer);
    const Ref<MixerParamCharacterOverlap> indoors =
        Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 6}, "MixerParamCharacterOverlap": {}}})")
            ->GetComponent<MixerParamCharacterOverlap>();
    const Ref<CharacterComponent> mate = Walker(Character::CharacterCaps::TeamMate);
    const Ref<CharacterComponent> player = Walker(Character::CharacterCaps::Player);

    const std::optional<float> own = mixer->GetFloat("InDoor");
    // If the mixer already stood at 10, the checks below could not tell a change from no change.
    ASSERT_NE(own, 10);
    // The zone is 6 wide around the origin and reaches to 3, so the mate at 1 stands inside it.
    MoveTo(mate, Vector3(1, 0, 0));
    EXPECT_EQ(mixer->GetFloat("InDoor"), own);
    MoveTo(player, Vector3(0));
    EXPECT_EQ(mixer->GetFloat("InDoor"), 10);
    MoveTo(player, Away);
    EXPECT_EQ(mixer->GetFloat("InDoor"), own);

    MoveTo(player, Vector3(0));
    indoors->SetEnabled(false);
    EXPECT_EQ(mixer->GetFloat("InDoor"), own) << "a zone switched off lets the player out";

    indoors->SetEnabled(true);
    // The player walks out and in again so that the zone, now enabled, sees a fresh entry before
    // the last part.
    MoveTo(player, Away);
    MoveTo(player, Vector3(0));
    ASSERT_EQ(mixer->GetFloat("InDoor"), 10);
    // Player and zone go without a frame between them, so no ordinary exit comes first; the zone
    // must restore the parameter even though the player is gone.
    engine::Destroy(&player->GetSceneObject());
    engine::Destroy(&indoors->GetSceneObject());
    RunFrames();
    EXPECT_EQ(mixer->GetFloat("InDoor"), own) << "a level let go with the player indoors leaves the mixer as it was";
}

TEST_F(SoundComponentsTest, AListTicksAsASlotCrossesTheMiddle)
{
    const Ref<SceneObject> slotObject = Build(R"({"components": {"RectTransform": {"size": [10, 10]}}})");
    const Ref<PlayScrollSound> sound = slotObject->AddComponent<PlayScrollSound>();
    sound->_slot = slotObject->GetComponent<engine::RectTransform>();
    // Moves the slot so that its lower corner lies at the given height: it is 10 high and placed
    // by its centre, hence the 5. The source is stopped first, so the answer concerns this move
    // alone.
    const auto scrollTo = [&](float cornerY) {
        hud->m_AudioSource->Stop();
        slotObject->GetTransform().SetPosition(Vector3(0, cornerY + 5, 0));
        sound->PlaySound(0);
        return hud->m_AudioSource->IsPlaying();
    };
    EXPECT_FALSE(scrollTo(12)) << "the first move compares with 0";
    EXPECT_TRUE(scrollTo(-3));
    EXPECT_FALSE(scrollTo(-8));
    // A tick needs a move from one side of 0 straight to the other. Going from -8 to 0 and then to
    // 4 passes the middle in two steps, and neither of them sounds.
    EXPECT_FALSE(scrollTo(0)) << "a stop on the middle is silent";
    EXPECT_FALSE(scrollTo(4));
    EXPECT_TRUE(scrollTo(-1));

    const Ref<engine::Scrollbar> bar =
        Build(R"({"components": {"RectTransform": {}, "Scrollbar": {}}})")->GetComponent<engine::Scrollbar>();
    sound->SetScroll(bar);
    sound->SetScroll(bar);
    hud->m_AudioSource->Stop();
    // The last corner was at -1; a centre at 8 puts the corner at 3, so the next change of the
    // scrollbar is a crossing.
    slotObject->GetTransform().SetPosition(Vector3(0, 8, 0));
    int heard = 0;
    // This listener is added after the sound's own and has to run after it, or it would find the
    // source still stopped.
    bar->onValueChanged.Add([&](float) { heard += hud->m_AudioSource->IsPlaying() ? 1 : 0; });
    bar->onValueChanged.Raise(0.5f);
    EXPECT_EQ(heard, 1) << "the list's scrollbar moves the slot";
}

} // namespace Zelk::test
