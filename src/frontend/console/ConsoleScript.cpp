/*
 * Connects the input line, the close control and the keys to the running game's console. Each
 * event or frame looks the console up again through RunningConsole, which gives null while no game
 * runs, and then nothing happens. Start registers the "test" handler, and a separate component
 * counts presses until it may ask the HUD to activate the console.
 */
#include "frontend/console/ConsoleScript.h"

#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "frontend/console/Console.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

namespace {

Console* RunningConsole()
{
    const Ref<Game>& game = Game::World();
    return game ? &game->console() : nullptr;
}

} // namespace

void ConsoleScript::Describe(engine::Type<ConsoleScript>& type)
{
    type.Field("_input", &ConsoleScript::_input)
        .Field("_text", &ConsoleScript::_text)
        .Operation("TextChanged", &ConsoleScript::TextChanged)
        .Operation("OnEndEdit", &ConsoleScript::OnEndEdit)
        .Operation("Close", &ConsoleScript::Close);
}

std::optional<std::string> ConsoleScript::Test(const ConsoleCommand&)
{
    return "Command result";
}

void ConsoleScript::Start()
{
    Console::RegisterHandler("test", &ConsoleScript::Test);
}

void ConsoleScript::TextChanged()
{
    if (Console* const console = RunningConsole())
        console->TextChanged();
}

void ConsoleScript::Close()
{
    Console* const console = RunningConsole();
    // Toggle is called only on an active console, so closing one that is already closed does
    // nothing.
    if (console && console->IsActive())
        console->Toggle();
}

// Without a HUD the view lies over the scene under a canvas of its own, and stays.
void ConsoleScript::Update()
{
    Console* const console = RunningConsole();
    if (!console)
        return;
    if (console->HasLostItsCanvas()) {
        if (console->IsActive())
            console->Toggle();
        return;
    }
    using engine::Input;
    using engine::KeyCode;
    // One key at most is acted on per frame: with Tab and Return down together, only Tab counts.
    if (Input::GetKeyDown(KeyCode::Tab))
        console->NextCommand();
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        console->NextHistory();
    else if (Input::GetKeyDown(KeyCode::Return) || Console::IsKeyboardDone())
        console->EnterPressed();
    else if (Input::GetKeyDown(KeyCode::PageDown))
        console->PageDown();
    else if (Input::GetKeyDown(KeyCode::PageUp))
        console->PageUp();
}

void ConsoleActivation::Describe(engine::Type<ConsoleActivation>& type)
{
    type.Operation("ActivateToggle", &ConsoleActivation::ActivateToggle);
}

void ConsoleActivation::ActivateToggle()
{
    // Presses one to four raise the count to 4 and stop here; the fifth makes it 5 and goes on, as
    // does each later press until OnDisable resets the count.
    if (++_index <= PressesBeforeReveal)
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->ActivateConsole();
}

} // namespace Zelk
