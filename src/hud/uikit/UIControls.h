#pragma once

#include "engine/core/Enum.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/controls/Button.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <string>

namespace engine {
class Dropdown;
class Label;
class Scrollbar;
class Slider;
class Toggle;
} // namespace engine

// The small parts beside the toolkit's controls that sound them from the HUD's table, whose arrays they index by
// their type.
namespace Zelk {

class UIBtnHUD : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerClickHandler,
                 public engine::ISubmitHandler,
                 public engine::ISelectHandler {
public:
    NESTED_NAMED_ENUM(BtnType, ButtonType1, ButtonType2, ButtonType3, ButtonType4, ButtonType5);

    static void Describe(engine::Type<UIBtnHUD>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnSubmit(engine::EventData& event) override;
    void OnSelect(engine::EventData& event) override;

private:
    void Start() override;
    /// A button that is there and not interactable takes no press or click sound.
    bool Silenced() const;

    BtnType m_Type = BtnType::ButtonType1;
    bool _skipUpSound = false;
    Ref<engine::Button> _button;
};

/// A button whose label takes the same tint as its image.
class UIButtonEx : public engine::Button {
public:
    static void Describe(engine::Type<UIButtonEx>& type);

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    Ref<engine::Label> _text;
};

/// A button's own two clips, and a key that clicks it.
class UIButtonSoundHUD : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<UIButtonSoundHUD>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    void OnGUI() override;

    engine::KeyCode HotKey = engine::KeyCode::None;
    AudioClipRef _audioDown;
    AudioClipRef _audioUp;
};

/// Sounds a menu or panel opening and closing with its object.
class UIMenuSoundHUD : public engine::Component {
public:
    static void Describe(engine::Type<UIMenuSoundHUD>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioClipRef _audioOpen;
    AudioClipRef _audioClose;
};

class UIToggleHUD : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::ISubmitHandler,
                    public engine::ISelectHandler {
public:
    NESTED_NAMED_ENUM(ToggleType, Type1 = 0, TabHeader = 2);

    /// The button set whose clips a toggle uses for submit and selection, and a tab header's for its click.
    static constexpr int ToggleButtonSet = 1;
    static constexpr int TabHeaderButtonSet = 3;

    static void Describe(engine::Type<UIToggleHUD>& type);

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnSubmit(engine::EventData& event) override;
    void OnSelect(engine::EventData& event) override;

private:
    void Start() override;

    ToggleType type = ToggleType::Type1;
    Ref<engine::Toggle> _toggle;
};

/// Sounds a slider and shows its value as a percentage.
class UISliderHUD : public engine::Component, public engine::ISelectHandler {
public:
    NESTED_NAMED_ENUM(SliderType, Type1);

    static void Describe(engine::Type<UISliderHUD>& type);

    /// The format's one argument: the whole percent nearest to the value, halves to the even one, plus the offset.
    static std::string ValueText(const std::string& textFormat, float normalizedValue, int offset);

    void OnSelect(engine::EventData& event) override;

private:
    void Start() override;
    void OnValueChanged(float value);
    void WriteValue();

    Ref<engine::Label> _valueText;
    std::string _textFormat = "{0}%";
    SliderType type = SliderType::Type1;
    int _offset = 0;
    Ref<engine::Slider> _slider;
};

/// Ticks as a scrollbar moves, at most once in `soundTimeOut` of real time.
class UIScrollbarHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(ScrollbarType, TypeSimple, TypeMechanical, TypeElectronic);

    static void Describe(engine::Type<UIScrollbarHUD>& type);

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnValueChanged(float value);

    ScrollbarType type = ScrollbarType::TypeSimple;
    float soundTimeOut = 0.1f;
    Ref<engine::Scrollbar> _scrollbar;
    float _soundTimerOut = 0;
};

class UIDropListHUD : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::ISubmitHandler,
                      public engine::ISelectHandler {
public:
    NESTED_NAMED_ENUM(DropListType, Type1);

    static void Describe(engine::Type<UIDropListHUD>& type);

    /// The drop-down's child "Dropdown List" is there and shows.
    bool IsListShown() const;

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnSubmit(engine::EventData& event) override;
    void OnSelect(engine::EventData& event) override;

private:
    void Start() override;

    DropListType type = DropListType::Type1;
    Ref<engine::Dropdown> _dropdown;
};

} // namespace Zelk
