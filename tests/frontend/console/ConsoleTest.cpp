/*
 * Runs console lines and checks what each leaves behind: log lines, input text, reported errors
 * and game state. The ConsoleTest cases work a console of their own, opened but locked, so a case
 * that needs commands to run unlocks it first; Run then returns just the lines that one command
 * added. The GameConsoleTest cases take the running game's console instead, push key events and
 * step frames, because keys and the state of the debug canvas are noticed as frames pass. Errors
 * that a case provokes are collected with TakeErrors, and so become part of what it expects.
 */
#include "frontend/console/ConsoleTest.h"

#include "combat/control/PlayerControl.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/console/ConsoleScript.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "game/save/SaveGameLogic.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/crafting/CraftProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk {
namespace {

using test::ConsoleTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(ConsoleTest, ALockedConsoleFindsNothingUntilTheUnlockWordAndKeepsEveryLine)
{
    // A locked console answers a real command just as it would an unknown one, so it gives no clue
    // that the command exists. The empty line takes the same path; its two spaces surround an
    // empty name.
    EXPECT_THAT(Run("AddXP"), ElementsAre("!!! AddXP command not found!!!"));
    EXPECT_THAT(Run("godmode"), ElementsAre("!!! godmode command not found!!!"));
    EXPECT_THAT(Run(""), ElementsAre("!!!  command not found!!!"));

    // Only the first word has to match, so the trailing words do not spoil the unlock. The line
    // adds nothing to the log and is also absent from the history below, while refused lines, even
    // the empty one, are kept there.
    EXPECT_THAT(Run(std::string(Console::UnlockWord()) + " and more"), testing::IsEmpty());
    EXPECT_FALSE(console.IsLocked());
    EXPECT_THAT(Run("HasNote camp"), ElementsAre(">>> <b>HasNote</b> camp", "<<< <color=red>CAMP: NO</color>"));

    std::vector<std::string> history;
    for (const ConsoleCommand& entry : Console::CommandHistory())
        history.push_back(entry.Joined());
    EXPECT_THAT(history, ElementsAre("AddXP", "godmode", "", "HasNote camp"));
}

TEST_F(ConsoleTest, ALineIsCutToItsFirst64CharactersAndSplitAtEveryBlank)
{
    // Quotes do not group words: the quoted phrase becomes two arguments, each keeping its own
    // quote mark. A run of blanks counts as one separator, so no empty argument appears and the
    // formatted text has single spaces.
    const ConsoleCommand parsed("  Say \"two  words\"\tthree ");
    EXPECT_EQ(parsed.command, "Say");
    EXPECT_THAT(parsed.args, ElementsAre("\"two", "words\"", "three"));
    EXPECT_EQ(parsed.GetFormated(), "<b>Say</b> \"two words\" three");

    Unlock();
    Console::RegisterHandler(
        "Echo", [](const ConsoleCommand& command) -> std::optional<std::string> { return command.Joined(); });
    // The line is 70 characters: 5 for the name and its space, 59 of a and 6 of b. The cut at 64
    // drops exactly the b's. The two blanks put in front must be trimmed before the cut, or only
    // 57 of the a's would be left.
    const std::string seventy = "ECHO " + std::string(59, 'a') + "bbbbbb";
    EXPECT_THAT(Run("  " + seventy), ElementsAre(">>> <b>ECHO</b> " + std::string(59, 'a'),
                                                 "<<< <color=red>ECHO " + std::string(59, 'a') + "</color>"));
}

TEST_F(ConsoleTest, HandlersOfOneNameRunNewestFirstAndTheFirstRegisteredAnswers)
{
    Unlock();
    std::string order;
    // Both handlers write to the local string by reference, so neither may run after the test
    // returns; both are unregistered before it ends.
    const Console::ConsoleCommandHandler first = [&order](const ConsoleCommand&) -> std::optional<std::string> {
        order += "1";
        return "first";
    };
    const Console::ConsoleCommandHandler second = [&order](const ConsoleCommand&) -> std::optional<std::string> {
        order += "2";
        return "two\nlines";
    };
    // The two spellings share one list, since names ignore case. Every handler on it runs, and the
    // order string records the sequence apart from whose answer gets printed.
    Console::RegisterHandler("Twice", first);
    Console::RegisterHandler("twice", second);
    EXPECT_THAT(Run("TWICE"), ElementsAre(">>> <b>TWICE</b>", "<<< <color=red>first</color>"));
    EXPECT_EQ(order, "21");

    Console::UnregisterHandler("Twice", first);
    // With the first handler gone, the second one's answer is printed. Its line break makes two
    // log entries, and only the first carries the answer mark.
    EXPECT_THAT(Run("twice"), ElementsAre(">>> <b>twice</b>", "<<< two", "lines"));

    Console::UnregisterHandler("twice", second);
    // Removing the last handler does not remove the name: the command now fails with an exception
    // instead of the "not found" answer, and no echo is printed.
    EXPECT_THAT(Run("twice"),
                ElementsAre("EngineLog:Console command exception: the command twice has no handler left"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Console command exception")));

    // Unregistering under an unknown name only warns; it does not throw.
    Console::UnregisterHandler("never", second);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Try to unregister command handler that not exist - never"));
}

TEST_F(ConsoleTest, AFailingHandlerEchoesNothingAndItsFailureReachesTheLog)
{
    Unlock();
    // ExecuteLine gets its text as an argument, so the input field is filled by hand to show what
    // happens to it. It is emptied although the command fails, unlike the refused godmode value in
    // the next test.
    Input().SetText("AP word");
    const std::vector<std::string> added = Run("AP word");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Console command exception: ")));
    // The single entry is the logged failure itself. An echo starting with ">>>" would make it
    // two.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_THAT(added[0], testing::StartsWith("EngineLog:Console command exception: "));
    EXPECT_EQ(Input().Text(), "");
}

TEST_F(ConsoleTest, GodModeReadsAndTakesOnlyTheWordsTrueAndFalse)
{
    Unlock();
    // This command prints its value without the usual echo line, and setting it prints nothing at
    // all. The name and the value both ignore case.
    EXPECT_THAT(Run("godmode"), ElementsAre("<<< False"));
    EXPECT_THAT(Run("GodMode  TRUE "), testing::IsEmpty());
    EXPECT_THAT(Run("godmode"), ElementsAre("<<< True"));

    // A 1 is not read as true. The refusal must leave three things as they were or report them: an
    // error is logged, the value set above stays true, and the typed text stays in the field for
    // correction.
    Input().SetText("godmode 1");
    Run("godmode 1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("godmode")));
    EXPECT_TRUE(Console::godMode.value());
    EXPECT_EQ(Input().Text(), "godmode 1");
}

TEST_F(ConsoleTest, TheLogKeepsAndShowsTheNewest1024Lines)
{
    for (int line = 0; line < 1030; ++line)
        console.AddToLog("  line " + std::to_string(line) + "  \n\n");
    ASSERT_EQ(console.LogLines().size(), 1024u);
    EXPECT_EQ(console.LogLines().front(), "line 6");
    const std::string shown = console.View()->GetComponent<ConsoleScript>()->LogLabel()->Text();
    EXPECT_THAT(shown, testing::StartsWith("\nline 6\nline 7"));
    EXPECT_THAT(shown, testing::EndsWith("\nline 1029"));

    // An engine message is split at its line break, and only its first piece gets the prefix. The
    // log is already full here, so the two newest entries are read from its end.
    engine::Log::Info("first\nsecond");
    EXPECT_THAT(std::vector(console.LogLines().end() - 2, console.LogLines().end()),
                ElementsAre("EngineLog:first", "second"));
}

TEST_F(ConsoleTest, TabCyclesThroughTheNamesThatBeginWithWhatWasTyped)
{
    // TextChanged fixes the typed prefix, and NextCommand then replaces the text without changing
    // it. If the completed text became the prefix, the second press would look for names beginning
    // with "addeffect" and never reach "addxp". The console is still locked, so completion does
    // not depend on unlocking.
    Input().SetText("ad");
    console.TextChanged();
    std::vector<std::string> shown;
    for (int press = 0; press < 5; ++press) {
        console.NextCommand();
        shown.push_back(Input().Text());
    }
    EXPECT_THAT(shown, ElementsAre("addeffect", "addxp", "addbattlexp", "addlocation", "addlevel"));

    // An empty prefix fits every name. The loop presses Tab two times more than there are names,
    // so it runs past the end of the list and the final text shows where the cycle resumes.
    const std::size_t names = Console::CommandNames().size() + 1;
    Input().SetText("");
    console.TextChanged();
    for (std::size_t press = 0; press <= names; ++press)
        console.NextCommand();
    EXPECT_EQ(Input().Text(), "radiation");
}

TEST_F(ConsoleTest, UpStepsBackThroughTheHistoryAndWrapsToTheNewest)
{
    Unlock();
    for (const std::string_view line : {"HasNote", "HasNote a", "HasNote b"})
        Run(line);
    std::vector<std::string> shown;
    // Three entries and four presses: the fourth returns to the newest, which also shows that the
    // unlock word is not among them. A recalled command without arguments comes back with a space
    // after its name.
    for (int press = 0; press < 4; ++press) {
        console.NextHistory();
        shown.push_back(Input().Text());
    }
    EXPECT_THAT(shown, ElementsAre("HasNote b", "HasNote a", "HasNote ", "HasNote b"));
}

TEST_F(ConsoleTest, ClosingDestroysTheViewAndKeepsTheLog)
{
    Unlock();
    RunFrames(1);
    Run("test");
    // This reference does not keep the view alive: it turns false once the view is destroyed,
    // which is checked after a frame has passed.
    const Ref<SceneObject> view = console.View();
    console.Toggle();
    RunFrames(1);
    EXPECT_FALSE(view);
    EXPECT_FALSE(console.IsActive());
    EXPECT_THAT(Run("HasNote a"), testing::IsEmpty()) << "a closed console runs nothing";

    // Opening again builds a new view, whose label must be filled from the kept log. The console
    // also stays unlocked, as the last command still gets its answer.
    console.Toggle();
    RunFrames(1);
    EXPECT_THAT(console.View()->GetComponent<ConsoleScript>()->LogLabel()->Text(), HasSubstr("\n>>> <b>test</b>\n"));
    EXPECT_THAT(Run("test"), ElementsAre(">>> <b>test</b>", "<<< <color=red>Command result</color>"));
}

TEST_F(ConsoleTest, TheFifthPressInARowRevealsTheButton)
{
    const Ref<SceneObject> control = engine::Scene::Create("Hidden");
    const Ref<ConsoleActivation> activation = control->AddComponent<ConsoleActivation>();
    for (int press = 0; press < 4; ++press)
        activation->ActivateToggle();
    // Switching the object off and on breaks the row of presses, so the next press counts as the
    // first, not the fifth.
    control->SetActive(false);
    control->SetActive(true);
    activation->ActivateToggle();
    EXPECT_EQ(activation->Index(), 1);
}

/// The running game's own console, worked by its keys.
class GameConsoleTest : public test::GameTest {
protected:
    void Press(engine::KeyCode key)
    {
        // Press and release each get a frame of their own, so the game sees the key go down and
        // then up.
        for (const bool down : {true, false}) {
            engine::Input::Push(engine::ButtonChanged{key, down});
            RunFrames(1);
        }
    }

    /// The answer of the line's echo, or "" when it gave none.
    std::string Answer(std::string_view line)
    {
        // The running total is compared, not the log's size, which stops growing once the log is
        // full. Without this check, a silent line would return the answer of an earlier one.
        const std::size_t before = console.LinesAdded();
        console.ExecuteLine(line);
        const std::string& last = console.LogLines().back();
        return console.LinesAdded() > before && last.starts_with("<<< ") ? last : "";
    }

    Console& console = Game::World()->console();
};

TEST_F(GameConsoleTest, TabCompletesAndReturnRunsTheLine)
{
    // A release build's console starts locked.
    console.DeveloperMode();
    Game::World()->ToggleConsole();
    RunFrames(1);
    engine::InputField& input = *console.View()->GetComponentInChildren<engine::InputField>();
    EXPECT_TRUE(input.IsFocused());
    // Nothing calls TextChanged or ExecuteLine by hand here; the field and the pushed keys have to
    // bring the console to complete and run the line.
    input.SetText("hasn");
    Press(engine::KeyCode::Tab);
    EXPECT_EQ(input.Text(), "hasnote");
    input.SetText("HasNote well");
    Press(engine::KeyCode::Return);
    EXPECT_EQ(console.LogLines().back(), "<<< <color=red>WELL: NO</color>");
    EXPECT_EQ(input.Text(), "");

    console.View()->GetComponent<ConsoleScript>()->Close();
    EXPECT_FALSE(console.IsActive());
    EXPECT_TRUE(Game::World()->WaitInput(false));
}

TEST_F(GameConsoleTest, TheConsoleClosesOnTheFrameAfterTheDebugCanvasIsSwitchedOff)
{
    RunFrames(1);
    Game::World()->ToggleConsole();
    RunFrames(1);
    // Without this check, a console that never opened would pass the test too.
    ASSERT_TRUE(console.IsActive());
    const Ref<engine::Canvas> canvas = Game::WorldHUD()->GetDebugCanvas();
    ASSERT_TRUE(canvas);
    canvas->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(console.IsActive());
    EXPECT_FALSE(console.View());
}

// The level's name is typed, and its working files are deleted: no name reaches another file.
TEST_F(GameConsoleTest, ResetLocationForgetsOnlyThatLevelAndChangeLocationRefusesTheLevelOfTheParty)
{
    console.DeveloperMode();
    Game::World()->ToggleConsole();
    RunFrames(1);
    const engine::Files::Path folder = SaveLoad::SaveGameLogic::WorkingDirectory();
    // This file lies beside the working folder, exactly where "../Outside" would lead from inside
    // it.
    const engine::Files::Path outside = folder.parent_path() / "Outside.dat";
    const std::vector<engine::Files::Path> kept = {folder / "save.dat", folder / "player.dat", outside};
    for (const engine::Files::Path& file : kept)
        engine::Files::Write(file, "{}");
    engine::Files::Write(folder / "Z_1.dat", "{}");
    engine::Files::Write(folder / "Z_1.fog", "");

    for (const std::string_view line :
         {"ResetLocation save x", "ResetLocation PLAYER x", "ResetLocation ../Outside x", "ResetLocation .. x"})
        EXPECT_EQ(Answer(line), "") << line;
    // Answer gives "" for a refusal and for a silent success alike, so the four errors prove the
    // refusals, and the files checked below prove that nothing was deleted.
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_EQ(Answer("ResetLocation Z_1 now"), "");
    EXPECT_FALSE(engine::Files::Exists(folder / "Z_1.dat"));
    EXPECT_FALSE(engine::Files::Exists(folder / "Z_1.fog"));
    for (const engine::Files::Path& file : kept)
        EXPECT_TRUE(engine::Files::Exists(file)) << file;

    Game::World()->NextLevel("Beginning", "EnterPoint", false, false);
    // The level change needs several frames, and the name must have arrived before the next
    // command can be refused for it.
    RunFrames(6);
    ASSERT_EQ(Game::World()->LevelName(), "Beginning");
    EXPECT_EQ(Answer("ChangeLocation Beginning"),
              "<<< <color=red><color=red> Please enter a new location </color></color>");
    std::vector<std::string> trips;
    // The accepted trip prints no answer, so it is observed through the event that announces the
    // next level.
    GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
        this, [&trips](const GlobalEvents::PrepareNextLevel& next) { trips.push_back(next.levelName); });
    EXPECT_EQ(Answer("ChangeLocation Camp"), "");
    EXPECT_THAT(trips, ElementsAre("Camp"));
}

} // namespace
} // namespace Zelk
