#pragma once

#include "combat/input/InputManager.h"
#include "engine/core/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
class Toggle;
class ToggleGroup;
} // namespace engine

// Small parts that layouts put on buttons, toggles, panels and images.
namespace Zelk {

/// Shows one of its items, by scale, and steps through those that are active.
class ButtonSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<ButtonSwitcher>& type);

    void Next();
    void Prev();
    /// Brings the index into range, moves it forward to an active item and shows that one alone.
    void Invalidate(bool invokeChanged);

    int CurrentIndex() const { return _currentIdx; }
    /// Raised with the item shown after a step.
    engine::Event<const Ref<SceneObject>&>& Changed() { return _changed; }

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> _items;
    engine::BoundEvent<const Ref<SceneObject>&> _changed;
    int _currentIdx = 0;
};

/// Tells once when it is held down and once when it is let go.
class HoldButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<HoldButton>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    engine::BoundEvent<bool> OnHold;

private:
    void Release();

    bool _hold = false;
};

/// The progress ring of a hold-to-confirm button.
class ButtonHoldScript : public engine::Component {
public:
    static void Describe(engine::Type<ButtonHoldScript>& type);

    void SetProgress(float t);

private:
    void Start() override;

    float time = 1;
    InputManager::GamepadAction button = InputManager::GamepadAction::None;
    Ref<engine::Image> image;
    engine::BoundEvent<> onClick;
    float currentProgress = 0;
};

/// Clicks its button again and again while it is held: first after `_startTime`, then ever faster down to `_minTick`.
class LongPressButtonExtend : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<LongPressButtonExtend>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void DisableHandler();
    engine::Routine Repeat();

    float _startTime = 0.4f;
    float _minTick = 0.05f;
    float _delay = 0;
    engine::RoutineHandle _pressHandler;
    Ref<engine::Button> _button;
};

/// A click event for each mouse button.
class ButtonClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<ButtonClickHandler>& type);

    void OnPointerClick(engine::PointerEventData& event) override;

    engine::BoundEvent<> leftClick;
    engine::BoundEvent<> middleClick;
    engine::BoundEvent<> rightClick;
};

/// Closes the in-game menu when its backdrop is tapped.
class MenuBackgroundOnClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<MenuBackgroundOnClickHandler>& type);

    void OnPointerClick(engine::PointerEventData& event) override;
};

/// Colours a menu toggle's label by its state.
class MenuToggleTextColorChange : public engine::Component {
public:
    static void Describe(engine::Type<MenuToggleTextColorChange>& type);

    void OnValueChanged();

private:
    Ref<engine::Toggle> _toggle;
    Ref<engine::Label> _label;
    Color _normalColor = Color::White;
    Color _selectedColor = Color::White;
};

/// Switches its toggles off and the first on as it is enabled, telling every listener.
class ToggleGroupInitializer : public engine::Component {
public:
    static void Describe(engine::Type<ToggleGroupInitializer>& type);

private:
    void OnEnable() override;

    std::vector<Ref<engine::Toggle>> _toggles;
};

/// A scroll view's element with drags of its own, that hands mostly vertical drags to the scroll view.
class UIScrollDispatcher : public engine::Component, public engine::IDragHandler {
public:
    static constexpr float DISTANCE_THRESHOLD = 25;
    static constexpr float COS_ANGLE_TOLERANCE = 0.5f;

    static void Describe(engine::Type<UIScrollDispatcher>& type);

    void OnDrag(engine::PointerEventData& eventData) override;

private:
    Ref<engine::ScrollView> _scrollRect;
    float _distanceThreshold = DISTANCE_THRESHOLD;
    float _cosAngleTollerance = COS_ANGLE_TOLERANCE;
    bool _disallowSimultaneousHandling = true;
};

/// Hides its object while the PDA shows.
class NotifyHUD : public engine::Component {
public:
    static void Describe(engine::Type<NotifyHUD>& type);

private:
    void Update() override;
};

class TextHolder : public engine::Component {
public:
    static void Describe(engine::Type<TextHolder>& type);

    const Ref<engine::Label>& Text() const { return _text; }

private:
    Ref<engine::Label> _text;
};

/// Turns its object about z; animations drive it.
class UIRotate : public engine::Component {
public:
    static void Describe(engine::Type<UIRotate>& type);

    void SetZ(float z);

private:
    float value = 0;
};

namespace UI::Utils {

/// Leaves the first toggle of its group that is on, and only that one, on as it is enabled.
class ToggleGroupFirstActivator : public engine::Component {
public:
    static void Describe(engine::Type<ToggleGroupFirstActivator>& type);

private:
    void OnEnable() override;

    Ref<engine::ToggleGroup> _toggleGroup;
};

/// Switches every toggle of its group off as it is disabled.
class ToggleGroupResetter : public engine::Component {
public:
    static void Describe(engine::Type<ToggleGroupResetter>& type);

private:
    void OnDisable() override;

    Ref<engine::ToggleGroup> _toggleGroup;
};

} // namespace UI::Utils

} // namespace Zelk
