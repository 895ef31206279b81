#include "engine/scene/Scene.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/save/SlotFormat.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;

constexpr int RoundTripSlot = 3;

class SaveRoundTrip : public GameTest {
protected:
    /// The HUD unpauses the game as it starts, so the clock is stopped after that.
    void PauseOnceTheHUDStarted(Game& game)
    {
        RunFrames(1);
        game.SetPaused(true);
    }

    /// Walks the party into a level's entrance and waits until it is placed.
    void Travel(Game& game, const std::string& level)
    {
        game.NextLevel(level, "EnterPoint", false, false);
        RunFrames(LevelSwitchFrames);
    }

    std::map<std::string, std::string> WorkingFiles() const
    {
        return SlotFormat::Files(SaveGameLogic::WorkingDirectory());
    }
};

} // namespace

TEST_F(SaveRoundTrip, ANewGameThatIsSavedAndLoadedWritesTheSameFilesAgain)
{
    Game& first = *Game::World();
    PauseOnceTheHUDStarted(first);
    StartNewGame(*this);
    first.GetQuest().StartQuest("FindTheWell");
    Travel(first, "Beginning");
    Travel(first, "TrainingCamp");
    ASSERT_EQ(first.LevelName(), "TrainingCamp");
    ASSERT_TRUE(SaveGameLogic::SaveGame(first, RoundTripSlot, false));
    const std::map<std::string, std::string> saved = WorkingFiles();
    EXPECT_TRUE(saved.contains("Beginning.dat"));
    EXPECT_TRUE(saved.contains("TrainingCamp.dat"));

    RestartGame(*this);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*Game::World(), RoundTripSlot));
    RunFrames(LevelSwitchFrames);
    Game& second = *Game::World();
    EXPECT_EQ(second.LevelName(), "TrainingCamp");
    EXPECT_EQ(second.GetQuest().GetStatus("FindTheWell"), Quest::Status::Active);
    const Shared<Character> player = Game::PlayerCharacter()->GetCharacter();
    EXPECT_EQ(player->FractionIdx, Relationship::PlayerFractionIdx) << "the player is of its own side after a load";
    EXPECT_TRUE(player->IsEnemy(second.relationship().GetFractionIndex("wreckers"))) << "and the wreckers its foes";
    ASSERT_TRUE(SaveGameLogic::SaveGame(second, RoundTripSlot, false));
    EXPECT_EQ(WorkingFiles(), saved);
    TakeWarnings();
}

// A save asked for while a loaded game's level loads is written once the level is placed, before the loaded player
// has started: its summary still tells the player's points.
TEST_F(SaveRoundTrip, ASaveThatWaitsForALoadedLevelKeepsThePlayersSummary)
{
    Game& game = *Game::World();
    PauseOnceTheHUDStarted(game);
    StartNewGame(*this);
    ASSERT_TRUE(SaveGameLogic::SaveGame(game, RoundTripSlot, false));
    const SaveGameLogic::SaveGameMeta saved = SaveGameLogic::GetSaveGameMetaInfo(RoundTripSlot);
    ASSERT_GT(saved.level, 0);

    ASSERT_TRUE(LoadGameLogic::LoadGame(game, RoundTripSlot));
    for (int frame = 0; frame < LevelSwitchFrames && !game.IsLevelLoading(); ++frame)
        RunFrames(1);
    ASSERT_TRUE(game.IsLevelLoading());
    constexpr int WaitingSlot = RoundTripSlot + 1;
    EXPECT_FALSE(SaveGameLogic::SaveGame(game, WaitingSlot, false)) << "it waits for the level";
    RunFrames(LevelSwitchFrames);
    ASSERT_TRUE(SaveGameLogic::SaveExist(WaitingSlot));
    const SaveGameLogic::SaveGameMeta waited = SaveGameLogic::GetSaveGameMetaInfo(WaitingSlot);
    EXPECT_EQ(waited.level, saved.level);
    EXPECT_EQ(waited.perception, saved.perception);
    EXPECT_EQ(waited.playerName, saved.playerName);
    TakeWarnings();
}

// The fishing spot that Saltmarsh's template places takes its saved record back on a later visit and after a load,
// so that the level's file keeps one of it.
TEST_F(SaveRoundTrip, AnEntityTheLevelPlacesItselfStaysOneOverVisitsAndLoads)
{
    Game& game = *Game::World();
    PauseOnceTheHUDStarted(game);
    StartNewGame(*this);
    const auto spots = [] {
        int count = 0;
        for (const Ref<EntityComponent>& entity :
             engine::Scene::FindAll<EntityComponent>(engine::Search::IncludeInactive))
            count += entity->GetSceneObject().Name() == "FishingPlace" ? 1 : 0;
        return count;
    };
    Travel(game, "Saltmarsh");
    ASSERT_EQ(spots(), 1);
    Travel(game, "TrainingCamp");
    Travel(game, "Saltmarsh");
    EXPECT_EQ(spots(), 1) << "on a later visit";
    ASSERT_TRUE(SaveGameLogic::SaveGame(game, RoundTripSlot, false));
    ASSERT_TRUE(LoadGameLogic::LoadGame(game, RoundTripSlot));
    RunFrames(LevelSwitchFrames);
    ASSERT_EQ(game.LevelName(), "Saltmarsh");
    EXPECT_EQ(spots(), 1) << "after a load";
    TakeWarnings();
}

} // namespace Zelk::test
