/*
 * Plays a short film and checks its clock, events, picture and sound, then feeds the player
 * damaged files. The fixture builds a camera with a player on it and logs the player's three
 * callbacks by name, so tests compare the order of events. Tests that look at the picture open an
 * off-screen device, and the one about sound opens a loopback device to record from.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "support/DrawingTest.h"

#include <algorithm>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In seconds.
constexpr float FilmLength = 14;

class VideoTest : public test::EngineTest {
protected:
    VideoTest()
    {
        // The player is built by its member initializer, which runs before this body, so it can be
        // subscribed to here.
        player->prepareCompleted.Add(this, [this](VideoPlayer&) { events.emplace_back("prepared"); });
        player->ended.Add(this, [this](VideoPlayer&) { events.emplace_back("ended"); });
        player->errorReceived.Add(this, [this](VideoPlayer&, const std::string&) { events.emplace_back("error"); });
    }

    Ref<VideoPlayer> player =
        Build(R"({"components": {"Camera": {}, "VideoPlayer": {"clip": "Films/Intro", "targetCamera": "."}}})")
            ->GetComponent<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(VideoTest, AFilmRunsToItsEndUnseenAndUnheard)
{
    // The film must run on even when game time stands still.
    Time::SetScale(0);
    player->Prepare();
    // Preparing takes some frames, and it shows no picture yet: the frame number stays at -1 until
    // the film plays.
    EXPECT_FALSE(player->IsPrepared());
    RunFrames(3);
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_EQ(player->Frame(), -1);

    player->Play();
    RunSeconds(2);
    player->Pause();
    RunSeconds(1);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_NEAR(player->Time(), 2, 0.03);
    // 48 frames in 2 seconds is 24 a second; the second spent paused adds nothing.
    EXPECT_NEAR(player->Frame(), 48, 1);

    player->Play();
    // 2 + 11.9 = 13.9, just short of the end at 14. The next second passes it, and the film stays
    // prepared afterwards.
    RunSeconds(FilmLength - 2.1f);
    EXPECT_TRUE(player->IsPlaying());
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("prepared", "ended"));
    EXPECT_TRUE(player->IsPrepared() && !player->IsPlaying() && !player->IsPaused());
}

TEST_F(VideoTest, TheCameraShowsThePictureThatIsDueUprightAndUnstretched)
{
    const test::OffScreenDevice device(320, 240);
    player->TargetCamera()->backgroundColor = Color::Red;
    // Draws a new frame on each call, so it sees the current state.
    const auto sky = [] { return test::PixelAt(test::DrawnFrame(), 0.5f, 0.86f); };
    EXPECT_THAT(sky(), test::LooksLike(Color::Red));

    player->Play();
    EXPECT_THAT(sky(), test::LooksLike(Color::Black)) << "fades in";
    RunSeconds(2);
    EXPECT_GT(sky().g, 140) << "day";
    // The picture is wider than the 4:3 screen, so bars remain: its upper edge lies between 0.86,
    // where sky is read, and 0.9.
    EXPECT_THAT(test::PixelAt(test::DrawnFrame("film"), 0.5f, 0.9f), test::LooksLike(Color::Black))
        << "the bar above the picture is black, not what the camera drew there";
    RunSeconds(4.5f);
    EXPECT_LT(test::Brightness(sky()), 60) << "night";

    // With nothing left in its mask the camera shows its own background again, not the film.
    player->TargetCamera()->cullingMask = {};
    EXPECT_THAT(sky(), test::LooksLike(Color::Red));
}

TEST_F(VideoTest, ItsSoundIsHeardExceptWhilePaused)
{
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    const auto peak = [this] {
        RunFrames(3);
        // Throws away what was recorded so far, so only the following 1.5 seconds are measured.
        AudioDevice::TakeRecording();
        RunSeconds(1.5f);
        return std::ranges::max(AudioDevice::TakeRecording(), {}, &Vector2::x).x;
    };

    player->SetAudioTrack(7);
    player->Play();
    EXPECT_GT(peak(), 0.05);
    player->Pause();
    EXPECT_LT(peak(), 0.001);
    player->Play();
    EXPECT_GT(peak(), 0.05);
    // Two playing stretches of 1.5 seconds plus the few frames before each; the paused one doesn't
    // count.
    EXPECT_NEAR(player->Time(), 3.1, 0.1);
    RunSeconds(FilmLength);
    EXPECT_THAT(events, ElementsAre("prepared", "ended"));
}

TEST_F(VideoTest, ADamagedFilmGivesOneErrorAndEnds)
{
    const test::OffScreenDevice device(32, 24);
    const std::string whole = player->Clip()->Bytes();
    int number = 0;
    // Not a film at all, then only its first 200 bytes, then its first twentieth.
    for (const std::string& bytes :
         {std::string("no film"), whole.substr(0, 200), whole.substr(0, whole.size() / 20)}) {
        const std::string name = "Bad" + std::to_string(++number);
        WriteContent(name + ".webm", bytes);
        events.clear();
        player->SetClip(Assets::Load<VideoClip>(name));
        player->Play();
        RunSeconds(3);
        test::DrawnFrame();
        RunFrames(3);
        // A file with enough intact data may still get prepared before it fails, so that event is
        // left out of the comparison.
        std::erase(events, "prepared");
        EXPECT_THAT(events, ElementsAre("error", "ended"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name + ".webm")));
    }
}

} // namespace
} // namespace engine
