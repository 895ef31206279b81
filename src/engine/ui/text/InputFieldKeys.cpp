/*
 * Turns the keys of the selected field into edits, and decides which of them end the editing.
 * OnUpdateSelected takes queued events one at a time to KeyPressed, which tries shortcuts, erasing
 * and movement before it types a character. Edits go to the editor first; Commit then carries its
 * text into the field, refreshes the label and tells listeners. Finish and Cancel share the
 * canceled flag, which decides whether onSubmit is raised.
 */
#include "engine/ui/text/InputField.h"

#include "engine/core/Text.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/text/EditableLabel.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

TextEditor::Step StepOf(const KeyEvent& event)
{
    return event.control ? TextEditor::Step::Word : TextEditor::Step::Character;
}

} // namespace

void InputField::OnUpdateSelected(EventData& event)
{
    if (!AcceptsInput())
        DeactivateInputField();
    if (!_isFocused)
        return;
    event.Use();

    if (Input::GetKeyDown(KeyCode::GamepadB))
        Cancel();
    if (Input::GetKeyDown(KeyCode::GamepadA) || _wasCanceled) {
        Finish();
        return;
    }
    // Focus is checked before each event is taken, because a listener to the previous key may have
    // ended the editing. Events that come after the end stay in the queue.
    while (const std::optional<KeyEvent> key = _isFocused ? Input::PopKeyEvent() : std::nullopt) {
        if (KeyPressed(*key) == EditState::Finish) {
            Finish();
            return;
        }
    }
}

InputField::EditState InputField::KeyPressed(const KeyEvent& event)
{
    if (event.key == KeyCode::Escape) {
        Cancel();
        return EditState::Finish;
    }
    if (event.key == KeyCode::Return || event.key == KeyCode::KeypadEnter) {
        // A repeat from a held Return does not finish. In a multi-line field plain Return types a
        // line break, and Control with Return finishes.
        if (!_multiLine || event.control)
            return event.repeat ? EditState::Continue : EditState::Finish;
        Append('\n');
    } else if (HandleShortcut(event) || HandleErasing(event) || HandleMovement(event)) {
        // Committed even if only the caret moved, since the label has to follow it.
        Commit();
    } else if (event.character != 0 && (IsPassword() || GetFont()->HasCharacter(event.character))) {
        Append(event.character);
    }
    return EditState::Continue;
}

void InputField::Append(char32_t character)
{
    Insert({&character, 1});
    Commit();
}

void InputField::Insert(std::u32string_view characters)
{
    // Typing and pasting both pass here, so this one check keeps them out of a read-only field.
    if (!_readOnly)
        _editor.Insert(characters, {_contentType, _characterLimit, _multiLine});
}

void InputField::Commit()
{
    const bool changed = _editor.Characters() != Text::ToUtf32(_text);
    if (changed)
        _text = Text::FromUtf32(_editor.Characters());
    // The label is brought up to date before listeners run. They get a copy, so a listener that
    // sets the text does not change the argument in its hands.
    UpdateLabel();
    if (changed)
        onValueChanged.Raise(std::string(_text));
}

void InputField::Finish()
{
    // Read before deactivation, which may run listeners that start another edit.
    const bool submitted = !_wasCanceled;
    DeactivateInputField();
    if (submitted)
        onSubmit.Raise(std::string(_text));
}

void InputField::Cancel()
{
    // Set before the text is restored, so that whatever SetText calls already sees a canceled
    // edit.
    _wasCanceled = true;
    SetText(_textAtFocus);
}

bool InputField::HandleShortcut(const KeyEvent& event)
{
    // Control together with Alt is how some keyboards type their extra letters.
    if (!event.control || event.alt)
        return false;

    switch (event.key) {
    case KeyCode::A:
        _editor.SelectAll();
        return true;
    case KeyCode::C:
        Copy();
        return true;
    case KeyCode::X:
        Copy();
        // In a read-only field, cutting only copies.
        if (!_readOnly)
            _editor.EraseSelection();
        return true;
    case KeyCode::V:
        Insert(Text::ToUtf32(Clipboard::Text()));
        return true;
    default:
        return false;
    }
}

bool InputField::HandleErasing(const KeyEvent& event)
{
    if (_readOnly)
        return false;

    switch (event.key) {
    case KeyCode::Backspace:
        _editor.EraseLeft(StepOf(event));
        return true;
    case KeyCode::Delete:
        _editor.EraseRight(StepOf(event));
        return true;
    default:
        return false;
    }
}

bool InputField::HandleMovement(const KeyEvent& event)
{
    // Positions here index the editor's characters, not the UTF-16 units of the public interface.
    const size_t caret = _editor.Caret();
    switch (event.key) {
    case KeyCode::LeftArrow:
        _editor.MoveLeft(StepOf(event), event.shift);
        return true;
    case KeyCode::RightArrow:
        _editor.MoveRight(StepOf(event), event.shift);
        return true;
    case KeyCode::UpArrow:
        _editor.MoveTo(_label->PositionBelow(caret, -1), event.shift);
        return true;
    case KeyCode::DownArrow:
        _editor.MoveTo(_label->PositionBelow(caret, 1), event.shift);
        return true;
    case KeyCode::Home:
        _editor.MoveTo(event.control ? 0 : _label->LineStart(caret), event.shift);
        return true;
    case KeyCode::End:
        _editor.MoveTo(event.control ? _editor.Characters().size() : _label->LineEnd(caret), event.shift);
        return true;
    default:
        return false;
    }
}

void InputField::Copy() const
{
    if (_editor.HasSelection() && !IsPassword())
        Clipboard::SetText(Text::FromUtf32(_editor.Selection()));
}

} // namespace engine
