/*
 * Extends the engine's text field in two ways: one field adds characters that its font lacks, the
 * other replaces its text with the name of the pressed key. Both hook in through the `KeyPressed`
 * override, let the base handle the key first and stop if the base says the edit is finished.
 */
#include "game/ui/InputFields.h"

#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/text/Font.h"
#include "foundation/text/KeyNames.h"

#include <array>

namespace Zelk {

namespace {

constexpr std::array<char32_t, 6> ControlCharacters{3, 8, 9, 10, 13, 127};

} // namespace

void InputFieldCustom::Describe(engine::Type<InputFieldCustom>& type)
{
    type.Extends<engine::InputField>();
}

bool InputFieldCustom::IsUnhandledChar(char32_t character) const
{
    if (std::find(ControlCharacters.begin(), ControlCharacters.end(), character) != ControlCharacters.end())
        return false;
    // With no font, every character outside the control list counts as unhandled.
    const Shared<engine::Font> font = GetFont();
    return !font || !font->HasCharacter(character);
}

engine::InputField::EditState InputFieldCustom::KeyPressedCustom(const engine::KeyEvent& event)
{
    // The call names the base class because the override of `KeyPressed` leads back here; an
    // unqualified call would recurse without end.
    if (InputField::KeyPressed(event) == EditState::Finish)
        return EditState::Finish;
    // The field's own handling types only what the font has.
    if (event.character != 0 && IsUnhandledChar(event.character))
        Append(event.character);
    return EditState::Continue;
}

void InputKeyCode::Describe(engine::Type<InputKeyCode>& type)
{
    type.Extends<engine::InputField>();
}

void InputKeyCode::OnUpdateSelected(engine::EventData& event)
{
    if (!IsInteractable() || ReadOnly())
        return;
    // Cleared before the base handles the events, so that afterwards it tells whether a key
    // arrived in this update. Left set from an earlier one, it would keep Shift from being read.
    _keyTaken = false;
    InputField::OnUpdateSelected(event);
    if (!IsFocused())
        return;
    // Shift alone types nothing, so it is read from the keys themselves.
    if (!_keyTaken) {
        if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift))
            SetText(KeyDisplayName(engine::KeyCode::LeftShift));
        else if (engine::Input::GetKeyDown(engine::KeyCode::RightShift))
            SetText(KeyDisplayName(engine::KeyCode::RightShift));
    }
    // The next key replaces the name shown.
    SelectAll();
    event.Use();
}

engine::InputField::EditState InputKeyCode::KeyPressedCustom(const engine::KeyEvent& event)
{
    _keyTaken = true;
    if (InputField::KeyPressed(event) == EditState::Finish)
        return EditState::Finish;
    switch (event.key) {
    // An event without a key code leaves the text as the base handling left it.
    case engine::KeyCode::None:
        break;
    // These two empty the field, so neither can be captured as a key name.
    case engine::KeyCode::Backspace:
    case engine::KeyCode::Delete:
        SetText("");
        break;
    default:
        SetText(KeyDisplayName(event.key));
        break;
    }
    return EditState::Continue;
}

} // namespace Zelk
