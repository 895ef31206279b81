/*
 * Prepares the engine for a scripted run of the game, advances it in frames of a fixed length and
 * takes it down again. Waits, scene loads and input steps advance through Frames, while Shot runs
 * a drawn frame of its own; both pass logged errors to CheckErrors, which throws StepFailure for
 * those that ExpectError has not announced. Restart repeats much of the constructor's preparation,
 * so a change to one often concerns the other.
 */
#include "support/driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Environment.h"
#include "engine/app/Window.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Secrets.h"
#include "engine/core/Text.h"
#include "engine/net/HttpService.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "support/CloudTestServer.h"
#include "support/driver/SaveEachStep.h"
#include "support/driver/StepFailure.h"
#include "support/driver/TextChecks.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace Zelk::test {

using namespace engine;

namespace {

constexpr Vector2Int DesktopSize{1280, 720};
constexpr float DesktopDpi = 96;
constexpr Vector2Int PhoneSize{1560, 720};
constexpr float PhoneDiagonalInches = 6.1f;
/// The share of a phone's width that its camera cuts out at the left.
constexpr float PhoneNotchShare = 0.04f;
/// Frames run far faster than real time, so while an answer is awaited each lasts at least this long: a wait's limit
/// in game time then leaves the server time to answer.
constexpr auto FrameWhileRequesting = std::chrono::milliseconds(2);
/// Both, so that a development build and a release find the server.
constexpr const char* CloudAddressSettings[] = {"ZELK_CLOUD_URL", "ZELK_CLOUD_TEST_URL"};

} // namespace

Driver::Driver(const DriverOptions& options)
    : _options(options), _pointer(options.phone ? Pointer::Finger : Pointer::Mouse)
{
    if (!options.dataFolder.empty()) {
        Files::SetPersistentDataPath(options.dataFolder);
        Preferences::Reset();
    }
    Assets::SetRoot(FindContentRoot());
    Application::SetArguments(options.arguments);
    RegisterGameClasses();
    ResetGame();
    if (!options.films)
        VideoPlayerSettings::SetVideoEnable(false);
    Random::Seed(options.seed);
    SetUpScreen(options);
    if (options.saveEachStep)
        _saveEachStep = std::make_unique<SaveEachStep>(*this);

    // An unset scene means FirstScene; a set but empty one loads none. This comes last because a
    // load already runs a frame, which needs the seed and the screen.
    if (const std::string scene = options.scene.value_or(FirstScene); !scene.empty())
        LoadScene(scene);
}

Driver::~Driver()
{
    if (!_shutDown)
        Application::ShutDown();
    ResetGame();
    Application::SetArguments({});
    CloseWindow();
    // The environment belongs to the whole process, so a later driver would otherwise be pointed
    // at a server that ends with this one.
    if (_cloudServer)
        for (const char* setting : CloudAddressSettings)
            unsetenv(setting);
}

void Driver::Frames(int count)
{
    for (int frame = 0; frame < count && !Application::IsQuitRequested(); ++frame) {
        if (HttpService::Pending() > 0)
            std::this_thread::sleep_for(FrameWhileRequesting);
        RunFrame(FrameSeconds);
        ++_framesRun;
        CheckErrors();
    }
}

void Driver::Seconds(float seconds)
{
    Frames(RoundToInt(seconds / FrameSeconds));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    // The condition is tested before each frame and once after the last: a limit of two frames
    // gives three tests, and a condition that holds at once costs no frame.
    for (int framesLeft = RoundToInt(seconds / FrameSeconds); !condition(); --framesLeft) {
        // Frames runs nothing after a quit, so the wait would otherwise count down and report a
        // timeout instead of the cause.
        if (Application::IsQuitRequested())
            throw StepFailure("The game quit during the wait for {}", what);
        if (framesLeft <= 0)
            throw StepFailure("Waited {} seconds in vain for {}", seconds, what);
        Frames(1);
    }
}

void Driver::LoadScene(const std::string& name)
{
    Scene::Load(name);
    Scene::RunRequestedLoad();
    CheckErrors();
    Frames(1);
}

Picture Driver::Shot()
{
    OpenWindow();
    // Frames does not draw, so the frame is run, counted and checked here. Game time moves on by
    // one frame with each picture.
    RunFrame(FrameSeconds, Drawing::Draw);
    ++_framesRun;
    CheckErrors();
    std::optional<Picture> picture = Graphics::CaptureScreen();
    if (!picture)
        throw StepFailure("The screen could not be read");
    return std::move(*picture);
}

void Driver::Restart(bool freshData)
{
    // Comes before the change of folder, so that whatever the game writes as it quits goes to the
    // old one.
    Application::ShutDown();
    ResetGame();
    HttpService::Reset();
    if (freshData) {
        _moreDataFolders.push_back(std::make_unique<engine::test::TemporaryFolder>());
        Files::SetPersistentDataPath(_moreDataFolders.back()->Path());
    }
    Preferences::Reset();
    Secrets::Reset();
    Application::Reset();
    // StartCloudServer relies on this: it creates the server and sets its address first, then
    // restarts so that the new game finds both.
    if (_cloudServer)
        HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile());
    if (!_options.films)
        VideoPlayerSettings::SetVideoEnable(false);
    Random::Seed(_options.seed);
    if (const std::string scene = _options.scene.value_or(FirstScene); !scene.empty())
        LoadScene(scene);
}

void Driver::StartCloudServer()
{
    if (_cloudServer)
        throw StepFailure("The save server runs already");
    _cloudServer = std::make_unique<CloudTestServer>();
    for (const char* setting : CloudAddressSettings)
        setenv(setting, _cloudServer->Address().c_str(), 1);
    Restart(false);
}

void Driver::ExpectError(std::string text)
{
    _expectedErrors.push_back(std::move(text));
}

void Driver::Finish()
{
    // The flag is set before the call, so the destructor does not shut down a second time. Errors
    // logged during the shutdown still reach the check below.
    if (!std::exchange(_shutDown, true))
        Application::ShutDown();
    CheckErrors();
    if (!_expectedErrors.empty())
        throw StepFailure("The expected error \"{}\" never came", _expectedErrors.front());
}

void Driver::AfterStep()
{
    if (_options.textFaults != TextFaults::Ignore) {
        const std::vector<std::string> faults = FindTextFaults(_typed);
        // Fail throws with the faults joined and so skips the save round below; Warn prints each
        // distinct fault once per driver.
        if (!faults.empty() && _options.textFaults == TextFaults::Fail)
            throw StepFailure("The screen shows texts that are wrong:\n{}", Text::Join(faults, "\n"));
        for (const std::string& fault : faults) {
            if (_warned.insert(fault).second)
                std::cerr << "Text fault: " << fault << '\n';
        }
    }
    if (_saveEachStep)
        _saveEachStep->AfterStep();
}

int Driver::SaveRounds() const
{
    return _saveEachStep ? _saveEachStep->Rounds() : 0;
}

void Driver::SetUpScreen(const DriverOptions& options)
{
    const Vector2Int size = options.size.value_or(options.phone ? PhoneSize : DesktopSize);
    Screen::SetSize(size.x, size.y);
    // The density follows from the size, so a phone keeps its diagonal at any resolution: 1560 x
    // 720 measures about 1718 pixels corner to corner, which over 6.1 inches gives about 282 dpi.
    Screen::SetDpi(options.phone ? Magnitude(Screen::Size()) / PhoneDiagonalInches : DesktopDpi);
    // With the default size the notch is 1560 * 0.04 = 62.4 pixels, so the safe area starts at x =
    // 62.
    if (options.phone)
        Screen::SetSafeArea(Rect::FromMinMax({Round(size.x * PhoneNotchShare), 0}, Screen::Size()));
    ApplyDpiOverride();
}

void Driver::OpenWindow()
{
    if (_window && Vector2(_window->Size()) == Screen::Size())
        return;
    CloseWindow();
    _window =
        std::make_unique<Window>(WindowOptions{.width = Screen::Width(), .height = Screen::Height(), .hidden = true});
    Graphics::Attach();
}

void Driver::CloseWindow()
{
    // Graphics lets go while the window still exists. Without a window nothing happens, so callers
    // need not ask first.
    if (_window)
        Graphics::Detach();
    _window = nullptr;
}

void Driver::CheckErrors()
{
    for (const std::string& error : _engine.TakeErrors()) {
        // An expected text need only be part of the error, and the earliest match is used up: a
        // text expected once excuses one such error, and a second throws.
        const auto expected = std::ranges::find_if(
            _expectedErrors, [&error](const std::string& text) { return Text::Contains(error, text); });
        if (expected == _expectedErrors.end())
            throw StepFailure("The game logged an error: {}", error);
        _expectedErrors.erase(expected);
    }
}

} // namespace Zelk::test
