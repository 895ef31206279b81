#pragma once

#include "combat/input/InputManager.h"
#include "engine/core/Geometry.h"
#include "foundation/text/Localization.h"
#include "frontend/settings/SettingControl.h"

#include <array>

namespace engine {
class InputField;
class RectTransform;
class Toggle;
} // namespace engine

namespace Zelk {

class MainMenu;

/// The primary and the alternate key of one action. A key belongs to at most one slot of one action: binding it here
/// takes it from whoever had it.
class SettingInput final : public SettingControl, public ILocalizedText {
public:
    static constexpr std::string_view LabelStem = "settings.control.";

    static void Describe(engine::Type<SettingInput>& type);

    /// "" for no key, else the name the player reads for it.
    static std::string KeyCodeToString(engine::KeyCode code);

    /// Both fields show the action's keys.
    void Invalidate();
    void UpdateText() override;
    void ApplyMain();
    void ApplyAlt();
    /// Frees the key from every action, and the other binding controls of the page show it.
    void OnSetKeyCode(engine::KeyCode kc);
    void Apply() override {}
    void Save() override;

    InputManager::Action inputAction = InputManager::Action::Camera_W;

private:
    void Start() override;
    void OnEnable() override;
    /// The key the field names; none for an empty field, nothing for a name that is no key.
    std::optional<engine::KeyCode> Parse(const Ref<engine::InputField>& field);

    Ref<engine::InputField> inputFieldMain;
    Ref<engine::InputField> inputFieldAlt;
};

/// The kind of device that plays. It changes only in the main menu; a gamepad kind waits on the panel until the player
/// confirms it there.
class SettingInputType final : public SettingControl {
public:
    static constexpr std::string_view LabelStem = "settings.input.";
    static constexpr std::array<std::string_view, 5> _type = {"keys", "xbox", "ps4", "steam", "ps4_wireless"};

    static void Describe(engine::Type<SettingInputType>& type);

    static const std::array<std::string_view, 5>& AvaibleInputType() { return _type; }

    void Apply() override;
    void GamepadChange(bool accept);
    void Do(InputType newType);
    void Save() override {}

private:
    void OnEnable() override;
    int Chosen() const;
    void ShowCurrent() const;

    Ref<SceneObject> xboxSelector;
    Ref<MainMenu> menu;
};

/// Shows or hides the on-screen joystick, and stores the choice at once.
class SettingJoystick final : public SettingControl {
public:
    static void Describe(engine::Type<SettingJoystick>& type);

    void Apply() override;
    void Save() override;

private:
    void OnEnable() override;

    Ref<engine::Toggle> _toggle;
};

/// Lifts a panel of a text-entry screen so that its bottom edge clears the on-screen keyboard, and puts it back when
/// the keyboard goes.
class KeyboardScreenSlider final : public engine::Component {
public:
    static void Describe(engine::Type<KeyboardScreenSlider>& type);

    /// The rectangle on the screen with its origin at the top left. The corners are turned into screen points.
    static engine::Rect GetScreenRect(std::array<Vector3, 4>& corners, engine::RectTransform& rect);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<engine::RectTransform> _targetScreen;
    Vector2 _anchoredPosition;
    bool _isScreenAlignedWithKeyboard = false;
};

} // namespace Zelk
