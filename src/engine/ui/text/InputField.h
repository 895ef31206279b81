#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/text/TextEditor.h"

#include <string>

namespace engine {

class EditableLabel;
class Font;
struct KeyEvent;

/// A box to type in. Editing begins with a press, a submit or a selection by code; keys and gamepads that merely move
/// the selection pass over it. It ends with Return, Escape or the loss of the selection.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler,
                   public IPointerClickHandler,
                   public IDragHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Text() const { return _text; }
    /// The content type and the limit bind the typist, not these. A new text puts the caret at its end.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    void SetContentType(ContentType contentType);
    /// In UTF-16 units; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    Shared<Font> GetFont() const;

    /// Whether it is being edited.
    bool IsFocused() const { return _isFocused; }
    /// Whether the last edit ended with Escape, which brings back the text that it began with.
    bool WasCanceled() const { return _wasCanceled; }
    /// Takes the selection and begins editing.
    void ActivateInputField();
    void DeactivateInputField();

    /// Positions count UTF-16 units. The caret is the end of the selection that moves, and the anchor the other.
    int CaretPosition() const;
    int SelectionAnchorPosition() const;
    void SetSelection(int anchor, int caret);
    void MoveTextEnd();
    void SelectAll();

    void OnSelect(EventData& event) override;
    void OnDeselect(EventData& event) override;
    /// Takes this frame's key events to `KeyPressed`.
    void OnUpdateSelected(EventData& event) override;
    void OnSubmit(EventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    BoundEvent<const std::string&> onValueChanged;
    /// Editing has begun.
    BoundEvent<const std::string&> onFocus;
    /// Editing has ended, in whatever way.
    BoundEvent<const std::string&> onEndEdit;
    /// Editing has ended with Return. It follows `onEndEdit`.
    BoundEvent<const std::string&> onSubmit;

protected:
    enum class EditState { Continue, Finish };

    /// Handles one key or typed character. A character that the font cannot show is ignored.
    virtual EditState KeyPressed(const KeyEvent& event);
    /// Types a character, as far as the content type and the limit allow.
    void Append(char32_t character);
    /// Brings the label and the placeholder up to date. Every operation of this class does so itself.
    void UpdateLabel();

    void OnEnable() override;
    void OnDisable() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool IsPassword() const { return _contentType == ContentType::Password; }
    void LoadEditor();
    void Insert(std::u32string_view characters);
    /// Makes the editor's text the field's.
    void Commit();
    void Finish();
    void Cancel();

    // These answer whether the key was theirs.
    bool HandleShortcut(const KeyEvent& event);
    bool HandleErasing(const KeyEvent& event);
    bool HandleMovement(const KeyEvent& event);
    void Copy() const;

    std::string _text;
    Ref<EditableLabel> _label;
    Ref<Graphic> _placeholder;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _multiLine = false;
    bool _readOnly = false;

    TextEditor _editor;
    std::string _textAtFocus;
    bool _isFocused = false;
    bool _wasCanceled = false;
};

} // namespace engine
