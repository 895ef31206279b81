/*
 * Runs the opening film in small test scenes and checks which scene follows: after the film's end,
 * after a skip, with films switched off and when the clip cannot be played. The scenes written by
 * the fixture hold one named object each, so the scene's name and that object show where the game
 * went. Whether films play is remembered in static state, which has to be cleared with Reset
 * before a newly stored value counts.
 */
#include "frontend/video/IntroMovie.h"

#include "engine/app/Application.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/Launch.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using engine::Preferences;
using engine::Scene;

class IntroMovieTest : public engine::test::EngineTest {
protected:
    IntroMovieTest()
    {
        RegisterGameClasses();
        ResetGame();
        WriteContent("Scenes/MainMenu.scene.json", R"({"children": [{"name": "Menu"}]})");
        WriteContent("Scenes/Other.scene.json", R"({"children": [{"name": "Other"}]})");
    }
    ~IntroMovieTest() override { ResetGame(); }
};

TEST_F(IntroMovieTest, TheStartScenePlaysItsFilmAndGoesOnToTheMainMenu)
{
    Scene::Load(FirstScene);
    RunFrames(3);
    ASSERT_TRUE(Scene::Find("Intro"));
    EXPECT_TRUE(Scene::Find("Intro")->GetComponent<engine::VideoPlayer>()->IsPlaying());
    RunSeconds(15);
    EXPECT_EQ(Scene::Name(), IntroMovie::MainMenuScene);
    EXPECT_TRUE(Scene::Find("Menu"));
}

TEST_F(IntroMovieTest, WithFilmsSwitchedOffTheMainMenuComesAtOnceWhateverFollowsTheFilm)
{
    // The component's own nextLevel is "Other", yet the main menu must come: with films off that
    // field is passed over.
    Preferences::SetInt("Setting_VideoClip", 0);
    Build(R"({"components": {"VideoPlayer": {}, "IntroMovie": {"nextLevel": "Other"}}})");
    RunFrames(2);
    EXPECT_EQ(Scene::Name(), IntroMovie::MainMenuScene);
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable());
}

TEST_F(IntroMovieTest, TheStoredChoiceHoldsForTheRun)
{
    // Of the three stored values only 1 switches films on. After the first read the value becomes
    // 1 - stored, so 0 turns into 1 and 1 into 0; a second read of the preference would then give
    // the opposite answer.
    for (const auto& [stored, enabled] : {std::pair{0, false}, {1, true}, {2, false}}) {
        VideoPlayerSettings::Reset();
        Preferences::SetInt("Setting_VideoClip", stored);
        EXPECT_EQ(VideoPlayerSettings::VideoEnable(), enabled) << stored;
        Preferences::SetInt("Setting_VideoClip", 1 - stored);
        EXPECT_EQ(VideoPlayerSettings::VideoEnable(), enabled) << "read once, at the first use";
    }
    VideoPlayerSettings::Reset();
    engine::Application::SetArguments({"zelk", "-novideo"});
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable()) << "the command line wins over a stored 1";
    engine::Application::SetArguments({});

    // Removed first, so that HasKey below can show whether the setter wrote the key.
    Preferences::DeleteKey("Setting_VideoClip");
    VideoPlayerSettings::SetVideoEnable(false);
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable());
    EXPECT_FALSE(Preferences::HasKey("Setting_VideoClip")) << "the setter stores nothing";
}

/// The start-up scene as the content lays it out: a film on the camera's object, a subtitle line and a skip control.
constexpr std::string_view IntroFilm = R"({"name": "Intro", "components": {"Camera": {}, "VideoPlayerCommon": {},
  "VideoPlayer": {"clip": "Films/Intro"}, "IntroMovie": {"nextLevel": "Other", "subtitleName": "Opening",
  "tracks": ["en"], "text": "@Line", "_skipButton": "@Skip"}},
  "children": [{"name": "Line", "components": {"Label": {}}}, {"name": "Skip", "active": false}]})";

TEST_F(IntroMovieTest, TheFilmPlaysWithSubtitlesPausesOutOfFocusAndThenTheNextSceneComes)
{
    Preferences::SetString("Language", "en");
    WriteContent("Localization/Subtitles/Opening_en.json", R"({"0": "Salt.", "2": "Pumps."})");
    Build(IntroFilm);
    const Ref<engine::VideoPlayer> player = Scene::Find("Intro")->GetComponent<engine::VideoPlayer>();
    const Ref<engine::Label> line = Scene::Find("Intro/Line")->GetComponent<engine::Label>();
    RunFrames(3);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(line->Text(), "Salt.");
    EXPECT_FALSE(Scene::Find("Intro")->Find("Skip")->ActiveSelf());

    // The three seconds run without focus go past the subtitle at 2, so the unchanged "Salt."
    // shows that the subtitles follow the film's position and not the time that passes.
    engine::Application::SetFocused(false);
    RunSeconds(3);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(line->Text(), "Salt.") << "the subtitles wait with the film";
    engine::Application::SetFocused(true);
    RunSeconds(2.5f);
    EXPECT_EQ(line->Text(), "Pumps.");
    EXPECT_TRUE(Scene::Find("Intro/Skip")) << "five seconds after the start";
    RunSeconds(3);

    // By the next check 2.5 + 3 + 7 = 12.5 seconds of film have played, though about 15.5 have
    // passed since the start; the other three went by in the pause. The scene name is empty
    // because the film was built directly and no scene has been loaded yet.
    RunSeconds(7);
    EXPECT_EQ(Scene::Name(), "") << "the film is still on";
    RunSeconds(3);
    EXPECT_EQ(Scene::Name(), "Other");
}

TEST_F(IntroMovieTest, TheSkipControlEndsTheFilmAndTellsWhoeverWaits)
{
    Build(IntroFilm);
    RunSeconds(1);
    const Ref<SceneObject> intro = Scene::Find("Intro");
    int stops = 0;
    // The handler is called from inside StopVideo, so the count and the disabled label are checked
    // before another frame runs. The change of scene is given three frames.
    intro->GetComponent<VideoPlayerCommon>()->onPlayerStop.Add(this, [&stops](engine::VideoPlayer&) { ++stops; });
    intro->GetComponent<IntroMovie>()->StopVideo();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(Scene::Find("Intro/Line")->GetComponent<engine::Label>()->Enabled());
    RunFrames(3);
    EXPECT_EQ(Scene::Name(), "Other");
}

TEST_F(IntroMovieTest, AFilmThatCannotBePlayedIsLoggedByNameAndTheGameGoesOn)
{
    WriteContent("Films/Torn.webm", "no film at all");
    std::string film(IntroFilm);
    // Swaps the clip's name in a copy of the JSON and leaves the rest alone, so the film resolves
    // to the text written above as Torn.webm. Five frames must bring exactly one error, not one a
    // frame.
    film.replace(film.find("Films/Intro"), std::string_view("Films/Intro").size(), "Films/Torn");
    Build(film);
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Torn.webm")));
    EXPECT_EQ(Scene::Name(), "Other");
}

} // namespace
} // namespace Zelk
