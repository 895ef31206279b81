#pragma once

#include "engine/ui/text/Label.h"

namespace engine {

/// The text of an input field. It draws the caret and the selection, and scrolls to keep the caret in its rectangle;
/// a mask above it hides what then sticks out. Positions count Unicode characters.
class EditableLabel final : public Label {
public:
    static void Describe(Type<EditableLabel>& type);

    /// Also starts the caret's blink over.
    void ShowCaret(size_t anchor, size_t caret);
    /// Also scrolls back to the start.
    void HideCaret();

    size_t PositionAt(Vector2 screenPoint);
    /// The place so many lines below a position; the text's start or end when there is no such line.
    size_t PositionBelow(size_t position, int lines) const;
    size_t LineStart(size_t position) const;
    size_t LineEnd(size_t position) const;

private:
    void Update() override;
    void FillMesh(QuadMesh& mesh) override;

    void ScrollToCaret();
    /// From the layout's space to the object's, on whole pixels.
    Rect ToLocal(float left, float right, float top, float bottom) const;
    void AddSelection(TextQuads& painted) const;
    void AddCaret(TextQuads& painted) const;

    Color _caretColor = Color::White;
    Color _selectionColor = Color::White.WithAlpha(0.3f);
    bool _hasCaret = false;
    bool _caretLit = false;
    double _blinkStart = 0;
    size_t _anchor = 0;
    size_t _caret = 0;
    /// How much of the text lies left of and above the rectangle.
    Vector2 _scroll;
};

} // namespace engine
