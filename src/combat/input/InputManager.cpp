/*
 * Binds game actions to keys, a virtual code and a gamepad button, and answers whether they are
 * held or pressed by asking the engine's input. Init reads the device kind first, because it
 * selects the gamepad layout, and then lays the stored keys over the presets in `binds`. Questions
 * about actions go through `binds`; those about pad buttons and axes go through the loaded layout,
 * which turns them into key codes and axis names. SetCode and SetAltCode change memory only until
 * SaveCode stores the slots, whereas RemoveKeyCode and ResetBinds change the preferences at once.
 */
#include "combat/input/InputManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/gamepad/GamepadLayout.h"

#include <cmath>
#include <limits>

namespace Zelk {

using engine::Input;
using engine::KeyCode;
using engine::Preferences;

namespace {

InputManager::Binds MakePresetBinds()
{
    using A = InputManager::Action;
    using G = InputManager::GamepadAction;
    InputManager::Binds presets;
    auto bind = [&presets](A action, KeyCode primary, KeyCode alternate = KeyCode::None, G pad = G::None) {
        // The action's number is its index in the table, so the order of the calls below does not
        // matter. The virtual code stays empty in the presets.
        presets[engine::ToInt(action)] = {.keyCode1 = primary, .keyCode2 = alternate, .ga = pad};
    };
    bind(A::Camera_W, KeyCode::W);
    bind(A::Camera_S, KeyCode::S);
    bind(A::Camera_D, KeyCode::D);
    bind(A::Camera_A, KeyCode::A);
    bind(A::Camera_Q, KeyCode::Q);
    bind(A::Camera_E, KeyCode::E);
    bind(A::Inventory, KeyCode::I);
    bind(A::Map, KeyCode::M);
    bind(A::Journal, KeyCode::J);
    bind(A::Clock, KeyCode::T);
    bind(A::ChangeWeapon, KeyCode::B);
    bind(A::ReloadWeapon, KeyCode::R);
    bind(A::SwitchWeaponMode, KeyCode::N);
    bind(A::Chars, KeyCode::C);
    bind(A::TakeAll, KeyCode::X, KeyCode::None, G::Y);
    bind(A::QuickSave, KeyCode::F5);
    bind(A::QuickLoad, KeyCode::F9);
    bind(A::Highlight, KeyCode::LeftAlt, KeyCode::RightAlt, G::LB);
    // This action and CameraLock share a pad button, so one click of the left stick answers true
    // for both.
    bind(A::Cam2Player, KeyCode::Tab, KeyCode::None, G::LStickClick);
    bind(A::CameraLock, KeyCode::Home, KeyCode::None, G::LStickClick);
    bind(A::DataTime, KeyCode::Slash);
    bind(A::Close, KeyCode::Escape, KeyCode::None, G::B);
    bind(A::Confirm, KeyCode::Return, KeyCode::KeypadEnter, G::A);
    bind(A::NextPage, KeyCode::PageUp, KeyCode::UpArrow);
    bind(A::PrevPage, KeyCode::PageDown, KeyCode::DownArrow);
    bind(A::SkipTurn, KeyCode::Space);
    bind(A::SelectTarget, KeyCode::LeftControl, KeyCode::RightControl, G::RStickClick);
    return presets;
}

Shared<GamepadLayout> _gamepadLayout;

/// Reads a stored key name; false, with the name logged, when it names no key.
bool ReadStoredKey(const std::string& prefKey, KeyCode& code)
{
    // A missing preference is no failure: `code` keeps the value it came with, which is how a
    // preset survives Init.
    if (!Preferences::HasKey(prefKey))
        return true;
    const std::string text = Preferences::GetString(prefKey);
    const std::optional<KeyCode> parsed = engine::ParseEnum<KeyCode>(text);
    if (!parsed) {
        Log::Warning(R"(InputManager Init error: the preference "{}" names no key: "{}")", prefKey, text);
        return false;
    }
    // Written only after the name has been parsed, so a bad name leaves the caller's key as it
    // was.
    code = *parsed;
    return true;
}

/// The layout's key code for a button, or none when the layout does not list it.
KeyCode LayoutKey(InputManager::GamepadAction action)
{
    if (action == InputManager::GamepadAction::None || !_gamepadLayout)
        return KeyCode::None;
    // None takes number 0 but has no entry in the layout, hence the shift by one: A is 1 and reads
    // entry 0, RB is 10 and reads entry 9.
    const auto index = static_cast<std::size_t>(engine::ToInt(action) - 1);
    if (index >= _gamepadLayout->actionKeyCode.size())
        return KeyCode::None;
    return _gamepadLayout->actionKeyCode[index];
}

} // namespace

InputType InputManager::inputType = InputType::KeyMouse;
// Filled before Init runs, so Init has to overwrite only the slots that have a stored value.
InputManager::Binds InputManager::binds = MakePresetBinds();

const InputManager::Binds& InputManager::PresetBinds()
{
    // Built on the first call and separate from `binds`, so rebinding keys never alters what
    // ResetBinds and Reset copy back.
    static const Binds presetBinds = MakePresetBinds();
    return presetBinds;
}

std::string InputManager::PrefKey(Action action)
{
    // The action's name is part of the stored key, as in "InputManager Map" and "InputManager Map
    // Alt". Renaming an action therefore cuts it off from the bindings that players have stored.
    return std::string(PrefPrefix) + engine::EnumName(action);
}

std::string_view InputManager::LayoutName(InputType type)
{
    switch (type) {
    case InputType::PS4:
        return "PS4";
    case InputType::Steam:
        return "STEAM";
    case InputType::PS4_BT:
        return "PS4_Wireless";
    // KeyMouse lands here together with Xbox, so a layout is requested for the keyboard too. Pad
    // buttons are then still looked up in that mode, while GetAxis answers 0.
    default:
        return "XBOX";
    }
}

void InputManager::LoadGamepadLayout()
{
    const std::string path = std::string(LayoutFolder) + std::string(LayoutName(inputType));
    _gamepadLayout = ResourceManager::Load<GamepadLayout>(path, ResourceManager::EXT_ASSET);
}

const Shared<GamepadLayout>& InputManager::GetGamepadLayout()
{
    return _gamepadLayout;
}

void InputManager::Init()
{
    const int stored = Preferences::GetInt(PrefInputType, engine::ToInt(InputType::KeyMouse));
    inputType = static_cast<InputType>(stored);
    // The stored number may lie outside the enum, so it is checked after the cast and replaced by
    // KeyMouse. The preference itself is not rewritten.
    if (!engine::IsDefined(inputType)) {
        Log::Warning("InputManager Init error: the preference \"{}\" holds no input type: {}", PrefInputType, stored);
        inputType = InputType::KeyMouse;
    }
    // Has to follow the check above, since the layout's path is made from `inputType`.
    LoadGamepadLayout();
    // A name that reads as no key costs only its own slot: the others keep what the player stored.
    for (int index = 0; index < ActionCount; ++index) {
        const std::string key = PrefKey(static_cast<Action>(index));
        InputBind& bind = binds[index];
        // The result can be ignored here: on failure the function has logged the name and left the
        // slot unchanged.
        ReadStoredKey(key, bind.keyCode1);
        ReadStoredKey(key + std::string(PrefAltSuffix), bind.keyCode2);
        const std::string virtualKey = key + std::string(PrefVirtualSuffix);
        if (Preferences::HasKey(virtualKey))
            bind.virtualCode = Preferences::GetString(virtualKey);
    }
}

void InputManager::SetInputType(InputType type)
{
    inputType = type;
    Preferences::SetInt(PrefInputType, engine::ToInt(type));
    LoadGamepadLayout();
}

bool InputManager::GetKey(Action action)
{
    // The slots are tried in turn and the first one that is held decides. Empty slots are skipped
    // before the engine is asked, and the pad button comes last through the GamepadAction
    // overload.
    const InputBind& bind = binds[engine::ToInt(action)];
    if (bind.keyCode1 != KeyCode::None && Input::GetKey(bind.keyCode1))
        return true;
    if (bind.keyCode2 != KeyCode::None && Input::GetKey(bind.keyCode2))
        return true;
    if (!bind.virtualCode.empty() && Input::GetKey(std::string_view(bind.virtualCode)))
        return true;
    return GetKey(bind.ga);
}

bool InputManager::GetKeyDown(Action action)
{
    const InputBind& bind = binds[engine::ToInt(action)];
    if (bind.keyCode1 != KeyCode::None && Input::GetKeyDown(bind.keyCode1))
        return true;
    if (bind.keyCode2 != KeyCode::None && Input::GetKeyDown(bind.keyCode2))
        return true;
    if (!bind.virtualCode.empty() && Input::GetKeyDown(std::string_view(bind.virtualCode)))
        return true;
    return GetKeyDown(bind.ga);
}

bool InputManager::GetKey(GamepadAction action)
{
    const KeyCode code = LayoutKey(action);
    // None stands for each way a button can lack a key: no layout, a button that the layout does
    // not list, or an action without a pad button.
    return code != KeyCode::None && Input::GetKey(code);
}

bool InputManager::GetKeyDown(GamepadAction action)
{
    const KeyCode code = LayoutKey(action);
    return code != KeyCode::None && Input::GetKeyDown(code);
}

bool InputManager::GetKeyUp(GamepadAction action)
{
    const KeyCode code = LayoutKey(action);
    return code != KeyCode::None && Input::GetKeyUp(code);
}

float InputManager::GetAxis(GamepadAxis axis)
{
    if (inputType == InputType::KeyMouse || !_gamepadLayout)
        return 0;
    const auto index = static_cast<std::size_t>(engine::ToInt(axis));
    const GamepadLayout& layout = *_gamepadLayout;
    // The name and the two ranges are parallel lists in the asset, so the axis needs an entry in
    // all three; a shorter list makes it read 0.
    if (index >= layout.axisName.size() || index >= layout.axisRangeIn.size() || index >= layout.axisRangeOut.size())
        return 0;
    const Vector2 in = layout.axisRangeIn[index];
    const Vector2 out = layout.axisRangeOut[index];
    // A layout with an empty input range would divide by zero; such an axis reads as resting.
    if (in.y == in.x)
        return out.x;
    const float raw = Input::GetAxis(std::string_view(layout.axisName[index]));
    // Maps the input range linearly onto the output range, without clamping. With an input range
    // of 0 to 1 and an output range of -1 to 1, a raw 0.75 gives -1 + 0.75 * 2 = 0.5.
    return out.x + (raw - in.x) / (in.y - in.x) * (out.y - out.x);
}

bool InputManager::HasMoveStick(GamepadAxis axsisX, GamepadAxis axsisY)
{
    if (inputType == InputType::KeyMouse)
        return false;
    // For a float, min() is the smallest positive normal value, not the most negative one.
    // Practically any reading other than 0 therefore counts as movement; no dead zone is applied
    // here.
    constexpr float smallest = std::numeric_limits<float>::min();
    return std::abs(GetAxis(axsisX)) > smallest || std::abs(GetAxis(axsisY)) > smallest;
}

KeyCode InputManager::GetCode(Action action)
{
    return binds[engine::ToInt(action)].keyCode1;
}

KeyCode InputManager::GetAltCode(Action action)
{
    return binds[engine::ToInt(action)].keyCode2;
}

void InputManager::SetCode(Action action, KeyCode code)
{
    // Other actions that use the same key keep it; RemoveKeyCode is what frees a key everywhere.
    binds[engine::ToInt(action)].keyCode1 = code;
}

void InputManager::SetAltCode(Action action, KeyCode code)
{
    binds[engine::ToInt(action)].keyCode2 = code;
}

void InputManager::SaveCode(Action action)
{
    const InputBind& bind = binds[engine::ToInt(action)];
    const std::string key = PrefKey(action);
    Preferences::SetString(key, engine::EnumName(bind.keyCode1));
    // An empty alternate is stored too: left out, the preset's alternate would come back at the next start.
    Preferences::SetString(key + std::string(PrefAltSuffix), engine::EnumName(bind.keyCode2));
    if (!bind.virtualCode.empty())
        Preferences::SetString(key + std::string(PrefVirtualSuffix), bind.virtualCode);
}

void InputManager::RemoveKeyCode(KeyCode code)
{
    // A freed slot is stored as empty rather than forgotten, or the next start would bind the preset key again.
    if (code == KeyCode::None)
        return;
    const std::string none = engine::EnumName(KeyCode::None);
    for (int index = 0; index < ActionCount; ++index) {
        InputBind& bind = binds[index];
        const std::string key = PrefKey(static_cast<Action>(index));
        // The two slots are tested separately because one action may hold the key in both, and the
        // loop goes on because several actions may share it. Virtual codes and pad buttons are
        // left alone.
        if (bind.keyCode1 == code) {
            bind.keyCode1 = KeyCode::None;
            Preferences::SetString(key, none);
        }
        if (bind.keyCode2 == code) {
            bind.keyCode2 = KeyCode::None;
            Preferences::SetString(key + std::string(PrefAltSuffix), none);
        }
    }
}

void InputManager::ResetBinds()
{
    binds = PresetBinds();
    for (int index = 0; index < ActionCount; ++index) {
        const std::string key = PrefKey(static_cast<Action>(index));
        // Deleting the entries, rather than storing the preset names, lets the next Init find
        // nothing and keep the presets.
        Preferences::DeleteKey(key);
        Preferences::DeleteKey(key + std::string(PrefAltSuffix));
        Preferences::DeleteKey(key + std::string(PrefVirtualSuffix));
    }
}

void InputManager::Reset()
{
    // Only memory is reset; the stored preferences stay, and a later Init reads them again.
    inputType = InputType::KeyMouse;
    binds = PresetBinds();
    _gamepadLayout = nullptr;
}

} // namespace Zelk
