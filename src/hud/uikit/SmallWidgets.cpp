/*
 * Fills and reads the text fields of a message box, holds back some of a button's state changes,
 * drives a fuel gauge with its warning lamp, and shifts an element on certain phones. These parts
 * share no state with one another. The gauge asks the world for its vehicle on every update, while
 * the shift is applied once, on creation.
 */
#include "hud/uikit/SmallWidgets.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "game/ui/InputFields.h"
#include "game/ui/UIToolkitComponents.h"
#include "game/vehicle/VehicleData.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr float BlinksPerSecond = 2;

} // namespace

void EditBoxHUD::Describe(engine::Type<EditBoxHUD>& type)
{
    type.Extends<MsgBoxHUD>().Field("m_EditFields", &EditBoxHUD::m_EditFields);
}

void EditBoxHUD::Show(const std::vector<std::string>& texts, const ButtonDelegate& yes, const ButtonDelegate& no)
{
    // The base opens first; the smaller of the two sizes then bounds the loop, so surplus texts
    // are dropped.
    MsgBoxHUD::Show("", yes, no);
    const std::size_t filled = std::min(texts.size(), m_EditFields.size());
    for (std::size_t i = 0; i < filled; ++i) {
        if (m_EditFields[i])
            m_EditFields[i]->SetText(texts[i]);
    }
}

std::string EditBoxHUD::GetEditText(int index) const
{
    // Negatives are refused before the cast to an unsigned size below, which would turn -1 into a
    // huge index.
    if (index < 0 || index >= static_cast<int>(m_EditFields.size()))
        return "";
    const Ref<InputFieldCustom>& field = m_EditFields[static_cast<std::size_t>(index)];
    return field ? field->Text() : "";
}

void FreezeStateButton::Describe(engine::Type<FreezeStateButton>& type)
{
    type.Extends<engine::Button>().Operation("UnlockState", &FreezeStateButton::UnlockState);
}

void FreezeStateButton::UnlockState()
{
    lastState = engine::SelectionState::Normal;
}

void FreezeStateButton::DoStateTransition(engine::SelectionState state, bool instant)
{
    // Pressed, then Selected, then Normal shows Pressed, swallows Selected and shows Normal:
    // `lastState` is updated even for a change that was not shown, so the lock lasts for one
    // change.
    if (state != engine::SelectionState::Highlighted && lastState != engine::SelectionState::Pressed)
        Button::DoStateTransition(state, instant);
    lastState = state;
}

void FreezeStateToggle::Describe(engine::Type<FreezeStateToggle>& type)
{
    type.Extends<engine::Toggle>();
}

void FuelArrowHUD::Describe(engine::Type<FuelArrowHUD>& type)
{
    type.Field("_arrow", &FuelArrowHUD::_arrow).Field("_lamp", &FuelArrowHUD::_lamp);
}

void FuelArrowHUD::OnEnable()
{
    _updateTime = 0;
}

void FuelArrowHUD::Update()
{
    const Ref<Game>& game = Game::World();
    const VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    // Leaves gauge and lamp as they were, and keeps a zero capacity out of the division.
    if (!vehicle || vehicle->maxFuel <= 0)
        return;
    const float fraction = vehicle->fuel / vehicle->maxFuel;
    if (_arrow)
        _arrow->SetProgress(fraction);
    bool lit = false;
    if (fraction < EmptyFraction) {
        lit = true;
    } else if (fraction < LowFraction) {
        // Half a second on, half a second off, starting on.
        _updateTime += engine::Time::UnscaledDeltaTime();
        // At 0.3 s the product is 0.6, floored to 0, so lit; at 0.7 s it is 1.4, floored to 1, so
        // dark.
        lit = static_cast<long long>(std::floor(_updateTime * BlinksPerSecond)) % 2 == 0;
    }
    if (_lamp)
        _lamp->SetActive(lit);
}

void InputScalerPhone::Describe(engine::Type<InputScalerPhone>& type)
{
    type.Field("_inputRect", &InputScalerPhone::_inputRect)
        .Field("_offsetY", &InputScalerPhone::_offsetY)
        .Field("_offsetX", &InputScalerPhone::_offsetX);
}

void InputScalerPhone::OnCreate()
{
    if (!_inputRect || !DeviceMetrics::IsDevicePhone())
        return;
    const engine::Rect safe = engine::Screen::SafeArea();
    if (safe.height != static_cast<float>(engine::Screen::Height()))
        return;
    // The offset is added to the current position, so a second run would move the element twice.
    _inputRect->SetAnchoredPosition(_inputRect->AnchoredPosition() + Vector2(_offsetX, _offsetY));
}

void CloseWithPopupCheck::Describe(engine::Type<CloseWithPopupCheck>&) {}

} // namespace Zelk
