/*
 * Plays, stops, queries and switches off sounds through scripted nodes, along with the television,
 * film and post-processing nodes. Most graphs run on the fixture's owner object, which carries an
 * audio source. A resumable sound keeps its position among the owner's keywords, so the tests can
 * plant a position beforehand and read it back later. Sounds under "UI/" arrive some frames after
 * they are asked for, which lets a test remove the owner or the level in between.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "foundation/resources/ResourceManager.h"
#include "hud/hub/WaitState.h"
#include "hud/hub/WaitingHUD.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view Bark = "Sounds/Dog/Bark1";
// The owner's keyword under which a resumable sound stores its place, in seconds written as text.
constexpr std::string_view Position = "AUDIOPLAYINGPOSITION";

/// An owner with keywords and a speaker.
class SoundNodesTest : public NodeTest {
protected:
    SoundNodesTest() { speaker = owner->AddComponent<engine::AudioSource>(); }

    static float BarkLength()
    {
        return ResourceManager::Load<engine::AudioClip>(Bark, ResourceManager::EXT_AUDIO)->Length();
    }

    // The given keys follow a comma in the node's JSON, so at least one is required.
    void PlayBark(const std::string& keys)
    {
        Act(fmt::format(R"("class": "PlaySoundNode", "sound": "{}", "playOnObject": "true", {})", Bark, keys));
    }

    Ref<engine::AudioSource> speaker;
};

TEST_F(SoundNodesTest, AResumableSoundGoesOnFromItsStoredPlaceKeepsItAndForgetsItAtTheEnd)
{
    const float length = BarkLength();
    // Guards the comparison of places below: half of more than 0.2 s is more than 0.1 s, well
    // beyond the tolerance of 0.03 s, so a sound that wrongly began at 0 could not pass.
    ASSERT_GT(length, 0.2f);
    const float stored = length / 2;
    Keywords().AddKeyValue(Position, engine::Text::FromFloat(stored));
    PlayBark(R"("saveStateOnSaveAndLoad": "true")");
    EXPECT_EQ(trail, "") << "it waits while the sound plays";
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_NEAR(speaker->Time(), stored, 0.03f);

    // While the sound plays, the stored place moves along with it, so after a few frames it lies
    // beyond the planted half.
    RunFrames(3);
    const std::optional<float> kept = engine::Text::ParseFloat(Keywords().GetValue(Position));
    ASSERT_TRUE(kept);
    EXPECT_GT(*kept, stored);

    // Half of the clip was left, so a full length is more than enough for it to end. The node then
    // goes on and removes the key.
    RunSeconds(length);
    EXPECT_EQ(trail, "a");
    EXPECT_FALSE(Keywords().HasKey(Position));

    trail.clear();
    // The stored place has just been removed, so this run differs from the first in that alone:
    // the node neither waits nor writes a place.
    PlayBark(R"("saveStateOnSaveAndLoad": "true")");
    EXPECT_EQ(trail, "a") << "without a stored place it plays from the start and goes on at once";
    EXPECT_NEAR(speaker->Time(), 0, 1e-3f);
    EXPECT_FALSE(Keywords().HasKey(Position));
}

TEST_F(SoundNodesTest, AStoredPlaceThatIsNoNumberIsLoggedAndStopsTheScript)
{
    Keywords().AddKeyValue(Position, "midway");
    PlayBark(R"("saveStateOnSaveAndLoad": "true")");
    RunFrames();
    EXPECT_EQ(trail, "");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("PlaySoundNode"), HasSubstr("midway"))));
    EXPECT_TRUE(Keywords().HasKey(Position)) << "the stored place is kept";
}

TEST_F(SoundNodesTest, ASoundThatArrivesAfterItsOwnerIsGoneIsDropped)
{
    // Sounds under UI come on a later frame.
    WriteContent("UI/Sounds/Bark.ogg", engine::Files::Read(engine::Assets::Root() / (std::string(Bark) + ".ogg")));
    // The node passes on before the clip has come, so a trail of "a" does not mean that the sound
    // is audible yet.
    Act(R"("class": "PlaySoundNode", "sound": "UI/Sounds/Bark", "playOnObject": "true")");
    EXPECT_EQ(trail, "a");
    EXPECT_FALSE(speaker->IsPlaying());
    RunFrames(3);
    EXPECT_TRUE(speaker->IsPlaying());

    const Ref<CharacterComponent> dog = engine::Scene::Create("Dog")->AddComponent<CharacterComponent>();
    dog->SetEntity(MakeCharacter());
    RunFrames();
    Play(R"({"s": {"class": "PlaySoundNode", "sound": "UI/Sounds/Bark"}})", &dog->GetSceneObject());
    // Removed in the same frame as the request, so the clip arrives for an owner that no longer
    // exists. The same is then done to an owner that plays the sound on its own source.
    engine::DestroyImmediate(&dog->GetSceneObject());
    speaker->Stop();
    Act(R"("class": "PlaySoundNode", "sound": "UI/Sounds/Bark", "playOnObject": "true")");
    engine::DestroyImmediate(owner);
    RunFrames(3);

    // The owner stays, as the player does, but the level round it is switched for another.
    const Ref<SceneObject> keeper = engine::Scene::Create("Keeper");
    const Ref<engine::AudioSource> voice = keeper->AddComponent<engine::AudioSource>();
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    Play(R"({"s": {"class": "PlaySoundNode", "sound": "UI/Sounds/Bark", "playOnObject": "true"}})", keeper);
    // The request was made under the old level. The owner and its source are still there when the
    // clip arrives, so the change of level alone must be enough to drop it.
    engine::DestroyImmediate(level);
    engine::Scene::Create("Level");
    RunFrames(3);
    EXPECT_FALSE(voice->IsPlaying()) << "the next level does not hear it";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SoundNodesTest, AResumableSoundWhoseOwnerIsGoneNoLongerWaits)
{
    // A stored "0" counts as a place to resume from, so the node waits, which leaves one routine
    // to observe. When its owner goes, the routine ends without reaching the child.
    Keywords().AddKeyValue(Position, "0");
    PlayBark(R"("saveStateOnSaveAndLoad": "true")");
    ASSERT_EQ(Running(), 1);
    engine::DestroyImmediate(owner);
    RunFrames();
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(trail, "");
}

TEST_F(SoundNodesTest, SoundsAreAskedForStoppedAndSwitchedOff)
{
    speaker->SetClip(ResourceManager::Load<engine::AudioClip>(Bark, ResourceManager::EXT_AUDIO));
    speaker->Play();
    EXPECT_EQ(Ask(R"("class": "HasPlayingSoundNode")"), "y");
    Act(R"("class": "StopSoundNode", "objectName": "Owner")");
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_EQ(Ask(R"("class": "HasPlayingSoundNode")"), "n");
    Act(R"("class": "EnableSoundNode", "enableSound": "false")");
    EXPECT_FALSE(speaker->Enabled());
    // Without the key the node switches the source on, so this call undoes the one before.
    Act(R"("class": "EnableSoundNode")");
    EXPECT_TRUE(speaker->Enabled());

    engine::Scene::Create("Mute");
    // An object without an audio source is answered with no, and the lack of the component is
    // logged as well.
    EXPECT_EQ(Ask(R"("class": "HasPlayingSoundNode", "objectName": "Mute")"), "n");
    EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("HasPlayingSoundNode"), HasSubstr("AudioSource"))));
}

TEST_F(SoundNodesTest, TheTVShowsTheChannelThatWasSwitchedOn)
{
    const Ref<CharacterComponent> player = engine::Scene::Create("Player")->AddComponent<CharacterComponent>();
    player->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
    RunFrames();
    // The ids of the children equal their positions, so the trail names the channel directly. With
    // no "_TV_SHOW" on the player the first child is taken; a stored 2 picks the third.
    const std::string tv = R"({"tv": {"class": "TVShowNode", "child": ["0", "1", "2"]}, "0": {"class": "ActorNode"},
                               "1": {"class": "ActorNode"}, "2": {"class": "ActorNode"}})";
    Play(tv, owner);
    EXPECT_EQ(std::exchange(trail, ""), "0");
    Play(R"({"switch": {"class": "TVSwitchNode", "tvShow": 2}})", owner);
    EXPECT_EQ(player->GetEntity()->GetValue("_TV_SHOW"), "2");
    Play(tv, owner);
    EXPECT_EQ(trail, "2");
}

TEST_F(SoundNodesTest, AFilmStopsEveryOtherScriptButGoesOnItself)
{
    const Ref<PlayerHUD> hud = LoadWaitingHUD(*this);
    // "w" leaves a routine hanging, so there is something for the film to stop. The trail "wa"
    // shows that the film's own graph still went on to its child, although no routine is left
    // running.
    PlayActors({{"w", "Hang", ""}});
    Act(R"("class": "ShowVideoNode", "video": "Intro", "nextLevel": "Camp", "enterPoint": "Gate")");
    EXPECT_EQ(trail, "wa");
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(hud->GetWaitState().As<PlayerHUD::VideoWaitState>());
    TakeErrors();
}

TEST_F(SoundNodesTest, TheUISoundAndTheHooksPassOn)
{
    const Ref<PlayerHUD> hud = LoadWaitingHUD(*this);
    hud->m_AudioSource = hud->GetSceneObject().AddComponent<engine::AudioSource>();
    for (const char* keys :
         {R"("class": "PlayUISoundNode", "sound": "Sounds/Dog/Bark1")",
          R"("class": "PostProcessBeginNode", "postprocess": "Blur")",
          R"("class": "PostProcessEndNode", "postprocess": "Blur")", R"("class": "PostProcessBaseNode")",
          R"("class": "SteamAchievementNode", "achievement": "A")"}) {
        // The trail is emptied after each round, so every node has to pass on by itself.
        Act(keys);
        EXPECT_EQ(std::exchange(trail, ""), "a") << keys;
    }
    EXPECT_TRUE(hud->m_AudioSource->IsPlaying());
    // Unlike a resumable sound with an unreadable place, a UI sound that cannot be loaded is
    // logged without stopping the script.
    Act(R"("class": "PlayUISoundNode", "sound": "Sounds/Nowhere")");
    EXPECT_EQ(trail, "a");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot load resource at Sounds/Nowhere")));
}

} // namespace

} // namespace Zelk::test
