/*
 * Checks the HUD's wait states, the one-at-a-time holders of the game such as loading screens,
 * black splashes, films and death. The first test fixes their life cycle with probe states that
 * write down each begin and end; the rest start real states through the HUD's Show calls and let
 * time run. Alpha values serve as clocks, since a picture counts as opaque while its alpha is
 * above 1. Later tests go on to what follows a state: an automatic save, a level switch, or the
 * main menu and a load from it.
 */
#include "combat/battle/Battle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/WaitState.h"
#include "hud/hub/WaitingHUD.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Writes down what happens to it, and clears itself when told to.
class ProbeState final : public WaitState {
public:
    // The trail is kept by reference and shared by several probes, so their order shows in one
    // string. It must outlive each probe that writes to it.
    explicit ProbeState(std::string& trail, std::string name) : _trail(trail), _name(std::move(name)) {}

    void Begin() override { _trail += "+" + _name; }
    void Update() override
    {
        if (clearInUpdate)
            Finish();
    }
    void End() override
    {
        // Written before the next state is set, so this probe's end stands in the trail ahead of
        // the other's beginning.
        _trail += "-" + _name;
        // The exchange empties setOnEnd before the call, so the state is handed over once even if
        // End is reached again from inside it.
        if (setOnEnd)
            _owner->SetWaitState(std::exchange(setOnEnd, nullptr));
    }

    bool clearInUpdate = false;
    /// Set as the owner's state while this one ends.
    Shared<WaitState> setOnEnd;

private:
    std::string& _trail;
    std::string _name;
};

class WaitStatesTest : public GameTest {
protected:
    WaitStatesTest() : hud(LoadWaitingHUD(*this)) {}

    float PictureAlpha() const { return hud->m_LoadingSplashPicture->GetColor().a; }

    Ref<PlayerHUD> hud;
};

TEST_F(WaitStatesTest, AStateBeginsOnceAndEndsOnceWhetherReplacedClearedOrClearingItself)
{
    ASSERT_TRUE(hud);
    std::string trail;
    const Shared<ProbeState> first = MakeShared<ProbeState>(trail, "a");
    hud->SetWaitState(first);
    EXPECT_TRUE(hud->HasWaitState());
    EXPECT_EQ(first->Owner(), hud);

    const Shared<ProbeState> second = MakeShared<ProbeState>(trail, "b");
    hud->SetWaitState(second);
    second->clearInUpdate = true;
    // The second probe finishes itself in its update. The clearing call after it finds no state,
    // so the trail must not get a second "-b".
    RunFrames(2);
    EXPECT_FALSE(hud->HasWaitState());
    hud->SetWaitState(nullptr);

    hud->SetWaitState(MakeShared<ProbeState>(trail, "c"));
    hud->SetWaitState(nullptr);
    EXPECT_EQ(trail, "+a-a+b-b+c-c");

    trail.clear();
    const Shared<ProbeState> ending = MakeShared<ProbeState>(trail, "d");
    ending->setOnEnd = MakeShared<ProbeState>(trail, "e");
    hud->SetWaitState(ending);
    // Replacing d ends it, and its End sets e in the middle of the change. So e begins, is ended
    // in turn, and f begins last: "+d-d+e-e+f".
    hud->SetWaitState(MakeShared<ProbeState>(trail, "f"));
    EXPECT_EQ(trail, "+d-d+e-e+f") << "the state set while another ended is ended too";
    // Leaves the HUD without a state that still refers to trail, which goes away with this test.
    hud->SetWaitState(nullptr);
}

TEST_F(WaitStatesTest, TheLoadingPictureStaysOpaqueUntilTheLevelIsInPlaceAndThenFades)
{
    hud->ShowLoadingSplash(false, false, false, false);
    PlayerHUD::LoadingWaitState* loading = hud->GetLoadingWaitState();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(hud->m_LoadingSplashPicture->Enabled());
    EXPECT_TRUE(hud->m_LoadingSplashPicture->GetSprite()) << "one of the loading pictures";
    EXPECT_FALSE(hud->m_LoadingSplashCenterText->Enabled());
    // The fade has not been released yet, so ten seconds must not change the alpha at all.
    RunSeconds(10);
    EXPECT_FLOAT_EQ(PictureAlpha(), PlayerHUD::LoadingWaitState::StartAlpha) << "however long the level takes";

    hud->ShowLoadingSplash(true, false, false, false);
    EXPECT_EQ(hud->GetLoadingWaitState(), loading) << "a second loading screen is ignored";

    // From here the alpha falls. After 1.9 seconds it is still above 1, and by 3.1 seconds in all
    // the state has ended and its picture and text are hidden.
    loading->SetShouldUpdate(true);
    RunSeconds(1.9f);
    EXPECT_GT(PictureAlpha(), 1.0f) << "still shown opaque";
    EXPECT_FLOAT_EQ(hud->m_LoadingSplashText->GetColor().a, PictureAlpha());
    RunSeconds(1.2f);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_FALSE(hud->m_LoadingSplashPicture->Enabled());
    EXPECT_FALSE(hud->m_LoadingSplashPicture->GetSprite());
    EXPECT_FALSE(hud->m_LoadingSplashText->Enabled());

    // No SetShouldUpdate follows this time, yet the fade runs. A tenth of the usual three seconds
    // or so is about 0.3, so 0.4 is enough.
    hud->ShowLoadingSplash(true, false, true, true);
    RunSeconds(0.4f);
    EXPECT_FALSE(hud->HasWaitState()) << "fast-forwarded, the fade takes a tenth";
    EXPECT_THAT(TakeInfos(), Contains("Game loaded."));

    hud->ShowLoadingSplash(false, false, true, false);
    hud->m_LoadingSplashPicture->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(hud->HasWaitState()) << "with nothing left to fade, nothing holds the game";
}

TEST_F(WaitStatesTest, ABlackSplashYieldsToAnyStateAndALoadingScreenEndsIt)
{
    // The argument is the starting alpha, which falls by about one a second: 1.5 is at 1.1 after
    // 0.4 seconds, still fully black, and used up before 1.6.
    hud->ShowFlashSplash(1.5f);
    ASSERT_TRUE(hud->HasWaitState());
    EXPECT_TRUE(hud->m_LoadingSplash->Enabled());
    EXPECT_FLOAT_EQ(hud->m_LoadingSplash->GetColor().a, 1.5f);
    RunSeconds(0.4f);
    EXPECT_GT(hud->m_LoadingSplash->GetColor().a, 1.0f) << "fully black for half a second";

    hud->ShowLoadingSplash(false, false, false, false);
    EXPECT_TRUE(hud->HasWaitLoading());
    EXPECT_FALSE(hud->m_LoadingSplash->Enabled()) << "the splash's end hides it";
    // The other way round the splash gives way: with a loading screen up it is not shown, and the
    // loading state stays.
    hud->ShowFlashSplash(1.5f);
    EXPECT_TRUE(hud->HasWaitLoading());

    hud->SetWaitState(nullptr);
    hud->ShowFlashSplash(1.5f);
    RunSeconds(1.6f);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_FALSE(hud->m_LoadingSplash->Enabled());
}

// Each row ends a loading screen that asks for an automatic save, then looks at which slot was
// written and what the log told. Survive writes to a slot of its own and says nothing; a battle or
// a refusing disk brings no message either.
TEST_F(WaitStatesTest, TheEndOfLoadingSavesAutomaticallyOnlyWhereItMayAndTellsOnlyOfASaveThatWasWritten)
{
    struct Case {
        const char* name;
        Game::GameDifficult difficulty;
        bool inBattle;
        bool diskRefuses;
        int slotWritten;
        bool told;
    };
    // Equal to neither slot, so a row with None expects both of them to be empty.
    constexpr int None = 99;
    // The refused save leaves the slot as it was, so only what is told is checked for it.
    const Case cases[] = {
        {"normal", Game::GameDifficult::Normal, false, false, SaveGameLogic::AutoSlot, true},
        {"in battle", Game::GameDifficult::Normal, true, false, None, false},
        {"survive", Game::GameDifficult::Survive, false, false, SaveGameLogic::SurviveSlot, false},
        {"a failed save", Game::GameDifficult::Normal, false, true, None, false},
    };
    Game& game = *Game::World();
    StandInLevel(*this, "TrainingCamp");
    RunSeconds(4);
    ASSERT_FALSE(hud->HasWaitState()) << "the switch's own loading screen is gone";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Slots written by an earlier row, or by the level switch itself, would look like this
        // row's save.
        for (const int slot : {SaveGameLogic::AutoSlot, SaveGameLogic::SurviveSlot})
            SaveGameLogic::RemoveSave(slot);
        // The suffix is joined to the file name without a separator, so the blocker stands beside
        // the slot's file and not inside a folder of that name.
        const std::filesystem::path blocker = SaveGameLogic::GetSaveGamePath(SaveGameLogic::AutoSlot) += ".as";
        std::filesystem::remove_all(blocker);
        if (test.diskRefuses) {
            // A folder with a file in it stands where the slot file would go.
            std::filesystem::create_directories(blocker);
            engine::Files::Write(blocker / "held", "held");
        }
        game.SetGameDifficult(test.difficulty);
        game.battle().mInBattle = test.inBattle;

        hud->ShowLoadingSplash(false, true, true, true);
        // Longer than the fast-forwarded fade, so the state has ended and its save has been tried.
        RunSeconds(0.5f);
        ASSERT_FALSE(hud->HasWaitState());
        game.battle().mInBattle = false;
        for (const int slot : {SaveGameLogic::AutoSlot, SaveGameLogic::SurviveSlot}) {
            if (!test.diskRefuses) {
                EXPECT_EQ(SaveGameLogic::SaveExist(slot), slot == test.slotWritten) << "slot " << slot;
            }
        }
        const std::vector<std::string> told = TakeInfos();
        if (test.told)
            EXPECT_THAT(told, Contains("Progress saved."));
        else
            EXPECT_THAT(told, Not(Contains("Progress saved.")));
        // Takes away what this row logged, the failed save's errors among it, so the next row
        // starts with nothing left over.
        TakeErrors();
        TakeWarnings();
        std::filesystem::remove_all(blocker);
    }
}

TEST_F(WaitStatesTest, WithFilmsOffTheSwitchFollowsAtOnceAndAFilmThatLeadsNowhereMovesNobody)
{
    VideoPlayerSettings::SetVideoEnable(false);
    RunFrames(1);
    hud->ShowVideo("Ending", "", "", false, false);
    RunFrames(1);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_FALSE(Game::World()->IsLevelLoading()) << "no level named \"\" is loaded";

    hud->ShowVideo("Ending", "TrainingCamp", "EnterPoint", true, false);
    RunFrames(1);
    EXPECT_TRUE(hud->HasWaitLoading()) << "the switch's own loading screen";
    // The setting is static and would otherwise stay off for tests that run later in the same
    // process.
    VideoPlayerSettings::SetVideoEnable(true);
}

TEST_F(WaitStatesTest, AFilmThatCannotBePlayedOrIsStoppedEndsAndGivesTheLevelBack)
{
    VideoPlayerSettings::SetVideoEnable(true);
    // The player has no film to open, so its preparation never finishes and the time limit has to
    // end the state.
    WriteContent("UI/Movie/Stuck.template.json", R"({"components": {"VideoPlayer": {}}})");
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    RunFrames(1);

    hud->ShowVideo("Stuck", "", "", false, false);
    ASSERT_TRUE(hud->HasWaitState());
    EXPECT_FALSE(level->ActiveSelf()) << "the level is hidden under the film";
    // Stops one second short of the limit, where the film must still be waited for; the two
    // seconds below then go one second past it.
    RunSeconds(static_cast<float>(PlayerHUD::VideoWaitState::PrepareLimitSeconds) - 1);
    EXPECT_TRUE(hud->HasWaitState()) << "a film may take a while to open";
    RunSeconds(2);
    EXPECT_FALSE(hud->HasWaitState()) << "one that never opens is given up";
    EXPECT_TRUE(level->ActiveSelf());

    // No template was written for this name, so the film cannot even be created. The state must
    // end within a frame and leave an error that names the path.
    hud->ShowVideo("Missing", "", "", false, false);
    RunFrames(1);
    EXPECT_FALSE(hud->HasWaitState());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("UI/Movie/Missing")));

    WriteContent("UI/Movie/Skipped.template.json", R"({"components": {"VideoPlayer": {}, "VideoPlayerCommon": {}}})");
    hud->ShowVideo("Skipped", "", "", false, false);
    RunFrames(1);
    const Ref<SceneObject> film = engine::Scene::Find("Skipped");
    ASSERT_TRUE(film);
    // Raised by hand in place of a player who stops the film. The state must be listening to this
    // event to end.
    film->GetComponent<VideoPlayerCommon>()->onPlayerStop.Raise(*film->GetComponent<engine::VideoPlayer>());
    RunFrames(1);
    EXPECT_FALSE(hud->HasWaitState()) << "the player stopped the film";
    EXPECT_TRUE(level->ActiveSelf());
}

TEST_F(WaitStatesTest, DeathShowsItsPictureAndAFarewellUnlessTheMenuIsOpen)
{
    // With the menu open the death splash is refused outright and no state is set.
    hud->m_Menu->SetActive(true);
    hud->ShowDeathSplash();
    EXPECT_FALSE(hud->HasWaitState());
    hud->m_Menu->SetActive(false);

    hud->ShowFlashSplash(1.5f);
    hud->ShowDeathSplash();
    ASSERT_TRUE(hud->GetWaitState().As<PlayerHUD::ShowDeathWaitState>()) << "death takes any state's place";
    EXPECT_TRUE(hud->m_LoadingSplashPicture->Enabled());
    EXPECT_TRUE(hud->m_LoadingSplashPicture->GetSprite());
    EXPECT_TRUE(hud->m_LoadingSplashCenterText->Enabled());
    EXPECT_THAT(hud->m_LoadingSplashCenterText->Text(), Not(HasSubstr("deathtext"))) << "a written farewell";

    // Paused for seven seconds, the state must still be there, because its wait does not count
    // while the game stands still.
    Game::World()->SetPaused(true);
    RunSeconds(7);
    EXPECT_TRUE(hud->HasWaitState()) << "the wait runs on game time";
    Game::World()->SetPaused(false);
}

TEST_F(WaitStatesTest, AfterDeathTheMainMenuComesAndTheQuickSaveLoadsFromIt)
{
    // Ref notices when its object is gone, which the check after the switch relies on. The plain
    // reference beside it may be used only while the level's game is alive.
    const Ref<Game> dying = Game::World();
    Game& first = *dying;
    StartNewGame(*this);
    RunSeconds(4);
    ASSERT_EQ(first.LevelName(), "TrainingCamp");
    ASSERT_TRUE(SaveGameLogic::SaveGame(first, SaveGameLogic::QuickSlot, false));

    hud->ShowDeathSplash();
    // The length is asked of a fresh state and not written as a number, so the test follows a
    // change of the wait. The half second and the two frames leave room for the switch to the
    // menu.
    RunSeconds(PlayerHUD::ShowDeathWaitState().WaitTime() + 0.5f);
    RunFrames(2);
    const Ref<Game>& menu = Game::World();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(dying) << "the level's game is gone with its scene";
    EXPECT_TRUE(menu->IsMainMenuMode());
    // The fixture's hud belongs to the scene that is gone, so the menu's own HUD is fetched anew.
    const Ref<PlayerHUD> menuHUD = Game::WorldHUD();
    ASSERT_TRUE(menuHUD);
    EXPECT_FALSE(menuHUD->HasWaitState()) << "nothing holds the menu";

    // The menu's start-up turns a release build's log off; the test reads it all the same.
    engine::Log::SetEnabled(true);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*menu, SaveGameLogic::QuickSlot));
    RunFrames(LevelSwitchFrames);
    EXPECT_EQ(Game::World()->LevelName(), "TrainingCamp");
    // Enough for the loading screen to fade at its normal pace, after which neither a state nor an
    // untold "Game loaded." may be left.
    RunSeconds(4);
    EXPECT_FALSE(Game::WorldHUD()->HasWaitState());
    EXPECT_THAT(TakeInfos(), Contains("Game loaded."));
}

} // namespace

} // namespace Zelk::test
