/*
 * Plays the save and load screens end to end: scripts tap through the real menus, while the tests
 * write, date and damage slot files directly and read the cards back from the panel. One fixture
 * runs its tests in a phone and a tablet layout, the other in the driver's default layout. Tests
 * enter the camp first, since saving needs a running game, then prepare the slots and open the
 * list. The list is filled over several frames, so the scripts wait for the waiting label to go
 * before the cards are examined.
 */
#include "combat/battle/Battle.h"
#include "engine/core/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "frontend/saves/SaveLoadPanel.h"
#include "frontend/saves/SaveRemoveHUD.h"
#include "frontend/saves/SaveSlotHUD.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/GameLog.h"
#include "support/driver/Driver.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/Script.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>

namespace Zelk::test {
namespace {

using SaveLoad::SaveGameLogic;
namespace fs = std::filesystem;
using testing::HasSubstr;

// Goes through the creation screen by its Start button. It waits for the loading picture to go as
// well as for the level, so that later taps do not meet the picture.
constexpr const char* EnterCamp = R"(scene MainMenu
seconds 1.5
tap NewGame
wait Start
tap Start
wait-level TrainingCamp
wait-gone LoadingPicture
)";

// The last line holds the script until the waiting label is gone, because the cards are read right
// after it.
constexpr const char* OpenLoadList = R"(tap MenuButton
wait Slots/Load
tap Slots/Load
wait-gone Wait/Label
)";

constexpr const char* OpenSaveList = R"(tap MenuButton
wait Slots/Save
tap Slots/Save
wait-gone Wait/Label
)";

/// What a damaged slot file holds: bytes that no archive begins with.
constexpr std::string_view Garbage = "this is no save, only a few words written over one";

// The suffix is added with +=, which extends the file name, where /= would start a new path
// element. Slot 2 gives a file named Save_2_v10.as, the name the expected errors carry.
fs::path SlotFile(int slot)
{
    fs::path path = SaveGameLogic::GetSaveGamePath(slot);
    path += ".as";
    return path;
}

/// Dates a slot file, so that the order of the list does not hang on how fast the saves were written.
void SetAge(int slot, int minutesAgo)
{
    // A larger number means an older file: with 30, 20 and 10 minutes, the one dated 10 is the
    // newest and sorts first.
    fs::last_write_time(SlotFile(slot), fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
}

// Looks the panel up afresh at each call and dereferences what it finds, so the HUD with its save
// screen must exist. The scene owns the panel, so the reference should not be kept over a change
// of level.
SaveLoadPanel& Panel()
{
    const Ref<SceneObject> screen = Game::WorldHUD()->GetSceneObject().Find("UITop/Menu/SaveLoad");
    return *screen->GetComponent<SaveLoadPanel>();
}

/// The slots of the cards that show, in the order in which they show.
std::vector<int> ShownSlots()
{
    // Inactive cards are skipped because the panel keeps some that do not show, such as the card
    // for a new save while loading.
    std::vector<int> slots;
    for (const Ref<SaveSlotHUD>& card : Panel().Cards())
        if (card->GetSceneObject().ActiveSelf())
            slots.push_back(card->GetSlotID());
    return slots;
}

// The parameter picks the layout: true builds the driver as a phone, false as a tablet.
class SaveScreensTest : public testing::TestWithParam<bool> {
protected:
    SaveScreensTest() : _driver({.phone = GetParam()}) {}
    void TearDown() override { _driver.Finish(); }

    // Feeds the lines to a new Script on the same driver, so one call goes on where the last one
    // stopped. What the script prints stays in a local stream and is dropped.
    void Run(const std::string& lines)
    {
        std::ostringstream output;
        std::istringstream input(lines);
        Script(_driver, output).Run(input, "SaveScreensTest");
    }

    static Game& World() { return *Game::World(); }

    // ASSERT_TRUE leaves only this function, so after a failed save the test is marked as failed
    // but runs on.
    static void Save(int slot) { ASSERT_TRUE(SaveGameLogic::SaveGame(World(), slot, false)) << "slot " << slot; }

    Driver _driver;
};

TEST_P(SaveScreensTest, ADamagedSlotShowsAsDamagedAndGoesWhileTheOthersAndContinueStillWork)
{
    Run(EnterCamp);
    Save(1);
    // Slot 1 is moved ten minutes back, so the damaged file, written just now, is clearly the
    // newest and must head the list.
    SetAge(1, 10);
    engine::Files::Write(SlotFile(2), Garbage);

    // The error has to be announced before the list is opened, since opening it is what reads the
    // damaged file.
    _driver.ExpectError("Save_2_v10.as");
    Run(OpenLoadList);
    EXPECT_THAT(ShownSlots(), testing::ElementsAre(2, 1)) << "the damaged file is the newest";
    // A damaged card can be selected but offers no action button. Its trash button still works, as
    // the next script shows.
    Run("expect-text This save is damaged\nexpect-text Name: Aren\ntap Slot2/Select\nexpect-no "
        "Slot2/Side/Buttons/Action");
    Run("tap Slot2/Side/Buttons/Trash\nwait-gone Wait/Label\nexpect-no Slot2\nexpect Slot1/Info/Location\ntap Close");
    EXPECT_FALSE(fs::exists(SlotFile(2)));

    // Damaged again and newest, it is passed over by Continue, which loads the good one.
    engine::Files::Write(SlotFile(2), Garbage);
    // Announced twice, because two errors naming this file are expected on the way from the main
    // menu to the loaded game.
    _driver.ExpectError("Save_2_v10.as");
    _driver.ExpectError("Save_2_v10.as");
    Run("scene MainMenu\nseconds 1.5\ntap Continue\nwait-level TrainingCamp within 60\nwait-text Game loaded.");
}

TEST_P(SaveScreensTest, TheSaveListOffersANewCardFirstAndHidesTheGamesOwnSlots)
{
    Run(EnterCamp);
    for (const int slot : {SaveGameLogic::QuickSlot, SaveGameLogic::AutoSlot, SaveGameLogic::SurviveSlot, 3, 5})
        Save(slot);
    // The ages fix the order of the list: 5 at 20 minutes comes before 3 at 30. The quick slot
    // needs no date, because it is not expected in either list.
    SetAge(3, 30);
    SetAge(5, 20);
    SetAge(SaveGameLogic::AutoSlot, 10);
    SetAge(SaveGameLogic::SurviveSlot, 40);

    Run(OpenSaveList);
    // Slot 1 has no file: it is the card for a new save, standing first. Behind it come 5 and 3,
    // while the quick, automatic and Survive slots stay out.
    EXPECT_THAT(ShownSlots(), testing::ElementsAre(1, 5, 3));
    Run("tap Close\ntap Continue\nwait MenuButton");

    // Loading lists the automatic save first, under its heading, then the others newest first under theirs; never
    // the quick save.
    Run(OpenLoadList);
    // Here -1 is the automatic slot and -2 the Survive slot. The Survive save comes last because,
    // at 40 minutes, it is the oldest of its group.
    EXPECT_THAT(ShownSlots(), testing::ElementsAre(-1, 5, 3, -2));
    // The headings are siblings of the cards but are not in Cards(), so the rows are read from the
    // parent object.
    const std::vector<Ref<SceneObject>> rows = Panel().Cards().front()->GetSceneObject().Parent()->Children();
    EXPECT_EQ(rows[0]->Name(), "AutoSave");
    EXPECT_TRUE(rows[0]->ActiveSelf());
    EXPECT_EQ(rows[1]->Name(), "Slot-1");
    EXPECT_EQ(rows[2]->Name(), "Local");
    EXPECT_TRUE(rows[2]->ActiveSelf());
    Panel().Card(SaveGameLogic::SurviveSlot)->Select();
    Run("frames 2\nexpect Slot-2/Side/Buttons/Action/Label \"text=Go on\"");

    // The same screen switched to saving builds its list again; switched to the same mode, only its title changes.
    Panel().SetLoadMode(false);
    _driver.Frames(3);
    EXPECT_THAT(ShownSlots(), testing::ElementsAre(1, 5, 3));
    // No frames pass between this second call and the check, so a rebuild started by it would
    // still show as loading.
    Panel().SetLoadMode(false);
    EXPECT_FALSE(Panel().IsLoading());
}

TEST_P(SaveScreensTest, TheSaveListDoesNotOpenWhileSavingIsRefused)
{
    using Difficulty = Game::GameDifficult;
    // The message needs to be only a part of the log entry, since it is compared with HasSubstr.
    struct Case {
        Difficulty difficulty;
        bool inBattle;
        const char* message;
    };
    // Survive is refused even without a fight. The other two rows differ in difficulty alone,
    // which shows that Expert has its own message.
    const Case inCamp[] = {
        {Difficulty::Survive, false, "With one life there is one save"},
        {Difficulty::Expert, true, "You cannot save during a fight."},
        {Difficulty::Normal, true, "Wait for your turn to save."},
    };
    // The Normal row repeats one from the camp but expects another message, so the place must be
    // considered as well.
    const Case inPrologue[] = {
        {Difficulty::Normal, true, "You cannot save during this fight."},
        // On Expert the fight refuses before the prologue or the turn is asked about.
        {Difficulty::Expert, true, "You cannot save during a fight."},
    };
    const auto check = [this](const Case& test) {
        World().SetGameDifficult(test.difficulty);
        // The flag is set directly and no fight is started, so the refusal is tested apart from
        // any battle.
        World().battle().mInBattle = test.inBattle;
        // The log may already hold entries, so the check is for exactly one more. That also makes
        // sure that back() has an entry to return.
        const std::size_t logged = Game::WorldHUD()->Log()->Entries().size();
        Run("tap MenuButton\nwait Slots/Save\ntap Slots/Save\nframes 2\nexpect-no SaveLoad/Safe/Box/Header/Title");
        const std::vector<std::string> entries = Game::WorldHUD()->Log()->Entries();
        ASSERT_EQ(entries.size(), logged + 1);
        EXPECT_THAT(entries.back(), HasSubstr(test.message));
        Run("tap Continue\nwait MenuButton");
        // Cleared before the frames run, so the world goes on out of battle and the next case
        // starts from the same state.
        World().battle().mInBattle = false;
        Run("frames 30");
    };
    Run(EnterCamp);
    for (const Case& test : inCamp)
        check(test);
    Run("console ChangeLocation Beginning\nwait-level Beginning within 60\nwait-gone LoadingPicture");
    for (const Case& test : inPrologue)
        check(test);
}

TEST_P(SaveScreensTest, OnSurviveTheOneSaveIsListedAndDeathRemovesIt)
{
    Run(EnterCamp);
    // Set before saving, so that the save carries the difficulty which its card shows later.
    World().SetGameDifficult(Game::GameDifficult::Survive);
    Save(SaveGameLogic::SurviveSlot);
    Run(OpenLoadList);
    EXPECT_THAT(ShownSlots(), testing::ElementsAre(SaveGameLogic::SurviveSlot));
    Run("expect-text Difficulty: One life\ntap Close\ntap Continue\nframes 30");

    // The save does not go in the same call that empties the hit points, so the test waits for it.
    // With no save left, the main menu must not offer Continue.
    Game::PlayerCharacter()->GetCharacter()->SetHP(0);
    _driver.WaitUntil([] { return !SaveGameLogic::SaveExist(SaveGameLogic::SurviveSlot); }, "the Survive save to go");
    Run("wait-level MainMenu within 60\nseconds 1.5\nexpect NewGame\nexpect-no Continue");
}

// Bool() yields false and true, so every test of the fixture runs once as Tablet and once as
// Phone.
INSTANTIATE_TEST_SUITE_P(Layouts, SaveScreensTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& layout) { return layout.param ? "Phone" : "Tablet"; });

class SaveListTest : public testing::Test {
protected:
    SaveListTest() = default;
    void TearDown() override { _driver.Finish(); }

    void Run(const std::string& lines)
    {
        std::ostringstream output;
        std::istringstream input(lines);
        Script(_driver, output).Run(input, "SaveListTest");
    }

    Driver _driver;
};

TEST_F(SaveListTest, TheSaveIconDroppedOnTheTrashDeletesTheSaveAndDroppedBesideGlidesBack)
{
    Run(EnterCamp);
    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), 4, false));
    Run(OpenLoadList);
    // Moving the pointer onto the picture of the card is what brings up the two icons that the
    // drag needs.
    Run("move Slot4/Shot\nframes 2\nexpect SaveIcon\nexpect TrashIcon");

    // Half way to the trash, still over the picture but clear of the trash, the icon is let go.
    const Vector2 icon = TapPoint("SaveIcon");
    const Vector2 trash = TapPoint("TrashIcon");
    // The drop point is the mean of both icon positions, and the drag takes 0.3 seconds.
    _driver.Drag(icon, (icon + trash) * 0.5f, 0.3f);
    EXPECT_TRUE(SaveGameLogic::SaveExist(4));
    const Ref<SceneObject> saveIcon = Panel().RemoveWidget()->GetSceneObject().Find("SaveIcon");
    engine::RectTransform& rect = engine::RectTransform::Of(*saveIcon);
    // Read straight after the drop, as the start of the way back. After 0.4 seconds x must have
    // fallen by 0.4 times ReturnSpeed, with 2.5 units allowed for the frame steps, and it comes to
    // rest at -80.
    const float letGo = rect.AnchoredPosition().x;
    _driver.Seconds(0.4f);
    EXPECT_NEAR(rect.AnchoredPosition().x, letGo - 0.4f * SaveRemoveHUD::ReturnSpeed, 2.5f);
    _driver.Seconds(2);
    EXPECT_NEAR(rect.AnchoredPosition().x, -80, 0.01f) << "at rest again";
    EXPECT_TRUE(SaveGameLogic::SaveExist(4));

    Run("move Slot4/Shot\nframes 2");
    _driver.Drag(TapPoint("SaveIcon"), TapPoint("TrashIcon"), 0.3f);
    EXPECT_FALSE(SaveGameLogic::SaveExist(4));
    Run("wait-gone Wait/Label\nexpect-no Slot4");
}

TEST_F(SaveListTest, OnlyTheCardsInViewDecodeTheirPictures)
{
    Run(EnterCamp);
    // Six saves are more than the list can show at once, which leaves some cards below the visible
    // part with their pictures still to decode.
    for (int slot = 1; slot <= 6; ++slot)
        ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), slot, false));
    Run(OpenLoadList);
    const std::vector<Ref<SaveSlotHUD>> cards = Panel().Cards();
    ASSERT_EQ(cards.size(), 7u) << "six saves and the hidden new one";
    // The front card is the hidden one for a new save, and it asks for no picture.
    EXPECT_FALSE(cards.front()->WantsPicture());
    const auto waiting = [&] {
        return std::ranges::count_if(cards, [](const auto& card) { return card->WantsPicture(); });
    };
    EXPECT_GT(waiting(), 0) << "below the fold";

    // Position 0 is the lower end of the list. The frames that follow give the cards that came
    // into view time to decode.
    Game::WorldHUD()
        ->GetSceneObject()
        .Find("UITop/Menu/SaveLoad/Safe/Box/List")
        ->GetComponent<engine::ScrollView>()
        ->SetVerticalNormalizedPosition(0);
    _driver.Frames(3);
    EXPECT_FALSE(cards[5]->WantsPicture()) << "the last save, now in view";
    EXPECT_FALSE(cards.front()->WantsPicture()) << "out of view again, and decoded already";
    EXPECT_FALSE(Panel().IsLoading());
}

// A list made again under the player's finger, as when a check of the server ends, keeps the card that was chosen.
TEST_F(SaveListTest, ARebuiltListKeepsTheChosenCard)
{
    Run(EnterCamp);
    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), 4, false));
    Run(OpenLoadList);
    Run("tap Slot4/Select\nexpect Slot4/Side/Buttons/Action");
    Panel().UpdateSlots(true);
    Run("wait-gone Wait/Label\nexpect Slot4/Side/Buttons/Action\nexpect-no Slot4/Select");
    // The card is looked up again after the rebuild, so the selection must point to the card that
    // now stands for slot 4.
    EXPECT_EQ(Panel().Selected(), Panel().Card(4));

    // Changing the mode rebuilds the list as well, but unlike the rebuild above it drops the
    // selection.
    Panel().SetLoadMode(false);
    Run("wait-gone Wait/Label");
    EXPECT_FALSE(Panel().Selected()) << "another mode starts unchosen";
}

} // namespace
} // namespace Zelk::test
