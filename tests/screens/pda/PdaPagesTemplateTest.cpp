/*
 * Builds the device's rest and statistics pages and the full statistics panel from their templates
 * and checks the texts their labels show. Page creates each one inactive, gives it the player and
 * only then enables it; Shown reads a label by its path. World time and the player's results are
 * set on the shared game state, mostly before a page is built.
 */
#include "combat/battle/Battle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/results/CharacterResults.h"
#include "screens/character/StatisticsHUD.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

class PdaPagesTemplateTest : public PanelsTest {
protected:
    Ref<SceneObject> Page(std::string_view path)
    {
        // Doubled braces are literal ones for fmt; only {0} is replaced by the template's path.
        Ref<SceneObject> page = Build(fmt::format(R"({{"name": "Page", "active": false, "template": "{0}"}})", path));
        // The page is still inactive here, so its components find the player already set when they
        // are enabled. Templates without a storage skip this step.
        if (const Ref<CharacterComponetStorage> storage = page->GetComponent<CharacterComponetStorage>())
            storage->CharacterComponent.Set(player);
        page->SetActive(true);
        RunFrames();
        return page;
    }

    static std::string Shown(const Ref<SceneObject>& page, std::string_view path)
    {
        return page->Find(path)->GetComponent<engine::Label>()->Text();
    }
};

TEST_F(PdaPagesTemplateTest, TheRestPageTellsTheChosenDurationTheDateAndTheHour)
{
    // Starting at nine hours gives the clock below its "09:00".
    Game::World()->worldTime().SetStartWorldTime(9 * WorldTime::HourInMs);
    const Ref<SceneObject> page = Page("UI/Screens/PdaRest");
    EXPECT_EQ(Shown(page, "Controls/Chosen"), "1 hour");
    // The slider counts steps, not hours: it starts at "1 hour", and step 7 already stands for a
    // whole day.
    page->Find("Controls/Duration")->GetComponent<engine::Slider>()->SetValue(7);
    EXPECT_EQ(Shown(page, "Controls/Chosen"), "1 day");
    EXPECT_TRUE(page->Find("Controls/Rest")->GetComponent<engine::Button>()->Interactable()) << Shown(page, "Hint");

    // Raising the timer by hand refreshes the calendar without moving the world's time.
    Game::World()->worldTime().OnTimer.Raise(0.0f);
    EXPECT_EQ(Shown(page, "Calendar/Date/Time"), "09:00");
    EXPECT_EQ(Shown(page, "Calendar/Date/Weekday"), "Sunday");
    EXPECT_EQ(Shown(page, "Calendar/Clock/Numbers/Day"), "1");

    const std::int64_t before = Game::World()->worldTime().Time();
    page->Find("Controls/Rest")->GetComponent<engine::Button>()->Press();
    // The day chosen on the slider must reach the clock exactly, with nothing added.
    EXPECT_EQ(Game::World()->worldTime().Time() - before, WorldTime::DayInMs);
}

TEST_F(PdaPagesTemplateTest, TheStatisticsPageNamesEachFigure)
{
    Data().results().data[engine::ToInt(CharacterResults::Data::CatchFish)] = 3;
    const Ref<SceneObject> page = Page("UI/Screens/PdaStatistics");
    EXPECT_EQ(Shown(page, "Columns/Habits/FishesCatched/Caption"), "Fish caught");
    EXPECT_EQ(Shown(page, "Columns/Habits/FishesCatched/Value"), "3");
    // Figures with nothing behind them still show a text: "--" for crits and "0%" for accuracy.
    EXPECT_EQ(Shown(page, "Columns/Deeds/Crits/Value"), "--");
    EXPECT_EQ(Shown(page, "Columns/Deeds/Accuracy/Value"), "0%");
}

TEST_F(PdaPagesTemplateTest, TheStatisticsPanelListsThePlayersFiguresAndKills)
{
    Data().results().Kill("", 2);
    const Ref<SceneObject> panel = Page("UI/Screens/Statistics");
    const Ref<SceneObject> kills = panel->Find("Safe/Window/Body/Columns/Kills/Viewport/Content");
    // One Kill call gives two lines, the total first and then one more for what was killed.
    ASSERT_EQ(kills->ChildCount(), 2);
    EXPECT_EQ(kills->Child(0).GetComponent<engine::Label>()->Text(), "Kills in all: 2");
    EXPECT_GT(panel->Find("Safe/Window/Body/Columns/General/Viewport/Content")->ChildCount(), 20);

    // The button must close the panel itself, which the component reports through IsOpen.
    panel->Find("Safe/Window/Header/Close")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(panel->GetComponent<StatisticsHUD>()->IsOpen());
}

} // namespace

} // namespace Zelk::test
