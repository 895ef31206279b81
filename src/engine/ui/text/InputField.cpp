/*
 * Connects a text, its editor and the label that shows it. _text is the UTF-8 value that others
 * see, while _editor holds the same text as UTF-32 characters with the anchor and caret. Events
 * change the editor, and UpdateLabel then passes its state on to the label. ActivateInputField and
 * DeactivateInputField begin and end the focus that clicks and drags require. Public positions
 * count in the units of Text::Length, so they are converted on the way in and out.
 */
#include "engine/ui/text/InputField.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/text/EditableLabel.h"
#include "engine/ui/text/Font.h"

#include <utility>

namespace engine {
namespace {

constexpr char32_t PasswordDot = U'•';

// Measures the text before the position, since one character may take several units.
int ToUnits(std::u32string_view text, size_t position)
{
    return Text::Length(Text::FromUtf32(text.substr(0, position)));
}

// The reverse of ToUnits: cuts the text at that many units and counts its characters. Negative
// input counts as 0.
size_t FromUnits(std::string_view text, int units)
{
    return Text::ToUtf32(Text::Substring(text, 0, std::max(units, 0))).size();
}

} // namespace

void InputField::Describe(Type<InputField>& type)
{
    type.Extends<Selectable>()
        .Field("text", &InputField::_text)
        .Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("contentType", &InputField::_contentType)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("multiLine", &InputField::_multiLine)
        .Field("readOnly", &InputField::_readOnly)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onFocus", &InputField::onFocus)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit)
        .Operation("SetText", &InputField::SetText)
        .Operation("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Operation("ActivateInputField", &InputField::ActivateInputField)
        .Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::SetText(const std::string& text)
{
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    // Raised once the editor and label are up to date. Listeners get a copy, so one that sets the
    // text again does not change the string in hand.
    onValueChanged.Raise(std::string(_text));
}

void InputField::SetTextWithoutNotify(const std::string& text)
{
    // Setting the same text again leaves the caret and selection where they are.
    if (text == _text)
        return;
    _text = text;
    LoadEditor();
    MoveTextEnd();
}

void InputField::SetContentType(ContentType contentType)
{
    _contentType = contentType;
    UpdateLabel();
}

Shared<Font> InputField::GetFont() const
{
    return _label->GetFont();
}

void InputField::ActivateInputField()
{
    if (_isFocused || !AcceptsInput())
        return;
    // Set before Select, because OnSelect may call this method again and must then find the field
    // focused.
    _isFocused = true;
    _wasCanceled = false;
    _textAtFocus = _text;
    Select();

    // One stray key should not wipe out a long text.
    if (_multiLine)
        MoveTextEnd();
    else
        SelectAll();
    OnScreenKeyboard::Show();
    DoStateTransition(CurrentState(), false);
    onFocus.Raise(std::string(_text));
}

void InputField::DeactivateInputField()
{
    // Clearing the flag first makes onEndEdit fire once per focus, even when OnDeselect and
    // OnDisable both call this.
    if (!std::exchange(_isFocused, false))
        return;
    OnScreenKeyboard::Hide();
    UpdateLabel();
    DoStateTransition(CurrentState(), false);
    onEndEdit.Raise(std::string(_text));
}

int InputField::CaretPosition() const
{
    return ToUnits(_editor.Characters(), _editor.Caret());
}

int InputField::SelectionAnchorPosition() const
{
    return ToUnits(_editor.Characters(), _editor.Anchor());
}

void InputField::SetSelection(int anchor, int caret)
{
    _editor.Select(FromUnits(_text, anchor), FromUnits(_text, caret));
    UpdateLabel();
}

void InputField::MoveTextEnd()
{
    _editor.MoveTo(_editor.Characters().size(), false);
    UpdateLabel();
}

void InputField::SelectAll()
{
    _editor.SelectAll();
    UpdateLabel();
}

void InputField::OnSelect(EventData& event)
{
    Selectable::OnSelect(event);
    // Moving through the controls only selects the field; OnSubmit then starts the editing.
    if (!EventSystem::IsNavigating())
        ActivateInputField();
}

void InputField::OnDeselect(EventData& event)
{
    DeactivateInputField();
    Selectable::OnDeselect(event);
}

void InputField::OnSubmit(EventData&)
{
    ActivateInputField();
}

void InputField::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    if (event.button != PointerButton::Left)
        return;
    // Comes before the caret is placed, as activation selects everything or moves to the end. The
    // field stays unfocused when it accepts no input.
    ActivateInputField();
    if (!_isFocused)
        return;
    _editor.MoveTo(_label->PositionAt(event.position), false);
    UpdateLabel();
}

void InputField::OnPointerClick(PointerEventData& event)
{
    if (!_isFocused || event.dragging || event.clickCount < 2)
        return;
    // A double click takes a word, a further click everything. In a password it takes everything
    // at once, as a word's bounds would show through the dots.
    if (event.clickCount == 2 && !IsPassword())
        _editor.SelectWordAt(_editor.Caret());
    else
        _editor.SelectAll();
    UpdateLabel();
}

void InputField::OnDrag(PointerEventData& event)
{
    if (!_isFocused || event.button != PointerButton::Left)
        return;
    // Extends the selection from the place where the button went down.
    _editor.MoveTo(_label->PositionAt(event.position), true);
    UpdateLabel();
}

void InputField::UpdateLabel()
{
    // Done before the check for a label, so that the placeholder works without one.
    if (_placeholder)
        _placeholder->SetEnabled(_text.empty());
    if (!_label)
        return;

    const std::u32string& characters = _editor.Characters();
    // Label and editor must agree on positions, so tags are shown as typed and a password gets one
    // dot per character. The text is set before ShowCaret, which scrolls by its layout.
    _label->SetRichText(false);
    _label->SetWrap(_multiLine);
    _label->SetText(Text::FromUtf32(IsPassword() ? std::u32string(characters.size(), PasswordDot) : characters));
    if (_isFocused)
        _label->ShowCaret(_editor.Anchor(), _editor.Caret());
    else
        _label->HideCaret();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // Loading an asset may fill _text without going through SetText, so the editor has to catch up
    // here.
    LoadEditor();
    UpdateLabel();
}

void InputField::OnDisable()
{
    // Ends the editing first, so that disabling a focused field still hides the keyboard and
    // raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::DoStateTransition(SelectionState state, bool instant)
{
    // A focused field looks selected whatever state is asked for. That is why both focus methods
    // repeat the transition after changing the flag.
    Selectable::DoStateTransition(_isFocused ? SelectionState::Selected : state, instant);
}

void InputField::LoadEditor()
{
    _editor.SetCharacters(Text::ToUtf32(_text));
}

} // namespace engine
