/*
 * Shows the world clock in two ways. One view attaches itself to the clock's timer while enabled
 * and rewrites its texts on each tick; the other reads the clock in its per-frame update and turns
 * the hands of a dial. Both take the calendar date from the game, do nothing without a world, and
 * skip a label or hand that is not set.
 */
#include "screens/pda/DateViews.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/uikit/LocText.h"

#include <string>

namespace Zelk {

namespace {

constexpr int MinutesInHour = 60;
constexpr int HoursOnTheFace = 12;

void SetHand(const Ref<SceneObject>& hand, float degrees)
{
    if (hand)
        hand->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void SetNumber(const Ref<engine::Label>& label, int number)
{
    if (label)
        label->SetText(std::to_string(number));
}

} // namespace

// ----- PdaDateView

void PdaDateView::Describe(engine::Type<PdaDateView>& type)
{
    type.Field("_time", &PdaDateView::_time)
        .Field("_date", &PdaDateView::_date)
        .Field("_dayOfWeek", &PdaDateView::_dayOfWeek)
        .Operation("Setup", &PdaDateView::Setup);
}

void PdaDateView::OnEnable()
{
    if (const Ref<Game>& game = Game::World())
        game->worldTime().OnTimer.Add(this, &PdaDateView::Setup);
}

void PdaDateView::OnDisable()
{
    // Must name the same object and method that OnEnable added.
    if (const Ref<Game>& game = Game::World())
        game->worldTime().OnTimer.Remove(this, &PdaDateView::Setup);
}

void PdaDateView::Setup(float)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const WorldTime& clock = game->worldTime();
    if (_time)
        _time->SetTextValues({clock.Hours24(), static_cast<int>(clock.Minutes() % MinutesInHour)});
    int year = 0;
    int month = 0;
    int day = 0;
    game->GetYearMonthDay(year, month, day);
    // The call above fills year, month, day, while the label takes day, month, year, so the order
    // here decides which value gets which number.
    if (_date)
        _date->SetTextValues({day, month, year});
    if (_dayOfWeek)
        _dayOfWeek->SetKeyValues({clock.Days7()});
}

// ----- ClockDateHUD

void ClockDateHUD::Describe(engine::Type<ClockDateHUD>& type)
{
    type.Field("arrowHour", &ClockDateHUD::arrowHour)
        .Field("arrowMinute", &ClockDateHUD::arrowMinute)
        .Field("textDate1", &ClockDateHUD::textDate1)
        .Field("textDate2", &ClockDateHUD::textDate2)
        .Field("textDate3", &ClockDateHUD::textDate3);
}

void ClockDateHUD::Update()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const WorldTime& clock = game->worldTime();
    // The hour is folded onto twelve marks: 15 % 12 = 3, and 3 * -30 = -90 degrees. Minutes are
    // not added, so the hand jumps from hour to hour.
    SetHand(arrowHour, DegreesPerHour * static_cast<float>(clock.Hours24() % HoursOnTheFace));
    // At 45 minutes past the hour the angle is 45 * -6 = -270 degrees.
    SetHand(arrowMinute, DegreesPerMinute * static_cast<float>(clock.Minutes() % MinutesInHour));
    int year = 0;
    int month = 0;
    int day = 0;
    game->GetYearMonthDay(year, month, day);
    SetNumber(textDate1, day);
    SetNumber(textDate2, month);
    SetNumber(textDate3, year);
}

} // namespace Zelk
