/*
 * Plays sounds for presses, clicks, selections and value changes on UI controls, and tints a
 * button's graphic and label together. Many handlers take a clip set from `UISounds` by a type
 * index, check that it exists and play one clip of it; `UIButtonSoundHUD` and `UIMenuSoundHUD`
 * hold clips of their own. Parts that need their control fetch it from the same object. Selection
 * sounds of buttons, toggles and sliders need a gamepad and a moved stick, so other selections are
 * silent there.
 */
#include "hud/uikit/UIControls.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/input/GuiEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "hud/uikit/UISounds.h"

#include <cmath>

namespace Zelk {

namespace {

using Sounds = PlayerHUD::Sounds;

// The result may be null, so callers test it before reading a clip.
const PlayerHUD::ButtonSound* ButtonSet(int index)
{
    return UISounds::Entry(&Sounds::m_Buttons, index);
}

void PlayDown(const PlayerHUD::ButtonSound* set)
{
    if (set)
        UISounds::Play(set->m_AudioDown);
}

void PlaySelection(const PlayerHUD::ButtonSound* set)
{
    if (set && UISounds::GamepadInput() && UISounds::StickMoved())
        UISounds::Play(set->m_AudioSelection);
}

} // namespace

void UIBtnHUD::Describe(engine::Type<UIBtnHUD>& type)
{
    type.Field("m_Type", &UIBtnHUD::m_Type).Field("_skipUpSound", &UIBtnHUD::_skipUpSound);
}

void UIBtnHUD::Start()
{
    _button = GetComponent<engine::Button>();
}

// An object without a button counts as not silenced, so the sounds also work on other elements.
bool UIBtnHUD::Silenced() const
{
    return _button && !_button->IsInteractable();
}

void UIBtnHUD::OnPointerDown(engine::PointerEventData&)
{
    // `_skipUpSound` picks which end of a tap sounds: off, the press plays the down clip here; on,
    // `OnPointerClick` plays the up clip instead. A tap thus gives one clip at most.
    if (!_skipUpSound && !Silenced())
        PlayDown(ButtonSet(engine::ToInt(m_Type)));
}

void UIBtnHUD::OnPointerClick(engine::PointerEventData&)
{
    const PlayerHUD::ButtonSound* set = ButtonSet(engine::ToInt(m_Type));
    if (_skipUpSound && !Silenced() && set)
        UISounds::Play(set->m_AudioUp);
}

void UIBtnHUD::OnSubmit(engine::EventData&)
{
    if (UISounds::GamepadInput())
        PlayDown(ButtonSet(engine::ToInt(m_Type)));
}

void UIBtnHUD::OnSelect(engine::EventData&)
{
    PlaySelection(ButtonSet(engine::ToInt(m_Type)));
}

void UIButtonEx::Describe(engine::Type<UIButtonEx>& type)
{
    type.Extends<engine::Button>().Field("_text", &UIButtonEx::_text);
}

// Replaces the base transition without calling it, so that graphic and label fade to the same
// tint. With a transition other than ColorTint, or on an inactive object, nothing is drawn
// differently.
void UIButtonEx::DoStateTransition(engine::SelectionState state, bool instant)
{
    const engine::ColorBlock& colors = Colors();
    Color color = Color::Black;
    switch (state) {
    case engine::SelectionState::Normal:
        color = colors.normal;
        break;
    case engine::SelectionState::Highlighted:
        color = colors.highlighted;
        break;
    case engine::SelectionState::Pressed:
        color = colors.pressed;
        break;
    case engine::SelectionState::Disabled:
        color = colors.disabled;
        break;
    case engine::SelectionState::Selected:
        break;
    }
    if (!GetSceneObject().ActiveInHierarchy() || GetTransition() != Transition::ColorTint)
        return;
    Ref<engine::Graphic> image = TargetGraphic();
    if (!image) {
        // Looked up on first need and stored, as the label is below, so later changes of state
        // skip the search.
        image = GetComponent<engine::Image>();
        SetTargetGraphic(image);
    }
    if (!_text)
        _text = GetComponentInChildren<engine::Label>();
    const Color tint = color * colors.multiplier;
    const float seconds = instant ? 0 : colors.fadeDuration;
    if (image)
        image->CrossFadeColor(tint, seconds, true, true);
    if (_text)
        _text->CrossFadeColor(tint, seconds, true, true);
}

void UIButtonSoundHUD::Describe(engine::Type<UIButtonSoundHUD>& type)
{
    type.Field("HotKey", &UIButtonSoundHUD::HotKey)
        .Field("_audioDown", &UIButtonSoundHUD::_audioDown)
        .Field("_audioUp", &UIButtonSoundHUD::_audioUp);
}

void UIButtonSoundHUD::OnPointerDown(engine::PointerEventData&)
{
    UISounds::Play(_audioDown);
}

void UIButtonSoundHUD::OnPointerClick(engine::PointerEventData&)
{
    UISounds::Play(_audioUp);
}

void UIButtonSoundHUD::OnGUI()
{
    const engine::GuiEvent& event = engine::GuiEvent::Current();
    if (HotKey == engine::KeyCode::None || event.type != engine::GuiEventType::KeyUp || event.key != HotKey)
        return;
    // Raises the click event directly instead of going through `OnPointerClick`, so this path does
    // not itself play `_audioUp`. The button is looked up only once the key has matched.
    if (const Ref<engine::Button> button = GetComponent<engine::Button>())
        button->onClick.Raise();
}

void UIMenuSoundHUD::Describe(engine::Type<UIMenuSoundHUD>& type)
{
    type.Field("_audioOpen", &UIMenuSoundHUD::_audioOpen).Field("_audioClose", &UIMenuSoundHUD::_audioClose);
}

void UIMenuSoundHUD::OnEnable()
{
    UISounds::Play(_audioOpen);
}

void UIMenuSoundHUD::OnDisable()
{
    UISounds::Play(_audioClose);
}

void UIToggleHUD::Describe(engine::Type<UIToggleHUD>& type)
{
    type.Field("type", &UIToggleHUD::type);
}

void UIToggleHUD::Start()
{
    _toggle = GetComponent<engine::Toggle>();
}

void UIToggleHUD::OnPointerClick(engine::PointerEventData&)
{
    if (!_toggle)
        return;
    // A tab header sounds only if it reads on, and uses a button set rather than a toggle set.
    // Types other than this and Type1 make no sound on a click.
    if (type == ToggleType::TabHeader) {
        if (_toggle->IsOn())
            PlayDown(ButtonSet(TabHeaderButtonSet));
        return;
    }
    if (type != ToggleType::Type1)
        return;
    // The toggle before it on the object has turned already: one that now reads on sounds the set's `off` clip.
    if (const PlayerHUD::ToggleSound* set = UISounds::Entry(&Sounds::toggles, engine::ToInt(type)))
        UISounds::Play(_toggle->IsOn() ? set->off : set->on);
}

void UIToggleHUD::OnSubmit(engine::EventData&)
{
    if (UISounds::GamepadInput())
        PlayDown(ButtonSet(ToggleButtonSet));
}

void UIToggleHUD::OnSelect(engine::EventData&)
{
    PlaySelection(ButtonSet(ToggleButtonSet));
}

void UISliderHUD::Describe(engine::Type<UISliderHUD>& type)
{
    type.Field("_valueText", &UISliderHUD::_valueText)
        .Field("_textFormat", &UISliderHUD::_textFormat)
        .Field("type", &UISliderHUD::type)
        .Field("_offset", &UISliderHUD::_offset);
}

// Scales to percent, adds the offset, then rounds: 0.125 with no offset is 12.5 and becomes 12,
// 0.375 is 37.5 and becomes 38, and 0.25 with an offset of 10 becomes 35.
std::string UISliderHUD::ValueText(const std::string& textFormat, float normalizedValue, int offset)
{
    // The default rounding sends halves to the even neighbour.
    const int percent = static_cast<int>(std::nearbyint(normalizedValue * 100 + static_cast<float>(offset)));
    return engine::Text::Format(textFormat, percent);
}

void UISliderHUD::Start()
{
    _slider = GetComponent<engine::Slider>();
    if (!_slider)
        return;
    _slider->onValueChanged.Add(this, &UISliderHUD::OnValueChanged);
    // Writes the starting value without going through `OnValueChanged`, which would also play the
    // change clip.
    WriteValue();
}

// The argument is ignored: the text is built from the normalized value, whatever range the slider
// has.
void UISliderHUD::OnValueChanged(float)
{
    if (const PlayerHUD::SliderSound* set = UISounds::Entry(&Sounds::sliders, engine::ToInt(type)))
        UISounds::Play(set->change);
    WriteValue();
}

void UISliderHUD::WriteValue()
{
    if (_valueText && _slider)
        _valueText->SetText(ValueText(_textFormat, _slider->NormalizedValue(), _offset));
}

void UISliderHUD::OnSelect(engine::EventData&)
{
    const PlayerHUD::SliderSound* set = UISounds::Entry(&Sounds::sliders, engine::ToInt(type));
    if (set && UISounds::GamepadInput() && UISounds::StickMoved())
        UISounds::Play(set->select);
}

void UIScrollbarHUD::Describe(engine::Type<UIScrollbarHUD>& type)
{
    type.Field("type", &UIScrollbarHUD::type).Field("soundTimeOut", &UIScrollbarHUD::soundTimeOut);
}

void UIScrollbarHUD::Start()
{
    _scrollbar = GetComponent<engine::Scrollbar>();
    if (_scrollbar)
        _scrollbar->onValueChanged.Add(this, &UIScrollbarHUD::OnValueChanged);
}

void UIScrollbarHUD::OnEnable()
{
    // Starts the wait at once, so changes in the first `soundTimeOut` seconds after enabling are
    // silent.
    _soundTimerOut = soundTimeOut;
}

void UIScrollbarHUD::Update()
{
    // Unscaled time keeps the wait running while game time is stopped. The timer falls below zero
    // when idle, which just means that the next change may sound.
    _soundTimerOut -= engine::Time::UnscaledDeltaTime();
}

void UIScrollbarHUD::OnValueChanged(float)
{
    // With `soundTimeOut` at 0.1, a change that comes 0.05 s after the last sound is dropped and
    // does not lengthen the wait.
    if (_soundTimerOut > 0)
        return;
    if (const PlayerHUD::ScrollbarSound* set = UISounds::Entry(&Sounds::scrollbars, engine::ToInt(type)))
        UISounds::Play(set->change);
    _soundTimerOut = soundTimeOut;
}

void UIDropListHUD::Describe(engine::Type<UIDropListHUD>& type)
{
    type.Field("type", &UIDropListHUD::type);
}

void UIDropListHUD::Start()
{
    _dropdown = GetComponent<engine::Dropdown>();
}

bool UIDropListHUD::IsListShown() const
{
    // The open list is found by name from this object, and one that is present but inactive counts
    // as closed.
    const Ref<SceneObject> list = GetSceneObject().Find(engine::Dropdown::OpenListName);
    return list && list->ActiveInHierarchy();
}

void UIDropListHUD::OnPointerClick(engine::PointerEventData&)
{
    if (const PlayerHUD::DropListSound* set = UISounds::Entry(&Sounds::droplists, engine::ToInt(type)))
        UISounds::Play(set->show);
}

void UIDropListHUD::OnSubmit(engine::EventData&)
{
    if (const PlayerHUD::DropListSound* set = UISounds::Entry(&Sounds::droplists, engine::ToInt(type)))
        UISounds::Play(set->show);
}

void UIDropListHUD::OnSelect(engine::EventData&)
{
    // `confirm` sounds if the control is selected while its list is still showing, `select` if the
    // list is closed.
    if (const PlayerHUD::DropListSound* set = UISounds::Entry(&Sounds::droplists, engine::ToInt(type)))
        UISounds::Play(IsListShown() ? set->confirm : set->select);
}

} // namespace Zelk
