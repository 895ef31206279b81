/*
 * Builds small scenes from JSON and drives the rest page, the date view and the clock face through
 * the shared game world, then reads back label text, button state and hand rotation. The rest page
 * tests move the slider, the player's conditions, the battle flag or the camera, and check which
 * of them decides the hint and the button. The date tests set the world clock first and only then
 * raise its timer or run frames, because setting the time does not by itself refresh the date
 * view.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "screens/pda/DateViews.h"
#include "screens/pda/PdaAlarmView.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

constexpr std::int64_t Hour = WorldTime::HourInMs;

// The page is built inactive, so a test can set the clock or a condition before SetActive(true)
// makes the page read them.
class RestPageTest : public PanelsTest {
protected:
    RestPageTest()
    {
        // The slider runs over whole steps 0 to 2, and its value is the index into _timeBinding:
        // 90000 ms is a minute and a half, 7200000 ms two hours and 129600000 ms 36 hours. The two
        // lists must stay the same length for each step to name a duration. The slider calls Setup
        // on the root when its value changes.
        page = Build(R"({
            "name": "Rest", "active": false,
            "components": { "CharacterComponetStorage": {},
              "PdaAlarmView": { "_storage": ".", "_restButton": "Button", "_timeSlider": "Slider", "_restHint": "Hint",
                                "_restTime": "Time", "_timeBinding": [90000, 7200000, 129600000] } },
            "children": [
              { "name": "Button", "components": { "Button": {} } },
              { "name": "Slider", "components": { "Slider": { "minValue": 0, "maxValue": 2, "wholeNumbers": true,
                                                    "onValueChanged": { "target": "/", "call": "Setup" } } } },
              { "name": "Hint", "components": { "Label": { "text": "" }, "LocText": { "_key": "{0}" } } },
              { "name": "Time", "components": { "Label": { "text": "" },
                                                "LocText": { "_key": "restpage.duration.{0}_{1}" } } }
            ]
          })");
        view = page->GetComponent<PdaAlarmView>();
        page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    }

    std::string Hint() const { return page->Find("Hint")->GetComponent<LocText>()->Shown(); }
    std::string Duration() const { return page->Find("Time")->GetComponent<LocText>()->Shown(); }
    bool CanRest() const { return page->Find("Button")->GetComponent<engine::Button>()->Interactable(); }
    // Going through the slider lets its onValueChanged event run Setup, so the tests read the new
    // duration without calling Setup themselves.
    void Choose(float step) const { page->Find("Slider")->GetComponent<engine::Slider>()->SetValue(step); }

    Ref<SceneObject> page;
    Ref<PdaAlarmView> view;
};

TEST(RestDurationWords, NameTheLargestWholeUnitAndWhetherItIsOne)
{
    struct Case {
        std::int64_t duration;
        std::string_view unit;
        std::string_view number;
        std::int64_t count;
    };
    // Only the largest unit that fits at least once is told, and the rest is cut off: 36 hours
    // hold one whole day, so the answer is "d" with count 1, and 90'000 ms hold one whole minute.
    // The number word is "m" from two upwards and "s" for one; a duration of zero falls through to
    // seconds and also takes "s".
    const Case cases[] = {
        {36 * Hour, "d", "s", 1}, {48 * Hour, "d", "m", 2}, {2 * Hour, "h", "m", 2},
        {Hour + 1, "h", "s", 1},  {90'000, "m", "s", 1},    {45 * std::int64_t{60'000}, "m", "m", 45},
        {1'000, "s", "s", 1},     {30'500, "s", "m", 30},   {0, "s", "s", 0},
    };
    for (const Case& c : cases) {
        const PdaAlarmView::DurationWords words = PdaAlarmView::WordsOf(c.duration);
        EXPECT_EQ(words.unit, c.unit) << c.duration;
        EXPECT_EQ(words.number, c.number) << c.duration;
        EXPECT_EQ(words.count, c.count) << c.duration;
    }
}

TEST_F(RestPageTest, TheSliderPicksTheDurationAndRestingMovesTheClockByIt)
{
    page->SetActive(true);
    // The slider still stands at step 0, so enabling the page alone has to fill in the text: 90000
    // ms gives 1 minute.
    EXPECT_EQ(Duration(), "1 minute");
    Choose(2);
    EXPECT_EQ(Duration(), "1 day") << "36 hours are told in whole days";
    Choose(1);
    EXPECT_EQ(Duration(), "2 hours");
    EXPECT_TRUE(CanRest());

    // The clock is compared with its own earlier reading, so the check holds whatever time the
    // world starts at.
    const std::int64_t before = Game::World()->worldTime().Time();
    view->Rest();
    EXPECT_EQ(Game::World()->worldTime().Time() - before, 2 * Hour);

    // A step that names no duration leaves the label and the clock alone.
    view->_timeBinding.resize(1);
    // The slider still stands at 1 while only index 0 is left in the list, so Setup and Rest both
    // look for a step past its end.
    const std::int64_t after = Game::World()->worldTime().Time();
    view->Setup();
    view->Rest();
    EXPECT_EQ(Duration(), "2 hours");
    EXPECT_EQ(Game::World()->worldTime().Time(), after);
}

TEST_F(RestPageTest, ConditionsAndBattleRefuseRestInTheirOrder)
{
    Game::World()->worldTime().SetStartWorldTime(20 * Hour);
    page->SetActive(true);
    EXPECT_TRUE(CanRest());
    EXPECT_EQ(Hint(), "");

    // No Setup call follows the change: the page listens to the conditions while it is active and
    // refreshes its button and hint itself.
    HungerAddiction& hunger = *Data().HungerAddiction();
    hunger.SetValue(HungerAddiction::ActiveThreshold);
    hunger.Update(Data(), 0);
    EXPECT_FALSE(CanRest()) << "a warning of hunger already refuses";
    EXPECT_EQ(Hint(), Localization::Localize("notification.rest.hunger.text"));

    // Hunger is left active on purpose. Each condition is added on top of the earlier ones, so a
    // changed hint proves precedence: withdrawal over hangover, and hangover over hunger.
    Data().AlcoholAddiction()->Deserialize(engine::Json::Parse(R"({"alcoTimer": 0})"));
    Data().AlcoholAddiction()->Update(Data(), 0);
    EXPECT_EQ(Hint(), Localization::Localize("notification.rest.hangover.text")) << "a hangover comes before hunger";
    Data().DrugAddiction()->Deserialize(engine::Json::Parse(R"({"drugTimer": 0})"));
    Data().DrugAddiction()->Update(Data(), 0);
    EXPECT_EQ(Hint(), Localization::Localize("notification.rest.withdrawal.text"));

    // Here Setup is called by hand after the flag changes. All three conditions still hold, so the
    // empty hint shows that the battle is asked about before any of them.
    SetInBattle(true);
    view->Setup();
    EXPECT_FALSE(CanRest());
    EXPECT_EQ(Hint(), "") << "a battle refuses without a word";

    // The battle is still on while the camera switches to the world view, so the hint that appears
    // now ranks above the battle's silence.
    const Ref<CameraControl> camera = engine::Scene::Create("Camera")->AddComponent<CameraControl>();
    Game::World()->SetCameraControl(camera);
    camera->SetWorldViewMode(true);
    view->Setup();
    EXPECT_EQ(Hint(), Localization::Localize("notification.rest.outof.text")) << "the world map comes first";

    // Setup is not called again after the camera and the battle are cleared. The refresh comes
    // from the conditions being lifted, and it has to read the camera and battle state anew for
    // the button to open.
    camera->SetWorldViewMode(false);
    SetInBattle(false);
    Data().DrugAddiction()->Reset();
    Data().AlcoholAddiction()->Reset();
    hunger.SetValue(0);
    hunger.Update(Data(), 0);
    EXPECT_TRUE(CanRest()) << "the last condition to go lets the party rest";
}

TEST_F(RestPageTest, AHiddenPageOrOneWithoutACharacterFollowsNothing)
{
    page->SetActive(true);
    // Setup returns early without a character, so the button stays as it was left when the page
    // was enabled.
    page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(nullptr);
    view->Setup();
    EXPECT_TRUE(CanRest()) << "without a character the page keeps what it showed";

    // The player is put back before the page is hidden, so the silence that follows is due to
    // hiding and not to a missing character. Enabling the page again must read the current hunger,
    // since the change itself went unheard.
    page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    page->SetActive(false);
    HungerAddiction& hunger = *Data().HungerAddiction();
    hunger.SetValue(HungerAddiction::CriticalThreshold);
    hunger.Update(Data(), 0);
    EXPECT_TRUE(CanRest()) << "a hidden page heard nothing";
    page->SetActive(true);
    EXPECT_FALSE(CanRest());
}

class DateViewsTest : public PanelsTest {};

TEST_F(DateViewsTest, TheDateViewTellsTheEpochOnTheNextTickOnly)
{
    const Ref<SceneObject> view = Build(R"({
        "name": "Date", "active": false,
        "components": { "PdaDateView": { "_time": "Time", "_date": "Date", "_dayOfWeek": "Day" } },
        "children": [
          { "name": "Time", "components": { "Label": { "text": "" }, "LocText": { "_key": "datepage.time" } } },
          { "name": "Date", "components": { "Label": { "text": "" }, "LocText": { "_key": "datepage.date" } } },
          { "name": "Day", "components": { "Label": { "text": "" }, "LocText": { "_key": "datepage.weekday.{0}" } } }
        ]
      })");
    WorldTime& clock = Game::World()->worldTime();
    clock.SetStartWorldTime(0);
    view->SetActive(true);
    const auto shown = [&](std::string_view child) { return view->Find(child)->GetComponent<LocText>()->Shown(); };
    // The text is still the bare format of the localized string, with its placeholders unfilled.
    // Its second field is padded to two digits and its first is not, hence 1.05.2005 below.
    EXPECT_EQ(shown("Date"), "{0}.{1:D2}.{2}") << "not refreshed as it is enabled";

    // The timer is raised by hand, so the refresh happens at a known point. World time 0 stands
    // for midnight on Sunday, 1 May 2005.
    clock.OnTimer.Raise(0.0f);
    EXPECT_EQ(shown("Time"), "00:00");
    EXPECT_EQ(shown("Date"), "1.05.2005");
    EXPECT_EQ(shown("Day"), "Sunday");

    // Three whole days after the epoch move day 1 to day 4 and Sunday to Wednesday; the remaining
    // 13 hours and 45 minutes become the time.
    clock.SetStartWorldTime(3 * WorldTime::DayInMs + 13 * Hour + 45 * WorldTime::MinuteInMs);
    clock.OnTimer.Raise(0.0f);
    EXPECT_EQ(shown("Time"), "13:45");
    EXPECT_EQ(shown("Date"), "4.05.2005");
    EXPECT_EQ(shown("Day"), "Wednesday");

    view->SetActive(false);
    // Time 0 would read 00:00 if the view were still listening, so the old 13:45 proves that it is
    // not.
    clock.SetStartWorldTime(0);
    clock.OnTimer.Raise(0.0f);
    EXPECT_EQ(shown("Time"), "13:45") << "a hidden view does not listen";
}

TEST_F(DateViewsTest, TheClockHandsJumpByWholeHoursAndMinutes)
{
    const Ref<SceneObject> face = Build(R"({
        "name": "Clock",
        "components": { "ClockDateHUD": { "arrowHour": "Hour", "arrowMinute": "Minute",
                                          "textDate1": "Day", "textDate2": "Month", "textDate3": "Year" } },
        "children": [
          { "name": "Hour" }, { "name": "Minute" },
          { "name": "Day", "components": { "Label": { "text": "" } } },
          { "name": "Month", "components": { "Label": { "text": "" } } },
          { "name": "Year", "components": { "Label": { "text": "" } } }
        ]
      })");
    // The hour hand takes 13 % 12 = 1 hour at 30 degrees, without creeping on for the 45 minutes.
    // The minute hand takes 45 * 6 = 270 degrees, without creeping on for the 59 seconds. Both
    // turn clockwise, so the angles are negative.
    Game::World()->worldTime().SetStartWorldTime(13 * Hour + 45 * WorldTime::MinuteInMs + 59'000);
    // A tilt on all three axes shows that the face sets the whole rotation rather than adding a
    // turn to the one it finds.
    face->Find("Hour")->GetTransform().SetLocalEulerAngles({10, 20, 30});
    RunFrames();
    // Rotations are compared by the angle between them, because the same turn can be written in
    // different Euler angles: -270 and 90 degrees about one axis are equal.
    const auto off = [&](std::string_view hand, float degrees) {
        return engine::Angle(face->Find(hand)->GetTransform().LocalRotation(), engine::FromEuler(0, 0, degrees));
    };
    EXPECT_EQ(off("Hour", -30), 0.0f) << "one o'clock, the earlier turn undone";
    EXPECT_EQ(off("Minute", -270), 0.0f);
    EXPECT_EQ(face->Find("Day")->GetComponent<engine::Label>()->Text(), "1");
    EXPECT_EQ(face->Find("Month")->GetComponent<engine::Label>()->Text(), "5");
    EXPECT_EQ(face->Find("Year")->GetComponent<engine::Label>()->Text(), "2005");
}

} // namespace

} // namespace Zelk::test
