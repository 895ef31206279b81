#pragma once

#include "engine/core/Callback.h"
#include "foundation/Prelude.h"
#include "frontend/console/ConsoleCommand.h"
#include "frontend/console/ConsoleVariable.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Canvas;
class InputField;
class Label;
class SceneObject;
struct LogMessage;
} // namespace engine

namespace Zelk {

class Item;

/// The developer console: a window over the game in which a line names a command or a console variable. It belongs to
/// the running game; the registry, the variables and the history belong to the process.
class Console {
public:
    /// Answers a text, or nothing. It may throw: the console then logs the failure and echoes nothing.
    using ConsoleCommandHandler = engine::Callback<std::optional<std::string>(const ConsoleCommand&)>;

    static constexpr int MAX_LOG_SIZE = 1024;
    static constexpr int MAX_VISIBLE_LOG_SIZE = 1024;
    static constexpr int MAX_INPUT_STRING_SIZE = 64;
    /// The template of the view.
    static constexpr std::string_view ViewTemplate = "UI/HUD/Console";

    /// The player takes no damage; only in a development build.
    static inline ConsoleVariable<bool> godMode;

    /// A development build needs no unlock word.
    explicit Console(bool developmentBuild);
    Console();
    ~Console();

    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// The build's unlock word.
    static std::string_view UnlockWord();

    bool IsActive() const { return _isActive; }
    bool IsLocked() const { return _developerLocked; }
    void Toggle();
    void ShowConsole(bool visible);
    void DeveloperMode() { _developerLocked = false; }

    /// The line as the input line gives it: trimmed, cut to its first 64 characters and split at white space.
    void ExecuteLine(std::string_view line);
    void ExecuteCommand(const ConsoleCommand& command);

    /// A name is kept in lower case. Several handlers of one name run newest first.
    static void RegisterHandler(std::string_view name, const ConsoleCommandHandler& handler);
    static void UnregisterHandler(std::string_view name, const ConsoleCommandHandler& handler);
    static void RegisterVariable(std::string_view name, ConsoleVariableBase& variable);
    /// Registers the built-in commands and variables, once a process.
    static void RegisterBuiltIns();
    /// The names of the commands in registration order, in lower case.
    static std::vector<std::string> CommandNames();
    static const std::vector<ConsoleCommand>& CommandHistory() { return _commandHistory; }
    /// Forgets the registry, the variables' values and the history, for a fresh process.
    static void Reset();

    void CreateSceneObject();
    /// The view while it exists.
    const Ref<engine::SceneObject>& View() const { return _sceneObject; }
    void HandleLog(const engine::LogMessage& message);
    /// Whether the view was put under the HUD's debug canvas and that canvas is now gone or switched off.
    bool HasLostItsCanvas() const;

    void AddToLog(std::string_view text);
    void UpdateLog();
    void PageUp();
    void PageDown();
    const std::deque<std::string>& LogLines() const { return _logText; }
    /// Every line that was ever added, also those that the log has let go.
    std::size_t LinesAdded() const { return _linesAdded; }

    void EnterPressed();
    void NextCommand();
    void NextHistory();
    void TextChanged();
    /// Whether the device's own keyboard reports the input as done.
    static bool IsKeyboardDone();

    /// The item of the prototype at the resource path, or null when there is none or it is no item.
    static Shared<Item> CreateItem(const std::string& path);

private:
    struct Registration {
        std::string name;
        std::vector<ConsoleCommandHandler> handlers;
    };

    static Registration* FindCommand(std::string_view lowerName);
    static ConsoleVariableBase* FindVariable(std::string_view lowerName);
    static std::vector<std::string> CompletionsOf(std::string_view prefix);
    std::string Run(const ConsoleCommand& command, Registration& registration);
    void AddToLogString(std::string_view line);
    void ClearInput();
    void SetInput(const std::string& text);
    void Open();
    void Close();
    void LockPlayer(bool locked) const;

    static inline std::vector<Registration> CommandDelegate;
    static inline std::vector<std::pair<std::string, ConsoleVariableBase*>> ConsoleVariables;
    static inline std::vector<ConsoleCommand> _commandHistory;
    static inline bool _initied = false;

    Ref<engine::SceneObject> _sceneObject;
    Ref<engine::Canvas> _hostCanvas;
    bool _hasHostCanvas = false;
    bool _isActive = false;
    bool _developmentBuild = false;
    bool _developerLocked = true;
    Ref<engine::InputField> _input;
    Ref<engine::Label> _text;
    std::deque<std::string> _logText;
    std::size_t _linesAdded = 0;
    int _historyLogIdx = 0;
    std::string _lastInputText;
    int _lastTabIdx = 0;
    bool _ignoreChange = false;
    int _historyIdx = 0;
    engine::Callback<void(const engine::LogMessage&)> _logHook;
};

} // namespace Zelk
