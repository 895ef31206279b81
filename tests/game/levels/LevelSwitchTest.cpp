/*
 * Checks how Game changes levels: a request through NextLevel is carried out over later frames and
 * ends in a LevelLoaded event, unless it is ignored or refused. The fixture records the events as
 * level@entrance. The tests let enough frames pass and then compare that record, the objects in
 * the scene and the reported errors.
 */
#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/GlobalEvents.h"
#include "game/save/SaveGameLogic.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Long enough for a switch: its end of frame and the two loads of later frames.
constexpr int SwitchFrames = 6;

class LevelSwitchTest : public test::GameTest {
protected:
    LevelSwitchTest()
    {
        GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(this, [this](const GlobalEvents::LevelLoaded& loaded) {
            arrivals.push_back(loaded.levelName + "@" + loaded.levelEnterance);
        });
        RunFrames(1);
    }

    const Ref<Game>& game = Game::World();
    std::vector<std::string> arrivals;
};

TEST_F(LevelSwitchTest, ASwitchToTheCurrentLevelDoesNothing)
{
    EXPECT_EQ(game->LevelName(), engine::Scene::Name()) << "the first frame names the level after the scene";
    RunFrames(SwitchFrames);
    EXPECT_THAT(arrivals, IsEmpty());

    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    // The level is already the current one, so no second arrival follows.
    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    EXPECT_THAT(arrivals, ElementsAre("Beginning@EnterPoint"));
}

TEST_F(LevelSwitchTest, ANewGameEntersTheCampAtItsEntrance)
{
    game->NewGame(false);
    // The switch waits until the new body of the player is set up.
    for (int frame = 0; frame < SwitchFrames && !game->IsLevelLoading(); ++frame)
        RunFrames(1);
    // The loop above stops at the first frame that shows loading, since running all 6 frames could
    // carry the switch to its end and miss this state. The level's name has already changed by
    // then.
    EXPECT_TRUE(game->IsLevelLoading());
    EXPECT_EQ(game->LevelName(), "TrainingCamp");
    RunFrames(SwitchFrames);
    EXPECT_THAT(arrivals, ElementsAre("TrainingCamp@EnterPoint"));
    EXPECT_FALSE(game->IsLevelLoading());
    EXPECT_TRUE(game->IsTutorialMode());
    EXPECT_TRUE(engine::Scene::Find("ToBeginning"));
    // A first visit starts under fog, but for what the new body sees around the entrance.
    EXPECT_TRUE(std::ranges::any_of(game->FogOfWar(), [](std::uint8_t cell) { return cell == 255; }));

    const Ref<SceneObject> player = engine::Scene::Find("Player");
    ASSERT_TRUE(player) << "the new body stands in the camp";
    const Ref<CharacterComponent> body = player->GetComponent<CharacterComponent>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsPlayer());
    EXPECT_EQ(body->GetMask(), EntityComponent::SaveMask::Player);
    ASSERT_TRUE(game->Player()) << "its controller is the game's player";
    EXPECT_EQ(game->Player()->GetCharacterComponent(), body);
}

TEST_F(LevelSwitchTest, ASwitchAskedForDuringLoadingWaitsForTheLevelToBePlaced)
{
    game->NextLevel("TrainingCamp", "EnterPoint", false, false);
    RunFrames(1);
    // One frame in, the first switch is under way, so this request is held and not dropped. Two
    // switches are given 2 * 6 = 12 frames, and the arrivals come in the order of the requests.
    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(2 * SwitchFrames);
    EXPECT_THAT(arrivals, ElementsAre("TrainingCamp@EnterPoint", "Beginning@EnterPoint"));
    EXPECT_TRUE(game->IsPrologueMode());
    EXPECT_TRUE(engine::Scene::Find("ToTrainingCamp"));
    EXPECT_FALSE(engine::Scene::Find("ToBeginning")) << "the camp is released";
}

TEST_F(LevelSwitchTest, NamesThatWouldLeaveTheWorkingFilesAreRefused)
{
    for (const std::string name : {"../Beginning", "Levels/Beginning", "save", "Player", "", ".."}) {
        game->NextLevel(name, "EnterPoint", false, false);
        RunFrames(1);
        EXPECT_FALSE(game->IsLevelLoading()) << name;
        // Taking the errors inside the loop leaves none over for the next name, so exactly one is
        // matched for each.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be a level's name"))) << name;
    }
    game->ResetLevel("../save");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be a level's name")));
}

TEST_F(LevelSwitchTest, ADamagedLevelFileIsReportedAndTheLevelStillLoads)
{
    const auto file = SaveLoad::SaveGameLogic::WorkingDirectory() / "Beginning.dat";
    // The text breaks off after a key, so it cannot be parsed as JSON.
    engine::Files::Write(file, R"([{"class": "Behavior", "name": )");
    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Beginning.dat is damaged")));
    EXPECT_THAT(arrivals, ElementsAre("Beginning@EnterPoint"));
    EXPECT_FALSE(game->IsLevelLoading());
    EXPECT_FALSE(game->IsLevelIntact());

    // Leaving is the moment when the level would be saved over its file. A level that is not
    // intact is left out, so the damaged bytes stay as they were. The flag describes the current
    // level and is true again once the camp is in.
    game->NextLevel("TrainingCamp", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    EXPECT_EQ(engine::Files::Read(file), "[{\"class\": \"Behavior\", \"name\": ")
        << "a level read in part is not saved";
    EXPECT_TRUE(game->IsLevelIntact());
}

TEST_F(LevelSwitchTest, AMissingLevelOrEntranceIsReportedOnceAndTheGameGoesOn)
{
    game->NextLevel("Nowhere", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    // ElementsAre fixes both count and order: the level's asset, its entity list, then the
    // entrance. The arrival is still announced, even with nothing to place.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no asset Levels/Nowhere/Level"),
                                          HasSubstr("has no entity list Levels/Nowhere/Entities"),
                                          HasSubstr("has no entrance EnterPoint")));
    EXPECT_THAT(arrivals, ElementsAre("Nowhere@EnterPoint"));

    game->NextLevel("Beginning", "Gate", false, false);
    RunFrames(SwitchFrames);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no entrance Gate")));
    EXPECT_FALSE(game->IsLevelLoading());
}

TEST_F(LevelSwitchTest, LeavingForTheMenuReleasesTheLevel)
{
    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(SwitchFrames);
    game->ReleaseCurrentLevel();
    // No frame runs between the release and these lookups, so the objects have to be out of reach
    // of Find at once.
    EXPECT_FALSE(engine::Scene::Find("ToTrainingCamp"));
    EXPECT_FALSE(engine::Scene::Find("Level"));
}

} // namespace
