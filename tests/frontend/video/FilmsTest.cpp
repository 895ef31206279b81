/*
 * Checks how subtitle files are parsed and stepped through by a clock, and how a movie combines
 * its clip, audio track, subtitle line and skip control. The subtitle tests need no film: they
 * pass invented clock times to a bare label. The movie tests build a scene object from JSON, let
 * engine time run and read the results off the player, the label and the camera. A handler on
 * onPlayerStop counts stops in the fixture.
 */
#include "engine/core/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/Launch.h"
#include "frontend/video/Movie.h"
#include "frontend/video/Subtitles.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SubtitlesTest : public engine::test::EngineTest {
protected:
    /// The lines that a label shows over successive refreshes at the given clock times.
    std::vector<std::string> Shown(std::string_view file, const std::vector<double>& times)
    {
        // A new Subtitles and a new label for each call keep one case's position out of the next.
        // The label starts as "before", which tells a label that was not written from one blanked
        // by an empty line.
        Subtitles subtitles;
        subtitles.Assign(Subtitles::Parse(file, "Test.json"));
        const Ref<SceneObject> holder = Build(R"({"components": {"Label": {"text": "before"}}})");
        const Ref<engine::Label> label = holder->GetComponent<engine::Label>();
        std::vector<std::string> lines;
        for (const double time : times) {
            subtitles.Step(label.Get(), time);
            lines.push_back(label->Text());
        }
        return lines;
    }
};

TEST_F(SubtitlesTest, LinesFollowTheClockOneStepAtATimeFromTheFirstRefresh)
{
    struct Case {
        std::string_view name;
        std::string_view file;
        std::vector<double> times;
        std::vector<std::string> lines;
    };
    // A line takes over once the clock is past its time: at exactly 1 the label still reads "A",
    // at 1.2 it is blank, at 2.5 still blank and at 2.6 it reads "B". The first line is the
    // exception and shows at the first refresh, whatever the clock says.
    const Case cases[] = {
        {"sorted by time, an empty line blanks the label",
         R"({"0": "A", "2.5": "B", "1": ""})",
         {0, 0.5, 1, 1.2, 2.5, 2.6, 9},
         {"A", "A", "A", "", "", "B", "B"}},
        {"the first line shows before its time", R"({"3": "Late"})", {0, 1, 5}, {"Late", "Late", "Late"}},
        {"after a hitch the passed lines come one a refresh",
         R"({"0": "A", "1": "B", "2": "C"})",
         {5, 5, 5, 5},
         {"A", "B", "C", "C"}},
        {"an empty object shows nothing", "{}", {0, 10}, {"before", "before"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Shown(test.file, test.times), test.lines) << test.name;
}

TEST_F(SubtitlesTest, AFaultyFileIsLoggedByNameAndItsGoodLinesStay)
{
    // The result is ordered by time, not by place in the file, so 0.5 comes before 1. Two keys
    // that give no usable time and one value that is no text make up the three errors below.
    EXPECT_THAT(Subtitles::Parse(R"({"1": "One", "soon": "Lost", "nan": "Lost", "0.5": "Half", "2": ["Lost"]})",
                                 "Opening_en.json"),
                ElementsAre(SubtitleEntity{0.5, "Half"}, SubtitleEntity{1, "One"}));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], HasSubstr("Opening_en.json: \"soon\""));
    EXPECT_THAT(errors[2], HasSubstr("the line at 2"));

    // An array, an object cut short and a bare string each cost the whole file and log one error.
    // The exact match relies on TakeErrors having emptied the list beforehand.
    for (const std::string_view text : {"[\"A\"]", R"({"0": "A")", "\"A\""}) {
        EXPECT_TRUE(Subtitles::Parse(text, "Broken_en.json").empty()) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken_en.json"))) << text;
    }
}

class MovieTest : public engine::test::EngineTest {
protected:
    MovieTest()
    {
        RegisterGameClasses();
        ResetGame();
        engine::Preferences::SetString("Language", "en");
        WriteContent("Localization/Subtitles/Harbour_en.json", R"({"0": "The boats came in.", "2": "Then none."})");
    }
    ~MovieTest() override { ResetGame(); }

    Ref<SceneObject> BuildMovie(std::string_view language)
    {
        engine::Preferences::SetString("Language", std::string(language));
        // The audio track is the language's position in "tracks": "ru" is 0 and "en" is 1. The
        // skip object starts inactive and the label as "-", so a change to either is visible.
        Ref<SceneObject> film = Build(R"({"name": "Film", "components": {"Camera": {}, "VideoPlayerCommon": {},
          "VideoPlayer": {"clip": "Films/Intro"}, "Movie": {"text": "@Line", "subtitleName": "Harbour",
          "tracks": ["ru", "en"], "_skipButton": "@Skip"}},
          "children": [{"name": "Line", "components": {"Label": {"text": "-"}}}, {"name": "Skip", "active": false}]})");
        film->GetComponent<VideoPlayerCommon>()->onPlayerStop.Add(this, &MovieTest::OnStop);
        return film;
    }

    void OnStop(engine::VideoPlayer&) { ++stops; }

    int stops = 0;
};

TEST_F(MovieTest, TheFilmPlaysInTheLanguageWithSubtitlesAndCanBeSkippedAfterAWhile)
{
    const Ref<SceneObject> film = BuildMovie("en");
    const Ref<engine::VideoPlayer> player = film->GetComponent<engine::VideoPlayer>();
    const Ref<engine::Label> line = engine::Scene::Find("Film/Line")->GetComponent<engine::Label>();
    RunFrames(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->AudioTrack(), 1) << "the second track is English";
    EXPECT_EQ(line->Text(), "The boats came in.");
    EXPECT_TRUE(film->GetComponent<engine::Camera>()->cullingMask.Contains(0)) << "the film is drawn";
    // Passes the subtitle at 2 seconds but stays short of the five at which the skip control
    // appears; the three seconds run further down go beyond it.
    RunSeconds(2.5f);
    EXPECT_EQ(line->Text(), "Then none.");
    EXPECT_FALSE(film->Find("Skip")->ActiveSelf());
    RunSeconds(3);
    ASSERT_TRUE(film->Find("Skip")->ActiveSelf()) << "five seconds in";

    film->GetComponent<Movie>()->StopVideo();
    EXPECT_EQ(stops, 1) << "whoever waits for the film hears at once";
    RunFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(film->GetComponent<engine::Camera>()->cullingMask.Contains(0));
}

TEST_F(MovieTest, ALanguageWithoutTrackOrSubtitlesPlaysTheFirstTrackWithoutThem)
{
    // "tracks" has no "pl" and the fixture writes only Harbour_en.json, so track 0 plays and the
    // label keeps its "-".
    const Ref<SceneObject> film = BuildMovie("pl");
    RunSeconds(3);
    EXPECT_EQ(film->GetComponent<engine::VideoPlayer>()->AudioTrack(), 0);
    EXPECT_FALSE(film->GetComponent<Movie>()->GetSubtitles().HasList());
    EXPECT_EQ(engine::Scene::Find("Film/Line")->GetComponent<engine::Label>()->Text(), "-");
    // Together with the three seconds above this makes 15, longer than the clip. Reaching the end
    // must not raise onPlayerStop.
    RunSeconds(12);
    EXPECT_FALSE(film->GetComponent<engine::VideoPlayer>()->IsPlaying()) << "the end stops it";
    EXPECT_EQ(stops, 0) << "an end is no stop by the player";
}

} // namespace
} // namespace Zelk
