#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;
struct ShapedText;
struct TextLayout;
struct TextQuads;

/// One page of a text whose overflow is `Page`.
struct SourcePage {
    /// Byte offsets into the text, tags included. The pages follow each other without a gap.
    size_t begin = 0;
    size_t end = 0;
    /// That piece, after the tags that are still open where it starts: it looks the same when it is shown alone.
    std::string text;
};

/// Shows a text in its rectangle. Unlike other graphics it takes no pointer hits unless told to.
/// Every answer is up to date at once, also on an inactive object; nothing is worked out before someone asks, and
/// setting a value that is already there does nothing.
class Label : public Graphic, public ILayoutContent {
public:
    Label();
    ~Label() override;

    static void Describe(Type<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text);
    /// Lets a layout show a control's value.
    void SetNumber(float number);

    /// The default font, unless one was set.
    Shared<Font> GetFont() const;
    void SetFont(const Shared<Font>& font);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    bool RichText() const { return _richText; }
    void SetRichText(bool richText);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    /// Above zero, the text shrinks as far as this to fit.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size);
    /// Times the font's own line height.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow);

    /// The longest line when nothing wraps.
    float PreferredWidth() const;
    /// The height of the whole text when it wraps at the present width.
    float PreferredHeight() const;
    /// The room that the text takes when it wraps at `width`.
    Vector2 PreferredSize(float width) const;

    /// None for an empty text.
    std::vector<SourcePage> Pages() const;
    /// Counts from 0; a page past the last shows the last.
    void SetPage(int page);

    /// The text without its tags.
    std::string ShownText() const;

    LayoutSize Measure(RectAxis axis) override;
    Shared<Texture> MainTexture() override { return _texture; }
    PixelSnap Snapping() const override { return PixelSnap::Origin; }

protected:
    void FillMesh(QuadMesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

    const ShapedText& Shaped() const;
    const TextLayout& LaidOut() const;
    /// `shift` moves the text within its rectangle.
    TextQuads Paint(Vector2 shift = {}) const;
    void Show(const TextQuads& painted, QuadMesh& mesh);

private:
    /// What a change spoils; each includes those after it.
    enum class Change { Glyphs, Size, Picture };

    struct Cache;

    template<class Field, class Value>
    void Set(Field& field, const Value& value, Change change);
    TextFormat Format() const;

    std::string _text;
    Shared<Font> _font;
    FontStyle _fontStyle = FontStyle::Normal;
    bool _richText = true;
    float _fontSize = 20;
    float _minFontSize = 0;
    float _lineSpacing = 1;
    float _letterSpacing = 0;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    int _page = 0;
    float _outline = 0;
    Color _outlineColor = Color::Black;
    Vector2 _shadow;
    Color _shadowColor = Color::Black.WithAlpha(0.6f);
    std::unique_ptr<Cache> _cache;
    Shared<Texture> _texture;
};

} // namespace engine
