/*
 * Handles key bindings, the choice of input device, the on-screen joystick and a panel that makes
 * way for the on-screen keyboard. A binding field is parsed, its key is taken from whichever
 * action held it, and the slot is then set in InputManager, from which the fields are redrawn. A
 * device pick either takes effect at once or waits for the panel's answer, which comes back
 * through GamepadChange. Both routes end in Do, which switches the device and reloads the HUDs.
 * KeyboardScreenSlider works on its own, once per frame.
 */
#include "frontend/settings/SettingInput.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/settings/SettingForm.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"

#include <algorithm>

namespace Zelk {

namespace {

using engine::KeyCode;

// Name of the scene object that carries the MainMenu, used when the menu field is empty.
constexpr std::string_view MainMenuObject = "Level";

void ShowKey(const Ref<engine::InputField>& field, KeyCode code)
{
    // Set without notifying, so that redrawing a field does not count as the player's edit.
    if (field)
        field->SetTextWithoutNotify(SettingInput::KeyCodeToString(code));
}

} // namespace

void SettingInput::Describe(engine::Type<SettingInput>& type)
{
    type.Extends<SettingControl>()
        .Field("inputAction", &SettingInput::inputAction)
        .Field("inputFieldMain", &SettingInput::inputFieldMain)
        .Field("inputFieldAlt", &SettingInput::inputFieldAlt)
        .Operation("ApplyMain", &SettingInput::ApplyMain)
        .Operation("ApplyAlt", &SettingInput::ApplyAlt)
        .Operation("Invalidate", &SettingInput::Invalidate);
}

std::string SettingInput::KeyCodeToString(KeyCode code)
{
    // Parse reads the empty text back as None, so a slot without a key survives the round trip.
    return code == KeyCode::None ? std::string() : engine::EnumName(code);
}

void SettingInput::Start()
{
    UpdateText();
}

void SettingInput::OnEnable()
{
    Invalidate();
}

void SettingInput::UpdateText()
{
    if (const Ref<engine::Label> label = GetComponent<engine::Label>())
        label->SetText(Localization::Localize(std::string(LabelStem) + engine::EnumName(inputAction)));
}

void SettingInput::Invalidate()
{
    ShowKey(inputFieldMain, InputManager::GetCode(inputAction));
    ShowKey(inputFieldAlt, InputManager::GetAltCode(inputAction));
}

std::optional<KeyCode> SettingInput::Parse(const Ref<engine::InputField>& field)
{
    // An empty field is a valid answer that clears the slot, unlike nullopt, which rejects the
    // edit.
    if (!field || field->Text().empty())
        return KeyCode::None;
    const std::string& text = field->Text();
    // Only a key's own name, letter for letter, binds it: not its number, nor the name with spaces round it.
    const std::optional<KeyCode> code = engine::ParseEnum<KeyCode>(text);
    // Comparing the name with the text rejects whatever the parser tolerates: " GamepadA" may
    // parse, but it differs from "GamepadA". The typed word "None" is refused too; only an empty
    // field clears a slot.
    if (!code || *code == KeyCode::None || engine::EnumName(*code) != text) {
        // A name that is no key keeps the binding the slot had.
        engine::Log::Warning("SettingInput: \"{}\" names no key for the action {} ({})", text,
                             engine::EnumName(inputAction), Whereabouts());
        return std::nullopt;
    }
    return code;
}

void SettingInput::ApplyMain()
{
    const std::optional<KeyCode> kc = Parse(inputFieldMain);
    if (!kc) {
        // The bindings are unchanged, so redrawing replaces the rejected text with the key the
        // slot still has.
        Invalidate();
        return;
    }
    // The key must be freed before it is set. The other way round, RemoveKeyCode would wipe the
    // binding just made. None belongs to nobody, so clearing a slot frees nothing.
    if (*kc != KeyCode::None)
        OnSetKeyCode(*kc);
    InputManager::SetCode(inputAction, *kc);
    Dirty();
}

void SettingInput::ApplyAlt()
{
    const std::optional<KeyCode> kc = Parse(inputFieldAlt);
    if (!kc) {
        Invalidate();
        return;
    }
    // Same order as in ApplyMain: free the key first, then give it to the alternate slot.
    if (*kc != KeyCode::None)
        OnSetKeyCode(*kc);
    InputManager::SetAltCode(inputAction, *kc);
    Dirty();
}

void SettingInput::OnSetKeyCode(KeyCode kc)
{
    // Must precede the loop, since Invalidate reads the bindings back from InputManager and would
    // otherwise show the old owner's key.
    InputManager::RemoveKeyCode(kc);
    SceneObject* parent = GetSceneObject().Parent();
    if (!parent)
        return;
    // The search starts at the parent, so it reaches the controls beside this one, hidden ones
    // included. Without a parent the key is still freed, but no other control is redrawn.
    for (const Ref<SettingInput>& other :
         parent->GetComponentsInChildren<SettingInput>(engine::Search::IncludeInactive)) {
        if (other && &*other != this)
            other->Invalidate();
    }
}

void SettingInput::Save()
{
    InputManager::SaveCode(inputAction);
}

void SettingInputType::Describe(engine::Type<SettingInputType>& type)
{
    type.Extends<SettingControl>()
        .Field("xboxSelector", &SettingInputType::xboxSelector)
        .Field("menu", &SettingInputType::menu)
        .Operation("GamepadChange", &SettingInputType::GamepadChange);
}

void SettingInputType::OnEnable()
{
    const Ref<engine::Dropdown> list = GetComponent<engine::Dropdown>();
    if (!list)
        return;
    list->ClearOptions();
    // An option's index is cast to InputType in Apply, so _type must follow the order of that
    // enum.
    for (const std::string_view name : _type)
        list->AddOption(Localization::Localize(std::string(LabelStem) + std::string(name)));
    ShowCurrent();
    const Ref<Game>& game = Game::World();
    // Outside the main menu, or with no game, the list still shows the device but cannot be
    // changed.
    list->SetInteractable(game && game->IsMainMenuMode());
}

int SettingInputType::Chosen() const
{
    const Ref<engine::Dropdown> list = GetComponent<engine::Dropdown>();
    // Without a list this gives the current device, which Apply then treats as no change.
    return list ? list->Value() : engine::ToInt(InputManager::GetInputType());
}

void SettingInputType::ShowCurrent() const
{
    if (const Ref<engine::Dropdown> list = GetComponent<engine::Dropdown>())
        list->SetValueWithoutNotify(engine::ToInt(InputManager::GetInputType()));
}

void SettingInputType::Apply()
{
    const auto chosen = static_cast<InputType>(Chosen());
    // An index of -1 or one outside the enum is refused here, and the list goes back to the device
    // in use.
    if (!engine::IsDefined(chosen) || chosen == InputManager::GetInputType()) {
        ShowCurrent();
        return;
    }
    if (chosen == InputType::KeyMouse) {
        Do(InputType::KeyMouse);
        return;
    }
    const Ref<SettingsWaitGamepad> panel = xboxSelector ? xboxSelector->GetComponent<SettingsWaitGamepad>() : nullptr;
    if (!panel) {
        // Without a panel to confirm on, the device stays as it is.
        engine::Log::Warning("SettingInputType: no waiting panel to confirm a gamepad on ({})", Whereabouts());
        ShowCurrent();
        return;
    }
    // Nothing has changed yet: the list shows the new pick while InputManager keeps the old
    // device. Moving from one gamepad kind to another waits here as well.
    xboxSelector->SetActive(true);
    panel->changeEvent = SettingsWaitGamepad::OnChange(this, &SettingInputType::GamepadChange);
}

void SettingInputType::GamepadChange(bool accept)
{
    // The pick is read from the list again and not remembered from Apply. A refusal sets the list
    // back to the device in use.
    if (accept)
        Do(static_cast<InputType>(Chosen()));
    else
        ShowCurrent();
}

void SettingInputType::Do(InputType newType)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    // The device is switched before the HUDs are loaded, so that loading happens with the new type
    // in place.
    game->SetInputType(engine::ToInt(newType));
    // The menu is searched for only while the field is empty, and is kept once found. It may stay
    // null, in which case only the game's HUD is loaded.
    if (!menu) {
        if (const Ref<SceneObject> level = engine::Scene::Find(MainMenuObject))
            menu = level->GetComponent<MainMenu>();
    }
    game->LoadHUD();
    if (menu)
        menu->LoadHud();
    Dirty();
}

void SettingJoystick::Describe(engine::Type<SettingJoystick>& type)
{
    type.Extends<SettingControl>().Field("_toggle", &SettingJoystick::_toggle);
}

void SettingJoystick::OnEnable()
{
    if (const Ref<engine::Toggle> toggle = GetComponent<engine::Toggle>())
        toggle->SetIsOnWithoutNotify(GameSettings::Joystick);
}

void SettingJoystick::Apply()
{
    if (!_toggle || _toggle->IsOn() == GameSettings::Joystick)
        return;
    GameSettings::Joystick = _toggle->IsOn();
    Dirty();
    // Calls Save and not DoSave, so the flag stays set and the form stores the value once more
    // when it saves.
    Save();
    // There may be no HUD; the setting is changed and stored all the same.
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SetJoystickEnabled(GameSettings::Joystick, true);
}

void SettingJoystick::Save()
{
    GameSettings::SavePrefsJoystick();
}

void KeyboardScreenSlider::Describe(engine::Type<KeyboardScreenSlider>&) {}

engine::Rect KeyboardScreenSlider::GetScreenRect(std::array<Vector3, 4>& corners, engine::RectTransform& rect)
{
    const engine::Rect box = rect.ScreenRect();
    // The corners run from bottom left to top left, top right and bottom right. Whatever the
    // caller passed in is overwritten.
    corners = {Vector3(box.x, box.y, 0), Vector3(box.x, box.YMax(), 0), Vector3(box.XMax(), box.YMax(), 0),
               Vector3(box.XMax(), box.y, 0)};
    const auto height = static_cast<float>(engine::Screen::Height());
    // Flips y from bottom-up to top-down. On a screen 1080 high, a box with y 100 and height 200
    // has YMax 300, so the result starts at 780 and ends at 980.
    return {box.x, height - box.YMax(), box.width, box.height};
}

void KeyboardScreenSlider::Start()
{
    _targetScreen = GetComponent<engine::RectTransform>();
    // The resting position, from which each lift is measured and to which the panel returns.
    if (_targetScreen)
        _anchoredPosition = _targetScreen->AnchoredPosition();
}

void KeyboardScreenSlider::LateUpdate()
{
    if (!_targetScreen)
        return;
    const bool shown = engine::OnScreenKeyboard::Visible();
    if (shown && !_isScreenAlignedWithKeyboard) {
        std::array<Vector3, 4> corners;
        const engine::Rect screen = GetScreenRect(corners, *_targetScreen);
        const auto height = static_cast<float>(engine::Screen::Height());
        // Negative when the keyboard covers the panel's bottom edge. With height 1080, a keyboard
        // of 400 and a bottom edge at 980, it is -300, and the panel's y is raised by 300. Zero or
        // more leaves the panel where it is.
        const float overshoot = height - engine::OnScreenKeyboard::Area().height - screen.YMax();
        // Lifted from where it rests, so that a panel placed above its anchor also ends on the keyboard's edge.
        if (overshoot < 0)
            _targetScreen->SetAnchoredPosition(_anchoredPosition + Vector2(0, -overshoot));
        // Set even when no lift was needed, so the panel is measured once per showing and not
        // every frame.
        _isScreenAlignedWithKeyboard = true;
    } else if (!shown && _isScreenAlignedWithKeyboard) {
        _targetScreen->SetAnchoredPosition(_anchoredPosition);
        _isScreenAlignedWithKeyboard = false;
    }
}

} // namespace Zelk
