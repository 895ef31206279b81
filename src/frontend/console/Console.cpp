/*
 * Runs the developer console: it builds the view, executes typed lines and keeps the log. A line
 * goes from EnterPressed through ExecuteLine to ExecuteCommand, which looks for a command first
 * and a variable second, then puts the echo into the log. The registry and the history are static
 * and outlive a console, while the view, the log hook and the player's input lock come with Open
 * and go with Close. Names are stored in lower case, so each lookup needs a lowered name.
 */
#include "frontend/console/Console.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/console/ConsoleScript.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

#include <algorithm>
#include <stdexcept>

#ifndef ZELK_CONSOLE_UNLOCK_WORD
#define ZELK_CONSOLE_UNLOCK_WORD "brightcopperowl"
#endif

namespace Zelk {

namespace {

constexpr std::string_view CommandEcho = "\n >>> ";
constexpr std::string_view AnswerEcho = "\n <<< ";

std::string NotFound(const std::string& command)
{
    return "\n!!! " + command + " command not found!!!";
}

// Without an answer only the command is echoed. A one-line answer is wrapped in red; one with a
// line break is passed on uncoloured.
std::string EchoOf(const ConsoleCommand& command, const std::optional<std::string>& answer)
{
    std::string echo = std::string(CommandEcho) + command.GetFormated();
    if (!answer)
        return echo;
    if (answer->find('\n') == std::string::npos)
        return echo + std::string(AnswerEcho) + "<color=red>" + *answer + "</color>";
    return echo + std::string(AnswerEcho) + *answer;
}

} // namespace

Console::Console(bool developmentBuild) : _developmentBuild(developmentBuild) {}

Console::Console() : Console(engine::IsDevelopmentBuild()) {}

Console::~Console()
{
    // The hook's callback holds this console's address, so it must leave the log before the
    // console is gone.
    if (_logHook)
        engine::Log::MessageReceived().Remove(_logHook);
}

std::string_view Console::UnlockWord()
{
    return ZELK_CONSOLE_UNLOCK_WORD;
}

void Console::Toggle()
{
    if (_isActive)
        Close();
    else
        Open();
}

void Console::Open()
{
    if (!_sceneObject)
        CreateSceneObject();
    // The view's template may be missing. Leaving here keeps the console inactive and the player's
    // input unlocked, instead of locking it behind a window that is not there.
    if (!_sceneObject)
        return;
    _isActive = true;
    ShowConsole(true);
    LockPlayer(true);
}

void Console::Close()
{
    _isActive = false;
    ShowConsole(false);
    // The member is emptied as the view is destroyed, so the next Open builds a new one. The log
    // lines stay, and ShowConsole prints them into the new view.
    if (_sceneObject)
        engine::Destroy(std::exchange(_sceneObject, nullptr));
    _input = nullptr;
    _text = nullptr;
    _hostCanvas = nullptr;
    _hasHostCanvas = false;
    if (_logHook)
        engine::Log::MessageReceived().Remove(std::exchange(_logHook, nullptr));
    LockPlayer(false);
}

void Console::LockPlayer(bool locked) const
{
    const Ref<Game>& game = Game::World();
    if (const Ref<PlayerControl> player = game ? game->Player() : nullptr)
        player->LockInput = locked;
}

void Console::ShowConsole(bool visible)
{
    if (!_sceneObject)
        return;
    _sceneObject->SetActive(visible);
    if (!visible)
        return;
    RegisterBuiltIns();
    UpdateLog();
    if (_input) {
        _input->Select();
        _input->ActivateInputField();
    }
}

void Console::CreateSceneObject()
{
    const Shared<engine::Template> view =
        ResourceManager::Load<engine::Template>(ViewTemplate, ResourceManager::EXT_TEMPLATE);
    if (!view) {
        engine::Log::Error("The console's view {} is missing, so the console does not open", ViewTemplate);
        return;
    }
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<engine::Canvas> debugCanvas = hud ? hud->GetDebugCanvas() : nullptr;
    _sceneObject = engine::Instantiate(*view, debugCanvas ? &debugCanvas->GetSceneObject() : nullptr);
    _hostCanvas = debugCanvas;
    // A null reference alone cannot tell a canvas that has gone from one that was never there. The
    // flag remembers that there was one, and HasLostItsCanvas depends on it.
    _hasHostCanvas = debugCanvas != nullptr;
    if (debugCanvas)
        _sceneObject->SetAsFirstSibling();

    if (const Ref<ConsoleScript> script = _sceneObject->GetComponent<ConsoleScript>()) {
        _input = script->Input();
        _text = script->LogLabel();
    }
    // The script's own references come first; the search, which also sees inactive children, only
    // fills in what they left unset.
    if (!_input)
        _input = _sceneObject->GetComponentInChildren<engine::InputField>(engine::Search::IncludeInactive);
    if (!_text)
        _text = _sceneObject->GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive);

    // Open calls this method only while there is no view, and Close removes the hook together with
    // the view, so that path never adds a second hook.
    _logHook = {[this](const engine::LogMessage& message) { HandleLog(message); }};
    engine::Log::MessageReceived().Add(_logHook);
    _sceneObject->SetActive(false);
}

bool Console::HasLostItsCanvas() const
{
    return _hasHostCanvas && (!_hostCanvas || !_hostCanvas->IsActiveAndEnabled());
}

void Console::HandleLog(const engine::LogMessage& message)
{
    AddToLog("\nEngineLog:" + message.text);
}

void Console::ExecuteLine(std::string_view line)
{
    // Trimming comes before the cut, so leading blanks do not use up the 64 characters: a trimmed
    // line of 70 loses its last 6.
    const std::string cut = engine::Text::Substring(engine::Text::Trim(line), 0, MAX_INPUT_STRING_SIZE);
    ExecuteCommand(ConsoleCommand(cut));
}

void Console::ExecuteCommand(const ConsoleCommand& command)
{
    if (!_isActive)
        return;
    // The unlock word is compared as typed, before the name is lowered. It returns ahead of the
    // history and the echo, so it appears in neither. In a development build any command opens the
    // lock.
    const bool isUnlockWord = command.command == UnlockWord();
    if (_developmentBuild || isUnlockWord)
        _developerLocked = false;
    if (isUnlockWord) {
        ClearInput();
        return;
    }
    _commandHistory.push_back(command);

    const std::string name = engine::Text::ToLower(command.command);
    std::string echo;
    // While the console is locked both lookups are skipped, so every name ends in the "not found"
    // answer. Once it is open, a command hides a variable of the same name.
    Registration* const registration = _developerLocked ? nullptr : FindCommand(name);
    ConsoleVariableBase* const variable = _developerLocked || registration ? nullptr : FindVariable(name);
    if (registration) {
        try {
            echo = Run(command, *registration);
        } catch (const std::exception& failure) {
            engine::Log::Error("Console command exception: {}", failure.what());
            ClearInput();
            return;
        }
    } else if (variable && !command.args.empty()) {
        try {
            // Only the first argument counts: "name 1 2" sets "1". The echo stays empty after a
            // successful change, and AddToLog then adds no line.
            variable->SetValue(command.args.front());
        } catch (const std::exception& failure) {
            engine::Log::Error("Console variable {}: {}", name, failure.what());
            return;
        }
    } else if (variable) {
        echo = std::string(AnswerEcho) + variable->GetValue();
    } else {
        echo = NotFound(command.command);
    }
    AddToLog(echo);
    ClearInput();
}

std::string Console::Run(const ConsoleCommand& command, Registration& registration)
{
    // Unregistering the last handler leaves the name in the registry with an empty list. The
    // exception is caught in ExecuteCommand, which logs it.
    if (registration.handlers.empty())
        throw std::runtime_error("the command " + registration.name + " has no handler left");
    // A handler may register or unregister others, so the list is walked as it stood.
    const std::vector<ConsoleCommandHandler> handlers = registration.handlers;
    // From here on only the copy is used: a handler that registers a new name can make
    // CommandDelegate move its elements, which would leave the registration reference dangling.
    // Each living handler overwrites the answer, even with nothing, so the oldest living one
    // decides what is echoed.
    std::optional<std::string> answer;
    for (const ConsoleCommandHandler& handler : handlers) {
        if (handler.IsAlive())
            answer = handler(command);
    }
    return EchoOf(command, answer);
}

void Console::RegisterHandler(std::string_view name, const ConsoleCommandHandler& handler)
{
    const std::string lowerName = engine::Text::ToLower(name);
    if (Registration* const registration = FindCommand(lowerName)) {
        // Inserting at the front gives the newest-first order in which Run walks the list.
        registration->handlers.insert(registration->handlers.begin(), handler);
        return;
    }
    CommandDelegate.push_back({lowerName, {handler}});
}

void Console::UnregisterHandler(std::string_view name, const ConsoleCommandHandler& handler)
{
    const std::string lowerName = engine::Text::ToLower(name);
    Registration* const registration = FindCommand(lowerName);
    if (!registration) {
        engine::Log::Warning("Try to unregister command handler that not exist - {}", lowerName);
        return;
    }
    std::vector<ConsoleCommandHandler>& handlers = registration->handlers;
    // The search runs from the back, so of several equal handlers the one registered first goes. A
    // reverse iterator's base() lies one past its element, hence the std::next before the erase.
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
}

void Console::RegisterVariable(std::string_view name, ConsoleVariableBase& variable)
{
    // The first variable of a name wins, and a later one is ignored. Only its address is kept, so
    // the variable must live as long as its entry.
    const std::string lowerName = engine::Text::ToLower(name);
    if (!FindVariable(lowerName))
        ConsoleVariables.emplace_back(lowerName, &variable);
}

std::vector<std::string> Console::CommandNames()
{
    std::vector<std::string> names;
    names.reserve(CommandDelegate.size());
    for (const Registration& registration : CommandDelegate)
        names.push_back(registration.name);
    return names;
}

void Console::Reset()
{
    CommandDelegate.clear();
    ConsoleVariables.clear();
    _commandHistory.clear();
    _initied = false;
    godMode.Set(false);
}

// The pointer leads into the vector and holds only until a command is added or the registry is
// cleared.
Console::Registration* Console::FindCommand(std::string_view lowerName)
{
    const auto found = std::ranges::find(CommandDelegate, lowerName, &Registration::name);
    return found == CommandDelegate.end() ? nullptr : &*found;
}

ConsoleVariableBase* Console::FindVariable(std::string_view lowerName)
{
    for (const auto& [name, variable] : ConsoleVariables) {
        if (name == lowerName)
            return variable;
    }
    return nullptr;
}

void Console::AddToLog(std::string_view text)
{
    for (const std::string& line : engine::Text::Split(engine::Text::Trim(text), '\n', engine::Text::Empty::Skip))
        AddToLogString(line);
    // New text moves the window to the newest lines, whatever page was shown before.
    _historyLogIdx = std::max(0, static_cast<int>(_logText.size()) - MAX_VISIBLE_LOG_SIZE);
    UpdateLog();
}

void Console::AddToLogString(std::string_view line)
{
    const std::string_view trimmed = engine::Text::Trim(line);
    if (trimmed.empty())
        return;
    _logText.emplace_back(trimmed);
    // This count goes on when the oldest line is dropped, so it can exceed the size of the log.
    ++_linesAdded;
    if (std::ssize(_logText) > MAX_LOG_SIZE)
        _logText.pop_front();
}

void Console::UpdateLog()
{
    if (!_text)
        return;
    std::string shown;
    // The end is held to the lines that exist: with 10 lines and a start of 0 it is 10, not 1024.
    const int end = std::min(static_cast<int>(_logText.size()), _historyLogIdx + MAX_VISIBLE_LOG_SIZE);
    for (int index = _historyLogIdx; index < end; ++index)
        shown += "\n" + _logText[static_cast<std::size_t>(index)];
    _text->SetText(shown);
}

void Console::PageUp()
{
    if (_historyLogIdx > 0)
        --_historyLogIdx;
    UpdateLog();
}

void Console::PageDown()
{
    if (_historyLogIdx + MAX_VISIBLE_LOG_SIZE < std::ssize(_logText))
        ++_historyLogIdx;
    UpdateLog();
}

void Console::EnterPressed()
{
    ExecuteLine(_input ? _input->Text() : "");
}

void Console::TextChanged()
{
    if (_ignoreChange || !_input)
        return;
    // What the player typed becomes the prefix for NextCommand, and the walk through its
    // completions starts over.
    _lastInputText = _input->Text();
    _lastTabIdx = 0;
}

std::vector<std::string> Console::CompletionsOf(std::string_view prefix)
{
    std::vector<std::string> candidates;
    for (const Registration& registration : CommandDelegate) {
        if (registration.name.starts_with(prefix))
            candidates.push_back(registration.name);
    }
    for (const auto& [name, variable] : ConsoleVariables) {
        if (name.starts_with(prefix))
            candidates.push_back(name);
    }
    return candidates;
}

void Console::NextCommand()
{
    // The prefix is the text last typed, not the completion now in the field, so repeated calls
    // walk through all matches. With three matches the index runs 0, 1, 2 and then returns to 0.
    // An empty prefix matches every name, commands before variables.
    const std::vector<std::string> candidates = CompletionsOf(engine::Text::ToLower(_lastInputText));
    if (_lastTabIdx >= std::ssize(candidates))
        _lastTabIdx = 0;
    if (candidates.empty())
        return;
    // While the flag is set TextChanged returns early, so a completion does not replace the typed
    // prefix or reset the index.
    _ignoreChange = true;
    SetInput(candidates[static_cast<std::size_t>(_lastTabIdx)]);
    _ignoreChange = false;
    ++_lastTabIdx;
}

void Console::NextHistory()
{
    if (_commandHistory.empty())
        return;
    // Index 0 is the newest entry. With three entries, successive calls from 0 show elements 2, 1
    // and 0, and then 3 % 3 brings back element 2. The remainder is taken before the access
    // because the last call may have moved the index past the end.
    _historyIdx %= static_cast<int>(_commandHistory.size());
    const ConsoleCommand& entry = _commandHistory[_commandHistory.size() - 1 - static_cast<std::size_t>(_historyIdx)];
    std::string text = entry.command + " ";
    for (std::size_t index = 0; index < entry.args.size(); ++index)
        text += (index ? " " : "") + entry.args[index];
    SetInput(text);
    ++_historyIdx;
}

void Console::SetInput(const std::string& text)
{
    if (!_input)
        return;
    _input->SetText(text);
    _input->MoveTextEnd();
}

void Console::ClearInput()
{
    if (!_input)
        return;
    _input->SetText("");
    // The field takes the focus again only while the view is showing, ready for the next line.
    if (_sceneObject && _sceneObject->ActiveInHierarchy()) {
        _input->Select();
        _input->ActivateInputField();
    }
}

bool Console::IsKeyboardDone()
{
    return engine::OnScreenKeyboard::IsDone();
}

} // namespace Zelk
