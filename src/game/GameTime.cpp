#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/observables/ObservableSet.h"
#include "foundation/text/Localization.h"
#include "game/time/RestHealing.h"
#include "game/time/WorldTime.h"
#include "game/weather/Weather.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

/// The world clock's zero, in milliseconds of the calendar.
const std::int64_t EpochMilliseconds = engine::DateTime{.year = 2005, .month = 5, .day = 1}.ToMilliseconds();
/// More hours than this make resting show a flash.
constexpr std::int64_t FlashAboveHours = 20;
constexpr float FlashSeconds = 1.5f;

void HealByRest(const Ref<CharacterComponent>& character, std::int64_t hours)
{
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    if (record && record->IsValid())
        character->Heal(RestHealing(record->Stats().HealingRate(), hours), false);
}

engine::DateTime DateOf(std::int64_t time)
{
    return engine::DateTime::FromMilliseconds(EpochMilliseconds + time / WorldTime::TimeInMs * WorldTime::TimeInMs);
}

/// The key of each form's pattern in the tables, and the pattern used where a table lacks it.
struct DatePattern {
    std::string_view key;
    std::string_view fallback;
};

DatePattern PatternOf(Game::DayTimeFormat format)
{
    switch (format) {
    case Game::DayTimeFormat::FullDayName:
        return {"dateformat.full", "dddd, MMMM d, yyyy HH:mm"};
    case Game::DayTimeFormat::ShortDayName:
        return {"dateformat.short", "ddd, MMMM d, yyyy HH:mm"};
    case Game::DayTimeFormat::NoTime:
        return {"dateformat.notime", "ddd, MMMM d, yyyy"};
    }
    return {};
}

} // namespace

// Listeners may change the jump; resting then heals, flashes and starts every behaviour's script afresh. One listener
// that breaks the rest off is enough: were another's yes to let it go on, the restart of the scripts would cancel
// the one that broke it off, before it could act.
void Game::ScrollTime(std::int64_t time, bool wait)
{
    std::int64_t jump = time;
    bool waiting = wait;
    if (!_onScrollTime.Empty())
        waiting = _onScrollTime.AskAll(jump) && wait;

    const std::int64_t hoursBefore = _worldTime->Hours();
    const bool dayBefore = _worldTime->InDayTime();
    _worldTime->ScrollTime(jump);
    const std::int64_t hours = _worldTime->Hours() - hoursBefore;

    if (waiting && hours > 0)
        HealParty(hours);
    const bool bigJump = hours > FlashAboveHours || _worldTime->InDayTime() != dayBefore;
    if (!waiting)
        return;
    if (bigJump && _hud)
        _hud->ShowFlashSplash(FlashSeconds);
    if (_weather)
        _weather->Invalidate();
    for (const Ref<BehaviorComponent>& behavior : _behaviors->ToVector()) {
        if (!behavior)
            continue;
        StopState(behavior->GetSceneObject());
        behavior->NeedUpdate(false);
    }
}

void Game::HealParty(std::int64_t hours)
{
    const Ref<PlayerControl> player = Player();
    HealByRest(player ? player->GetCharacterComponent() : nullptr, hours);
    for (const Ref<CharacterComponent>& mate : GetAllTeamMates())
        HealByRest(mate, hours);
}

std::string Game::GetDateByTime(std::int64_t time, DayTimeFormat format) const
{
    const DatePattern pattern = PatternOf(format);
    if (pattern.key.empty())
        return "";
    // Each language orders and punctuates its dates itself; names keep the case that the culture gives them.
    const std::string own =
        Localization::HasKey(pattern.key) ? Localization::Localize(pattern.key) : std::string(pattern.fallback);
    return Localization::CultureInfo().FormatDate(DateOf(time), own);
}

std::string Game::GetClockByTime(std::int64_t time)
{
    return Localization::CultureInfo().FormatDate(DateOf(time), "HH:mm");
}

std::string Game::GetDateDiffByTime(std::int64_t time)
{
    const std::int64_t seconds = time / WorldTime::TimeInMs;
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::string day = Localization::Localize("datatime.day");
    const std::string hour = Localization::Localize("datatime.hour");
    const std::string minute = Localization::Localize("datatime.minute");
    if (days > 0)
        return fmt::format("{}{} {}{}", days, day, hours, hour);
    if (hours > 0)
        return fmt::format("{}{} {}{}", hours, hour, minutes, minute);
    if (minutes > 0)
        return fmt::format("{}{}", minutes, minute);
    return "";
}

std::string Game::GetDate() const
{
    if (IsTutorialMode())
        return GetClockByTime(_worldTime->Time());
    return GetDateByTime(_worldTime->Time(), DayTimeFormat::FullDayName);
}

void Game::GetYearMonthDay(int& year, int& month, int& day) const
{
    const engine::DateTime date = DateOf(_worldTime->Time());
    year = date.year;
    month = date.month;
    day = date.day;
}

} // namespace Zelk
