#pragma once

#include "engine/core/Enum.h"
#include "engine/input/KeyCode.h"
#include "foundation/Prelude.h"

#include <array>
#include <string>

namespace Zelk {

class GamepadLayout;

NAMED_ENUM(InputType, KeyMouse, Xbox, PS4, Steam, PS4_BT);

/// The input bindings and the kind of device that plays.
class InputManager {
public:
    /// What a key, a button or a gamepad's button is bound to.
    NESTED_NAMED_ENUM(Action, Camera_W, Camera_S, Camera_D, Camera_A, Camera_Q, Camera_E, Inventory, Map, Journal,
                      Clock, ChangeWeapon, ReloadWeapon, SwitchWeaponMode, Chars, TakeAll, QuickSave, QuickLoad,
                      Highlight, Cam2Player, CameraLock, DataTime, Close, Confirm, NextPage, PrevPage, SkipTurn,
                      SelectTarget);
    static constexpr int ActionCount = engine::ToInt(Action::SelectTarget) + 1;

    NESTED_NAMED_ENUM(GamepadAction, None, A, B, X, Y, Back, Menu, LStickClick, RStickClick, LB, RB);
    NESTED_NAMED_ENUM(GamepadAxis, LeftStickX, LeftStickY, RightStickX, RightStickY, DPadX, DPadY, TriggerL, TriggerR);
    static constexpr int GamepadAxisCount = engine::ToInt(GamepadAxis::TriggerR) + 1;

    /// The keys and the button of one action. An empty virtual code is none.
    struct InputBind {
        engine::KeyCode keyCode1 = engine::KeyCode::None;
        engine::KeyCode keyCode2 = engine::KeyCode::None;
        std::string virtualCode;
        GamepadAction ga = GamepadAction::None;

        bool operator==(const InputBind&) const = default;
    };
    using Binds = std::array<InputBind, ActionCount>;

    static constexpr std::string_view PrefInputType = "InputType";
    static constexpr std::string_view PrefPrefix = "InputManager ";
    static constexpr std::string_view PrefAltSuffix = " Alt";
    static constexpr std::string_view PrefVirtualSuffix = " Vt";
    static constexpr std::string_view LayoutFolder = "UI/Console/Proto/";

    static InputType inputType;

    /// The factory bindings, which never change.
    static const Binds& PresetBinds();
    static const Binds& CurrentBinds() { return binds; }

    /// Reads the device kind and the stored bindings.
    static void Init();
    static InputType GetInputType() { return inputType; }
    static void SetInputType(InputType type);
    /// Null without a layout asset for the device kind.
    static const Shared<GamepadLayout>& GetGamepadLayout();
    static std::string_view LayoutName(InputType type);

    /// Any of the action's keys or its button is held.
    static bool GetKey(Action action);
    /// One of the action's keys or its button went down in this frame.
    static bool GetKeyDown(Action action);
    static bool GetKey(GamepadAction action);
    static bool GetKeyDown(GamepadAction action);
    static bool GetKeyUp(GamepadAction action);
    /// 0 with the keyboard and mouse, or without a layout.
    static float GetAxis(GamepadAxis axis);
    static bool HasMoveStick(GamepadAxis axsisX, GamepadAxis axsisY);

    static engine::KeyCode GetCode(Action action);
    static engine::KeyCode GetAltCode(Action action);
    static void SetCode(Action action, engine::KeyCode code);
    static void SetAltCode(Action action, engine::KeyCode code);
    /// Stores the action's keys; a key slot that is empty is stored as such, so that the preset stays away.
    static void SaveCode(Action action);
    /// Frees the key from every action that has it, and stores the freed slots as empty.
    static void RemoveKeyCode(engine::KeyCode code);
    /// Back to the presets, and the stored bindings forgotten.
    static void ResetBinds();

    /// Back to the state of a fresh process.
    static void Reset();

private:
    static std::string PrefKey(Action action);
    static void LoadGamepadLayout();

    static Binds binds;
};

} // namespace Zelk
