/*
 * Lets the player pick a length of rest and start it. Enabling binds the character held by the
 * storage and follows later changes of it; each binding subscribes to the levels of up to three
 * addictions, and a change of level judges again whether rest is allowed. The slider's value is an
 * index into the list of durations, which both the label and the rest command read through
 * ChosenIndex. The verdict of MayRest reaches the player as a hint and as the state of the button.
 */
#include "screens/pda/PdaAlarmView.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr std::string_view OnWorldMapHint = "notification.rest.outof.text";
constexpr std::string_view WithdrawalHint = "notification.rest.withdrawal.text";
constexpr std::string_view HangoverHint = "notification.rest.hangover.text";
constexpr std::string_view HungerHint = "notification.rest.hunger.text";

constexpr std::string_view DayLetter = "d";
constexpr std::string_view HourLetter = "h";
constexpr std::string_view MinuteLetter = "m";
constexpr std::string_view SecondLetter = "s";

// Zero counts as single, so a duration of nothing is told as "s", "s", 0.
std::string_view NumberLetter(std::int64_t count)
{
    return count > 1 ? "m" : "s";
}

bool AtLevel(const Condition* condition, ConditionLevel level)
{
    return condition && condition->Level() == level;
}

} // namespace

void PdaAlarmView::Describe(engine::Type<PdaAlarmView>& type)
{
    type.Field("_storage", &PdaAlarmView::_storage)
        .Field("_restButton", &PdaAlarmView::_restButton)
        .Field("_timeSlider", &PdaAlarmView::_timeSlider)
        .Field("_restHint", &PdaAlarmView::_restHint)
        .Field("_restTime", &PdaAlarmView::_restTime)
        .Field("_timeBinding", &PdaAlarmView::_timeBinding)
        .Operation("Setup", &PdaAlarmView::Setup)
        .Operation("SetRestValue", &PdaAlarmView::SetRestValue)
        .Operation("CheckRestAvailability", &PdaAlarmView::CheckRestAvailability)
        .Operation("Rest", &PdaAlarmView::Rest);
}

// Only the largest unit that is not zero is told and the remainder is dropped: an hour and a half
// gives "h", "s", 1, and 49 hours give "d", "m", 2.
PdaAlarmView::DurationWords PdaAlarmView::WordsOf(std::int64_t duration)
{
    const std::int64_t seconds = duration / WorldTime::TimeInMs;
    const std::int64_t days = duration / WorldTime::DayInMs;
    const std::int64_t hours = duration / WorldTime::HourInMs % 24;
    const std::int64_t minutes = duration / WorldTime::MinuteInMs % 60;
    if (days > 0)
        return {DayLetter, NumberLetter(days), days};
    if (hours > 0)
        return {HourLetter, NumberLetter(hours), hours};
    if (minutes > 0)
        return {MinuteLetter, NumberLetter(minutes), minutes};
    const std::int64_t rest = seconds % 60;
    return {SecondLetter, NumberLetter(rest), rest};
}

// A battle refuses with an empty hint, so callers must go by the returned value and not by the
// hint. Without a character record the answer is true once the world's checks pass.
bool PdaAlarmView::MayRest(const CharacterComponent* character, std::string_view& hint)
{
    hint = "";
    const Ref<Game>& game = Game::World();
    if (game) {
        if (const Ref<CameraControl>& camera = game->cameraControl(); camera && camera->WorldViewMode()) {
            hint = OnWorldMapHint;
            return false;
        }
        if (game->battle().InBattle())
            return false;
    }
    const Character* record = character ? character->GetCharacter().Get() : nullptr;
    if (!record)
        return true;
    // There is room for one hint, so the first match wins: drugs, then alcohol, then hunger. The
    // first two refuse at the critical level alone, hunger at any level but normal.
    if (AtLevel(record->DrugAddiction(), ConditionLevel::Critical))
        hint = WithdrawalHint;
    else if (AtLevel(record->AlcoholAddiction(), ConditionLevel::Critical))
        hint = HangoverHint;
    else if (const HungerAddiction* hunger = record->HungerAddiction();
             hunger && hunger->Level() != ConditionLevel::Normal)
        hint = HungerHint;
    return hint.empty();
}

void PdaAlarmView::OnEnable()
{
    if (!_storage)
        return;
    // The direct call covers the character already in the storage; the subscription below covers
    // later ones.
    BindCharacter(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &PdaAlarmView::BindCharacter);
}

void PdaAlarmView::OnDisable()
{
    _characterSubscription.Dispose();
    _characterSubscription = {};
    DropConditions();
}

void PdaAlarmView::DropConditions()
{
    for (Subscription* subscription : {&_hungerSubscription, &_alcoholSubscription, &_drugSubscription}) {
        subscription->Dispose();
        *subscription = {};
    }
}

void PdaAlarmView::BindCharacter(const Ref<CharacterComponent>& character)
{
    // Comes before the null check, so that losing the character also ends the subscriptions to the
    // old one's addictions.
    DropConditions();
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    if (!record)
        return;
    // The level passed in is ignored, since the verdict depends on all three conditions and on the
    // world.
    auto recheck = [this](int) { CheckRestAvailability(); };
    if (HungerAddiction* hunger = record->HungerAddiction())
        _hungerSubscription = hunger->LevelObservable.Subscribe(this, recheck);
    if (AlcoholAddiction* alcohol = record->AlcoholAddiction())
        _alcoholSubscription = alcohol->LevelObservable.Subscribe(this, recheck);
    if (DrugAddiction* drugs = record->DrugAddiction())
        _drugSubscription = drugs->LevelObservable.Subscribe(this, recheck);
    SetRestValue();
    CheckRestAvailability();
}

void PdaAlarmView::Setup()
{
    SetRestValue();
    CheckRestAvailability();
}

int PdaAlarmView::ChosenIndex() const
{
    if (!_timeSlider)
        return -1;
    const float value = std::floor(_timeSlider->Value());
    // The negated comparison also turns away NaN, and the range is checked before the cast to int.
    // With four durations 2.7 gives 2, while 4.0 and -0.5 give -1.
    if (!(value >= 0.0f) || value >= static_cast<float>(_timeBinding.size()))
        return -1;
    return static_cast<int>(value);
}

void PdaAlarmView::SetRestValue()
{
    const int index = ChosenIndex();
    if (index < 0 || !_restTime)
        return;
    const DurationWords words = WordsOf(_timeBinding[static_cast<std::size_t>(index)]);
    _restTime->SetKeyValues({std::string(words.unit), std::string(words.number)});
    _restTime->SetTextValues({words.count});
}

void PdaAlarmView::CheckRestAvailability()
{
    // Without a character there is nothing to judge, and the page keeps what it showed.
    const Ref<CharacterComponent> character = _storage ? _storage->CharacterComponent.Value() : nullptr;
    // MayRest can answer true for a missing record, so going on could enable the button with
    // nobody to rest.
    if (!character || !character->GetCharacter())
        return;
    std::string_view hint;
    const bool allowed = MayRest(character.Get(), hint);
    if (_restHint)
        _restHint->SetKeyValues({std::string(hint)});
    if (_restButton)
        _restButton->SetInteractable(allowed);
}

// Checks the index and the world but does not ask MayRest; a caller other than the button has to
// ask it first.
void PdaAlarmView::Rest()
{
    const int index = ChosenIndex();
    const Ref<Game>& game = Game::World();
    if (index < 0 || !game)
        return;
    game->ScrollTime(_timeBinding[static_cast<std::size_t>(index)], true);
}

} // namespace Zelk
