/*
 * Drives the icons of conditions and of timed effects. Both holders load their sprite and texts
 * when built, and drop their listeners in `OnFree`, which `EffectIconHolder::Free` calls. A
 * condition's icon follows its level; an effect's icon follows activation and deactivation. While
 * the hint of an effect is open, a routine rewrites the time left, and closing the hint stops it.
 */
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "foundation/text/TextFormat.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/conditions/Condition.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"
#include "screens/effects/ConditionEffectIconHolder.h"
#include "screens/effects/EffectIconView.h"
#include "screens/effects/PerkEffectIconHolder.h"

#include <array>

namespace Zelk {

namespace {

/// The class of each condition, in the order of a character's array.
constexpr std::array<std::string_view, engine::ToInt(ConditionType::Count)> ConditionClassNames{
    "Toxic",           "Radiation",  "AlcoholAddiction", "DrugAddiction", "WeightPenalty",
    "HungerAddiction", "PerkEffect", "Hallucinating",    "ZooMan",        "Rolling",
};

constexpr std::int64_t MinuteMs = 60'000;
/// From this much time left the hint counts hours.
constexpr std::int64_t HoursFrom = 59 * MinuteMs;
/// An effect this far overdue shows no time at all.
constexpr std::int64_t OverdueLimit = -59'999;
constexpr float HintRefreshSeconds = 1;

std::int64_t WorldNow()
{
    const Ref<Game>& game = Game::World();
    return game ? game->worldTime().Time() : 0;
}

/// The time texts begin on a line of their own in the item descriptions; a hint shows them alone.
std::string TimeText(std::string_view key, std::int64_t amount)
{
    const std::array<engine::FormatArgument, 2> arguments{engine::FormatArgument(amount), engine::FormatArgument("")};
    return std::string(engine::Text::Trim(FormatText(Localization::Localize(key), arguments)));
}

} // namespace

std::string_view ConditionEffectIconHolder::TypeName(int index)
{
    // An index outside the table gives an empty name, which `CharacterEffectsView::Setup` takes as
    // no icon.
    return index >= 0 && index < std::ssize(ConditionClassNames) ? ConditionClassNames[index] : std::string_view{};
}

ConditionEffectIconHolder::ConditionEffectIconHolder(Ref<EffectIconView> view, Condition& condition,
                                                     std::string_view typeName)
    : EffectIconHolder(std::move(view)), _condition(&condition)
{
    // For "Toxic" the sprite is "UI/EffectIcon/Toxic", and the text keys are "condition.toxic" and
    // "mobile.condition.toxic_hint".
    const Shared<engine::Sprite> sprite = ResourceManager::Load<engine::Sprite>(
        std::string(IconFolder) + std::string(typeName), ResourceManager::EXT_ASSET);
    SetSprite(sprite);
    // Has to be set before `OnLevelChanged` runs below, since `Enable` shows the icon only when
    // this is true.
    _visible = sprite != nullptr;
    const std::string lower = engine::Text::ToLower(typeName);
    if (_view) {
        _view->SetHeader(Localization::Localize("condition." + lower));
        _view->SetDescription(Localization::Localize("mobile.condition." + lower + "_hint"));
    }
    _levelSubscription = condition.LevelObservable.Subscribe(this, &ConditionEffectIconHolder::OnLevelChanged);
    OnLevelChanged(condition.LevelObservable.Value());
}

void ConditionEffectIconHolder::OnFree()
{
    // Ends the calls into this holder. `_condition` is a plain pointer that owns nothing, so the
    // condition has to live as long as the subscription.
    _levelSubscription.Dispose();
}

void ConditionEffectIconHolder::OnLevelChanged(int level)
{
    if (level == engine::ToInt(ConditionLevel::Normal)) {
        Disable();
        return;
    }
    Enable();
    // The scratch is reused at each level change, so the values of the previous level are cleared
    // before collecting.
    _modifiers.Clear();
    _condition->CollectModifiers(_modifiers);
    if (_view)
        _view->SetModifications(_modifiers);
}

PerkEffectIconHolder::PerkEffectIconHolder(Ref<EffectIconView> view, Shared<Effect> effect)
    : EffectIconHolder(std::move(view)), _effect(std::move(effect))
{
    const Shared<EffectProto>& proto = _effect->Proto();
    const Shared<engine::Sprite> sprite = proto ? proto->Icon.Get() : nullptr;
    SetSprite(sprite);
    _visible = sprite != nullptr;
    if (_view) {
        _view->SetHeader(Localization::Localize("effects." + engine::Text::ToLower(sprite ? sprite->Name() : "")));
        _view->SetDescription(GetTimeLeft());
        _view->HintShow = {this, &PerkEffectIconHolder::HintShow};
        _view->HintHide = {this, &PerkEffectIconHolder::HintHide};
    }
    _effect->OnActivate.Add(this, &PerkEffectIconHolder::OnActivate);
    _effect->OnDeactivate.Add(this, &PerkEffectIconHolder::OnDeactivate);
    // An effect that is already active may have raised `OnActivate` before this holder listened,
    // so its state is read once here.
    if (_effect->Active())
        Enable();
}

std::string PerkEffectIconHolder::TimeLeftText(std::int64_t remaining)
{
    if (remaining < OverdueLimit)
        return "";
    // Started minutes count as whole: 90,000 ms gives 2. Division truncates toward zero, so
    // everything from -59,999 to 59,999 gives 1, and -60,000 has already returned an empty text.
    const std::int64_t minutes = remaining / MinuteMs + 1;
    // The limit is 59 minutes because of the added one: 3,540,000 ms gives 60 minutes, hence 1
    // hour, while 3,539,999 ms still reads 59 minutes. 119 minutes left gives 120 / 60, so 2
    // hours.
    if (remaining >= HoursFrom)
        return TimeText("playerinfo.effect_time_h", minutes / 60);
    return TimeText("playerinfo.effect_time", minutes);
}

std::string PerkEffectIconHolder::GetTimeLeft() const
{
    const Shared<EffectProto>& proto = _effect->Proto();
    const std::int64_t duration = proto ? proto->Duration() : 0;
    // The end of the effect less the present, in milliseconds. Process time 100,000, duration
    // 600,000 and world time 400,000 leave 300,000, shown as 6 minutes. Without a proto the
    // duration counts as 0.
    return TimeLeftText(_effect->ProcessTime() + duration - WorldNow());
}

void PerkEffectIconHolder::OnFree()
{
    // The routine reads this holder's effect, so it has to stop before the holder goes. The view
    // returns to a pool, so its hint handlers are cleared too; otherwise its next hint would call
    // into a released holder.
    _timer.Stop();
    if (_view) {
        _view->HintShow = nullptr;
        _view->HintHide = nullptr;
    }
    _effect->OnActivate.Remove(this, &PerkEffectIconHolder::OnActivate);
    _effect->OnDeactivate.Remove(this, &PerkEffectIconHolder::OnDeactivate);
}

void PerkEffectIconHolder::OnActivate()
{
    Enable();
}

void PerkEffectIconHolder::OnDeactivate()
{
    Disable();
}

void PerkEffectIconHolder::HintShow()
{
    // Stops an earlier routine, so that one at most writes the description. The modifiers are
    // collected once per opening; only the time is refreshed.
    _timer.Stop();
    _modifiers.Clear();
    _effect->CollectModifiers(_modifiers);
    if (!_view)
        return;
    _view->SetModifications(_modifiers);
    _timer = _view->StartRoutine(RefreshTimeLeft(_view));
}

void PerkEffectIconHolder::HintHide()
{
    _timer.Stop();
}

Routine PerkEffectIconHolder::RefreshTimeLeft(Ref<EffectIconView> view)
{
    while (view) {
        const std::string left = GetTimeLeft();
        view->SetDescription(left);
        // The empty text is written before the routine ends, so the last time does not stay on
        // screen. The loop also ends when the view is gone.
        if (left.empty())
            co_return;
        co_await engine::RealSeconds(HintRefreshSeconds);
    }
}

} // namespace Zelk
