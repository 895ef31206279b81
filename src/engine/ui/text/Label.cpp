/*
 * Shows a text by way of three lazy steps: parse and shape it, lay it out in the rectangle, then
 * paint quads into the mesh. Setters go through one function that drops only what a change spoils,
 * and the results wait in a cache until someone asks. Shaped glyphs are dropped by hand, while
 * layouts and sizes are also keyed by format and box, so a new size or rectangle is noticed by
 * comparison. Measuring and painting start from the same shaped text.
 */
#include "engine/ui/text/Label.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/ShapedText.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextQuads.h"

#include <algorithm>

namespace engine {
namespace {

ShapedText Shape(StyledText text, const Font& font, FontStyle style)
{
    const bool isBold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool isItalic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    return ShapeText(std::move(text), font.Family(), isBold, isItalic);
}

/// A value together with what it was worked out for.
template<class Key, class Value>
class Memo {
public:
    const Value& Get(const Key& key, auto workOut)
    {
        // An empty key differs from every real one, so the first request after Forget always works
        // the value out. The key is stored last; if the work throws, the old key still matches the
        // old value.
        if (_key != key) {
            _value = workOut();
            _key = key;
        }
        return _value;
    }

    void Forget() { _key.reset(); }

private:
    std::optional<Key> _key;
    Value _value;
};

} // namespace

struct Label::Cache {
    std::optional<ShapedText> shaped;
    ShapedText ellipsis;
    Memo<std::pair<TextFormat, Vector2>, TextLayout> layout;
    Memo<TextFormat, Vector2> unwrappedSize;
    Memo<std::pair<TextFormat, float>, Vector2> wrappedSize;

    // Needed when text, font or style changes, because none of these is part of the keys below.
    // The ellipsis can stay, as Shaped renews it together with the text.
    void Forget()
    {
        shaped.reset();
        layout.Forget();
        unwrappedSize.Forget();
        wrappedSize.Forget();
    }
};

Label::Label() : Graphic(false), _cache(std::make_unique<Cache>()) {}

// Defined here because destroying the unique_ptr needs the complete Cache, which the header only
// declares.
Label::~Label() = default;

void Label::Describe(Type<Label>& type)
{
    type.Extends<Graphic>()
        .Field("text", &Label::_text)
        .Field("font", &Label::_font)
        .Field("fontStyle", &Label::_fontStyle)
        .Field("richText", &Label::_richText)
        .Field("fontSize", &Label::_fontSize)
        .Field("minFontSize", &Label::_minFontSize)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("letterSpacing", &Label::_letterSpacing)
        .Field("alignment", &Label::_alignment)
        .Field("wrap", &Label::_wrap)
        .Field("overflow", &Label::_overflow)
        .Field("outline", &Label::_outline)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("shadow", &Label::_shadow)
        .Field("shadowColor", &Label::_shadowColor)
        .Operation("SetText", &Label::SetText)
        .Operation("SetNumber", &Label::SetNumber)
        .Operation("SetPage", &Label::SetPage);
}

// Every setter ends here. A glyph change drops the cache, asks for layout and refills the mesh; a
// size change does the last two; a picture change only refills the mesh. An equal value stops at
// the first line, so setting it again costs nothing.
template<class Field, class Value>
void Label::Set(Field& field, const Value& value, Change change)
{
    if (field == value)
        return;
    field = value;
    if (change == Change::Glyphs)
        _cache->Forget();
    if (change != Change::Picture)
        InvalidateLayout();
    InvalidateMesh();
}

void Label::SetText(const std::string& text)
{
    Set(_text, text, Change::Glyphs);
}

void Label::SetNumber(float number)
{
    SetText(Text::FromFloat(number));
}

Shared<Font> Label::GetFont() const
{
    return _font ? _font : Font::Default();
}

void Label::SetFont(const Shared<Font>& font)
{
    Set(_font, font, Change::Glyphs);
}

void Label::SetFontStyle(FontStyle style)
{
    Set(_fontStyle, style, Change::Glyphs);
}

void Label::SetRichText(bool richText)
{
    Set(_richText, richText, Change::Glyphs);
}

void Label::SetFontSize(float size)
{
    Set(_fontSize, size, Change::Size);
}

void Label::SetMinFontSize(float size)
{
    Set(_minFontSize, size, Change::Picture);
}

void Label::SetLineSpacing(float spacing)
{
    Set(_lineSpacing, spacing, Change::Size);
}

void Label::SetAlignment(TextAlignment alignment)
{
    Set(_alignment, alignment, Change::Picture);
}

void Label::SetWrap(bool wrap)
{
    Set(_wrap, wrap, Change::Size);
}

void Label::SetOverflow(TextOverflow overflow)
{
    Set(_overflow, overflow, Change::Picture);
}

void Label::SetPage(int page)
{
    Set(_page, page, Change::Picture);
}

float Label::PreferredWidth() const
{
    return PreferredSize(Infinity).x;
}

float Label::PreferredHeight() const
{
    return PreferredSize(GetRectTransform().Width()).y;
}

Vector2 Label::PreferredSize(float width) const
{
    const ShapedText& shaped = Shaped();
    const TextFormat format = Format();
    // Measured without a width limit first. If that gives 120, a request for 200 gets the same
    // answer and only one for 80 measures again. An infinite width therefore never reaches the
    // second measurement.
    const Vector2 unwrapped = _cache->unwrappedSize.Get(format, [&] { return MeasureText(shaped, format, Infinity); });
    if (unwrapped.x <= width)
        return unwrapped;
    return _cache->wrappedSize.Get({format, width}, [&] { return MeasureText(shaped, format, width); });
}

// Cuts the source where the layout starts each new page. If "<b>ab cd</b>" breaks before "cd", the
// first page is bytes 0 to 6, "<b>ab ", and the second is 6 to 12 with the open tag put in front:
// "<b>cd</b>".
std::vector<SourcePage> Label::Pages() const
{
    const std::vector<ShapedCharacter>& characters = Shaped().characters;
    // A text made only of tags has no characters either, and so no pages.
    if (characters.empty())
        return {};

    const TextLayout& layout = LaidOut();
    const std::string_view source = _text;
    std::vector<SourcePage> pages;
    size_t begin = 0;
    for (const TextPage& page : layout.pages) {
        const bool isLast = page.end == layout.lines.size();
        // The end of a page is a line index, one past its last line; that line's first character
        // gives the byte offset. The last page runs to the end of the source, so closing tags
        // after the last character are kept.
        const size_t end = isLast ? source.size() : characters[layout.lines[page.end].begin].source;
        const std::string tags = _richText ? OpenTags(source.substr(0, begin)) : "";
        pages.push_back({begin, end, tags + _text.substr(begin, end - begin)});
        begin = end;
    }
    return pages;
}

std::string Label::ShownText() const
{
    std::string shown;
    for (const ShapedCharacter& character : Shaped().characters)
        Text::Append(shown, character.code);
    return shown;
}

LayoutSize Label::Measure(RectAxis axis)
{
    // The height is the one for the present width, so a layout has to settle the width before it
    // asks for the height.
    return {.preferred = axis == Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::FillMesh(QuadMesh& mesh)
{
    Show(Paint(), mesh);
}

void Label::OnEnable()
{
    Graphic::OnEnable();
    InvalidateLayout();
}

void Label::OnDisable()
{
    Graphic::OnDisable();
    InvalidateLayout();

    // A hidden label would otherwise keep a retired atlas alive.
    _texture = nullptr;
    // Only Show sets the texture again, so the mesh must be refilled before the label can be
    // drawn.
    InvalidateMesh();
}

const ShapedText& Label::Shaped() const
{
    std::optional<ShapedText>& shaped = _cache->shaped;
    if (!shaped) {
        const Shared<Font> font = GetFont();
        // The ellipsis takes the label's own font style, not that of any tag. Since the text is
        // stored last, a failure in either leaves the cache empty and the next call tries again.
        _cache->ellipsis = Shape(ParsePlainText("…"), *font, _fontStyle);
        shaped = Shape(_richText ? ParseMarkup(_text) : ParsePlainText(_text), *font, _fontStyle);
    }
    return *shaped;
}

const TextLayout& Label::LaidOut() const
{
    const ShapedText& shaped = Shaped();
    const TextFormat format = Format();
    const Vector2 box = GetRectTransform().Size();
    // The box is part of the key, so a resized rectangle gets a new layout without a call to
    // Forget.
    return _cache->layout.Get({format, box}, [&] { return LayOutText(shaped, _cache->ellipsis, format, box); });
}

TextQuads Label::Paint(Vector2 shift) const
{
    const TextLayout& layout = LaidOut();
    // Clamped here and not in SetPage, because the number of pages depends on the layout: page 7
    // of 3 shows index 2, and shows 7 once there are enough. The layout must hold at least one
    // page, even for an empty text.
    const TextPage& page = layout.pages[Clamp(_page, 0, static_cast<int>(layout.pages.size()) - 1)];
    const Rect box = GetRectTransform().GetRect();
    const TextPaint paint{GetColor(),
                          {_outline, _outlineColor, _shadow, _shadowColor},
                          Vector2(box.x, box.YMax()) + shift,
                          PixelsPerUnit()};
    return PaintText(Shaped(), _cache->ellipsis, layout,
                     std::span(layout.lines).subspan(page.begin, page.end - page.begin), paint);
}

void Label::Show(const TextQuads& painted, QuadMesh& mesh)
{
    _texture = painted.texture;
    for (const TextQuad& quad : painted.quads)
        mesh.Add(quad.rect, quad.uv, Color32::From(quad.color));
}

TextFormat Label::Format() const
{
    return {_fontSize, _minFontSize, _lineSpacing, _letterSpacing, _wrap, _alignment, _overflow};
}

} // namespace engine
