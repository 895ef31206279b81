/*
 * Plays a film made of several clips from a script, then checks its voices, subtitles, skip
 * control and the change to the main menu at the end. The quest notes taken beforehand choose the
 * clips, so every test adds its notes and writes its voice and subtitle files before it calls
 * PlayStory(). File names join a language and the clip's number, as in "pl_01", and English stands
 * in where the current language has no file. Progress is read from the story object's audio source
 * and label and from the name of the current scene.
 */
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/text/Localization.h"
#include "frontend/video/VideoScenario.h"
#include "game/quests/Notebook.h"
#include "hud/hub/WaitingHUD.h"
#include "scenario/ScriptTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

/// Three clips of the game's own film, told by the notes "Met", "Fought" and "Fled", with voices and subtitles in
/// "Tests/Story", a subtitle line and a skip control.
constexpr std::string_view StoryTemplate = R"({"name": "Story", "components": {"Camera": {}, "AudioSource": {},
  "VideoPlayer": {}, "VideoScenario": {"audioDir": "Tests/Story", "subtitleDir": "Tests/Story", "text": "@Line",
    "_skipButton": "@Skip", "clips": [
    {"trigger": "Met", "videoClip": "Films/Intro"}, {"trigger": "Fought", "videoClip": "Films/Intro"},
    {"trigger": "Fled", "videoClip": "Films/Intro"}]}},
  "children": [{"name": "Line", "components": {"Label": {}}}, {"name": "Skip", "active": false}]})";

class VideoScenarioNodeTest : public ScriptTest {
protected:
    VideoScenarioNodeTest() : hud(LoadWaitingHUD(*this))
    {
        WriteContent("UI/Movie/Story.template.json", StoryTemplate);
        WriteContent("Scenes/MainMenu.scene.json", R"({"children": [{"name": "Menu"}]})");
        // One real recording serves as every voice, so each voiced clip lasts barkLength and the
        // tests can step from clip to clip by that time.
        bark = engine::Files::Read(engine::Assets::Root() / "Sounds/Dog/Bark1.ogg");
        barkLength = ResourceManager::Load<engine::AudioClip>("Sounds/Dog/Bark1", ".ogg")->Length();
    }
    // The language is global and some tests switch it to Polish, so English is restored for the
    // next one.
    ~VideoScenarioNodeTest() override { Localization::Setup("en", true); }

    // The number in the name is the clip's place in the template counted from 1, not its place
    // among the clips that get played: "03" belongs to "Fled" even when "Fought" is passed over.
    void Voice(std::string_view name) { WriteContent(fmt::format("Tests/Story/{}.ogg", name), bark); }
    static void Note(std::string_view key) { Game::World()->GetNotebook().AddNote(key); }

    // Needs the story to be in the scene; once the main menu has replaced it there is no label to
    // read.
    static std::string Line() { return engine::Scene::Find("Story/Line")->GetComponent<engine::Label>()->Text(); }
    static Ref<VideoScenario> Scenario() { return engine::Scene::Find("Story")->GetComponent<VideoScenario>(); }

    void PlayStory() { Play(R"({"s": {"class": "ShowVideoScenarioNode", "scenario": "Story"}})", owner); }

    /// The voice that the scenario speaks now; "" for none.
    static std::string Speaking()
    {
        // The story may be gone or its source may have no clip yet, so each step is checked and
        // both cases read as silence.
        const Ref<SceneObject> story = engine::Scene::Find("Story");
        const Ref<engine::AudioSource> voice = story ? story->GetComponent<engine::AudioSource>() : nullptr;
        return voice && voice->Clip() && voice->IsPlaying() ? voice->Clip()->Name() : "";
    }

    Ref<PlayerHUD> hud;
    std::string bark;
    float barkLength = 0;
};

TEST_F(VideoScenarioNodeTest, TheClipsOfTheNotesPlayInTurnInTheLanguageOrElseInEnglishAndThenComesTheMenu)
{
    Localization::Setup("pl", true);
    TakeErrors(); // The content has no Polish texts.
    Voice("pl_01");
    Voice("en_01");
    // "pl_01" and "en_01" both exist and the Polish one must win. The third clip has an English
    // voice alone, which must be taken instead.
    Voice("en_03");
    Note("Met");
    Note("Fled");
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    PlayStory();
    ASSERT_TRUE(hud->HasWaitState());
    RunFrames(3);
    EXPECT_FALSE(level->ActiveSelf());
    EXPECT_EQ(Speaking(), "pl_01");

    RunSeconds(barkLength + 0.1f);
    EXPECT_EQ(Speaking(), "en_03") << "the second clip's note is missing, so it is passed over";
    EXPECT_EQ(engine::Scene::Name(), "");

    RunSeconds(barkLength + 0.1f);
    EXPECT_EQ(engine::Scene::Name(), "MainMenu");
    EXPECT_TRUE(engine::Scene::Find("Menu"));
}

TEST_F(VideoScenarioNodeTest, TheLevelsScriptsStopUnderTheFilm)
{
    // A routine left running would look for its marks in the hidden level.
    Note("Met");
    PlayActors({{"w", "Hang", ""}});
    ASSERT_EQ(Running(), 1);
    PlayStory();
    Pass();
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(hud->HasWaitState());
}

TEST_F(VideoScenarioNodeTest, WhileTheGameHasNoFocusTheClipWaits)
{
    Voice("en_01");
    Note("Met");
    PlayStory();
    RunFrames(3);
    engine::Application::SetFocused(false);
    // This is longer than the voice, so without the pause the film would be over and the menu
    // loaded. Once focus is back, a few frames suffice to reach it.
    RunSeconds(barkLength + 0.5f);
    const Ref<SceneObject> story = engine::Scene::Find("Story");
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->GetComponent<engine::VideoPlayer>()->IsPlaying()) << "the film pauses";
    EXPECT_EQ(engine::Scene::Name(), "");
    engine::Application::SetFocused(true);
    RunFrames(3);
    EXPECT_EQ(engine::Scene::Name(), "MainMenu");
}

TEST_F(VideoScenarioNodeTest, AClipWithoutAVoiceLastsAsLongAsItsFilm)
{
    Note("Met");
    PlayStory();
    // With no voice to time the clip, the film's own length counts: it is still running after 5 s
    // and over by 5 + 11 = 16 s.
    RunSeconds(5);
    EXPECT_EQ(engine::Scene::Name(), "") << "the film plays on";
    RunSeconds(11);
    EXPECT_EQ(engine::Scene::Name(), "MainMenu");
}

TEST_F(VideoScenarioNodeTest, SubtitlesFollowTheVoiceInTheLanguageOrElseInEnglish)
{
    Localization::Setup("pl", true);
    TakeErrors(); // The content has no Polish texts.
    Voice("en_01");
    Voice("en_03");
    // The keys are start times in seconds. The first clip has an English voice with Polish
    // subtitles, which shows that the two fall back to English separately.
    WriteContent("Tests/Story/pl_01.json", R"({"0": "Brzeg.", "0.2": "Sól."})");
    WriteContent("Tests/Story/en_03.json", R"({"0": "Away.", "0.2": "Gone."})");
    Note("Met");
    Note("Fled");
    PlayStory();
    RunFrames(3);
    EXPECT_EQ(Line(), "Brzeg.");
    // Three frames plus 0.3 s lie past the second line's start at 0.2 s.
    RunSeconds(0.3f);
    EXPECT_EQ(Line(), "Sól.") << "the voice's clock drives the lines";

    RunSeconds(barkLength);
    EXPECT_EQ(Speaking(), "en_03");
    ASSERT_TRUE(Scenario()->GetSubtitles().HasList());
    // The first entry of the loaded list is compared, and not the label, because the time spent in
    // this clip does not settle which line is up.
    EXPECT_EQ(Scenario()->GetSubtitles().subtitle->front().text, "Away.")
        << "no Polish file for the third clip: the English one";
}

TEST_F(VideoScenarioNodeTest, TheSkipControlShowsAfterAWhileAndEndsTheClipWithOrWithoutAVoice)
{
    Voice("en_01");
    WriteContent("Tests/Story/en_01.json", R"({"0": "Once."})");
    Note("Met");
    Note("Fought");
    Note("Fled");
    PlayStory();
    RunFrames(3);
    const Ref<SceneObject> skip = engine::Scene::Find("Story")->Find("Skip");
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_EQ(Line(), "Once.");
    // Stands for a press of the skip control, which is still hidden at this moment.
    Scenario()->VideoPlayerStop();
    RunFrames(3);
    EXPECT_EQ(Speaking(), "") << "the second clip has no voice";
    EXPECT_EQ(Line(), "") << "nor subtitles, so the first clip's line is gone";

    // The second clip has no voice and so lasts as long as its film, which leaves time for the
    // skip control to appear.
    RunSeconds(5);
    EXPECT_TRUE(skip->ActiveSelf());
    Scenario()->VideoPlayerStop();
    RunFrames(3);
    EXPECT_TRUE(engine::Scene::Find("Story")) << "the third clip";
    Scenario()->VideoPlayerStop();
    RunFrames(3);
    EXPECT_EQ(engine::Scene::Name(), "MainMenu") << "a voiceless clip that is skipped is over as well";
}

TEST_F(VideoScenarioNodeTest, SubtitlesWithoutLinesLeaveNoLineOfTheClipBefore)
{
    Voice("en_01");
    Voice("en_02");
    WriteContent("Tests/Story/en_01.json", R"({"0": "Once."})");
    // This file exists but holds no lines, unlike a clip that has no file at all. The label must
    // be cleared here too, or "Once." would stay up under the second voice.
    WriteContent("Tests/Story/en_02.json", "{}");
    Note("Met");
    Note("Fought");
    PlayStory();
    RunFrames(3);
    EXPECT_EQ(Line(), "Once.");
    Scenario()->VideoPlayerStop();
    RunFrames(3);
    EXPECT_EQ(Speaking(), "en_02");
    EXPECT_EQ(Line(), "");
}

} // namespace

} // namespace Zelk::test
