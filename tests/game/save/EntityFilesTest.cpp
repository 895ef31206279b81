/*
 * Loads entity records from JSON text into the scene and writes them back, then does the same for
 * the header of a save. A small crate entity with its own prototype and template stands in for
 * game content, so the records under test depend on no shipped entity. The entity tests pass text
 * to LoadItems, look at the scene objects it made and compare what SerializeItems returns. The
 * header tests change the game's state after writing it, so that a value can only come back
 * through DeserializeHeader.
 */
#include "engine/assets/Assets.h"
#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "game/save/SaveGameLogic.h"
#include "game/worldmap/WorldMap.h"
#include "rules/factions/Relationship.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::ElementsAre;

// The fixture writes the template file under this same path, so the two must stay in step.
constexpr std::string_view CrateTemplate = "Tests/Crate";

class TestCrateProto : public EntityProto {
public:
    Shared<engine::Template> Template() override { return engine::Assets::Load<engine::Template>(CrateTemplate); }
    std::string TemplatePath() const override { return std::string(CrateTemplate); }
    // Defined below TestCrate, which is not yet a complete type here.
    Shared<Entity> CreateEntity() override;
};

/// An entity with one key of its own, which always takes the crate prototype.
class TestCrate : public Entity {
public:
    int weight = 0;

    void Serialize(Json& node) const override
    {
        // Written before the base class's keys, which puts "weight" between "active" and
        // "keywords" in the record.
        node.Set("weight", weight);
        Entity::Serialize(node);
    }

    void Deserialize(const Json& node) override
    {
        Entity::Deserialize(node);
        weight = node["weight"].AsInt();
        // One prototype is shared by all crates. It is set on each read because the record names
        // only the class and no prototype.
        static const Shared<TestCrateProto> prototype = MakeShared<TestCrateProto>();
        SetPrototype(prototype);
    }
};

Shared<Entity> TestCrateProto::CreateEntity()
{
    return MakeShared<TestCrate>();
}

class EntityFiles : public GameTest {
protected:
    EntityFiles()
    {
        // Records name their class as text, and LoadItems throws on a name that is not registered,
        // so this has to come before the first load.
        ClassCreator::Register<TestCrate>();
        // The template needs an EntityComponent, since the tests find the crates through that
        // component.
        WriteContent(std::string(CrateTemplate) + ".template.json", R"({"components": {"EntityComponent": {}}})");
    }

    // Lists the keys in the order in which the record holds them, so that a test can check the
    // order as well as the names.
    static std::vector<std::string> Keys(const Json& record)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.Members())
            keys.push_back(key);
        return keys;
    }

    std::vector<Ref<EntityComponent>> Crates() const
    {
        // Inactive objects are included, or records with "active": "false" would be missed.
        return engine::Scene::FindAll<EntityComponent>(engine::Search::IncludeInactive);
    }
};

} // namespace

TEST_F(EntityFiles, WriteEveryObjectOfTheMaskInTheDocumentedKeyOrder)
{
    // The first record leaves out "active" and the second spells it "FALSE"; they are written back
    // as "true" and "false".
    Game::World()->LoadItems("crates", R"([
        {"class": "TestCrate", "weight": "5", "keywords": {"opened": ""}, "name": "Crate",
         "transform": {"pos": ["1", "2", "3"], "rot": ["0", "90", "0"], "scale": ["1", "1", "2"]}},
        {"class": "TestCrate", "active": "FALSE", "name": "Hidden"}])");

    const Json items = Game::SerializeItems(EntityComponent::SaveMask::Level);
    ASSERT_EQ(items.Size(), 2u);
    EXPECT_THAT(Keys(items[0]), ElementsAre("class", "active", "weight", "keywords", "name", "transform"));
    EXPECT_EQ(items[0]["class"].AsString(), "TestCrate");
    EXPECT_EQ(items[0]["active"].AsString(), "true");
    EXPECT_EQ(items[0]["keywords"].ToString(), R"({"opened":""})");
    EXPECT_EQ(items[0]["transform"]["pos"].ToString(), R"(["1","2","3"])");
    EXPECT_EQ(items[0]["transform"]["scale"].ToString(), R"(["1","1","2"])");
    // The angle is compared as a number, not as text like the position and scale.
    EXPECT_EQ(Game::DeserializeVector3(items[0]["transform"]["rot"]).y, 90.0f);
    EXPECT_EQ(items[1]["name"].AsString(), "Hidden");
    EXPECT_EQ(items[1]["active"].AsString(), "false");
    // Crates belong to the level, so the player's mask finds none of them.
    EXPECT_EQ(Game::SerializeItems(EntityComponent::SaveMask::Player).Size(), 0u);
}

TEST_F(EntityFiles, ReadBackWhatWasWritten)
{
    Game::World()->LoadItems("crates", R"([
        {"class": "TestCrate", "weight": "7", "name": "A", "transform": {"pos": ["0.5", "0", "-4"]}},
        {"class": "TestCrate", "weight": "8", "active": "false", "name": "B"}])");
    const Json written = Game::SerializeItems(EntityComponent::SaveMask::Level);
    // The first crates must be gone at once, or the second write and the count below would include
    // them.
    for (const Ref<EntityComponent>& crate : Crates())
        engine::DestroyImmediate(crate->GetSceneObject());

    Game::World()->LoadItems("crates", written.ToString());
    EXPECT_EQ(Game::SerializeItems(EntityComponent::SaveMask::Level), written);
    const std::vector<Ref<EntityComponent>> crates = Crates();
    ASSERT_EQ(crates.size(), 2u);
    // Entities come back in the order of their records, so index 0 is A and index 1 is the
    // inactive B.
    EXPECT_EQ(crates[0]->GetEntity().As<TestCrate>()->weight, 7);
    EXPECT_EQ(crates[0]->GetTransform().Position(), Vector3(0.5f, 0, -4));
    EXPECT_FALSE(crates[1]->GetSceneObject().ActiveSelf());
}

// Of three records, the second Twin is skipped. Two entities remain, and the weight of 1 shows
// that the earlier record won.
TEST_F(EntityFiles, TakeOnlyTheFirstRecordOfAName)
{
    Game::World()->LoadItems("crates", R"([
        {"class": "TestCrate", "weight": "1", "name": "Twin"},
        {"class": "TestCrate", "weight": "2", "name": "Twin"},
        {"class": "TestCrate", "weight": "3", "name": "Other"}])");
    const std::vector<Ref<EntityComponent>> crates = Crates();
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_EQ(crates[0]->GetEntity().As<TestCrate>()->weight, 1);
    EXPECT_EQ(crates[1]->GetSceneObject().Name(), "Other");
}

TEST_F(EntityFiles, NameTheFileOfABadRecord)
{
    // Three ways to fail: valid JSON that is no array, JSON that breaks off, and a sound record
    // whose class nobody registered.
    const std::pair<std::string, std::string> files[] = {
        {"not a list", R"({"class": "TestCrate"})"},
        {"not JSON", "[{"},
        {"an unknown class", R"([{"class": "Dragon", "name": "Smaug"}])"},
    };
    for (const auto& [name, text] : files) {
        try {
            Game::World()->LoadItems("Levels/Camp.dat", text);
            // Reached only if LoadItems did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << name;
        } catch (const engine::DataError& error) {
            // The message has to carry the file name given to LoadItems, because the text alone
            // does not tell which file is bad.
            EXPECT_THAT(error.what(), testing::HasSubstr("Levels/Camp.dat")) << name;
        }
    }
    // With no text given, a path to an absent file ends in a FileError and not in a DataError.
    EXPECT_THROW(Game::World()->LoadItems((DataFolder() / "missing.dat").string(), ""), engine::FileError);
}

TEST_F(EntityFiles, ReadVectorsLeniently)
{
    // Each component is read by itself: "x" becomes 0 while the plain number 3 and "1e2" beside it
    // still count. Missing components are 0, and a value that is no array gives the zero vector.
    const std::pair<std::string, Vector3> vectors[] = {
        {R"(["1.5", "-2", "0.25"])", {1.5f, -2, 0.25f}},
        {R"(["x", 3, "1e2"])", {0, 3, 100}},
        {R"(["4"])", {4, 0, 0}},
        {R"("flat")", {0, 0, 0}},
    };
    for (const auto& [text, expected] : vectors)
        EXPECT_EQ(Game::DeserializeVector3(Json::Parse(text)), expected) << text;
    // Floats are written in a short form, 0.35 without trailing digits, and with an upper-case
    // exponent of two digits.
    EXPECT_EQ(Game::SerializeVector3({0.35f, -1, 1e-7f}).ToString(), R"(["0.35","-1","1E-07"])");
}

// Header tests need no crates, so they start from the plain game fixture.
class SaveHeader : public GameTest {};

TEST_F(SaveHeader, WritesItsKeysInOrderAndReadsThemBack)
{
    Game& game = *Game::World();
    game.relationship().Reset();
    game.SetPlayerName("Ilse");
    game.SetPlayerBiography("Born on the dry sea bed.");
    game.SetPlayerAva(4);
    game.SetGameDifficult(Game::GameDifficult::Expert);
    game.SetWorldMapID("North");
    game.m_WorldPos = {12.5f, -3};
    game.GetQuest().StartQuest("WELL");
    game.GetNotebook().AddNote("SALT");
    // Locations keep the order in which they were added, which is why "saltflats" precedes
    // "beginning" in the header.
    game.map().AddLocation("SaltFlats");
    game.map().AddLocation("Beginning");
    const Json header = game.SerializeHeader();

    std::vector<std::string> keys;
    for (const auto& [key, value] : header.Members())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("level", "relationship", "worldTime", "notebook", "quest", "worldmap", "battleExp",
                                  "player_ava", "player_name", "player_bio", "worldmap_id", "worldPos_x", "worldPos_y",
                                  "battle", "difficult", "save_version", "stats"));
    EXPECT_EQ(header["save_version"].AsString(), "7");
    EXPECT_EQ(header["difficult"].AsString(), "2");
    EXPECT_EQ(header["worldmap"].ToString(), R"(["saltflats","beginning"])");

    // Moves the state away from the header, so that the comparison below fails if reading leaves a
    // value as it is.
    game.SetPlayerName("Someone else");
    game.map().AddLocation("Elsewhere");
    game.SetGameDifficult(Game::GameDifficult::Casual);
    game.GetQuest().ResetQuest("WELL");
    game.GetNotebook().notes.clear();
    game.m_WorldPos = {};
    Json loadable = header;
    // No level has been entered, and a header with an empty level name is refused, so reading
    // needs a name put in.
    loadable.Set("level", "Camp");
    game.DeserializeHeader(loadable);
    // Reading the header does not move the game into Camp, so the next header has an empty level
    // again.
    loadable.Set("level", "");
    EXPECT_EQ(game.SerializeHeader().ToString(), loadable.ToString());
    // The list of locations is replaced by the header's and not merged with it.
    EXPECT_FALSE(game.map().HasLocation("elsewhere"));
    TakeWarnings();
}

TEST(KnownLocations, AreKeptInLowerCaseOnceAndFoundInAnyCase)
{
    WorldMap map;
    EXPECT_TRUE(map.AddLocation("SaltFlats"));
    EXPECT_FALSE(map.AddLocation("saltflats"));
    EXPECT_FALSE(map.AddLocation(""));
    EXPECT_TRUE(map.HasLocation("SALTFLATS"));
    EXPECT_EQ(map.Locations(), std::vector<std::string>{"saltflats"});
    // Unlike AddLocation, Deserialize takes names as they stand, so "Camp" keeps its capital.
    map.Deserialize(Json::Parse(R"(["Camp", "ruin"])"));
    EXPECT_EQ(map.Locations(), (std::vector<std::string>{"Camp", "ruin"}));
    // An empty JSON value clears the list instead of leaving the old one.
    map.Deserialize(Json());
    EXPECT_TRUE(map.Locations().empty());
}

TEST_F(SaveHeader, ReadsWhatIsMissingAsItsDefault)
{
    Game& game = *Game::World();
    game.SetPlayerName("Ilse");
    game.SetGameDifficult(Game::GameDifficult::Survive);
    game.DeserializeHeader(
        Json::Parse(R"({"level": "Camp", "freeSkill": "3", "difficult": "9", "save_version": "7"})"));
    // A missing key resets its value: the name set above does not survive the load.
    EXPECT_EQ(game.PlayerName(), "");
    // "9" is no known difficulty, so it is read as Normal and the earlier Survive is not kept.
    EXPECT_EQ(game.GetGameDifficult(), Game::GameDifficult::Normal);
    EXPECT_EQ(game._071_FIX_freeSkillPonts, 3);
    EXPECT_EQ(game._071_FIX_freeStatPonts, 0);
    EXPECT_EQ(game.m_WorldPos, Vector2(0, 0));
    TakeWarnings();
}

TEST_F(SaveHeader, OfVersion6RebuildsTwoLevels)
{
    const std::filesystem::path folder = SaveLoad::SaveGameLogic::WorkingDirectory();
    // The empty string stands for a header without "save_version", which is treated like version
    // 6.
    for (const std::string version : {"6", "", "7"}) {
        // Written anew in each round, because the round before may have deleted them.
        for (const std::string file : {"Lost_Zil_1.dat", "Lost_Zil_1.fog", "Lost_DownBus_2.dat", "Camp.dat"})
            engine::Files::Write(folder / file, "[]");
        Json header = Json::Parse(R"({"level": "Camp"})");
        if (!version.empty())
            header.Set("save_version", version);
        Game::World()->DeserializeHeader(header);
        const bool kept = version == "7";
        // An older header deletes the files of the two Lost levels, both .dat and .fog, and leaves
        // Camp.dat alone; version 7 deletes none of them.
        EXPECT_EQ(engine::Files::Exists(folder / "Lost_Zil_1.dat"), kept) << version;
        EXPECT_EQ(engine::Files::Exists(folder / "Lost_Zil_1.fog"), kept) << version;
        EXPECT_EQ(engine::Files::Exists(folder / "Lost_DownBus_2.dat"), kept) << version;
        EXPECT_TRUE(engine::Files::Exists(folder / "Camp.dat"));
    }
    TakeWarnings();
}

TEST_F(SaveHeader, RefusesALevelNameThatIsNoPlainFileName)
{
    // The level name becomes a file name. "save" and "Player" would clash with save.dat and
    // player.dat whatever their case, and the others hold a path separator or are empty.
    for (const std::string_view level : {"../../etc", "save", "Player", "a\\b", ""}) {
        Json header;
        header.Set("level", level);
        EXPECT_THROW(Game::World()->DeserializeHeader(header), engine::DataError) << level;
    }
}

} // namespace Zelk::test
