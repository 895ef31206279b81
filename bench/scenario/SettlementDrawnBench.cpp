#include "combat/camera/CameraControl.h"
#include "engine/app/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "support/DrawingTest.h"
#include "support/Goal.h"
#include "support/Playing.h"
#include "support/driver/Driver.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace bench;
using namespace Zelk;

namespace {

constexpr std::string_view Settlement = "Saltmarsh";
/// The view is over the square, zoomed all the way out, where most of the settlement's people and lamps are seen.
constexpr std::string_view Overlooked = "Campfire";
constexpr int Noon = 12;
/// The workers are in bed and the lamps are lit.
constexpr int Midnight = 0;
constexpr int HoursADay = 24;
/// After the clock is set, for the routines to take their people where the hour sends them.
constexpr float SettlingSeconds = 20;
/// Frames before a measurement, in which a new quality level makes what it needs.
constexpr int WarmUpFrames = 10;
/// Two seconds of the game at 50 frames a second, long enough for walks, turns and flickering lamps to even out.
constexpr int MeasuredFrames = 100;
/// Runs of the measured frames; the best one counts, so that a machine that others share weighs on it little.
constexpr int Runs = 3;
constexpr int Fastest = 0;
constexpr int Good = 3;
constexpr double FastestGoal = 30;
constexpr double GoodGoal = 20;
constexpr double MemoryGoalMegabytes = 350;

struct DrawnFigures {
    double framesASecond = 0;
    /// The same frames run without drawing.
    double undrawnFramesASecond = 0;
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;
};

/// The real game in Saltmarsh, with its HUD, at the desktop's 1280x720, drawn as the player's screen is.
class DrawnSettlement {
public:
    DrawnSettlement() : _driver(Options())
    {
        StartInCamp(_driver);
        Game::World()->NextLevel(std::string(Settlement), "EnterPoint", true, false);
        _driver.WaitUntil([] { return PlayableIn(Settlement); }, "Saltmarsh with its HUD", 60);
        _undrawnPeak = PeakResidentBytes();
        // The first drawn frame opens the device.
        _driver.Shot();
    }

    /// The process's peak before anything was drawn.
    double UndrawnPeakBytes() const { return _undrawnPeak; }

    ~DrawnSettlement() { _driver.Finish(); }

    DrawnSettlement(const DrawnSettlement&) = delete;
    DrawnSettlement& operator=(const DrawnSettlement&) = delete;

    /// Lets the clock run on to the hour, and the people go about what that hour asks of them.
    void GoOnTo(int hour)
    {
        Game& game = *Game::World();
        const int hours = (hour - game.worldTime().Hours24() + HoursADay) % HoursADay;
        if (hours > 0)
            game.ScrollTime(hours * WorldTime::HourInMs, true);
        _driver.WaitUntil([] { return PlayableIn(Settlement); }, "the end of the wait");
        _driver.Seconds(SettlingSeconds);
    }

    /// With `ZELK_PICTURES` naming a folder, the last frame is also saved there as `picture`, to be looked at.
    DrawnFigures Measure(int quality, const std::string& picture)
    {
        SettingQualityMobile::SetSettings(quality, false, true, SettingQualityMobile::InitKind::Normal);
        Overlook();
        DrawFrames(WarmUpFrames);
        DrawnFigures figures;
        const engine::DrawStatistics& drawn = engine::Graphics::Statistics();
        figures.drawCalls = drawn.drawCalls;
        figures.triangles = drawn.triangles;
        figures.shadowTriangles = drawn.shadowTriangles;
        double best = std::numeric_limits<double>::infinity();
        double bestUndrawn = std::numeric_limits<double>::infinity();
        for (int run = 0; run < Runs; ++run) {
            double start = Now();
            DrawFrames(MeasuredFrames);
            best = std::min(best, Now() - start);
            start = Now();
            for (int frame = 0; frame < MeasuredFrames; ++frame)
                engine::RunFrame(test::Driver::FrameSeconds);
            bestUndrawn = std::min(bestUndrawn, Now() - start);
        }
        figures.framesASecond = MeasuredFrames / best;
        figures.undrawnFramesASecond = MeasuredFrames / bestUndrawn;
        engine::test::DrawnFrame(picture);
        // A frame of the driver's own, which fails on any error that the drawn ones logged.
        _driver.Frames(1);
        return figures;
    }

private:
    static test::DriverOptions Options()
    {
        test::DriverOptions options;
        options.scene = "MainMenu";
        return options;
    }

    /// The camera flies over the square as a drag of the view takes it, and stands back as far as it goes.
    static void Overlook()
    {
        const Ref<SceneObject> square = engine::Scene::Find(Overlooked);
        const Ref<CameraControl>& camera = CameraControl::Instance();
        if (!square || !camera)
            throw std::runtime_error("Saltmarsh has no campfire, or the game no camera, to overlook the square with");
        camera->SnapToTarget(square->GetTransform().Position(), false, false);
        camera->SetDistance(camera->ActualDistanceMax());
    }

    /// Whole frames of the game, each drawn and finished by the device before the next begins.
    static void DrawFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            engine::RunFrame(test::Driver::FrameSeconds, engine::Drawing::Draw);
            glFinish();
        }
    }

    test::Driver _driver;
    double _undrawnPeak = 0;
};

/// Each level is shown beside the frames that cost least: the lowest level beside the same frames undrawn, and the
/// others beside the lowest level.
void Report(std::string_view when, int quality, const DrawnFigures& figures, const DrawnFigures& fastest, double goal)
{
    Goal line(fmt::format("Saltmarsh at {}, quality {}", when, quality));
    line.Count(figures.framesASecond, "frames/s");
    if (quality == Fastest)
        line.Beside("the same frames undrawn", figures.undrawnFramesASecond);
    else
        line.Beside("quality 0", fastest.framesASecond);
    line.AtLeast(goal);
    Goal("Its draw calls").Count(figures.drawCalls).Show();
    Goal("Its triangles").Count(figures.triangles, fmt::format("(shadows {})", figures.shadowTriangles)).Show();
}

} // namespace

GOALS_ALONE(SettlementDrawn)
{
    DrawnSettlement settlement;
    fmt::print("  drawn by {} at 1280x720\n", engine::Graphics::DeviceName());
    for (const auto& [when, hour] : {std::pair{"noon", Noon}, std::pair{"midnight", Midnight}}) {
        settlement.GoOnTo(hour);
        const DrawnFigures fastest = settlement.Measure(Fastest, fmt::format("Saltmarsh-{}-{}", when, Fastest));
        Report(when, Fastest, fastest, fastest, FastestGoal);
        const DrawnFigures good = settlement.Measure(Good, fmt::format("Saltmarsh-{}-{}", when, Good));
        Report(when, Good, good, fastest, GoodGoal);
    }
    Goal("The process's peak resident memory")
        .Count(PeakResidentBytes() / 1e6, "MB")
        .Beside("its peak before the first drawn frame", settlement.UndrawnPeakBytes() / 1e6)
        .AtMost(MemoryGoalMegabytes);
}
