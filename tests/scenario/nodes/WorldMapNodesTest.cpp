/*
 * Plays the nodes that deal with travel, levels, the world map and encounters, and checks what
 * they leave in the game, in the player's keywords or on disk. Act runs a node for its effect, and
 * Ask reads a condition by which of the actors "y" and "n" ran. Act does not clear the trail, so
 * actors add up over several calls within a test.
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
    // The player member is initialised before this body runs, so the character exists when the
    // component takes it. The control gets its component before the game gets the control.
    WorldMapNodesTest()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        const Ref<CharacterComponent> component = object->AddComponent<CharacterComponent>();
        component->SetEntity(player);
        const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        game.SetPlayer(control);
        // Each request is recorded as "level@entrance", so a test can check it without waiting for
        // the switch to happen.
        GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
            this, [this](const GlobalEvents::PrepareNextLevel& next) {
                switches.push_back(next.levelName + "@" + next.levelEnterance);
            });
    }

    Game& game = *Game::World();
    Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    std::vector<std::string> switches;
};

TEST_F(WorldMapNodesTest, TravelGoesToALevelNamedByAKeyword)
{
    Keywords().AddKeyValue("DEST", "Beginning");
    Keywords().AddKeyValue("DOOR", "EnterPoint");
    Act(R"("class": "PlayerToLocationNode", "levelName": "$DEST$", "entrance": "$DOOR$", "autoSave": true)");
    EXPECT_THAT(switches, ElementsAre("Beginning@EnterPoint"));
    EXPECT_EQ(test::trail, "a") << "the children run before the switch";
}

TEST_F(WorldMapNodesTest, TravelRefusesANameThatIsNoLevel)
{
    // The last name starts with a real level and is refused all the same; a matching beginning is
    // not enough.
    for (const std::string name : {"../save", "save", "Nowhere", "", "Beginning/Level"}) {
        test::trail.clear();
        Keywords().AddKeyValue("DEST", name);
        Act(R"("class": "PlayerToLocationNode", "levelName": "$DEST$", "entrance": "EnterPoint")");
        // A refused journey also stops the chain, unlike a successful one, which starts its
        // children.
        EXPECT_EQ(test::trail, "") << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("PlayerToLocationNode"))) << name;
    }
    EXPECT_THAT(switches, IsEmpty());
}

/// Without a player, whose body would hold a level switch back until it is set up.
class LevelLocationTest : public test::NodeTest {};

TEST_F(LevelLocationTest, TheCurrentLevelIsComparedInAnyLetterCase)
{
    Game& game = *Game::World();
    RunFrames(1);
    game.NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(FramesOfASwitch);
    ASSERT_EQ(game.LevelName(), "Beginning");
    // Ask plays on the owner, so the new level gets a fresh one, with the same Behavior entity
    // that the NodeTest constructor provides.
    owner = engine::Scene::Create("Owner");
    owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());

    EXPECT_EQ(Ask(R"("class": "PlayerWhereMapLocationNode", "mapName": "BEGINNING")"), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerWhereMapLocationNode", "mapName": "TrainingCamp")"), "n");
    // This node starts both children on a match and none otherwise, where the one above chooses
    // between them.
    EXPECT_EQ(Ask(R"("class": "PlayerMapLocationNode", "mapName": "beginning")"), "yn");
    EXPECT_EQ(Ask(R"("class": "PlayerMapLocationNode", "mapName": "TrainingCamp")"), "");
}

TEST_F(WorldMapNodesTest, TheWorldMapsIdAndPlaceAreSet)
{
    Act(R"("class": "SetWorldMapIDNode", "worldmapID": "02")");
    EXPECT_EQ(game.GetWorldMapName(), "WorldMap02");
    EXPECT_EQ(Ask(R"("class": "PlayerWhereWorldMapNode", "loc": "02")"), "y");
    // The id is compared as text, so "2" does not match "02".
    EXPECT_EQ(Ask(R"("class": "PlayerWhereWorldMapNode", "loc": "2")"), "n");

    Act(R"("class": "PlayerSetWorldPosNode", "px": 3, "py": -4)");
    const Json header = game.SerializeHeader();
    // The header holds twice the node's coordinates: 3 becomes 6 and -4 becomes -8.
    EXPECT_EQ(header["worldPos_x"].AsFloat(), 6);
    EXPECT_EQ(header["worldPos_y"].AsFloat(), -8);
}

TEST_F(WorldMapNodesTest, ALocationBecomesKnownOnce)
{
    const auto found = [this] { return player->results().GetData(CharacterResults::Data::Locations); };
    const std::int64_t before = found();
    Act(R"("class": "AddLocationToMapNode", "location": "OldHarbour")");
    Act(R"("class": "AddLocationToMapNode", "location": "oldharbour")");
    Act(R"("class": "AddLocationToMapNode")");
    // Three nodes add just one location: the second name differs only in letter case, and the
    // third node names none.
    EXPECT_EQ(found(), before + 1);
    EXPECT_THAT(game.map().Locations(), Contains("oldharbour"));
    EXPECT_EQ(Ask(R"("class": "HasLocationNode", "loc": "OLDHARBOUR")"), "y");
    EXPECT_EQ(Ask(R"("class": "HasLocationNode", "loc": "Saltworks")"), "n");
}

TEST_F(WorldMapNodesTest, ResettingALevelForgetsItsSavedState)
{
    const auto folder = SaveLoad::SaveGameLogic::WorkingDirectory();
    engine::Files::Write(folder / "Beginning.dat", "[]");
    engine::Files::Write(folder / "Beginning.fog", "fog");
    Act(R"("class": "ResetLevelDataNode", "level": "Beginning")");
    EXPECT_FALSE(engine::Files::Exists(folder / "Beginning.dat"));
    EXPECT_FALSE(engine::Files::Exists(folder / "Beginning.fog"));
    // A level without saved files is no obstacle: the trail below has one "a" for each of the two
    // nodes.
    Act(R"("class": "ResetLevelDataNode", "level": "NeverSeen")");
    EXPECT_EQ(test::trail, "aa");
}

TEST_F(WorldMapNodesTest, EncounterTypesCompareExactly)
{
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "Hunt")"), "yn") << "a new game's type";
    // Letter case counts here, unlike with level and location names.
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "hunt")"), "");
    Act(R"("class": "SetEncounterTypeNode", "encType": "Camp")");
    EXPECT_EQ(game.LastEncounterType, "Camp");
    EXPECT_EQ(Ask(R"("class": "EncounterTypeNode", "encType": "Camp")"), "yn");
}

TEST_F(WorldMapNodesTest, EncounterChancesAddUpInThePlayersKeyword)
{
    // No object is called "Nobody", yet the value still arrives at the player, starting from an
    // unset keyword.
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": -20, "objectName": "Nobody")");
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "-20");
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": -20)");
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "-40");

    // This replaces the -40 with text that is no number. The node must then log the text and leave
    // it as it is, not start again from zero.
    player->AddKeyValue("_ENC_CPR_HUNT", "lots");
    Act(R"("class": "EncounterAddChancePercentNode", "key": "HUNT", "value": 5)");
    EXPECT_EQ(player->GetValue("_ENC_CPR_HUNT"), "lots");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("lots")));
    // Three nodes were played but only two started their actor; the one that met "lots" ended the
    // chain.
    EXPECT_EQ(test::trail, "aa");
}

} // namespace
} // namespace Zelk
