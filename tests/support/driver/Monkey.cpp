/*
 * Plays the game with random input and then checks that a player could still go on. Play draws
 * weighted actions until enough frames have passed, and each action looks for a place or key, logs
 * itself through Say and then acts through the driver. Escape follows and tries ever stronger ways
 * back to the HUD or the main menu, ending with a proof that input still works. Dice decides from
 * a seed what is drawn, while Watchdog runs on a second thread and has to hear from the game's
 * thread regularly. A quit, a level that loads too long or a state that cannot be left ends the
 * run with a StepFailure.
 */
#include "support/driver/Monkey.h"

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/text/Label.h"
#include "frontend/console/Console.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/dialog/DialogHUD.h"
#include "support/driver/Driver.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/StepFailure.h"

#include <fmt/format.h>

#include <pthread.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <thread>

namespace Zelk::test {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

/// How many taps at a control look for one that is not covered before the monkey taps elsewhere.
constexpr int ControlTries = 4;
/// A level that is still loading after this much game time will never be there.
constexpr float LoadingLimitSeconds = 120;
// Also bounds the presses that close what ProveInputAccepted opened.
constexpr int EscapePresses = 6;
constexpr int BackPresses = 3;
// Game time: it is turned into frames by Driver::FrameSeconds, not measured by a clock.
constexpr float EscapePauseSeconds = 1;
constexpr float MenuWaitSeconds = 10;
constexpr float MainMenuWaitSeconds = 90;

// Part of an object's path, like DialogAnswer, and compared with Text::Contains; the button names
// below go to FindTap instead.
constexpr std::string_view DebugPanel = "/Debug/";
constexpr std::string_view DialogAnswer = "/Answers/Viewport/Content/Answer";
/// How many answers the escape gives a talk before it counts as one that cannot be left.
constexpr int DialogAnswers = 12;
constexpr std::string_view HudMenuButton = "MenuButton";
constexpr std::string_view HudMenuToMainMenu = "Menu/Panel/Buttons/MainMenu";
constexpr std::string_view QuickSaveButton = "Menu/Panel/Buttons/QuickSave";
constexpr std::string_view QuickLoadButton = "Menu/Panel/Buttons/QuickLoad";
constexpr std::string_view SaveSlotsButton = "Slots/Save";
constexpr std::string_view LoadSlotsButton = "Slots/Load";
/// The main menu's buttons of which at least one shows whenever it is ready.
constexpr std::array MainMenuButtons = {std::string_view("NewGame"), std::string_view("Continue")};
constexpr std::string_view MainMenuSettings = "Settings";

/// The keys of the game's controls and of the screens, with a few that nothing binds.
constexpr std::array Keys = {
    KeyCode::Escape,   KeyCode::Return,    KeyCode::Space,     KeyCode::Tab,        KeyCode::Backspace,
    KeyCode::I,        KeyCode::M,         KeyCode::J,         KeyCode::C,          KeyCode::T,
    KeyCode::B,        KeyCode::R,         KeyCode::N,         KeyCode::X,          KeyCode::W,
    KeyCode::A,        KeyCode::S,         KeyCode::D,         KeyCode::Q,          KeyCode::E,
    KeyCode::UpArrow,  KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::PageUp,
    KeyCode::PageDown, KeyCode::Home,      KeyCode::Slash,     KeyCode::LeftAlt,    KeyCode::LeftControl,
    KeyCode::Delete,   KeyCode::Digit1,    KeyCode::Digit5,    KeyCode::F1,         KeyCode::KeypadEnter,
};
// The names of these keys have to begin with "Gamepad", because Pad cuts that many characters off
// for its log line.
constexpr std::array PadButtons = {
    KeyCode::GamepadA,    KeyCode::GamepadB,     KeyCode::GamepadX,         KeyCode::GamepadY,
    KeyCode::GamepadBack, KeyCode::GamepadMenu,  KeyCode::GamepadLeftStick, KeyCode::GamepadRightStick,
    KeyCode::GamepadLB,   KeyCode::GamepadRB,    KeyCode::GamepadUp,        KeyCode::GamepadDown,
    KeyCode::GamepadLeft, KeyCode::GamepadRight,
};
constexpr std::array PadAxes = {
    InputAxis::LeftStickX,  InputAxis::LeftStickY, InputAxis::RightStickX,
    InputAxis::RightStickY, InputAxis::TriggerL,   InputAxis::TriggerR,
};
/// What a player might type into a field: names, numbers, nothing much, and more than fits.
constexpr std::array Typings = {
    std::string_view("Aren"),
    std::string_view("7"),
    std::string_view(" "),
    std::string_view("Ösel ß"),
    std::string_view("塩の道"),
    std::string_view("{0} %s \\n\""),
    std::string_view("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"),
};

/// The monkey's own dice, apart from the game's random source, so that drawing an input changes nothing in the game.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    // From 0 to count - 1. A count of 0 or 1 gives 0 without a draw, so nothing is divided by
    // zero.
    int Below(std::size_t count) { return count <= 1 ? 0 : static_cast<int>(_engine() % count); }
    // Keeps the top 24 of 64 bits, which a float holds exactly. The largest result is (2^24 - 1) /
    // 2^24, so 1 is never reached.
    float Share() { return static_cast<float>(_engine() >> 40) / static_cast<float>(1 << 24); }
    float Between(float low, float high) { return low + (high - low) * Share(); }
    // As Share stays below 1, a share of 1 always succeeds and a share of 0 never does;
    // RandomPlace is called with both.
    bool Chance(float share) { return Share() < share; }

    template<class T, std::size_t N>
    const T& Pick(const std::array<T, N>& items)
    {
        return items[Below(N)];
    }

private:
    std::mt19937_64 _engine;
};

/// Watches from a thread of its own that the game's thread goes on. When it has not heard from it for too long it
/// says what the game was doing and stops the game's thread with a fault, so that the sanitizers print its stack.
class Watchdog {
public:
    // Has to be built on the game's thread, because the thread that runs this constructor is the
    // one watched.
    Watchdog(float seconds) : _limit(std::chrono::duration<float>(seconds)), _gameThread(pthread_self())
    {
        _thread = std::thread([this] { Watch(); });
    }

    ~Watchdog()
    {
        {
            // The flag changes under the lock, so the watcher cannot miss it between its test of
            // the flag and its wait.
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        // The watcher uses the members, so it must have ended before they are destroyed.
        _thread.join();
    }

    void Beat(std::string doing)
    {
        // The time and the text change together, as the watcher reads both for its message.
        const std::scoped_lock lock(_mutex);
        _last = Clock::now();
        _doing = std::move(doing);
    }

    /// Still at the same thing.
    void Beat()
    {
        const std::scoped_lock lock(_mutex);
        _last = Clock::now();
    }

private:
    void Watch()
    {
        // The lock is held except during the waits, which release it so that Beat can get through.
        std::unique_lock lock(_mutex);
        while (!_stopping) {
            if (Clock::now() - _last > _limit) {
                std::cerr << fmt::format("The game hung: no frame for {:.0f} seconds, during {}. Its thread's stack "
                                         "follows.\n",
                                         _limit.count(), _doing)
                          << std::flush;
                pthread_kill(_gameThread, SIGSEGV);
                // Leaves up to ten seconds for the stack to be printed. After that the process
                // ends without destructors, since the hung thread could not be joined.
                _wake.wait_for(lock, std::chrono::seconds(10));
                std::_Exit(EXIT_FAILURE);
            }
            // Looks about once a second, so a hang is reported up to a second or so after the
            // limit. The destructor's notice cuts the wait short.
            _wake.wait_for(lock, std::chrono::seconds(1));
        }
    }

    std::chrono::duration<float> _limit;
    pthread_t _gameThread;
    std::mutex _mutex;
    std::condition_variable _wake;
    Clock::time_point _last = Clock::now();
    std::string _doing = "the start";
    bool _stopping = false;
    std::thread _thread;
};

/// Where a tap reaches the object of that name, if it is visible and uncovered.
std::optional<Vector2> FindTap(std::string_view name)
{
    // TapPoint reports an object out of reach by throwing. Here that is an ordinary answer, while
    // other exceptions still pass.
    try {
        return TapPoint(name);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

bool IsLevelLoading()
{
    // Without a game world the answer is no, as in the three checks below.
    const Ref<Game>& game = Game::World();
    return game && game->IsLevelLoading();
}

bool IsInMainMenu()
{
    const Ref<Game>& game = Game::World();
    return game && game->LevelName() == Game::MainMenuLevel && !game->IsLevelLoading();
}

bool IsInDialog()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud && hud->Dialog() && hud->Dialog()->IsOpen();
}

bool IsConsoleOpen()
{
    const Ref<Game>& game = Game::World();
    return game && game->console().IsActive();
}

// Random input and the way back from it. One object serves one run: Play first, then Escape. The
// frame count, the clock and the watchdog start when it is built, on the game's thread.
class Monkey {
public:
    Monkey(Driver& driver, const MonkeyOptions& options, std::ostream& output)
        : _driver(driver),
          _dice(options.seed),
          _output(output),
          _watchdog(options.hangSeconds),
          _pointer(driver.GetPointer())
    {}

    void Play(int frames);
    void Escape();

private:
    using Action = void (Monkey::*)();
    struct WeightedAction {
        float weight;
        Action action;
    };

    void Say(const std::string& what);
    // Frames of the game since the monkey was built, so those of a script before it do not count.
    int FramesPlayed() const { return static_cast<int>(Time::FrameCount() - _firstFrame); }
    void CheckLoading();
    void Idle(int frames);

    Vector2 RandomPoint();
    /// A visible control, person, door or lid that a tap reaches, with its name; none when no try found one.
    std::optional<std::pair<Vector2, std::string>> RandomTarget();
    /// A target most of the time, else any point.
    std::pair<Vector2, std::string> RandomPlace(float targetShare);
    bool TapNamed(std::string_view name);

    void TapTarget();
    void TapAnywhere();
    void DoubleTap();
    void Hold();
    void Drag();
    void RightDrag();
    void Wheel();
    void TwoFingers();
    void Key();
    void HoldKey();
    void Type();
    void Pad();
    void Stick();
    void QuickSave();
    void QuickLoad();
    void SaveScreen();
    void Wait();
    void SwitchPointer();
    void LoseFocus();

    bool IsAtRest();
    void LeaveDialog();
    void ProveInputAccepted();

    // Weights are relative to their sum of 95.3: TapTarget with 30 comes up in about 31 of 100
    // draws, LoseFocus with 0.3 in about one of 300. A new action needs no change to the others.
    static constexpr WeightedAction Actions[] = {
        {30, &Monkey::TapTarget},    {12, &Monkey::TapAnywhere}, {3, &Monkey::DoubleTap},
        {3, &Monkey::Hold},          {7, &Monkey::Drag},         {2, &Monkey::RightDrag},
        {2, &Monkey::Wheel},         {2, &Monkey::TwoFingers},   {10, &Monkey::Key},
        {2, &Monkey::HoldKey},       {2, &Monkey::Type},         {6, &Monkey::Pad},
        {2, &Monkey::Stick},         {1, &Monkey::QuickSave},    {1, &Monkey::QuickLoad},
        {1.5f, &Monkey::SaveScreen}, {8, &Monkey::Wait},         {0.5f, &Monkey::SwitchPointer},
        {0.3f, &Monkey::LoseFocus},
    };

    Driver& _driver;
    Dice _dice;
    std::ostream& _output;
    Watchdog _watchdog;
    std::int64_t _firstFrame = Time::FrameCount();
    Clock::time_point _started = Clock::now();
    // The frame at which CheckLoading first saw the present loading; empty while no level loads.
    std::optional<std::int64_t> _loadingSince;
    Pointer _pointer;
};

void Monkey::Say(const std::string& what)
{
    // Actions call this before they act, and the line is flushed, so after a crash the last line
    // names the input that led to it. The watchdog gets the same text for its own message.
    const std::string line = fmt::format("{:>6} {}", FramesPlayed(), what);
    _output << line << '\n' << std::flush;
    _watchdog.Beat(fmt::format("\"{}\" from frame {}", what, FramesPlayed()));
}

void Monkey::Play(int frames)
{
    float total = 0;
    for (const WeightedAction& action : Actions)
        total += action.weight;

    // Checked between actions, so the last one may run past the number of frames.
    while (FramesPlayed() < frames) {
        if (Application::IsQuitRequested())
            throw StepFailure("The game quit after {} frames of random input", FramesPlayed());
        // The roll walks down the weights until it falls below 0. A roll of 33 less 30 is 3, less
        // 12 is -9, which picks TapAnywhere.
        float roll = _dice.Between(0, total);
        const WeightedAction* chosen = &Actions[0];
        for (const WeightedAction& action : Actions) {
            // Set before the test, so if rounding keeps the roll at 0 or above to the end, the
            // last action is taken.
            chosen = &action;
            roll -= action.weight;
            if (roll < 0)
                break;
        }
        (this->*chosen->action)();
        CheckLoading();
    }
}

void Monkey::CheckLoading()
{
    if (!IsLevelLoading()) {
        _loadingSince.reset();
        return;
    }
    if (!_loadingSince)
        _loadingSince = Time::FrameCount();
    // Game time from counted frames, so a slow machine does not make a level fail.
    const float seconds = static_cast<float>(Time::FrameCount() - *_loadingSince) * Driver::FrameSeconds;
    if (seconds > LoadingLimitSeconds)
        throw StepFailure("The level {} has been loading for {:.0f} seconds", Game::World()->LevelName(), seconds);
}

void Monkey::Idle(int frames)
{
    // Goes frame by frame so that the watchdog hears of each one. A quit ends it early, and Play
    // reports that before its next action.
    for (int frame = 0; frame < frames && !Application::IsQuitRequested(); ++frame) {
        _driver.Frames(1);
        _watchdog.Beat();
    }
}

Vector2 Monkey::RandomPoint()
{
    // Inside the outermost pixels, which the driver refuses beyond.
    return {_dice.Between(0, Screen::Width() - 1.0f), _dice.Between(0, Screen::Height() - 1.0f)};
}

std::optional<std::pair<Vector2, std::string>> Monkey::RandomTarget()
{
    std::vector<Tappable> targets = TappableObjects();
    // The developer's console would take a good share of the taps, and a player never sees it.
    std::erase_if(targets, [](const Tappable& target) { return Text::Contains(target.object->Path(), DebugPanel); });
    if (targets.empty())
        return std::nullopt;
    // Draws from the full list each time, so a covered target can come up again. After the last
    // try the caller falls back on a random point.
    for (int attempt = 0; attempt < ControlTries; ++attempt) {
        const Tappable& target = targets[_dice.Below(targets.size())];
        if (const std::optional<Vector2> point = ReachOf(target))
            return std::pair{*point, target.object->Path()};
    }
    return std::nullopt;
}

std::pair<Vector2, std::string> Monkey::RandomPlace(float targetShare)
{
    if (_dice.Chance(targetShare)) {
        if (auto target = RandomTarget())
            return *target;
    }
    const Vector2 point = RandomPoint();
    // The log counts y from the opposite edge: on a screen 720 high, a y of 19 is written as 700.
    return {point, fmt::format("{:.0f} {:.0f}", point.x, Screen::Height() - 1 - point.y)};
}

bool Monkey::TapNamed(std::string_view name)
{
    const std::optional<Vector2> point = FindTap(name);
    // Nothing is logged or tapped in this case, so callers can use the result to choose another
    // way.
    if (!point)
        return false;
    Say(fmt::format("tap {}", name));
    _driver.Tap(*point);
    return true;
}

void Monkey::TapTarget()
{
    const auto [point, name] = RandomPlace(1);
    Say("tap " + name);
    _driver.Tap(point);
}

void Monkey::TapAnywhere()
{
    const auto [point, name] = RandomPlace(0);
    Say("tap-at " + name);
    _driver.Tap(point);
}

void Monkey::DoubleTap()
{
    const auto [point, name] = RandomPlace(0.5f);
    Say("double-tap " + name);
    _driver.Tap(point);
    _driver.Tap(point);
}

void Monkey::Hold()
{
    const auto [point, name] = RandomPlace(0.7f);
    const float seconds = _dice.Between(0.3f, 1.5f);
    Say(fmt::format("hold {} {:.2f}", name, seconds));
    _driver.Hold(point, seconds);
}

void Monkey::Drag()
{
    const auto [from, fromName] = RandomPlace(0.6f);
    const auto [to, toName] = RandomPlace(0.6f);
    const float seconds = _dice.Between(0.1f, 1);
    Say(fmt::format("drag {} to {} {:.2f}", fromName, toName, seconds));
    _driver.Drag(from, to, seconds);
}

void Monkey::RightDrag()
{
    const auto [from, fromName] = RandomPlace(0.6f);
    // Both ends are chosen before the button goes down, so the target may be covered by whatever
    // the press opens.
    const auto [to, toName] = RandomPlace(0.3f);
    const float seconds = _dice.Between(0.1f, 1);
    Say(fmt::format("right-drag {} to {} {:.2f}", fromName, toName, seconds));
    _driver.RightDrag(from, to, seconds);
}

void Monkey::Wheel()
{
    // Below(9) gives 0 to 8, so the wheel turns by -4 to 4 notches, 0 included.
    const float notches = static_cast<float>(_dice.Below(9)) - 4;
    Say(fmt::format("wheel {}", notches));
    _driver.Wheel(notches);
}

void Monkey::TwoFingers()
{
    const auto [point, name] = RandomPlace(0.2f);
    const float spread = _dice.Between(0.5f, 2);
    // Half of the time there is no turn, which leaves a plain pinch.
    const float degrees = _dice.Chance(0.5f) ? _dice.Between(-90, 90) : 0;
    Say(fmt::format("pinch {} {:.2f} twist {:.0f}", name, spread, degrees));
    _driver.TwoFingers(point, spread, degrees);
}

void Monkey::Key()
{
    const KeyCode key = _dice.Pick(Keys);
    Say(fmt::format("key {}", EnumName(key)));
    _driver.PressKeys(std::span(&key, 1));
}

void Monkey::HoldKey()
{
    const KeyCode key = _dice.Pick(Keys);
    // 5 to 64 frames.
    const int frames = 5 + _dice.Below(60);
    Say(fmt::format("key {} held {} frames", EnumName(key), frames));
    _driver.SetKey(key, true);
    Idle(frames);
    // Reached also when Idle stops early for a quit, so the key does not stay down.
    _driver.SetKey(key, false);
}

void Monkey::Type()
{
    const std::string_view text = _dice.Pick(Typings);
    Say(fmt::format("type {}", text));
    _driver.Type(std::string(text));
}

void Monkey::Pad()
{
    const KeyCode button = _dice.Pick(PadButtons);
    // Logs GamepadLeftStick as "pad LeftStick", the form that the script's own pad step takes.
    Say(fmt::format("pad {}", EnumName(button).substr(std::string_view("Gamepad").size())));
    _driver.PressKeys(std::span(&button, 1));
}

void Monkey::Stick()
{
    const InputAxis axis = _dice.Pick(PadAxes);
    const float value = _dice.Between(-1, 1);
    const int frames = 1 + _dice.Below(40);
    Say(fmt::format("pad {} {:.2f} for {} frames", EnumName(axis), value, frames));
    _driver.SetAxis(axis, value);
    Idle(frames);
    // Back to the middle, or the axis would stay tilted during the actions that follow.
    _driver.SetAxis(axis, 0);
}

void Monkey::QuickSave()
{
    // Half of the time the key is used at once and TapNamed is not even called. Otherwise TapNamed
    // opens the menu, and the key serves only if the menu button cannot be reached.
    if (_dice.Chance(0.5f) || !TapNamed(HudMenuButton)) {
        Say("key F5");
        const KeyCode key = KeyCode::F5;
        return _driver.PressKeys(std::span(&key, 1));
    }
    // Gives the menu time to show before its button is looked up. If the button is still out of
    // reach, this action ends without a save.
    Idle(25);
    TapNamed(QuickSaveButton);
}

void Monkey::QuickLoad()
{
    if (_dice.Chance(0.5f) || !TapNamed(HudMenuButton)) {
        Say("key F9");
        const KeyCode key = KeyCode::F9;
        return _driver.PressKeys(std::span(&key, 1));
    }
    Idle(25);
    TapNamed(QuickLoadButton);
}

/// Opens the save or the load screen from the game's menu; the taps after it pick slots and buttons there.
void Monkey::SaveScreen()
{
    // Unlike the quick save there is no key to fall back on, so the action does nothing without
    // the menu button.
    if (!TapNamed(HudMenuButton))
        return;
    Idle(25);
    if (TapNamed(_dice.Chance(0.5f) ? SaveSlotsButton : LoadSlotsButton))
        Idle(25);
}

void Monkey::Wait()
{
    // 5 to 154 frames.
    const int frames = 5 + _dice.Below(150);
    Say(fmt::format("frames {}", frames));
    Idle(frames);
}

void Monkey::SwitchPointer()
{
    _pointer = _pointer == Pointer::Mouse ? Pointer::Finger : Pointer::Mouse;
    Say(_pointer == Pointer::Mouse ? "pointer mouse" : "pointer finger");
    _driver.SetPointer(_pointer);
}

void Monkey::LoseFocus()
{
    Say("focus off, on");
    // The focus always comes back within the same action, and one frame runs with it before the
    // next input.
    Application::SetFocused(false);
    Idle(10);
    Application::SetFocused(true);
    _driver.Frames(1);
}

/// The player can play on from here: the main menu, or the game's HUD with nothing open over it.
bool Monkey::IsAtRest()
{
    if (IsLevelLoading() || IsConsoleOpen())
        return false;
    // A button covered by an open screen cannot be reached, so the main menu with something over
    // it is not at rest.
    if (IsInMainMenu())
        return std::ranges::any_of(MainMenuButtons, [](std::string_view name) { return FindTap(name).has_value(); });
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud && !hud->HasUIModal() && FindTap(HudMenuButton).has_value();
}

// Goes from mild to strong and stops pressing as soon as the game is at rest: the console, Escape
// up to six times, B up to three, the answers of a talk, and last the menu's way to the main menu.
// Whichever works, ProveInputAccepted has the final say.
void Monkey::Escape()
{
    Say("escape");
    // The call toggles, so it must not be made while the console is closed.
    if (IsConsoleOpen())
        Game::World()->ToggleConsole();
    _driver.Frames(1);
    const KeyCode escape = KeyCode::Escape;
    const KeyCode back = KeyCode::GamepadB;
    for (int press = 0; press < EscapePresses && !IsAtRest(); ++press) {
        Say("key Escape");
        _driver.PressKeys(std::span(&escape, 1));
        // One second of game time for a screen to close before IsAtRest looks again.
        Idle(RoundToInt(EscapePauseSeconds / Driver::FrameSeconds));
    }
    for (int press = 0; press < BackPresses && !IsAtRest(); ++press) {
        Say("pad B");
        _driver.PressKeys(std::span(&back, 1));
        Idle(RoundToInt(EscapePauseSeconds / Driver::FrameSeconds));
    }
    LeaveDialog();
    if (!IsAtRest() && TapNamed(HudMenuButton)) {
        _driver.WaitUntil([] { return FindTap(HudMenuToMainMenu).has_value(); }, "the game's menu", MenuWaitSeconds);
        TapNamed(HudMenuToMainMenu);
        _driver.WaitUntil(IsInMainMenu, "the main menu", MainMenuWaitSeconds);
        // A second wait, because the main menu's level can be loaded before its buttons can be
        // reached.
        _driver.WaitUntil([this] { return IsAtRest(); }, "the main menu's buttons", MenuWaitSeconds);
    }
    if (!IsAtRest())
        throw StepFailure("After {} frames of random input, neither Escape nor the game's menu leads back to the "
                          "game or the main menu",
                          FramesPlayed());
    ProveInputAccepted();
    // Real time since the monkey was built, so the random play is included.
    const std::chrono::duration<float> took = Clock::now() - _started;
    Say(fmt::format("the player can go on, after {:.0f} seconds", took.count()));
}

/// A talk is left by its last answer, the farewell, perhaps after a few more lines.
void Monkey::LeaveDialog()
{
    // The farewell is mostly the last answer, but an answer that a quest adds may come after it and lead back to the
    // same choice: an answer already taken is passed over for the one before it, until every one has been taken.
    std::set<std::string> taken;
    // Rounds in which no answer shows count towards the limit as well.
    for (int answer = 0; answer < DialogAnswers && IsInDialog(); ++answer) {
        const std::vector<Tappable> targets = TappableObjects();
        const auto isAnswer = [](const Tappable& target) {
            return Text::Contains(target.object->Path(), DialogAnswer) && ReachOf(target).has_value();
        };
        // An answer is recognised by its text. Those without a label all share the empty text and
        // count as one.
        const auto textOf = [](const Tappable& target) {
            const Ref<Label> label = target.object->GetComponentInChildren<Label>();
            return label ? label->Text() : std::string();
        };
        // Searches from the back. With "Ask", "Bye" and "Quest", the first round takes "Quest"; if
        // the same choice returns, the next takes "Bye", then "Ask".
        auto last = std::ranges::find_if(targets.rbegin(), targets.rend(), [&](const Tappable& target) {
            return isAnswer(target) && !taken.contains(textOf(target));
        });
        // Either each reachable answer has been taken or none shows. The second search, without
        // the memory, tells the two apart.
        if (last == targets.rend()) {
            taken.clear();
            last = std::ranges::find_if(targets.rbegin(), targets.rend(), isAnswer);
        }
        // No answer can be reached at the moment, so the talk gets a second to go on.
        if (last == targets.rend()) {
            Idle(RoundToInt(EscapePauseSeconds / Driver::FrameSeconds));
            continue;
        }
        taken.insert(textOf(*last));
        Say("tap " + last->object->Path());
        if (const std::optional<Vector2> point = ReachOf(*last))
            _driver.Tap(*point);
        Idle(RoundToInt(EscapePauseSeconds / Driver::FrameSeconds));
    }
}

/// A tap opens a screen there, and Escape closes it again.
void Monkey::ProveInputAccepted()
{
    const bool mainMenu = IsInMainMenu();
    // Chosen before the tap, as the tap may change which menu is showing.
    const std::string_view opener = mainMenu ? MainMenuSettings : HudMenuButton;
    if (!TapNamed(opener))
        throw StepFailure("{} cannot be tapped", opener);
    // Leaving the state of rest is the proof that the tap had an effect; coming back to it below
    // proves the same for the key.
    _driver.WaitUntil([this] { return !IsAtRest(); }, fmt::format("what {} opens", opener), MenuWaitSeconds);
    const KeyCode escape = KeyCode::Escape;
    for (int press = 0; press < EscapePresses && !IsAtRest(); ++press) {
        Say("key Escape");
        _driver.PressKeys(std::span(&escape, 1));
        Idle(RoundToInt(EscapePauseSeconds / Driver::FrameSeconds));
    }
    if (!IsAtRest())
        throw StepFailure("Escape does not close what {} opened", opener);
}

} // namespace

// The monkey goes on from wherever the game stands. Its watchdog is stopped when it goes out of
// scope, also when a failure is thrown.
void PlayMonkey(Driver& driver, const MonkeyOptions& options, std::ostream& output)
{
    Monkey monkey(driver, options, output);
    monkey.Play(options.frames);
    monkey.Escape();
}

} // namespace Zelk::test
