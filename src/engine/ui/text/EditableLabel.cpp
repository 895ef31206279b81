/*
 * Paints a text with a caret or a selection and turns screen points and line moves into character
 * positions. ShowCaret stores the positions, scrolls and asks for a new mesh; FillMesh later
 * paints the text shifted by the scroll and adds the selection or the caret. Update only switches
 * the blink. The layout's y runs down from the top while the object's runs up, so whatever crosses
 * between them flips y and applies _scroll.
 */
#include "engine/ui/text/EditableLabel.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextQuads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One whole cycle: lit for the first 0.55 seconds, dark for the rest.
constexpr double BlinkSeconds = 1.1;
constexpr float CaretWidth = 2;

} // namespace

void EditableLabel::Describe(Type<EditableLabel>& type)
{
    type.Extends<Label>()
        .Field("caretColor", &EditableLabel::_caretColor)
        .Field("selectionColor", &EditableLabel::_selectionColor);
}

void EditableLabel::ShowCaret(size_t anchor, size_t caret)
{
    // A repeated call with the same positions must not restart the blink, or frequent refreshes
    // would keep the caret lit.
    if (_hasCaret && anchor == _anchor && caret == _caret)
        return;
    _hasCaret = true;
    _caretLit = true;
    _blinkStart = Time::RealTime();
    _anchor = anchor;
    _caret = caret;
    ScrollToCaret();
    InvalidateMesh();
}

void EditableLabel::HideCaret()
{
    if (!std::exchange(_hasCaret, false))
        return;
    _scroll = {};
    InvalidateMesh();
}

size_t EditableLabel::PositionAt(Vector2 screenPoint)
{
    const Rect box = GetRectTransform().GetRect();
    const Vector2 local = GetRectTransform().ScreenToLocal(screenPoint).value_or(Vector2());
    // Adding the scroll turns a place in the rectangle into one in the whole text.
    return CharacterAt(Shaped(), LaidOut(), Vector2(local.x - box.x, box.YMax() - local.y) + _scroll);
}

size_t EditableLabel::PositionBelow(size_t position, int lines) const
{
    const TextLayout& layout = LaidOut();
    const size_t from = layout.LineOf(position);
    const int to = static_cast<int>(from) + lines;
    if (to < 0)
        return 0;
    if (to >= std::ssize(layout.lines))
        return Shaped().characters.size();
    // The x comes from the given position each time, so a move through a short line goes on from
    // the place found there.
    return CharacterAt(Shaped(), layout, {layout.XOf(layout.lines[from], position), layout.lines[to].baseline});
}

size_t EditableLabel::LineStart(size_t position) const
{
    const TextLayout& layout = LaidOut();
    return layout.lines[layout.LineOf(position)].begin;
}

size_t EditableLabel::LineEnd(size_t position) const
{
    const TextLayout& layout = LaidOut();
    // An endless x lets CharacterAt choose the last place on the line, by the same rule as for a
    // click far to the right.
    return CharacterAt(Shaped(), layout, {Infinity, layout.lines[layout.LineOf(position)].baseline});
}

void EditableLabel::Update()
{
    const bool lit = _hasCaret && std::fmod(Time::RealTime() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    // The mesh is rebuilt only when the caret turns on or off, not on every update.
    if (std::exchange(_caretLit, lit) != lit)
        InvalidateMesh();
}

void EditableLabel::FillMesh(QuadMesh& mesh)
{
    // The layout or the rectangle may have changed since ShowCaret scrolled.
    if (_hasCaret)
        ScrollToCaret();
    TextQuads painted = Paint({-_scroll.x, _scroll.y});
    if (_hasCaret && _anchor != _caret)
        AddSelection(painted);
    else if (_hasCaret && _caretLit)
        AddCaret(painted);
    Show(painted, mesh);
}

void EditableLabel::ScrollToCaret()
{
    const TextLayout& layout = LaidOut();
    const TextLine& line = layout.lines[layout.LineOf(_caret)];
    const Vector2 box = GetRectTransform().Size();

    // Each step may undo the one before: leave no room unused, then bring the caret in from either side.
    if (Wrap()) {
        // With text 100 high, a box of 40 and a scroll of 80, this gives 60. A caret line from 20
        // to 30 then pulls it to 20. The line's top is applied last, so it wins when the line is
        // taller than the box.
        _scroll.y = std::min(_scroll.y, std::max(0.0f, layout.lines.back().Bottom() - box.y));
        _scroll.y = std::min(std::max(_scroll.y, line.Bottom() - box.y), line.Top());
    } else {
        const float x = layout.XOf(line, _caret);
        _scroll.x = std::min(_scroll.x, std::max(0.0f, layout.XOf(line, line.end) - box.x));
        _scroll.x = std::min(std::max(_scroll.x, x - box.x), x);
    }
}

Rect EditableLabel::ToLocal(float left, float right, float top, float bottom) const
{
    const Rect box = GetRectTransform().GetRect();
    const float scale = PixelsPerUnit();
    const auto place = [&](float x, float y) {
        // Stops far edges just past the box. The caret's width is allowed for, so that a caret
        // standing at the right edge keeps its full width.
        const float across = std::min(x - _scroll.x, box.width + CaretWidth);
        // At 2 pixels per unit, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5.
        return glm::round(Vector2(box.x + across, box.YMax() - (y - _scroll.y)) * scale) / scale;
    };
    // Bottom goes with the minimum, since the larger y of the layout is the lower one here.
    return Rect::FromMinMax(place(left, bottom), place(right, top));
}

void EditableLabel::AddSelection(TextQuads& painted) const
{
    const TextLayout& layout = LaidOut();
    const auto [begin, end] = std::minmax(_anchor, _caret);
    for (size_t i = layout.LineOf(begin); i <= layout.LineOf(end); ++i) {
        const TextLine& line = layout.lines[i];
        // The first line starts at the selection, later ones at their own beginning.
        const Rect area =
            ToLocal(layout.XOf(line, std::max(begin, line.begin)), layout.XOf(line, end), line.Top(), line.Bottom());
        // Put before the glyphs' quads, so that the highlight lies under the text; AddCaret
        // appends instead.
        painted.quads.insert(painted.quads.begin(), {area, painted.solidUV, _selectionColor});
    }
}

void EditableLabel::AddCaret(TextQuads& painted) const
{
    const TextLayout& layout = LaidOut();
    const TextLine& line = layout.lines[layout.LineOf(_caret)];

    // Blanks hang over the end of a wrapped line, but the caret stays in sight.
    const float x = std::min(layout.XOf(line, _caret), _scroll.x + GetRectTransform().Width());
    painted.quads.push_back({ToLocal(x, x + CaretWidth, line.Top(), line.Bottom()), painted.solidUV, _caretColor});
}

} // namespace engine
