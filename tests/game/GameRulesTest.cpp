/*
 * Checks rules of the game object and its helpers: start options, level names, experience,
 * healing, the new player's body, hostility, messages, ids, searches for characters and the
 * clearing before a load. Plain functions are tested with tables of cases; the rest goes through
 * Game::World(). GameRulesTest gathers log lines, and PlayerRulesTest adds a record that stands in
 * as the player for the rules that need one.
 */
#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/utils/ProxyComponent.h"
#include "game/levels/LevelNames.h"
#include "game/levels/StartOptions.h"
#include "game/player/NewPlayerBody.h"
#include "game/time/RestHealing.h"
#include "game/time/WorldTime.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameRulesTest : public test::GameTest {
protected:
    GameRulesTest()
    {
        engine::Log::MessageReceived().Add(this,
                                           [this](const engine::LogMessage& line) { lines.push_back(line.text); });
    }

    std::vector<std::string> lines;
};

/// A player whose record has a role of level 1.
class PlayerRulesTest : public GameRulesTest {
protected:
    // The constructor's body runs after the members are initialised, so the record exists here
    // although it is declared further down.
    PlayerRulesTest() { test::StandInAsPlayer(player); }

    CharacterProtoStats& Points() const { return player->ProtoStats(); }

    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
};

TEST(StartOptionsTest, TheLastOfEachOptionWinsAndOneWithoutValueIsIgnored)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string language;
        std::optional<std::string> directory;
    };
    // In the second case "zh" replaces "pl" and the unknown "-x" is passed over. In the third the
    // closing "-lang" has no value and leaves "es" standing. Option names are case-sensitive, so
    // "-LANG" sets nothing. A missing language is an empty string, a missing directory is nullopt.
    const Case cases[] = {
        {{}, "", std::nullopt},
        {{"-lang", "pl", "-x", "-ldir", "/tables", "-lang", "zh"}, "zh", "/tables"},
        {{"-lang", "es", "-lang"}, "es", std::nullopt},
        {{"-LANG", "ru", "-ldir"}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const StartOptions options = StartOptions::Parse(c.arguments);
        EXPECT_EQ(options.language, c.language) << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.localizationDirectory, c.directory) << testing::PrintToString(c.arguments);
    }
}

TEST(LevelNamesTest, OnlyPlainNamesThatAreNoWorkingFileOfTheirOwn)
{
    // The reserved names are compared whole and without regard to case: "players" passes while
    // "Player" does not. Empty names, dot names and names with either kind of slash are refused as
    // well.
    for (const std::string_view name : {"TrainingCamp", "WorldMap", "Lost_Zil_1", "old", "players"})
        EXPECT_TRUE(IsSafeLevelName(name)) << name;
    for (const std::string_view name : {"", ".", "..", "a/b", "..\\up", "save", "SAVE", "player", "Player"})
        EXPECT_FALSE(IsSafeLevelName(name)) << name;
}

TEST_F(GameRulesTest, ExperienceForTheNextLevel)
{
    // The values fit 500 × n × (n + 1) / 2: 500 for level 1 and 1500 for level 2. Level 3 would
    // give 3000, and the flag adds half of that to make 4500.
    EXPECT_EQ(Game::CalcUpLevelXP(1, false), 500);
    EXPECT_EQ(Game::CalcUpLevelXP(2, false), 1500);
    EXPECT_EQ(Game::CalcUpLevelXP(3, true), 4500);
    EXPECT_EQ(Game::CalcUpLevelXP(0, false), 0);
}

TEST_F(PlayerRulesTest, ALevelUpRaisesOneLevelACallAndHandsOutItsPoints)
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> character = game->Player()->GetCharacterComponent();
    EXPECT_EQ(game->GetNextLevelXP(*character), 500);
    EXPECT_FALSE(game->HasLevelUp());

    // The steps lie at 500, 1500, 3000 and 5000, so 4000 is enough for level 4 and no further. It
    // takes three calls to get there, and a fourth changes nothing.
    Points().ExperiencePointsObservable.Set(4000);
    // Read before the level-up, so the expected points come from the rate in force when they are
    // handed out.
    const int skillRate = player->Stats().SkillRate();
    ASSERT_TRUE(game->HasLevelUp());
    game->NextXPLevel();
    EXPECT_EQ(Points().GetBase(Stat::Level), 2) << "one level, though the experience reaches level 4";
    EXPECT_EQ(Points().FreeSkillPointsObservable.Value(), skillRate);
    EXPECT_EQ(Points().FreeSpecPointsObservable.Value(), 2);
    EXPECT_EQ(game->GetNextLevelXP(*character), 1500);

    game->NextXPLevel();
    game->NextXPLevel();
    EXPECT_EQ(Points().GetBase(Stat::Level), 4);
    EXPECT_FALSE(game->HasLevelUp()) << "level 4 needs 5000";
    game->NextXPLevel();
    EXPECT_EQ(Points().GetBase(Stat::Level), 4);

    Points().PerksObservable.Add(Perk::ChildProdigy);
    EXPECT_EQ(game->GetNextLevelXP(*character), 7500);
}

TEST_F(PlayerRulesTest, RestingHealsADaysHealingRateProrated)
{
    struct Case {
        int healingRate;
        std::int64_t hours;
        int healed;
    };
    // The result is rate × hours / 24, cut to a whole number: 12 × 25 / 24 is 12.5 and gives 12, 7
    // × 3 / 24 gives 0. The case of 8 for 3 hours gives 1 only if the product is formed before the
    // division.
    for (const Case& c : {Case{24, 25, 25}, {12, 25, 12}, {7, 3, 0}, {8, 3, 1}, {30, 0, 0}})
        EXPECT_EQ(RestHealing(c.healingRate, c.hours), c.healed) << c.healingRate << " for " << c.hours;
}

TEST(NewPlayerBodyTest, TheSexAndTheFirstBackgroundPerkChooseTheBody)
{
    struct Case {
        bool female;
        std::vector<Perk> perks;
        std::string body;
    };
    // The function can only ask whether a perk is present, so the order of this list has no
    // effect: Special_Veteran wins over Special_Op although it stands second. ChildProdigy is no
    // background and adds no ending to the name.
    const Case cases[] = {
        {true, {Perk::Special_Ranger}, "BaseFemale6_Ranger"},
        {false, {Perk::Special_Op, Perk::Special_Veteran}, "BaseMale11_Veteran"},
        {false, {Perk::Special_Spec, Perk::ChildProdigy}, "BaseMale11_Spec"},
        {false, {}, "BaseMale11"},
        {true, {Perk::ChildProdigy}, "BaseFemale6"},
    };
    for (const Case& c : cases) {
        const auto has = [&c](Perk perk) { return std::ranges::find(c.perks, perk) != c.perks.end(); };
        EXPECT_EQ(NewPlayerBody(c.female, has), c.body);
    }
}

TEST_F(GameRulesTest, TheNewPlayerTakesTheBodyOfItsPortraitAndWhatWasMadeOfIt)
{
    const Ref<SceneObject> menuPlayer = engine::Scene::Create("Player");
    const Shared<Character> made = test::MakeCharacter();
    made->ProtoStats().PerksObservable.Add(Perk::Special_Ranger);
    made->SetHair(Character::Hair::Girl_Braids);
    made->SetBeard(Character::Beard::Shaved);
    menuPlayer->AddComponent<CharacterComponent>()->SetEntity(made);

    const Ref<Game>& game = Game::World();
    // Portraits count from zero, so 1 is the second. LoadNewPlayer then replaces the menu's object
    // with a new one of the same name, which is why the test looks up "Player" again afterwards.
    game->SetPlayerAva(1);
    game->LoadNewPlayer();

    const Ref<SceneObject> body = engine::Scene::Find("Player");
    ASSERT_TRUE(body);
    EXPECT_FALSE(menuPlayer) << "the menu's character is gone at once";
    const Shared<Character> record = body->GetComponent<CharacterComponent>()->GetCharacter();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->creatureProto()->Name(), "BaseFemale6_Ranger") << "the second portrait is a woman's";
    EXPECT_EQ(record->CharProto(), made->CharProto());
    EXPECT_EQ(record->GetHair(), Character::Hair::Girl_Braids);
    EXPECT_FALSE(record->BehaviorID.has_value());
    // The new player starts with full hit points. The check after this one rules out that both
    // sides are merely zero.
    EXPECT_EQ(record->HP(), record->Stats().HitPoints());
    EXPECT_GT(record->HP(), 0);
}

TEST_F(GameRulesTest, AnEnemyIsAroundWhenAFactionOfTheLevelIsHostile)
{
    Relationship& relations = Game::World()->relationship();
    const Shared<Character> stray = test::MakeCharacter();
    stray->SetFraction("");
    EXPECT_TRUE(Game::World()->HasEnemyAround(*stray)) << "no faction fears everyone";

    const Shared<Character> guard = test::MakeCharacter();
    guard->SetFraction("Guards");
    const Shared<Character> smuggler = test::MakeCharacter();
    smuggler->SetFraction("Smugglers");
    relations.Set("Guards", "Smugglers", 50);
    EXPECT_FALSE(Game::World()->HasEnemyAround(*guard));
    // The factions are named in the opposite order to the call above, and the guard's answer still
    // changes.
    relations.Set("Smugglers", "Guards", 0);
    EXPECT_TRUE(Game::World()->HasEnemyAround(*guard));
}

TEST_F(GameRulesTest, SpecialisationPointsFollowTheDifficulty)
{
    const Ref<Game>& game = Game::World();
    const std::pair<Game::GameDifficult, int> cases[] = {{Game::GameDifficult::Casual, 3},
                                                         {Game::GameDifficult::Normal, 2},
                                                         {Game::GameDifficult::Expert, 1},
                                                         {Game::GameDifficult::NoUse, 1},
                                                         {Game::GameDifficult::Survive, 1}};
    for (const auto& [difficulty, points] : cases) {
        game->SetGameDifficult(difficulty);
        EXPECT_EQ(game->GetSpecPointsPerLevelByGameDifficult(), points) << engine::EnumName(difficulty);
    }
}

TEST_F(GameRulesTest, MessagesAreLocalizedFormats)
{
    lines.clear();
    const Ref<Game>& game = Game::World();
    // A key without a translation is shown as its own text in lower case, and the numbered places
    // are still filled.
    game->Msg(false, "no.such.Key");
    game->Msg(false, "no.such.key {0} and {1}", 5, "five");
    EXPECT_THAT(lines, ElementsAre("no.such.key", "no.such.key 5 and five"));

    game->Msg(true, "a {stray} brace {0}", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("braces that are no place for a value")));
    EXPECT_EQ(lines.back(), "a {stray} brace 1");
}

TEST_F(GameRulesTest, UniqueIdsRiseAndNeverFallBelowTheClock)
{
    const Ref<Game>& game = Game::World();
    // An id is one more than the larger of the last id and the clock. With the clock at 50'000 the
    // next is 50'001; setting the clock back to 10 leaves the last id as the larger, so 50'002
    // follows.
    const std::int64_t first = game->GetUniqueID();
    EXPECT_EQ(game->GetUniqueID(), first + 1);
    game->worldTime().SetStartWorldTime(50'000);
    EXPECT_EQ(game->GetUniqueID(), 50'001);
    game->worldTime().SetStartWorldTime(10);
    EXPECT_EQ(game->GetUniqueID(), 50'002);
}

TEST_F(GameRulesTest, TheModeFollowsTheLevelAndTheSceneBeforeTheFirstFrame)
{
    const Ref<Game>& game = Game::World();
    EXPECT_EQ(game->IsMainMenuMode(), engine::Scene::Name() == Game::MainMenuLevel);
    RunFrames(1);
    EXPECT_FALSE(game->IsOnWorldMap());
    // An empty id falls back to the default name.
    game->SetWorldMapID("");
    EXPECT_EQ(game->GetWorldMapName(), "WorldMap");
    // The stored position is twice the given one on both axes.
    game->SetWorldPos(3, -2);
    EXPECT_EQ(game->m_WorldPos, Vector2(6, -4));
    EXPECT_FLOAT_EQ(Game::GramsToKg(350), 0.35f);
}

TEST_F(GameRulesTest, CharactersAreFoundByNameAndById)
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> second = engine::Scene::Create("Ada")->AddComponent<CharacterComponent>();
    const Ref<CharacterComponent> first = engine::Scene::Create("Bo")->AddComponent<CharacterComponent>();
    first->GetSceneObject().SetAsFirstSibling();
    RunFrames(1);
    EXPECT_THAT(game->GetAllCharacters(), testing::UnorderedElementsAre(first, second));
    EXPECT_EQ(game->FindCharacterByName("Ada"), second);
    EXPECT_FALSE(game->FindCharacterByName(""));
    EXPECT_EQ(game->FindCharacterById(first->InstanceID()), first);
    // The game has an instance id of its own, but it is no character, so the search finds nothing.
    EXPECT_FALSE(game->FindCharacterById(game->InstanceID()));
}

TEST_F(GameRulesTest, CharactersInARadiusComeNearestFirst)
{
    std::vector<Ref<CharacterComponent>> characters;
    // Index 0 stands at 6, 1 at 1, 2 at 3 and 3 at 20. The radius of 8 leaves out the last, and
    // the nearest-first order of the rest differs from the order of creation.
    for (const float x : {6.0f, 1.0f, 3.0f, 20.0f}) {
        const Ref<SceneObject> body = Build(fmt::format(
            R"({{"layer": "Character", "position": [{}, 0, 0], "components": {{"SphereCollider": {{}}}}}})", x));
        characters.push_back(body->AddComponent<CharacterComponent>());
        characters.back()->SetEntity(test::MakeCharacter());
    }
    Build(R"({"layer": "Character", "position": [2, 0, 0], "components": {"SphereCollider": {}}})");
    // The proxy makes this collider at 4 count for the character at 6. That character is therefore
    // listed twice, both times after the one at 3.
    const Ref<SceneObject> limb =
        Build(R"({"layer": "Character", "position": [4, 0, 0], "components": {"SphereCollider": {}}})");
    limb->AddComponent<ProxyComponent>()->SetLink(characters[0]);
    // Nearest of all, but without the "Character" layer and without a record, so it must not
    // appear. Neither may the bare collider at 2 nor the dead character at 5.
    Build(R"({"position": [0.5, 0, 0], "components": {"SphereCollider": {}}})")->AddComponent<CharacterComponent>();
    const Shared<Character> dead = test::MakeCharacter();
    dead->SetHP(0);
    Build(R"({"layer": "Character", "position": [5, 0, 0], "components": {"SphereCollider": {}}})")
        ->AddComponent<CharacterComponent>()
        ->SetEntity(dead);
    RunFrames(1);
    EXPECT_THAT(Game::World()->GetCharactersInRadius({0, 0, 0}, 8, true),
                ElementsAre(characters[1], characters[2], characters[0], characters[0]))
        << "a character with a second collider comes twice";
}

TEST_F(GameRulesTest, ALoadStartsFromNoLevel)
{
    const Ref<Game>& game = Game::World();
    RunFrames(1);
    // No frame runs before the clearing, so the timer cannot have gone off by itself; the count of
    // 0 is the work of ClearDataOnLoad.
    game->worldTime().AddTimer(0, nullptr);
    game->ClearDataOnLoad();
    EXPECT_EQ(game->LevelName(), "");
    EXPECT_EQ(game->worldTime().TimerCount(), 0);
    EXPECT_EQ(game->LastEncounterType, "");
}

} // namespace
