/*
 * Types lines into the console and compares the text that comes back, then looks at the player,
 * scene and world behind it, since many commands succeed without an answer. The first tests take
 * one command or one rule at a time through the fixture's own helpers. The table test adds a
 * fixture of its own: each row passes through Check, which runs the line, takes the errors it
 * logged and judges both by the row's Reply. Its rows share one player, one Scout and one world,
 * so a row may rest on what an earlier one set, and the checks after the loop read what the whole
 * run left behind.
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

using test::ConsoleCommandsTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The first rows work in pairs, a command that writes followed by one that reads, so their order
// matters: "ap" answers 7 only because "AP 7" ran before it. Notes and quests are reported in
// capitals whatever the typed letters, while cloudmode repeats its wrong argument as typed.
TEST_F(ConsoleCommandsTest, CommandsAnswerAsTheyShould)
{
    // The second member is the complete answer with its prefix and colour tags, and an empty
    // string stands for a command that gives no answer.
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
    // The figures depend on the machine and its settings, so their shape is matched instead of
    // their values. An answer of several lines comes back joined by "|", which the pattern has to
    // escape to mean the character itself.
    EXPECT_THAT(Answer("print_stats"),
                testing::MatchesRegex("<<< Max System: [0-9]+ Graphics: [0-9]+ Current: [0-9]+\\|"
                                      "gLoD: [0-9]+ Mip: [0-9]+\\|Tier: [0-9]+ Quality: [0-9]+"));
    // "AP 7" gave no answer, so the value is read from the player too and not just through the
    // console's own "ap".
    EXPECT_EQ(player->AP(), 7);
    // The note was typed as camp_met and is found under its capital form, the same one that
    // HasNote printed.
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("CAMP_MET"));
}

TEST_F(ConsoleCommandsTest, AddItemPrefersAWeaponAndSetsTheCount)
{
    // Puts a plain item named PipeClub into the content, so that the name also fits something that
    // is no weapon. The answer "added Weapon" then shows which of the two the command takes.
    WriteContent("Entities/Item/PipeClub.asset.json", R"({"class": "ItemProto", "Weight": 100})");
    EXPECT_EQ(Answer("AddItem PipeClub"), "<<< <color=red>added Weapon</color>");
    // The second argument is the count. Without it one piece is added, as the PipeClub line shows:
    // the inventory is expected to hold one Weapon and three Ammo.
    EXPECT_EQ(Answer("AddItem Round762 3"), "<<< <color=red>added Ammo</color>");
    std::vector<std::pair<std::string, int>> carried;
    for (const Shared<Item>& item : player->GetInventory().GetItems())
        carried.emplace_back(item->ClassName(), item->Count());
    // Compares the whole inventory, so an extra item would fail the test, but leaves the order of
    // the items open.
    EXPECT_THAT(carried, testing::UnorderedElementsAre(testing::Pair("Weapon", 1), testing::Pair("Ammo", 3)));
}

TEST_F(ConsoleCommandsTest, KillAllSparesTeamMatesOnlyWhenAskedInThoseLetters)
{
    // The first element spells out std::pair, which gives the list its type and lets the others be
    // bare braces. The last case differs from the second by one capital letter and must kill the
    // team mate as if no argument had been given.
    for (const auto& [argument, mateSpared] :
         {std::pair{"", false}, {"skipTeammates", true}, {"skipteammates", false}}) {
        // Each argument gets a new pair of people, because the stranger of the pass before is dead
        // by now. Index 0 is the team mate and index 1 the stranger, following the order of the
        // inner loop.
        std::vector<Shared<Character>> people;
        for (const auto caps : {Character::CharacterCaps::TeamMate, Character::CharacterCaps::None}) {
            people.push_back(test::MakeCharacter(caps));
            // The command has to find its victims in the scene, so each character is attached to a
            // scene object; the vector keeps a handle to read their health afterwards.
            engine::Scene::Create("Someone")->AddComponent<CharacterComponent>()->SetEntity(people.back());
        }
        Answer(std::string("KillAll ") + argument);
        EXPECT_EQ(people[0]->HP() > 0, mateSpared) << argument;
        EXPECT_EQ(people[1]->HP(), 0) << argument;
        // The player stands among the possible victims and must survive with each of the three
        // arguments.
        EXPECT_GT(player->HP(), 0);
    }
}

TEST_F(ConsoleCommandsTest, LightsAreSwitchedByTheirTypeButNeverTheIgnoredOnes)
{
    // Three lights of the same type, so that what separates Torch from Sun and Lamp is the ignore
    // list alone. Moon has another type and must be passed over without being named.
    for (const char* name : {"Sun", "Lamp", "Torch"})
        engine::Scene::Create(name)->AddComponent<engine::Light>()->type = engine::LightType::Point;
    engine::Scene::Create("Moon")->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    // The ignore list is written in small letters and still matches Sun and Lamp, which leaves
    // Torch as the one light reported.
    EXPECT_EQ(Answer("toggle_lights Point off ignore:sun,lamp"), "<<< toggle False light <Torch> with type Point");
    // A light is switched off together with its scene object, and Scene::Find gives nothing for an
    // object in that state. The objects left alone are still found.
    EXPECT_FALSE(engine::Scene::Find("/Torch"));
    EXPECT_TRUE(engine::Scene::Find("Sun") && engine::Scene::Find("Moon"));
    // Unlike the ignored names, the light type must be written in its exact letters: "point" is
    // met with the usage text.
    EXPECT_THAT(Answer("toggle_lights point off"), testing::StartsWith("<<< <color=red>Usage: (all|Spot"));
}

TEST_F(ConsoleCommandsTest, PlayDialogRunsTheGraphForItsOwner)
{
    // The graph has a single node, which gives the key GREETED. The key is therefore the proof
    // that the dialog really ran, as a successful PlayDialog answers nothing.
    WriteContent("Entities/Dialog/Greeting.json",
                 R"({"entry": "hello", "states": {"hello": {"class": "AddKeywordNode", "key": "GREETED"}}})");
    // The JSON stops in the middle, so the file is found but cannot be parsed. It lies in the
    // Interactive folder while Greeting lies in Dialog, so both places have to be searched for the
    // name.
    WriteContent("Entities/Interactive/Broken.json", "{\"entry\": ");
    EXPECT_THAT(Answer("PlayDialog"), testing::StartsWith("<<< <color=red>Usage example:"));
    // From here each line gets one step further than the one before: unknown name, unreadable
    // data, missing owner, unknown node, and at last a run. Each refusal has its own text, so a
    // check made in another order would show.
    EXPECT_EQ(Answer("PlayDialog Farewell"), "<<< <color=red>Wrong dialog \"Farewell\" name</color>");
    EXPECT_EQ(Answer("PlayDialog Broken"), "<<< <color=red>Dialog \"Broken\" data parse error</color>");
    EXPECT_EQ(Answer("PlayDialog Greeting Stranger"), "<<< <color=red>Dialog owner \"Stranger\" was not found</color>");
    // "none" in the owner's place means a dialog without an owner; it is needed to reach the third
    // argument, the node to start from.
    EXPECT_EQ(Answer("PlayDialog Greeting none nowhere"), "<<< <color=red>Wrong node \"nowhere\" id</color>");
    EXPECT_EQ(Answer("PlayDialog Greeting none"), "");
    // The dialog had no owner, yet the key is given to the player.
    EXPECT_TRUE(player->HasKey("GREETED"));
}

TEST_F(ConsoleCommandsTest, AnEncounterIsFoundInAnyLetterCaseAndTakesThePartyToItsLevel)
{
    // The two encounters differ in more than their names: raiders carry _canAttack and hunt does
    // not, which decides the entrance expected further down. Each has a single level, so the level
    // chosen without an argument is certain.
    WriteContent("Entities/Encounter/Road.asset.json", R"({"class": "EncountersProto", "encounters": [
        {"_type": "hunt", "_levels": ["Field"]},
        {"_type": "raiders", "_levels": ["Ravine"], "_canAttack": true}]})");
    // The game's own table is listed too; an empty one in its place keeps the list to this test's.
    WriteContent("Entities/Encounter/WorldMap.asset.json", R"({"class": "EncountersProto"})");
    // Records the level and entrance of each requested trip in order, so the test can judge where
    // the party would go without loading a level.
    std::vector<std::pair<std::string, std::string>> trips;
    GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
        this, [&trips](const GlobalEvents::PrepareNextLevel& next) {
            trips.emplace_back(next.levelName, next.levelEnterance);
        });
    // The bare command lists the known types after its usage line, in the order in which the
    // content file gives them.
    EXPECT_EQ(Answer("Encounter"), "<<< Trigger encounter ( 1 arg name, 2-nd arg optonal levelname)|hunt|raiders");
    Answer("Encounter HUNT");
    // The name is matched in any letter case, but what is remembered is the text as typed, HUNT
    // and not hunt.
    EXPECT_EQ(Game::World()->LastEncounterType, "HUNT");
    // The second argument replaces the encounter's own level, so this trip goes to Camp and not to
    // Ravine.
    Answer("Encounter Raiders Camp");
    Answer("Encounter Nobody");
    // Three names were tried and the unknown one must not start a trip, which leaves two. The
    // check is an ASSERT because the lines below index into the vector.
    ASSERT_EQ(trips.size(), 2u);
    EXPECT_EQ(trips[0].first, "Field");
    // Hunt has no _canAttack and arrives at the plain entrance. Raiders have it and arrive at one
    // of three attack points, so their entrance is matched by a pattern.
    EXPECT_EQ(trips[0].second, "EnterPoint");
    EXPECT_EQ(trips[1].first, "Camp");
    EXPECT_THAT(trips[1].second, testing::MatchesRegex("AttackPoint_[123]"));
    // "Nobody" was typed last, but a name that is not found leaves the remembered type as it was.
    EXPECT_EQ(Game::World()->LastEncounterType, "Raiders");
}

TEST_F(ConsoleCommandsTest, SpawnCharacterGivesTheBodyTheRoleAndSetPlayerCharacterACopy)
{
    // The arguments are the body, the role and the name of the new scene object, in that order;
    // the two prototype checks below would catch them being exchanged.
    EXPECT_EQ(Answer("SpawnCharacter BaseFemale6 Drifter Sentry"), "");
    const Ref<SceneObject> sentry = engine::Scene::Find("Sentry");
    // An ASSERT, as the next line goes through this reference to reach the character.
    ASSERT_TRUE(sentry);
    const Shared<Character> spawned = sentry->GetComponent<CharacterComponent>()->GetCharacter();
    ASSERT_TRUE(spawned && spawned->CharProto() && spawned->creatureProto());
    EXPECT_EQ(spawned->CharProto()->Name(), "Drifter");
    EXPECT_EQ(spawned->creatureProto()->Name(), "BaseFemale6");

    Answer("SetPlayerCharacter Drifter");
    ASSERT_TRUE(player->CharProto());
    EXPECT_EQ(player->CharProto()->Name(), "Drifter");
    // The names are equal and the objects are not: the player must not share a role with Sentry,
    // or a change to the statistics of one would reach the other.
    EXPECT_NE(player->CharProto(), spawned->CharProto()) << "the player's role is a copy of its own";
}

TEST_F(ConsoleCommandsTest, UnlockCraftTeachesEveryRecipeAndItemsListsTheItems)
{
    Answer("UnlockCraft");
    const std::vector<Shared<CraftProto>> recipes = ResourceManager::LoadAll<CraftProto>(CraftProto::Folder, ".asset");
    // Without this an empty recipe list would let the loop below pass with nothing checked.
    ASSERT_FALSE(recipes.empty());
    for (const Shared<CraftProto>& recipe : recipes)
        EXPECT_TRUE(Game::World()->HasRecipe(*recipe)) << recipe->Name();

    const std::string items = Answer("Items");
    // The bars on both sides make sure that a whole entry is matched and not a part of a longer
    // name.
    EXPECT_THAT(items, HasSubstr("|HuntingRifle|"));
    EXPECT_THAT(items, HasSubstr("|EmptyFlask|"));
    // Drifter exists in the content as a character's role, so its absence shows that the list is
    // held to items.
    EXPECT_THAT(items, testing::Not(HasSubstr("|Drifter|")));
}

// Whatever a line lacks, a command answers or fails with the console's exception line; none takes the game down.
TEST_F(ConsoleCommandsTest, EveryCommandCopesWithMissingAndWrongArguments)
{
    // The names come in small letters, which is how the three exceptions are compared. Those three
    // are run with chosen arguments in the table test further down.
    for (const std::string& name : Console::CommandNames()) {
        if (name == "mainmenu" || name == "loadgame" || name == "swap")
            continue;
        // Each argument text brings its own leading space, and the empty one runs the bare
        // command. The last has four words, more than many of the commands take.
        for (const std::string_view arguments : {"", " x", " Nobody 1 2 3"})
            Run(name + std::string(arguments));
        // The errors are taken and dropped, since a command is allowed to fail here. What counts
        // is that the loop reaches its end with the console still open.
        TakeErrors();
    }
    EXPECT_TRUE(console.IsActive());
}

// The pieces pin the beginning, the end and several joints of the list. A command that is added,
// removed or moved may need both a new piece here and a new total.
TEST_F(ConsoleCommandsTest, HelpListsTheCommandsInTheirOrder)
{
    const std::string help = Answer("Help");
    EXPECT_THAT(help, testing::StartsWith("<<< radiation|hunger|ap|toxic|addeffect|panic|killall|addxp|"));
    EXPECT_THAT(help, HasSubstr("|resetcreature|spawncharacter|resetcharacter|"));
    EXPECT_THAT(help, HasSubstr("|mainmenu|setplayercharacter|addnote|"));
    EXPECT_THAT(help, HasSubstr("|help|encounter|setencounter|"));
    EXPECT_THAT(help, HasSubstr("|unlockcraft|unlockmap|bug|"));
    EXPECT_THAT(help, HasSubstr("|set_shadows|copy_saves|toggle_fps|"));
    EXPECT_THAT(help, testing::EndsWith("|cloudmode|set_quality"));
    EXPECT_EQ(Console::CommandNames().size(), 81u);
}

TEST_F(ConsoleCommandsTest, TheConsoleLocksThePlayersInputWhileItIsOpen)
{
    // The fixture hands the console over already open, so the lock is expected before anything is
    // typed and the first Toggle closes it.
    EXPECT_TRUE(control->LockInput);
    console.Toggle();
    EXPECT_FALSE(control->LockInput);
}

/// A console line, and what it gives: no answer (with nothing in the log, or with the game's own lines there), an
/// answer (the whole text, its beginning or a piece of it), the console's exception line, or the game's own refusal in
/// its log.
enum class Reply { Nothing, Acts, Says, Begins, Holds, Fails, Refused };

// The text is left out for replies that have none to compare. Both views refer to string literals
// or to constants made from them, so they stay valid for the whole run.
struct Case {
    std::string_view line;
    Reply reply;
    std::string_view text = {};
};

/// The player, a stranger with a character, a lamp without one and a dialog to play.
class ConsoleTableTest : public ConsoleCommandsTest {
protected:
    // The scout is declared below with an initialiser, so the character already exists when this
    // body attaches it. The lamp is the named object that has no character, for the rows that
    // expect "CharacterComponent is empty".
    ConsoleTableTest()
    {
        engine::Scene::Create("Scout")->AddComponent<CharacterComponent>()->SetEntity(scout);
        engine::Scene::Create("Lamp")->AddComponent<engine::Light>()->type = engine::LightType::Point;
        WriteContent("Entities/Dialog/Greeting.json",
                     R"({"entry": "hello", "states": {"hello": {"class": "AddKeywordNode", "key": "GREETED"}}})");
        RunFrames(1);
    }

    /// The answer as the handler gave it: a red line without its colour, or the plain lines joined again.
    std::optional<std::string> AnswerOf(std::string_view line)
    {
        std::vector<std::string> answer = AnswerLines(line);
        // No lines at all is kept apart from an answer that is empty. "toggle_lights Spot on"
        // answers with an empty text because no such light exists, and its row expects exactly
        // that, not silence.
        if (answer.empty())
            return std::nullopt;
        constexpr std::string_view red = "<<< <color=red>";
        constexpr std::string_view plain = "<<< ";
        // Removes the outer pair of tags alone and keeps colours inside the text. For "<<<
        // <color=red>7</color>" the length is 24, the opening takes 15 and the closing 8, which
        // leaves the single character 7.
        if (answer.size() == 1 && answer[0].starts_with(red) && answer[0].ends_with("</color>"))
            return answer[0].substr(red.size(), answer[0].size() - red.size() - std::string_view("</color>").size());
        // The prefix stands before the first line alone, so it is cut there and the lines are then
        // joined. Help thus begins with "radiation", a line break and "hunger".
        answer[0].erase(0, plain.size());
        return engine::Text::Join(answer, "\n");
    }

    void Check(const Case& expected)
    {
        // The line runs here, so the errors can be taken only afterwards. They are taken whatever
        // the reply is, which keeps one row's errors from being counted against the next.
        const std::optional<std::string> answer = AnswerOf(expected.line);
        const std::vector<std::string> errors = TakeErrors();
        // Singles out the line the console logs when a handler throws. Other errors are the game's
        // own messages, which Acts tolerates and Refused demands.
        const bool failed = std::ranges::any_of(
            errors, [](const std::string& error) { return error.starts_with("Console command exception: "); });
        const std::string text(expected.text);
        SCOPED_TRACE(std::string(expected.line));
        switch (expected.reply) {
        case Reply::Nothing:
            EXPECT_EQ(answer, std::nullopt);
            EXPECT_THAT(errors, testing::IsEmpty());
            break;
        case Reply::Acts:
            EXPECT_EQ(answer, std::nullopt);
            EXPECT_FALSE(failed);
            break;
        case Reply::Says:
            EXPECT_EQ(answer, text);
            EXPECT_THAT(errors, testing::IsEmpty());
            break;
        case Reply::Begins:
            // A missing answer is replaced by a visible word, so the match fails with a readable
            // message instead of an access to an empty optional. Errors in the log are not judged
            // for this reply or for Holds.
            EXPECT_THAT(answer.value_or("(none)"), testing::StartsWith(text));
            break;
        case Reply::Holds:
            EXPECT_THAT(answer.value_or("(none)"), HasSubstr(text));
            break;
        case Reply::Fails:
            EXPECT_EQ(answer, std::nullopt);
            // The logged lines are printed on failure, to show what the command wrote in place of
            // the expected exception.
            EXPECT_TRUE(failed) << testing::PrintToString(errors);
            break;
        case Reply::Refused:
            EXPECT_EQ(answer, std::nullopt);
            EXPECT_FALSE(failed);
            // Matches exactly one error containing the text; a second message in the log would
            // fail the row.
            EXPECT_THAT(errors, ElementsAre(HasSubstr(text)));
            break;
        }
        // "Bug" closes the game's own console, which is open for it in play: here it would open it.
        if (Game::World()->console().IsActive())
            Game::World()->ToggleConsole();
    }

    // Has no team mate role, so KillAll reaches him with or without its argument.
    Shared<Character> scout = test::MakeCharacter(Character::CharacterCaps::None);
};

// Each command with no, wrong and right arguments, in the order of "Help". The stage has no camera, no level object
// and no camera control, so the commands that need them fail as a missing object fails.
TEST_F(ConsoleTableTest, EveryCommandAnswersNoWrongAndRightArgumentsAsDescribed)
{
    // These usage texts keep their green tags, because AnswerOf strips the outer red pair alone.
    // Reply::Says compares them whole, letter by letter.
    constexpr std::string_view effectUsage =
        "Usage example:<color=green> AddEffect effect_name character_name</color> Example: AddEffect Vodka Medic";
    constexpr std::string_view panicUsage =
        "Usage example:<color=green> Panic character_name</color> Example: Panic Scout";
    constexpr std::string_view creatureUsage = "Usage example:<color=green> ResetCreature ObjectName CreatureName "
                                               "[name]</color>  Example: ResetCreature Player BaseFemale6";
    constexpr std::string_view spawnUsage = "Usage example:<color=green> SpawnCharacter creatureName charName "
                                            "[name]</color>  Example: SpawnCharacter BaseMale2 GateGuard Sentry";
    // Shared by the on and off switches. They give it for no argument and also for too many, as
    // with "toggle_particles on off".
    constexpr std::string_view switchUsage = "Usage: (on|off)";
    // The rows that use this show how strict the arguments are: "point" and "1" are refused as
    // types, yet "ALL On" is accepted. In "ignore:,sun," the empty names between the commas match
    // nothing, so the lamp is still switched on, and it is found although the row before had
    // switched it off.
    constexpr std::string_view lightsUsage =
        "Usage: (all|Spot|Sirectional|Point|Area|Rectangle|Disc) (on|off) optional:[ignore:<sun,lamp,...>]";

    // The rows run from top to bottom on the same game, and silent commands are proved by later
    // ones: "AddXP" reads 0, "AddXP lots" fails, "AddXP 100" is silent, and the next "AddXP" reads
    // 100. In the same way "inputType 1" is confirmed by "Xbox" and then set back by "inputType
    // 0". Moving or adding a row can therefore change what later rows and the closing checks
    // expect.
    const Case cases[] = {
        {"Radiation much", Reply::Fails},
        {"Radiation nan", Reply::Fails},
        {"Radiation 2.5", Reply::Nothing},
        {"RADIATION", Reply::Says, "2.5"},
        {"Hunger 1.5", Reply::Fails},
        {"Hunger 40", Reply::Nothing},
        {"Hunger", Reply::Says, "40"},
        {"AP x", Reply::Fails},
        {"AP 7", Reply::Nothing},
        {"AP", Reply::Says, "7"},
        {"Toxic inf", Reply::Fails},
        {"Toxic 1.25", Reply::Nothing},
        {"Toxic", Reply::Says, "1.25"},
        {"AddEffect", Reply::Says, effectUsage},
        {"AddEffect Drunk", Reply::Says, effectUsage},
        {"AddEffect Nothing Scout", Reply::Says, "Wrong effect \"Nothing\" name"},
        {"AddEffect Drunk Nobody", Reply::Says, "Wrong character \"Nobody\" name"},
        {"AddEffect Drunk Lamp", Reply::Says, "CharacterComponent is empty"},
        {"AddEffect Drunk Scout", Reply::Nothing},
        {"Panic", Reply::Says, panicUsage},
        {"Panic Nobody", Reply::Says, "Wrong character \"Nobody\" name"},
        {"Panic Lamp", Reply::Says, "CharacterComponent is empty"},
        {"Panic Scout", Reply::Nothing},
        {"KillAll skipteammates", Reply::Nothing},
        {"KillAll", Reply::Nothing},
        // The player's statistics belong to the role, so the role is changed before they are raised.
        {"SetPlayerCharacter", Reply::Nothing},
        {"SetPlayerCharacter Nothing", Reply::Fails},
        {"SetPlayerCharacter Drifter", Reply::Nothing},
        {"AddXP", Reply::Says, "Current XP : 0"},
        {"AddXP lots", Reply::Fails},
        {"AddXP 100", Reply::Nothing},
        {"AddXP", Reply::Says, "Current XP : 100"},
        {"AddBattleXP", Reply::Says, "Current XP : 100"},
        {"AddBattleXP x", Reply::Fails},
        {"AddBattleXP 5", Reply::Nothing},
        {"AddLocation", Reply::Nothing},
        {"AddLocation Ravine", Reply::Nothing},
        {"AddLevel x", Reply::Fails},
        {"AddLevel -3", Reply::Nothing},
        {"AddLevel", Reply::Acts},
        {"AddLevel 2000000000", Reply::Acts},
        {"ChangeLocation", Reply::Says,
         "Usage example:<color=green> ChangeLocation levelname</color>  Example: ChangeLocation WorldMap "},
        {"ChangeLocation ../Saves", Reply::Refused, "cannot be a level's name"},
        {"ChangeLocation Camp Gate", Reply::Nothing},
        {"ResetLocation", Reply::Says,
         "Usage example:<color=green> ResetLocation levelname</color>  Example: ResetLocation Z_1 "},
        {"ResetLocation Z_1", Reply::Says, "<color=red> Please enter reset location name </color>"},
        {"ResetLocation .. x", Reply::Refused, "cannot be a level's name"},
        {"ResetLocation Save x", Reply::Refused, "cannot be a level's name"},
        {"ResetLocation Z_1 x", Reply::Nothing},
        {"ResetCreature", Reply::Says, creatureUsage},
        {"ResetCreature Scout", Reply::Says, creatureUsage},
        {"ResetCreature Nobody BaseFemale6", Reply::Fails},
        {"ResetCreature Scout Nothing", Reply::Fails},
        {"ResetCreature Scout BaseFemale6", Reply::Nothing},
        {"SpawnCharacter", Reply::Says, spawnUsage},
        {"SpawnCharacter BaseFemale6", Reply::Says, spawnUsage},
        {"SpawnCharacter Nothing Drifter", Reply::Fails},
        {"SpawnCharacter BaseFemale6 Nothing", Reply::Fails},
        {"SpawnCharacter BaseFemale6 Drifter Sentry", Reply::Nothing},
        {"ResetCharacter", Reply::Nothing},
        {"ResetCharacter Nobody", Reply::Fails},
        {"ResetCharacter Scout", Reply::Nothing},
        {"StunCharacter", Reply::Says,
         "Usage example:<color=green> StunCharacter charName</color>  Example: StunCharacter Player "},
        {"StunCharacter Nobody", Reply::Fails},
        {"StunCharacter Scout", Reply::Nothing},
        {"Stun", Reply::Says, "Fail!"},
        {"Stun Nobody", Reply::Says, "Fail!"},
        {"Stun Scout", Reply::Says, "Scout stunned for 2 turns"},
        {"doll", Reply::Nothing},
        {"doll 5", Reply::Nothing},
        {"Kill", Reply::Nothing},
        {"Kill Nobody", Reply::Nothing},
        {"Kill Scout", Reply::Nothing},
        {"ReCall", Reply::Fails},
        {"ReCall Nobody", Reply::Fails},
        {"ReCall Scout", Reply::Nothing},
        {"Teleport", Reply::Nothing},
        {"Explosion", Reply::Nothing},
        {"AddNote", Reply::Nothing},
        {"AddNote camp_met", Reply::Nothing},
        {"HasNote", Reply::Nothing},
        {"HasNote Camp_Met", Reply::Says, "CAMP_MET: YES"},
        {"RemoveNote", Reply::Nothing},
        {"RemoveNote camp_met", Reply::Nothing},
        {"HasNote camp_met", Reply::Says, "CAMP_MET: NO"},
        {"StatusQuest", Reply::Nothing},
        {"StatusQuest well", Reply::Says, "WELL: NO"},
        {"AddQuest", Reply::Nothing},
        {"AddQuest well", Reply::Nothing},
        {"StatusQuest well", Reply::Says, "WELL: ACTIVE"},
        {"DoneQuest", Reply::Nothing},
        {"DoneQuest roof", Reply::Nothing},
        {"StatusQuest Roof", Reply::Says, "ROOF: DONE"},
        {"AddPerk", Reply::Nothing},
        {"AddPerk glutton", Reply::Fails},
        {"AddPerk 99999", Reply::Fails},
        {"AddPerk Glutton", Reply::Nothing},
        {"RemovePerk", Reply::Nothing},
        {"RemovePerk Nope", Reply::Fails},
        {"RemovePerk Glutton", Reply::Nothing},
        {"Help", Reply::Begins, "radiation\nhunger\nap\ntoxic\n"},
        {"Help me", Reply::Begins, "radiation\nhunger\nap\ntoxic\n"},
        {"Encounter", Reply::Begins, "Trigger encounter ( 1 arg name, 2-nd arg optonal levelname)\nfight\n"},
        {"Encounter Nobody", Reply::Nothing},
        {"Encounter FIGHT ../x", Reply::Refused, "cannot be a level's name"},
        {"Encounter FIGHT Camp", Reply::Nothing},
        {"SetEncounter", Reply::Says, "Set encounter by name"},
        {"SetEncounter toll", Reply::Nothing},
        {"SetFractionRelationship", Reply::Fails},
        {"SetFractionRelationship Raiders Player", Reply::Fails},
        {"SetFractionRelationship Raiders Player x", Reply::Fails},
        {"SetFractionRelationship Raiders Player -50", Reply::Nothing},
        {"timescale", Reply::Says, "timescale 1"},
        {"timescale fast", Reply::Fails},
        {"timescale inf", Reply::Fails},
        {"timescale 1", Reply::Nothing},
        {"ScrollTime", Reply::Says, "Usage example:<color=green> ScrollTime hours</color>  Example: ScrollTime 8"},
        {"ScrollTime x", Reply::Fails},
        {"ScrollTime 9223372036854775807", Reply::Fails},
        {"ScrollTime -5", Reply::Nothing},
        {"ScrollTime 8", Reply::Nothing},
        {"WorldTimeScale", Reply::Says,
         "Usage example:<color=green> WorldTimeScale scale</color>  Example: WorldTimeScale 100"},
        {"WorldTimeScale x", Reply::Fails},
        {"WorldTimeScale 0", Reply::Nothing},
        {"WorldTimeScale 100", Reply::Nothing},
        {"UnlockCraft", Reply::Nothing},
        {"UnlockMap", Reply::Nothing},
        {"Bug", Reply::Nothing},
        {"Pobeda x", Reply::Fails},
        {"Pobeda 30", Reply::Nothing},
        {"Hero", Reply::Nothing},
        {"Rolling", Reply::Nothing},
        {"Blind", Reply::Nothing},
        {"StopStates", Reply::Nothing},
        {"Fog", Reply::Fails},
        {"Fog 1", Reply::Fails},
        {"FPS", Reply::Says, "Usage: FPS 100"},
        {"FPS x", Reply::Fails},
        {"FPS 100", Reply::Nothing},
        {"CameraDistanceLimit 10 40", Reply::Fails},
        {"SaveGame", Reply::Says, "Set game by slotID"},
        {"SaveGame x", Reply::Fails},
        {"LoadGame", Reply::Says, "Set game by slotID"},
        {"LoadGame x", Reply::Fails},
        {"SaveGame 5", Reply::Refused, "The game was not saved"},
        {"LoadGame 77", Reply::Fails},
        {"AddItem", Reply::Says, "Add item to inventory by name"},
        {"AddItem NoSuchThing", Reply::Says, "Cannt find "},
        {"AddItem ../../../../../../etc/hostname", Reply::Says, "Cannt find "},
        {"AddItem Round762 0", Reply::Fails},
        {"AddItem Round762 x", Reply::Fails},
        {"AddItem Round762 3", Reply::Says, "added Ammo"},
        {"Items", Reply::Holds, "\nHuntingRifle\n"},
        {"MusicOff", Reply::Nothing},
        {"KnowAllNames", Reply::Nothing},
        {"PlayDialog", Reply::Says,
         "Usage example:<color=green> PlayDialog dialog_name [None|dialog_owner_name] [id_node]</color> Example: "
         "PlayDialog Camp_Cook Camp_Cook 5d1c7a20-93be-4f6a-8c41-0e7b2f6d9a13"},
        {"PlayDialog Farewell", Reply::Says, "Wrong dialog \"Farewell\" name"},
        {"PlayDialog ../../../../../../etc/hostname", Reply::Says,
         "Wrong dialog \"../../../../../../etc/hostname\" name"},
        {"PlayDialog Greeting Stranger", Reply::Says, "Dialog owner \"Stranger\" was not found"},
        {"PlayDialog Greeting Null nowhere", Reply::Says, "Wrong node \"nowhere\" id"},
        {"PlayDialog Greeting null", Reply::Nothing},
        {"addFuel x", Reply::Fails},
        {"addFuel", Reply::Nothing},
        {"Swap", Reply::Nothing},
        {"inputType", Reply::Says, "KeyMouse"},
        {"inputType 99", Reply::Fails},
        {"inputType x", Reply::Fails},
        {"inputType 1", Reply::Nothing},
        {"inputType", Reply::Says, "Xbox"},
        {"inputType 0", Reply::Nothing},
        {"toggle_veg", Reply::Says, switchUsage},
        {"toggle_veg on", Reply::Nothing},
        {"toggle_particles on off", Reply::Says, switchUsage},
        {"toggle_particles on", Reply::Nothing},
        {"toggle_skinnned", Reply::Says, switchUsage},
        {"toggle_skinnned on", Reply::Nothing},
        {"toggle_atest", Reply::Says, switchUsage},
        {"toggle_atest on", Reply::Nothing},
        {"toggle_ablend", Reply::Says, switchUsage},
        {"toggle_ablend on", Reply::Nothing},
        {"toggle_lights", Reply::Says, lightsUsage},
        {"toggle_lights point off", Reply::Says, lightsUsage},
        {"toggle_lights 1 off", Reply::Says, lightsUsage},
        {"toggle_lights Spot on", Reply::Says, ""},
        {"toggle_lights Disc off", Reply::Says, ""},
        {"toggle_lights Point off", Reply::Says, "toggle False light <Lamp> with type Point"},
        {"toggle_lights ALL On ignore:,sun,", Reply::Says, "toggle True light <Lamp> with type Point"},
        {"toggle_terrain", Reply::Says, switchUsage},
        {"toggle_terrain on", Reply::Nothing},
        {"toggle_trees", Reply::Says, switchUsage},
        {"toggle_trees on", Reply::Nothing},
        {"toggle_water", Reply::Says, switchUsage},
        {"toggle_water on", Reply::Nothing},
        {"set_shadows", Reply::Says, "Usage: (0 - Disable|1 - HardOnly |2- All)"},
        {"set_shadows 3", Reply::Says, "Usage: (0 - Disable|1 - HardOnly |2- All)"},
        {"set_shadows soft", Reply::Fails},
        {"set_shadows 1", Reply::Nothing},
        {"copy_saves", Reply::Fails},
        {"toggle_fps", Reply::Says, switchUsage},
        {"toggle_fps on", Reply::Nothing},
        {"gLOD", Reply::Says, "Usage: gLOD <0-999>"},
        {"gLOD high", Reply::Says, "Usage: gLOD <0-999>"},
        {"gLOD 200 1", Reply::Says, "Usage: gLOD <0-999>"},
        {"gLOD 200", Reply::Nothing},
        {"gTier", Reply::Says, "gTier <1-3>"},
        {"gTier x", Reply::Fails},
        {"gTier 2", Reply::Nothing},
        {"set_texture_limit", Reply::Says, "Usage: set_texture_limit <0-32>"},
        {"set_texture_limit x", Reply::Says, "Usage: set_texture_limit <0-32>"},
        {"set_texture_limit 2", Reply::Nothing},
        {"toggle_ui", Reply::Says, switchUsage},
        {"toggle_ui off", Reply::Nothing},
        {"hide_ui a b", Reply::Says, switchUsage},
        {"hide_ui on", Reply::Nothing},
        {"print_stats", Reply::Begins, "Max System: "},
        {"cloudmode", Reply::Says, "Wrong cloudmode arg count: 0. Must be one of: prod, qa or info!"},
        {"cloudmode QA", Reply::Says, "Cloud server switched to QA mode"},
        {"cloudmode info", Reply::Says, "Cloud server now in QA mode"},
        {"cloudmode prod", Reply::Says, "Cloud server switched to PROD mode"},
        {"cloudmode dev", Reply::Says, "Wrong arg value: dev. Must be prod, qa or info!"},
        {"set_quality", Reply::Says, "Usage: set_quality <0-5>"},
        {"set_quality 6", Reply::Says, "Usage: set_quality <0-5>"},
        {"set_quality -1", Reply::Says, "Usage: set_quality <0-5>"},
        {"set_quality 2", Reply::Nothing},
        {"test 1 2", Reply::Says, "Command result"},
        {"MainMenu", Reply::Nothing},
    };
    std::set<std::string> named;
    for (const Case& line : cases) {
        Check(line);
        // Takes the command's name out of the line and lowers it, because the rows are written in
        // mixed letters: "KillAll skipteammates" counts as killall.
        named.insert(engine::Text::ToLower(ConsoleCommand(line.line).command));
    }
    // Makes the table complete: a command registered without a row of its own fails here by name.
    // A row whose command is not in the list passes this check.
    for (const std::string& name : Console::CommandNames())
        EXPECT_TRUE(named.contains(name)) << name << " is not in the table";
    EXPECT_TRUE(console.IsActive());

    // What the right lines left behind that no later line undid.
    EXPECT_EQ(scout->PanicLeft(), 5);
    // KillAll and "Kill Scout" both came earlier, and "ReCall Scout" after them. It is the last
    // row that names him, so he must be alive again here.
    EXPECT_GT(scout->HP(), 0);
    EXPECT_FALSE(scout->InDead());
    // Set by "ResetCreature Scout BaseFemale6"; the row before it named an unknown creature and
    // failed.
    EXPECT_EQ(scout->creatureProto()->Name(), "BaseFemale6");
    EXPECT_EQ(player->ProtoStats().GetPrimaryValue(CharacterStats::Primary::Luck), 10);
    // Both adding and removing the perk are silent, so the removal is checked on the player. The
    // name is exact in its letters, as the failing "AddPerk glutton" shows.
    EXPECT_FALSE(player->HasPerk(CharacterStats::Perk::Glutton));
    // The row with 2000000000 asks for a number close to the top of a 32-bit signed integer,
    // 2147483647. The checks here are bounds and not exact values: a high level, and experience
    // that has not turned negative.
    EXPECT_GT(player->ProtoStats().GetValueObservable(CharacterStats::Stat::Level).Value(), 1000);
    EXPECT_GT(player->ProtoStats().ExperiencePointsObservable.Value(), 0) << "the experience did not wrap round";
    // BlindLeft is compared with the world clock, so it holds a moment and not a length of time.
    // "StopStates" runs after "Blind", and the blindness must still lie ahead.
    EXPECT_GT(player->BlindLeft().Value(), Game::World()->worldTime().Time());
    // "DoneQuest roof" was given with no "AddQuest roof" before it, so a quest can be finished
    // without having been started.
    EXPECT_EQ(Game::World()->GetQuest().GetStatus("ROOF"), Quest::Status::Done);
    // "Encounter FIGHT Camp" ran earlier, and "SetEncounter toll" has replaced the remembered
    // type.
    EXPECT_EQ(Game::World()->LastEncounterType, "toll");
    EXPECT_EQ(Game::World()->worldTime().TimeScale, 100);
    // An ASSERT, because the next lines read through the vehicle.
    ASSERT_TRUE(Game::World()->Vehicle());
    EXPECT_TRUE(Game::World()->Vehicle()->drive);
    // "addFuel" without an amount fills the tank to its maximum.
    EXPECT_EQ(Game::World()->Vehicle()->fuel, Game::World()->Vehicle()->maxFuel);
    // "set_shadows 1" is HardOnly by the command's own usage text. The later "set_quality 2" must
    // leave that choice standing.
    EXPECT_EQ(engine::Quality::Settings().shadows, engine::ShadowQuality::HardOnly);
    EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), 200);
    EXPECT_EQ(engine::Quality::Tier(), 1) << "the last line, set_quality 2, takes the middle tier";
    EXPECT_EQ(engine::Quality::TextureLimit(), 2);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 100);
    // Spawned by a row in the first half of the table and still found after "MainMenu", the last
    // row.
    EXPECT_TRUE(engine::Scene::Find("Sentry"));
}

} // namespace
} // namespace Zelk
