/*
 * Starts scenes that hold the intro film's component, runs a few frames and checks which scene is
 * current afterwards, then checks the film setting without a scene. The scenes are small JSON
 * files written by the fixture, so a load finds real content. The setting is read at its first use
 * and kept, and a test that needs a new reading calls VideoPlayerSettings::Reset before it.
 */
#include "frontend/video/IntroMovie.h"

#include "engine/app/Application.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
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
        // Each scene holds one child with a name of its own, so finding "Menu" shows that the main
        // menu's content was loaded.
        WriteContent("Scenes/MainMenu.scene.json", R"({"children": [{"name": "Menu"}]})");
        WriteContent("Scenes/Other.scene.json", R"({"children": [{"name": "Other"}]})");
    }
    ~IntroMovieTest() override { ResetGame(); }
};

TEST_F(IntroMovieTest, TheStartSceneGoesOnToTheMainMenu)
{
    Scene::Load(FirstScene);
    RunFrames(3);
    EXPECT_EQ(Scene::Name(), IntroMovie::MainMenuScene);
    EXPECT_TRUE(Scene::Find("Menu"));
}

TEST_F(IntroMovieTest, WithFilmsSwitchedOffTheMainMenuComesAtOnceWhateverFollowsTheFilm)
{
    Preferences::SetInt("Setting_VideoClip", 0);
    // Other is a scene that exists, so ending in the main menu cannot be put down to a failed load
    // of nextLevel.
    Build(R"({"components": {"VideoPlayer": {}, "IntroMovie": {"nextLevel": "Other"}}})");
    RunFrames(2);
    EXPECT_EQ(Scene::Name(), IntroMovie::MainMenuScene);
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable());
}

TEST_F(IntroMovieTest, TheStoredChoiceHoldsForTheRun)
{
    // A stored 1 switches films on, while 0 and 2 both read as off.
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

    Preferences::DeleteKey("Setting_VideoClip");
    VideoPlayerSettings::SetVideoEnable(false);
    EXPECT_FALSE(VideoPlayerSettings::VideoEnable());
    EXPECT_FALSE(Preferences::HasKey("Setting_VideoClip")) << "the setter stores nothing";
}

} // namespace
} // namespace Zelk
