/*
 * Checks the nodes for travel, levels, the world map and encounters. WorldMapNodesTest has a
 * player and records level switches as they are asked for, without running frames to finish them.
 * LevelLocationTest has no player and carries switches through, because its nodes compare against
 * the level the game is really in. Ask shows two kinds of node: one picks a branch and gives "y"
 * or "n", the other is a gate that starts both children, "yn", or none.
 */
#include "combat/control/PlayerControl.h"
#include "engine/core/Files.h"
#include "foundation/events/GlobalEvents.h"
#include "game/save/SaveGameLogic.h"
#include "game/worldmap/WorldMap.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/NodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long enough for a level switch to end.
constexpr int FramesOfASwitch = 6;

/// With a player, and a list of the level switches that were asked for.
class WorldMapNodesTest : public test::NodeTest {
protected:
    WorldMapNodesTest()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        const Ref<CharacterComponent> component = object->AddComponent<CharacterComponent>();
        component->SetEntity(player);
        const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        game.SetPlayer(control);
        // Notes each request as level and entrance joined by "@", so a test can check the target
        // without loading it.
        GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
            this, [this](const GlobalEvents::PrepareNextLevel& next) {
                switches.push_back(next.levelName + "@" + next.levelEnterance);
            });
    }

    Game& game = *Game::World();
    // The character is kept here as well as in the component, so tests can read its keywords and
    // results directly.
    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    std::vector<std::string> switches;
};

TEST_F(WorldMapNodesTest, TravelGoesToALevelNamedByAKeyword)
{
    Keywords().AddKeyValue("DEST", "Beginning");
    Keywords().AddKeyValue("DOOR", "EnterPoint");
    // A name between dollar signs is replaced by the value of that keyword on the owner: "$DEST$"
    // becomes "Beginning".
    Act(R"("class": "PlayerToLocationNode", "levelName": "$DEST$", "entrance": "$DOOR$", "autoSave": true)");
    EXPECT_THAT(switches, ElementsAre("Beginning@EnterPoint"));
    EXPECT_EQ(test::trail, "a") << "the children run before the switch";
}

TEST_F(WorldMapNodesTest, TravelRefusesANameThatIsNoLevel)
{
    // Covers a path that climbs out of the folder, a plain word, an unknown level, an empty value
    // and a path below a real level. A keyword's text must name a level exactly before a switch is
    // asked for.
    for (const std::string name : {"../save", "save", "Nowhere", "", "Beginning/Level"}) {
        test::trail.clear();
        // Overwrites the value from the round before, so every round tests its own name.
        Keywords().AddKeyValue("DEST", name);
        Act(R"("class": "PlayerToLocationNode", "levelName": "$DEST$", "entrance": "EnterPoint")");
        EXPECT_EQ(test::trail, "") << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("PlayerToLocationNode"))) << name;
    }
    // Checked once after the loop: not one of the five names may have led to a request.
    EXPECT_THAT(switches, IsEmpty());
}

/// Without a player, whose body would hold a level switch back until it is set up.
class LevelLocationTest : public test::NodeTest {
protected:
    /// The owner goes with the level it stood in, so a new one stands in the new level.
    void SwitchTo(const std::string& level)
    {
        RunFrames(1);
        // This asks for the switch; the frames after it carry it out, and the old owner is gone by
        // then.
        game.NextLevel(level, "EnterPoint", false, false);
        RunFrames(FramesOfASwitch);
        owner = engine::Scene::Create("Owner");
        // The new owner needs an entity too, as the fixture's nodes run on an owner that has one.
        owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    }

    Game& game = *Game::World();
};

TEST_F(LevelLocationTest, TheCurrentLevelIsComparedInAnyLetterCase)
{
    SwitchTo("Beginning");
    // The answers below mean nothing unless the switch has ended in this level.
    ASSERT_EQ(game.LevelName(), "Beginning");

    EXPECT_EQ(Ask(R"("class": "PlayerWhereMapLocationNode", "mapName": "BEGINNING")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerWhereMapLocationNode", "mapName": "TrainingCamp")"), "n");
    // This node is a gate and not a branch: a match starts both children and a mismatch starts
    // none.
    EXPECT_EQ(Ask(R"("class": "PlayerMapLocationNode", "mapName": "beginning")"), "yn");
    EXPECT_EQ(Ask(R"("class": "PlayerMapLocationNode", "mapName": "TrainingCamp")"), "");
}

TEST_F(LevelLocationTest, TheCarIsNotPlacedOnTheWorldMap)
{
    // The template carries an EnterPoint because SwitchTo always enters there.
    WriteContent("Levels/WorldMapT/Level.template.json", R"({"name": "Level", "children": [{"name": "EnterPoint"}]})");
    WriteContent("Levels/WorldMapT/Entities.json", "[]");
    // The id is joined to "WorldMap", giving the name of the level written above. That match is
    // what makes it count as the world map.
    game.SetWorldMapID("T");
    SwitchTo("WorldMapT");
    ASSERT_TRUE(game.IsOnWorldMap());
    // Made after the switch, since objects of the old level go with it. With the point present and
    // the vehicle driven, the world map is the one reason left for not placing the car.
    engine::Scene::Create("EnterVehiclePoint");
    game.AddVehicle("Skiff");
    game.Vehicle()->drive = true;

    Act(R"("class": "PlaceCarNode", "playerPointName": "")");
    // Exactly one error is expected, so the node must turn back before it tries anything else that
    // could log. The chain still goes on.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("try to use PlaceCarNode on WorldMap")));
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(game.IsDriveVehicle());
    EXPECT_FALSE(engine::Scene::Find("PlayerVehicle"));
}

TEST_F(WorldMapNodesTest, TheWorldMapsIdAndPlaceAreSet)
{
    // The id is text and not a number, so the zero counts: "02" and "2" are different maps.
    Act(R"("class": "SetWorldMapIDNode", "worldmapID": "02")");
    EXPECT_EQ(game.GetWorldMapName(), "WorldMap02");
    EXPECT_EQ(Ask(R"("class": "PlayerWhereWorldMapNode", "loc": "02")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerWhereWorldMapNode", "loc": "2")"), "n");

    Act(R"("class": "PlayerSetWorldPosNode", "px": 3, "py": -4)");
    const Json header = game.SerializeHeader();
    // The header holds twice the node's numbers: 3 becomes 6 and -4 becomes -8.
    EXPECT_EQ(header["worldPos_x"].AsFloat(), 6);
    EXPECT_EQ(header["worldPos_y"].AsFloat(), -8);
}

TEST_F(WorldMapNodesTest, ALocationBecomesKnownOnce)
{
    // Reads the player's count anew at each call, so it can be compared before and after.
    const auto found = [this] { return player->results().GetData(CharacterResults::Data::Locations); };
    const std::int64_t before = found();
    Act(R"("class": "AddLocationToMapNode", "location": "OldHarbour")");
    // The same place in other letters, and then a node with no place at all, must not raise the
    // count: three calls add one.
    Act(R"("class": "AddLocationToMapNode", "location": "oldharbour")");
    Act(R"("class": "AddLocationToMapNode")");
    EXPECT_EQ(found(), before + 1);
    // Names are stored in lower case, which is how the question in capitals below finds this one.
    EXPECT_THAT(game.map().Locations(), Contains("oldharbour"));
    EXPECT_EQ(Ask(R"("class": "HasLocationNode", "loc": "OLDHARBOUR")"), "y");
    EXPECT_EQ(Ask(R"("class": "HasLocationNode", "loc": "Saltworks")"), "n");
}

TEST_F(WorldMapNodesTest, ResettingALevelForgetsItsSavedState)
{
    const auto folder = SaveLoad::SaveGameLogic::WorkingDirectory();
    // Stand in for a visited level, whose saved state is a .dat and a .fog file in the working
    // folder. The reset has to remove both.
    engine::Files::Write(folder / "Beginning.dat", "[]");
    engine::Files::Write(folder / "Beginning.fog", "fog");
    Act(R"("class": "ResetLevelDataNode", "level": "Beginning")");
    EXPECT_FALSE(engine::Files::Exists(folder / "Beginning.dat"));
    EXPECT_FALSE(engine::Files::Exists(folder / "Beginning.fog"));
    // A level with no saved files is nothing to complain about; the chain goes on, which gives the
    // second letter.
    Act(R"("class": "ResetLevelDataNode", "level": "NeverSeen")");
    EXPECT_EQ(test::trail, "aa");
}

TEST_F(WorldMapNodesTest, EncounterTypesCompareExactly)
{
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "Hunt")"), "yn") << "a new game's type";
    // Unlike level and location names, encounter types are compared letter for letter, so "hunt"
    // does not match "Hunt".
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "hunt")"), "");
    Act(R"("class": "SetEncounterTypeNode", "encType": "Camp")");
    EXPECT_EQ(game.LastEncounterType, "Camp");
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "Camp")"), "yn");
}

TEST_F(WorldMapNodesTest, EncounterChancesAddUpInThePlayersKeyword)
{
    // The sum is kept on the player under "_ENC_CPR_" plus the key, even though "objectName" names
    // an object that does not exist.
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": -20, "objectName": "Nobody")");
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "-20");
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": -20)");
    // The second call adds to what is stored: -20 + -20 = -40.
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "-40");

    player->AddKeyValue("_ENC_CPR_HUNT", "lots");
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": 5)");
    // A stored value that is no number is left as it is and not counted as 0. The node logs it and
    // stops, so the trail holds just the two letters of the first calls.
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "lots");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("lots")));
    EXPECT_EQ(test::trail, "aa");
}

} // namespace
} // namespace Zelk
