#pragma once

#include "engine/core/Enum.h"

namespace Zelk {

NAMED_ENUM(InputType, KeyMouse, Xbox, PS4, Steam, PS4_BT);

/// The input bindings and the kind of device that plays.
class InputManager {
public:
    /// What a key, a button or a gamepad's button is bound to.
    NESTED_NAMED_ENUM(Action, Camera_W, Camera_S, Camera_D, Camera_A, Camera_Q, Camera_E, Inventory, Map, Journal,
                      Clock, ChangeWeapon, ReloadWeapon, SwitchWeaponMode, Chars, TakeAll, QuickSave, QuickLoad,
                      Highlight, Cam2Player, CameraLock, DataTime, Close, Confirm, NextPage, PrevPage, SkipTurn,
                      SelectTarget);

    static InputType inputType;

    static void Init();
    static void SetInputType(InputType type);
    /// One of the action's keys or its button went down in this frame.
    static bool GetKeyDown(Action action);
};

} // namespace Zelk
