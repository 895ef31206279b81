/*
 * Checks the developer console from the parsing of a line to the effect of its commands on the
 * game. A line goes through locking, the command history and the handlers registered under its
 * name; echo, answer and errors end up in a log that the view shows. The first fixture owns a
 * locked console and reads what each line added to the log. The second adds a player and strips
 * the echo, so that command answers can be compared directly. The third drives the running game's
 * console by key presses. Handlers and history are static, while the log belongs to one console.
 */
#include "frontend/console/Console.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/console/ConsoleScript.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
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

using testing::ElementsAre;
using testing::HasSubstr;

/// A console of a build for players, opened, with what each line added to its log.
class ConsoleTest : public test::GameTest {
protected:
    ConsoleTest()
    {
        // Opens the console, since a closed one runs nothing.
        console.Toggle();
        Console::RegisterBuiltIns();
    }
    ~ConsoleTest() override
    {
        // Some tests close the console themselves, and a blind toggle would open it again here.
        if (console.IsActive())
            console.Toggle();
    }

    /// The lines that the line added to the log.
    std::vector<std::string> Run(std::string_view line)
    {
        // The size of the log cannot be used, because it stops growing at 1024 lines. The running
        // count still tells how many lines are new: 10 before and 12 after gives the last two.
        const std::size_t before = console.LinesAdded();
        console.ExecuteLine(line);
        const std::deque<std::string>& lines = console.LogLines();
        return {lines.end() - static_cast<std::ptrdiff_t>(console.LinesAdded() - before), lines.end()};
    }

    void Unlock() { Run(Console::UnlockWord()); }

    engine::InputField& Input() const { return *console.View()->GetComponentInChildren<engine::InputField>(); }

    // False makes a console that starts locked, as players get it.
    Console console{false};
};

TEST_F(ConsoleTest, ALockedConsoleFindsNothingUntilTheUnlockWordAndKeepsEveryLine)
{
    EXPECT_THAT(Run("AddXP"), ElementsAre("!!! AddXP command not found!!!"));
    EXPECT_THAT(Run("godmode"), ElementsAre("!!! godmode command not found!!!"));
    // Even an empty line is looked up as a command and reported, which explains the double blank
    // in the message.
    EXPECT_THAT(Run(""), ElementsAre("!!!  command not found!!!"));

    // The unlock word counts even with more words behind it. It leaves no trace: no line in the
    // log and, as the list below shows, no entry in the history.
    EXPECT_THAT(Run(std::string(Console::UnlockWord()) + " and more"), testing::IsEmpty());
    EXPECT_FALSE(console.IsLocked());
    EXPECT_THAT(Run("HasNote camp"), ElementsAre(">>> <b>HasNote</b> camp", "<<< <color=red>CAMP: NO</color>"));

    std::vector<std::string> history;
    for (const ConsoleCommand& entry : Console::CommandHistory())
        history.push_back(entry.Joined());
    // Lines refused by the locked console are remembered like the others.
    EXPECT_THAT(history, ElementsAre("AddXP", "godmode", "", "HasNote camp"));
}

TEST_F(ConsoleTest, ALineIsCutToItsFirst64CharactersAndSplitAtEveryBlank)
{
    // Quotes do not hold words together. The quoted part splits in two, and a run of blanks or a
    // tab counts as one separator, so no empty arguments arise.
    const ConsoleCommand parsed("  Say \"two  words\"\tthree ");
    EXPECT_EQ(parsed.command, "Say");
    EXPECT_THAT(parsed.args, ElementsAre("\"two", "words\"", "three"));
    EXPECT_EQ(parsed.GetFormated(), "<b>Say</b> \"two words\" three");

    Unlock();
    Console::RegisterHandler(
        "Echo", [](const ConsoleCommand& command) -> std::optional<std::string> { return command.Joined(); });
    // "ECHO " and 59 letters make exactly 64 characters, and the six b's go beyond them. The two
    // blanks put in front do not count: if they did, two of the a's would be lost as well.
    const std::string seventy = "ECHO " + std::string(59, 'a') + "bbbbbb";
    EXPECT_THAT(Run("  " + seventy), ElementsAre(">>> <b>ECHO</b> " + std::string(59, 'a'),
                                                 "<<< <color=red>ECHO " + std::string(59, 'a') + "</color>"));
}

TEST_F(ConsoleTest, HandlersOfOneNameRunNewestFirstAndTheFirstRegisteredAnswers)
{
    Unlock();
    std::string order;
    // Both handlers are kept in named variables because they are passed again later to unregister
    // them.
    const Console::ConsoleCommandHandler first = [&order](const ConsoleCommand&) -> std::optional<std::string> {
        order += "1";
        return "first";
    };
    const Console::ConsoleCommandHandler second = [&order](const ConsoleCommand&) -> std::optional<std::string> {
        order += "2";
        return "two\nlines";
    };
    Console::RegisterHandler("Twice", first);
    Console::RegisterHandler("twice", second);
    // The second handler runs first, giving the order 21, yet the answer shown is that of the
    // handler registered first.
    EXPECT_THAT(Run("TWICE"), ElementsAre(">>> <b>TWICE</b>", "<<< <color=red>first</color>"));
    EXPECT_EQ(order, "21");

    Console::UnregisterHandler("Twice", first);
    // With the first handler gone the second one answers. Its line break makes two log lines,
    // shown without the red colour.
    EXPECT_THAT(Run("twice"), ElementsAre(">>> <b>twice</b>", "<<< two", "lines"));

    Console::UnregisterHandler("twice", second);
    // The name stays known after its last handler has left, so the line fails with an exception
    // and is not reported as not found.
    EXPECT_THAT(Run("twice"),
                ElementsAre("EngineLog:Console command exception: the command twice has no handler left"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Console command exception")));

    // Unregistering from a name that was never registered only warns.
    Console::UnregisterHandler("never", second);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Try to unregister command handler that not exist - never"));
}

TEST_F(ConsoleTest, AFailingHandlerEchoesNothingAndItsFailureReachesTheLog)
{
    Unlock();
    // ExecuteLine does not need the input field. It is filled here to show that a failing command
    // still empties it.
    Input().SetText("AP word");
    const std::vector<std::string> added = Run("AP word");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Console command exception: ")));
    // The one new line is the engine's error, which comes back into the console with its own
    // prefix. The usual echo of the command is missing.
    ASSERT_EQ(added.size(), 1u);
    EXPECT_THAT(added[0], testing::StartsWith("EngineLog:Console command exception: "));
    EXPECT_EQ(Input().Text(), "");
}

TEST_F(ConsoleTest, GodModeReadsAndTakesOnlyTheWordsTrueAndFalse)
{
    Unlock();
    // Without an argument the current value is shown and nothing changes.
    EXPECT_THAT(Run("godmode"), ElementsAre("<<< False"));
    EXPECT_THAT(Run("GodMode  TRUE "), testing::IsEmpty());
    EXPECT_THAT(Run("godmode"), ElementsAre("<<< True"));

    // A value that is neither true nor false raises an error, leaves the mode as it was and keeps
    // the typed text in the field, unlike a failing handler, after which the field is empty.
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

    // Messages of the engine's log appear here too. A message of two lines takes two entries, and
    // only the first carries the prefix.
    engine::Log::Info("first\nsecond");
    EXPECT_THAT(std::vector(console.LogLines().end() - 2, console.LogLines().end()),
                ElementsAre("EngineLog:first", "second"));
}

TEST_F(ConsoleTest, TabCyclesThroughTheNamesThatBeginWithWhatWasTyped)
{
    Input().SetText("ad");
    // This call takes the typed "ad" as the beginning to match. The presses that follow overwrite
    // the field but go on matching "ad".
    console.TextChanged();
    std::vector<std::string> shown;
    for (int press = 0; press < 5; ++press) {
        console.NextCommand();
        shown.push_back(Input().Text());
    }
    // The names come in the order of the help list, which is not alphabetical.
    EXPECT_THAT(shown, ElementsAre("addeffect", "addxp", "addbattlexp", "addlocation", "addlevel"));

    // With nothing typed the round is one step longer than the list of names. The loop presses
    // once more than a full round and so ends on the first name again.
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
    for (int press = 0; press < 4; ++press) {
        console.NextHistory();
        shown.push_back(Input().Text());
    }
    // The steps go from newest to oldest and then start over. An entry without arguments comes
    // back with a trailing blank.
    EXPECT_THAT(shown, ElementsAre("HasNote b", "HasNote a", "HasNote ", "HasNote b"));
}

TEST_F(ConsoleTest, ClosingDestroysTheViewAndKeepsTheLog)
{
    Unlock();
    RunFrames(1);
    Run("test");
    // This reference does not keep the view alive; it turns empty once the view is destroyed,
    // which happens by the end of the next frame.
    const Ref<SceneObject> view = console.View();
    console.Toggle();
    RunFrames(1);
    EXPECT_FALSE(view);
    EXPECT_FALSE(console.IsActive());
    EXPECT_THAT(Run("HasNote a"), testing::IsEmpty()) << "a closed console runs nothing";

    console.Toggle();
    RunFrames(1);
    // The new view is filled from the log that outlived the old one. The console also remains
    // unlocked, or the next command would not be found.
    EXPECT_THAT(console.View()->GetComponent<ConsoleScript>()->LogLabel()->Text(), HasSubstr("\n>>> <b>test</b>\n"));
    EXPECT_THAT(Run("test"), ElementsAre(">>> <b>test</b>", "<<< <color=red>Command result</color>"));
}

TEST_F(ConsoleTest, TheFifthPressInARowRevealsTheButton)
{
    const Ref<SceneObject> control = engine::Scene::Create("Hidden");
    const Ref<ConsoleActivation> activation = control->AddComponent<ConsoleActivation>();
    for (int press = 0; press < 4; ++press)
        activation->ActivateToggle();
    // Switching the control off and on starts the count again, so the press after it counts as the
    // first and the index is 1, not 5.
    control->SetActive(false);
    control->SetActive(true);
    activation->ActivateToggle();
    EXPECT_EQ(activation->Index(), 1);
}

/// The game's own console, with a player.
class ConsoleCommandsTest : public ConsoleTest {
protected:
    ConsoleCommandsTest()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        const Ref<CharacterComponent> component = object->AddComponent<CharacterComponent>();
        component->SetEntity(player);
        control = object->AddComponent<PlayerControl>();
        // The control gets its character before it becomes the world's player, so the commands
        // find a complete one.
        control->SetCharacterComponent(component);
        Game::World()->SetPlayer(control);
        // The base fixture opened the console before there was a player. Closing and reopening it
        // lets the console take hold of this player's input, which a later test relies on.
        console.Toggle();
        console.Toggle();
        Unlock();
    }

    // Leaves out the echo and the lines of the engine's log, and joins the rest with bars. A
    // silent success and a failure therefore both give an empty text, so tests that expect one
    // should also look at the game's state.
    std::string Answer(std::string_view line)
    {
        const std::vector<std::string> added = Run(line);
        std::string answer;
        for (const std::string& piece : added) {
            if (!piece.starts_with(">>> ") && !piece.starts_with("EngineLog:"))
                answer += (answer.empty() ? "" : "|") + piece;
        }
        return answer;
    }

    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    Ref<PlayerControl> control;
};

TEST_F(ConsoleCommandsTest, CommandsAnswerAsTheyShould)
{
    // The order matters, since later lines read what earlier ones set: "AP 7" comes before "ap",
    // and the note and the quest are added before they are asked for. Notes and quests are
    // answered in capitals whatever was typed.
    const std::pair<std::string_view, std::string> lines[] = {
        {"AP 7", ""},
        {"ap", "<<< <color=red>7</color>"},
        {"AddNote camp_met", ""},
        {"HasNote CAMP_MET", "<<< <color=red>CAMP_MET: YES</color>"},
        {"AddQuest well", ""},
        {"StatusQuest Well", "<<< <color=red>WELL: ACTIVE</color>"},
        {"StatusQuest other", "<<< <color=red>OTHER: NO</color>"},
        {"ResetLocation Z_1", "<<< <color=red><color=red> Please enter reset location name </color></color>"},
        {"toggle_fps", "<<< <color=red>Usage: (on|off)</color>"},
        {"toggle_fps on", "<<< <color=red>The game has no HUD</color>"},
        {"gLOD high", "<<< <color=red>Usage: gLOD <0-999></color>"},
        {"AddItem NoSuchThing", "<<< <color=red>Cannt find </color>"},
        {"AddItem", "<<< <color=red>Add item to inventory by name</color>"},
        {"cloudmode", "<<< <color=red>Wrong cloudmode arg count: 0. Must be one of: prod, qa or info!</color>"},
        {"cloudmode Dev", "<<< <color=red>Wrong arg value: Dev. Must be prod, qa or info!</color>"},
        {"ScrollTime", "<<< <color=red>Usage example:<color=green> ScrollTime hours</color>  Example: ScrollTime "
                       "8</color>"},
    };
    for (const auto& [line, answer] : lines)
        EXPECT_EQ(Answer(line), answer) << line;
    // The figures vary, so only the shape of the answer is compared. The bars come from joining
    // its three lines.
    EXPECT_THAT(Answer("print_stats"),
                testing::MatchesRegex("<<< Max System: [0-9]+ Graphics: [0-9]+ Current: [0-9]+\\|"
                                      "gLoD: [0-9]+ Mip: [0-9]+\\|Tier: [0-9]+ Quality: [0-9]+"));
    // "AP 7" and "AddNote" answered nothing, so their effect is checked on the player and the
    // notebook.
    EXPECT_EQ(player->AP(), 7);
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("CAMP_MET"));
}

TEST_F(ConsoleCommandsTest, AddItemPrefersAWeaponAndSetsTheCount)
{
    // An ordinary item is written under the name of a weapon, so that the name fits both kinds and
    // the choice becomes visible.
    WriteContent("Entities/Item/PipeClub.asset.json", R"({"class": "ItemProto", "Weight": 100})");
    EXPECT_EQ(Answer("AddItem PipeClub"), "<<< <color=red>added Weapon</color>");
    // The second argument is the count; the club above is added without one and ends up as a
    // single piece.
    EXPECT_EQ(Answer("AddItem Round762 3"), "<<< <color=red>added Ammo</color>");
    std::vector<std::pair<std::string, int>> carried;
    for (const Shared<Item>& item : player->GetInventory().GetItems())
        carried.emplace_back(item->ClassName(), item->Count());
    EXPECT_THAT(carried, testing::UnorderedElementsAre(testing::Pair("Weapon", 1), testing::Pair("Ammo", 3)));
}

TEST_F(ConsoleCommandsTest, KillAllSparesTeamMatesOnlyWhenAskedInThoseLetters)
{
    // The word for sparing team mates is compared letter by letter: "skipteammates" in small
    // letters is ignored, and the team mate dies as if nothing had been given.
    for (const auto& [argument, mateSpared] :
         {std::pair{"", false}, {"skipTeammates", true}, {"skipteammates", false}}) {
        // Each round makes two new characters, the team mate first, so deaths of an earlier round
        // cannot affect the checks.
        std::vector<Shared<Character>> people;
        for (const auto caps : {Character::CharacterCaps::TeamMate, Character::CharacterCaps::None}) {
            people.push_back(test::MakeCharacter(caps));
            engine::Scene::Create("Someone")->AddComponent<CharacterComponent>()->SetEntity(people.back());
        }
        Answer(std::string("KillAll ") + argument);
        EXPECT_EQ(people[0]->HP() > 0, mateSpared) << argument;
        EXPECT_EQ(people[1]->HP(), 0) << argument;
        // The player survives each form of the command.
        EXPECT_GT(player->HP(), 0);
    }
}

TEST_F(ConsoleCommandsTest, LightsAreSwitchedByTheirTypeButNeverTheIgnoredOnes)
{
    for (const char* name : {"Sun", "Lamp", "Torch"})
        engine::Scene::Create(name)->AddComponent<engine::Light>()->type = engine::LightType::Point;
    engine::Scene::Create("Moon")->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    // The ignored names match in any letter case, so "sun" protects Sun. Moon is of another type
    // and is left alone, which leaves Torch.
    EXPECT_EQ(Answer("toggle_lights Point off ignore:sun,lamp"), "<<< toggle False light <Torch> with type Point");
    // The lookup no longer finds Torch, which shows that its whole object was switched off.
    EXPECT_FALSE(engine::Scene::Find("/Torch"));
    EXPECT_TRUE(engine::Scene::Find("Sun") && engine::Scene::Find("Moon"));
    // The type, unlike the names, has to be spelled exactly: "point" brings up the usage text.
    EXPECT_THAT(Answer("toggle_lights point off"), testing::StartsWith("<<< <color=red>Usage: (all|Spot"));
}

TEST_F(ConsoleCommandsTest, PlayDialogRunsTheGraphForItsOwner)
{
    WriteContent("Entities/Dialog/Greeting.json",
                 R"({"entry": "hello", "states": {"hello": {"class": "AddKeywordNode", "key": "GREETED"}}})");
    // The text breaks off in the middle of the object and cannot be parsed. It lies in the
    // Interactive folder, so the command must look there as well as in Dialog.
    WriteContent("Entities/Interactive/Broken.json", "{\"entry\": ");
    EXPECT_THAT(Answer("PlayDialog"), testing::StartsWith("<<< <color=red>Usage example:"));
    EXPECT_EQ(Answer("PlayDialog Farewell"), "<<< <color=red>Wrong dialog \"Farewell\" name</color>");
    EXPECT_EQ(Answer("PlayDialog Broken"), "<<< <color=red>Dialog \"Broken\" data parse error</color>");
    EXPECT_EQ(Answer("PlayDialog Greeting Stranger"), "<<< <color=red>Dialog owner \"Stranger\" was not found</color>");
    // "none" fills the owner's place without naming anyone, so that a node can follow as the third
    // argument.
    EXPECT_EQ(Answer("PlayDialog Greeting none nowhere"), "<<< <color=red>Wrong node \"nowhere\" id</color>");
    EXPECT_EQ(Answer("PlayDialog Greeting none"), "");
    // The dialog's only node adds a keyword, and finding it on the player proves that the graph
    // ran.
    EXPECT_TRUE(player->HasKey("GREETED"));
}

TEST_F(ConsoleCommandsTest, AnEncounterIsFoundInAnyLetterCaseAndTakesThePartyToItsLevel)
{
    WriteContent("Entities/Encounter/Road.asset.json", R"({"class": "EncountersProto", "encounters": [
        {"_type": "hunt", "_levels": ["Field"]},
        {"_type": "raiders", "_levels": ["Ravine"], "_canAttack": true}]})");
    // The game's own table is listed too; an empty one in its place keeps the list to this test's.
    WriteContent("Entities/Encounter/WorldMap.asset.json", R"({"class": "EncountersProto"})");
    std::vector<std::pair<std::string, std::string>> trips;
    // The command only announces the journey through this event, so the listener records level and
    // entrance and no level has to be loaded.
    GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
        this, [&trips](const GlobalEvents::PrepareNextLevel& next) {
            trips.emplace_back(next.levelName, next.levelEnterance);
        });
    EXPECT_EQ(Answer("Encounter"), "<<< Trigger encounter ( 1 arg name, 2-nd arg optonal levelname)|hunt|raiders");
    Answer("Encounter HUNT");
    // The type is remembered as it was typed, not as the table spells it.
    EXPECT_EQ(Game::World()->LastEncounterType, "HUNT");
    // A second argument replaces the level from the table, so Camp is used and not Ravine. This
    // encounter may attack, which changes the entrance from EnterPoint to one of three attack
    // points.
    Answer("Encounter Raiders Camp");
    Answer("Encounter Nobody");
    ASSERT_EQ(trips.size(), 2u);
    EXPECT_EQ(trips[0].first, "Field");
    EXPECT_EQ(trips[0].second, "EnterPoint");
    EXPECT_EQ(trips[1].first, "Camp");
    EXPECT_THAT(trips[1].second, testing::MatchesRegex("AttackPoint_[123]"));
    // The unknown name neither started a trip nor replaced the last type.
    EXPECT_EQ(Game::World()->LastEncounterType, "Raiders");
}

TEST_F(ConsoleCommandsTest, SpawnCharacterGivesTheBodyTheRoleAndSetPlayerCharacterACopy)
{
    // The arguments are the body, the role and the name of the new scene object, in this order.
    EXPECT_EQ(Answer("SpawnCharacter BaseFemale6 Drifter Sentry"), "");
    const Ref<SceneObject> sentry = engine::Scene::Find("Sentry");
    ASSERT_TRUE(sentry);
    const Shared<Character> spawned = sentry->GetComponent<CharacterComponent>()->GetCharacter();
    ASSERT_TRUE(spawned && spawned->CharProto() && spawned->creatureProto());
    EXPECT_EQ(spawned->CharProto()->Name(), "Drifter");
    EXPECT_EQ(spawned->creatureProto()->Name(), "BaseFemale6");

    Answer("SetPlayerCharacter Drifter");
    ASSERT_TRUE(player->CharProto());
    EXPECT_EQ(player->CharProto()->Name(), "Drifter");
    // The comparison is between pointers: both roles are called Drifter, but changing the player's
    // must not touch the one of the spawned character.
    EXPECT_NE(player->CharProto(), spawned->CharProto()) << "the player's role is a copy of its own";
}

TEST_F(ConsoleCommandsTest, UnlockCraftTeachesEveryRecipeAndItemsListsTheItems)
{
    Answer("UnlockCraft");
    const std::vector<Shared<CraftProto>> recipes = ResourceManager::LoadAll<CraftProto>(CraftProto::Folder, ".asset");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(recipes.empty());
    for (const Shared<CraftProto>& recipe : recipes)
        EXPECT_TRUE(Game::World()->HasRecipe(*recipe)) << recipe->Name();

    const std::string items = Answer("Items");
    // The bars on both sides make sure that a whole name is matched and not a part of a longer
    // one. Drifter is a role and must not be listed.
    EXPECT_THAT(items, HasSubstr("|HuntingRifle|"));
    EXPECT_THAT(items, HasSubstr("|EmptyFlask|"));
    EXPECT_THAT(items, testing::Not(HasSubstr("|Drifter|")));
}

// Whatever a line lacks, a command answers or fails with the console's exception line; none takes the game down.
TEST_F(ConsoleCommandsTest, EveryCommandCopesWithMissingAndWrongArguments)
{
    // Each remaining command runs with no argument, with one senseless word and with a name
    // followed by numbers. Three commands are left out.
    for (const std::string& name : Console::CommandNames()) {
        if (name == "mainmenu" || name == "loadgame" || name == "swap")
            continue;
        for (const std::string_view arguments : {"", " x", " Nobody 1 2 3"})
            Run(name + std::string(arguments));
        // Errors are expected here and are discarded after each command.
        TakeErrors();
    }
    EXPECT_TRUE(console.IsActive());
}

TEST_F(ConsoleCommandsTest, HelpListsTheCommandsInTheirOrder)
{
    const std::string help = Answer("Help");
    // The list follows the order of registration, as the completion by Tab does, so moving a
    // command breaks these checks.
    EXPECT_THAT(help, testing::StartsWith("<<< radiation|hunger|ap|toxic|addeffect|panic|killall|addxp|"));
    EXPECT_THAT(help, HasSubstr("|resetcreature|spawncharacter|resetcharacter|"));
    EXPECT_THAT(help, HasSubstr("|mainmenu|setplayercharacter|addnote|"));
    EXPECT_THAT(help, HasSubstr("|help|encounter|setencounter|"));
    EXPECT_THAT(help, HasSubstr("|unlockcraft|unlockmap|bug|"));
    EXPECT_THAT(help, HasSubstr("|set_shadows|copy_saves|toggle_fps|"));
    EXPECT_THAT(help, testing::EndsWith("|cloudmode|set_quality"));
    // The count has to be changed whenever a command is added or removed.
    EXPECT_EQ(Console::CommandNames().size(), 81u);
}

TEST_F(ConsoleCommandsTest, TheConsoleLocksThePlayersInputWhileItIsOpen)
{
    EXPECT_TRUE(control->LockInput);
    console.Toggle();
    EXPECT_FALSE(control->LockInput);
}

/// The running game's own console, worked by its keys.
class GameConsoleTest : public test::GameTest {
protected:
    void Press(engine::KeyCode key)
    {
        // The key goes down in one frame and up in the next, so the game sees a complete press and
        // a second press of the same key counts as a new one.
        for (const bool down : {true, false}) {
            engine::Input::Push(engine::ButtonChanged{key, down});
            RunFrames(1);
        }
    }

    // This console belongs to the game world and is only borrowed here, so the fixture neither
    // creates nor closes it.
    Console& console = Game::World()->console();
};

TEST_F(GameConsoleTest, TabCompletesAndReturnRunsTheLine)
{
    // A release build's console starts locked.
    console.DeveloperMode();
    Game::World()->ToggleConsole();
    // The field is checked for focus after a frame has passed since opening.
    RunFrames(1);
    engine::InputField& input = *console.View()->GetComponentInChildren<engine::InputField>();
    EXPECT_TRUE(input.IsFocused());
    input.SetText("hasn");
    Press(engine::KeyCode::Tab);
    // The completion replaces the typed text with the name in small letters. The command is found
    // in any spelling, as the next line shows.
    EXPECT_EQ(input.Text(), "hasnote");
    input.SetText("HasNote well");
    Press(engine::KeyCode::Return);
    EXPECT_EQ(console.LogLines().back(), "<<< <color=red>WELL: NO</color>");
    EXPECT_EQ(input.Text(), "");

    // Closing from the view's own script must have the same effect as toggling the console.
    console.View()->GetComponent<ConsoleScript>()->Close();
    EXPECT_FALSE(console.IsActive());
    EXPECT_TRUE(Game::World()->WaitInput(false));
}

} // namespace
} // namespace Zelk
