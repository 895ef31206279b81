#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Picture.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Window;
}

namespace Zelk::test {

class SaveEachStep;

class CloudTestServer;

enum class TextFaults { Fail, Warn, Ignore };

struct DriverOptions {
    std::int64_t seed = 1;
    /// A temporary one when empty.
    std::filesystem::path dataFolder;
    /// A small, dense screen that is played with fingers.
    bool phone = false;
    std::optional<engine::Vector2Int> size;
    /// The game's first scene by default; none when empty.
    std::optional<std::string> scene;
    /// The game's own command line.
    std::vector<std::string> arguments;
    /// Films are off unless asked for, so that a script starts at the main menu, as a player does who has switched
    /// them off, and not fourteen seconds of intro later.
    bool films = false;
    /// After each step, saves, loads that save and compares the working files (SaveEachStep.h).
    bool saveEachStep = false;
    /// What becomes of a fault that the checks of the texts on the screen find after a step (TextChecks.h).
    TextFaults textFaults = TextFaults::Fail;
};

enum class Pointer { Mouse, Finger };

/// The real game on a fixed step, played through the input queue. Points are screen pixels from the bottom left; see
/// ScreenSurvey.h for finding them. Whatever cannot be done throws `StepFailure`. There is one driver at a time.
class Driver {
public:
    static constexpr float FrameSeconds = engine::test::FreshEngine::FrameSeconds;
    static constexpr float DefaultWaitSeconds = 30;

    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    /// For adding content and objects.
    engine::test::FreshEngine& Engine() { return _engine; }

    /// Each frame fails when it logs an error that was not expected.
    void Frames(int count);
    void Seconds(float seconds);
    /// `what` completes "Waited in vain for …".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = DefaultWaitSeconds);
    void LoadScene(const std::string& name);

    Pointer GetPointer() const { return _pointer; }
    void SetPointer(Pointer pointer) { _pointer = pointer; }
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point, float seconds = 0);
    void Release();

    void Tap(engine::Vector2 point);
    /// See `TapPoint`.
    void Tap(std::string_view name);
    void Hold(engine::Vector2 point, float seconds);
    /// Rests before it lets go, so that nothing is flung.
    void Drag(engine::Vector2 from, engine::Vector2 to, float seconds);

    /// These two are always the mouse's.
    void Wheel(float notches);
    void RightDrag(engine::Vector2 from, engine::Vector2 to, float seconds);
    /// The end and the time of the glide are asked for once the button is down, so that the end may lie on a menu
    /// that the press opened.
    void RightDrag(engine::Vector2 from, const std::function<std::pair<engine::Vector2, float>()>& then);
    /// Two fingers about the point, which spread by the factor and turn anticlockwise.
    void TwoFingers(engine::Vector2 center, float spread, float degrees);

    /// For keys, and for a gamepad's buttons.
    void SetKey(engine::KeyCode key, bool down);
    /// Presses them in order and lets them go in reverse.
    void PressKeys(std::span<const engine::KeyCode> keys);
    void Type(std::string text);
    void SetAxis(engine::InputAxis axis, float value);

    /// Runs one frame and draws it.
    engine::Picture Shot();

    /// Starts the game again at its first scene, as a player who quits and comes back; with `freshData`, on an empty
    /// data folder of its own, as on another computer with nothing saved or remembered.
    void Restart(bool freshData);
    /// Runs the save server of the tests on the loopback for the rest of the run and starts the game again pointed at
    /// it, trusting the server's certificate in this run only.
    void StartCloudServer();

    /// Lets one later error pass that contains the text.
    void ExpectError(std::string text);
    /// Fails for errors that were not expected, and for expected ones that never came.
    void Finish();

    /// Frames run since the start, drawn or not.
    std::int64_t FramesRun() const { return _framesRun; }
    /// What follows each step of a script: the texts on the screen are checked (TextChecks.h).
    void AfterStep();
    /// How often a step was followed by a save and a load; 0 unless asked for.
    int SaveRounds() const;

private:
    void SetUpScreen(const DriverOptions& options);
    void OpenWindow();
    void CloseWindow();
    void CheckErrors();
    void PlugInGamepad();
    /// Calls `step` with shares up to 1, and runs a frame after each.
    void Glide(float seconds, const std::function<void(float)>& step);

    /// Declared first, so that it outlives the game's last requests.
    std::unique_ptr<CloudTestServer> _cloudServer;
    DriverOptions _options;
    std::vector<std::unique_ptr<engine::test::TemporaryFolder>> _moreDataFolders;
    engine::test::FreshEngine _engine;
    std::unique_ptr<engine::Window> _window;
    std::vector<std::string> _expectedErrors;
    Pointer _pointer;
    engine::Vector2 _position;
    bool _shutDown = false;
    std::int64_t _framesRun = 0;
    std::unique_ptr<SaveEachStep> _saveEachStep;
    /// Every text that was typed, which alone may be shortened by an ellipsis.
    std::vector<std::string> _typed;
    std::set<std::string> _warned;
};

} // namespace Zelk::test
