/*
 * Lets the player choose a charge's delay in seconds and hands the choice to a callback. Show
 * stores the callback and resets the count; the slider and the buttons then change the count, and
 * each change goes through Invalidate, which clamps and prints it. Done and Cancel take the stored
 * callback, call it and hide the object, while Close alone hides it without reporting anything.
 */
#include "hud/items/BombTimerHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int CancelledFuse = -1;
constexpr int SecondsInMinute = 60;

} // namespace

void BombTimerHUD::Describe(engine::Type<BombTimerHUD>& type)
{
    type.Field("_textCount", &BombTimerHUD::_textCount)
        .Field("_textCaption", &BombTimerHUD::_textCaption)
        .Field("_info", &BombTimerHUD::_info)
        .Field("_slider", &BombTimerHUD::_slider)
        .Operation("OnValueChaned", &BombTimerHUD::OnValueChaned)
        .Operation("Up", &BombTimerHUD::Up)
        .Operation("Down", &BombTimerHUD::Down)
        .Operation("All", &BombTimerHUD::All)
        .Operation("Done", &BombTimerHUD::Done)
        .Operation("Cancel", &BombTimerHUD::Cancel)
        .Operation("Close", &BombTimerHUD::Close);
}

bool BombTimerHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void BombTimerHUD::Show(const Explosive& item, const BombTimerFunction& action)
{
    GetSceneObject().SetActive(true);
    if (_slider) {
        _slider->SetMinValue(SliderMin);
        _slider->SetMaxValue(SliderMax);
        // Set without notifying, so that the slider's handler does not run while the dialog is
        // still being filled.
        _slider->SetValueWithoutNotify(SliderMin);
    }
    const Shared<ExplosiveProto> proto = item.Prototype();
    if (_info && proto) {
        _info->SetText(engine::Text::Format(Localization::Localize(INFO_LOC), proto->DamageRadius, proto->DamageMin,
                                            proto->DamageMax));
    }
    if (_textCaption && proto)
        _textCaption->SetText(proto->Caption());
    _action = action;
    // Zero lies below the range on purpose: Invalidate lifts it to TIMER_MIN, so the dialog opens
    // at 10 seconds, shown as 0:10.
    _count = 0;
    Invalidate();
}

void BombTimerHUD::OnValueChaned(float value)
{
    // Slider position 9 gives 90 seconds, and the ends 1 and 18 give exactly TIMER_MIN and
    // TIMER_MAX.
    _count = static_cast<int>(value * static_cast<float>(STEP));
    Invalidate();
}

void BombTimerHUD::Up()
{
    // May step past the limit: 180 becomes 190 here, and Invalidate brings it back to 180.
    _count += STEP;
    Invalidate();
}

void BombTimerHUD::Down()
{
    _count -= STEP;
    Invalidate();
}

void BombTimerHUD::All()
{
    _count = TIMER_MAX;
    Invalidate();
}

bool BombTimerHUD::Invalidate()
{
    const int within = engine::Clamp(_count, TIMER_MIN, TIMER_MAX);
    const bool wasWithin = within == _count;
    _count = within;
    // The seconds are padded to two digits: 90 reads 1:30 and 120 reads 2:00.
    if (_textCount)
        _textCount->SetText(engine::Text::Format("{0}:{1:00}", _count / SecondsInMinute, _count % SecondsInMinute));
    return wasWithin;
}

void BombTimerHUD::Done()
{
    // The callback leaves the member before it runs, so a second Done or Cancel finds none and
    // only closes.
    const BombTimerFunction action = std::move(_action);
    _action = nullptr;
    if (action)
        action(_count);
    Close();
}

void BombTimerHUD::Cancel()
{
    const BombTimerFunction action = std::move(_action);
    _action = nullptr;
    if (action)
        action(CancelledFuse);
    Close();
}

void BombTimerHUD::Close()
{
    GetSceneObject().SetActive(false);
}

void BombTimerHUD::OnEnable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SetWaitState(MakeShared<PlayerHUD::ShowPopupState>(Ref<SceneObject>(&GetSceneObject())));
}

} // namespace Zelk
