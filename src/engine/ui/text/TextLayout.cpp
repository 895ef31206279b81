/*
 * Places shaped text in a box as lines and pages, and finds lines and caret places in the result.
 * LayOutText settles the size by trial layouts, breaks the lines, cuts what does not fit, splits
 * the lines into pages and aligns each page last. That order matters: breaking leaves lines at
 * left 0 and stacked from the top, cutting changes their widths, and aligning needs both final.
 * Lines are index ranges into the characters, and widths and caret places are summed from the same
 * advances.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/ShapedText.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace engine {
namespace {

/// A box sized to its text must still hold it after the rounding errors of the layouts in between.
constexpr float Slack = 0.02f;
constexpr float ShrinkPrecision = 0.25f;
constexpr int AlignmentsPerRow = 3;

/// Breaks a text into lines at one font size and stacks them from the top.
class LineBreaker {
public:
    // Without wrapping the width is infinite, so only newlines end a line.
    LineBreaker(const ShapedText& text, const TextFormat& format, float size, float width)
        : _text(text), _format(format), _width(format.wrap ? width : Infinity)
    {
        _layout.size = size;
        _layout.advances.reserve(text.characters.size());
        for (const ShapedCharacter& character : text.characters) {
            // The later characters of a cluster have no advance of their own, so the cluster is
            // spaced just once.
            const float spacing = character.advance > 0 ? format.letterSpacing : 0;
            _layout.advances.push_back((character.advance + spacing) * SizeOf(character));
        }

        const size_t count = text.characters.size();
        size_t begin = 0;
        while (begin < count)
            begin = AddLine(begin, LineEnd(begin));
        // An empty text still gets a line, and "a\n" gets a second one, [2, 2), where the caret
        // can stand after the newline.
        if (count == 0 || text.characters.back().IsNewline())
            AddLine(count, count);
    }

    bool SplitAWord() const { return _splitAWord; }
    const TextLayout& Layout() const { return _layout; }
    TextLayout Take() { return std::move(_layout); }

private:
    float SizeOf(const ShapedCharacter& character) const { return _text.styles[character.style].Size(_layout.size); }

    // Answers where the next line begins. The result lies past `begin`, or the constructor's loop
    // would not end.
    size_t LineEnd(size_t begin)
    {
        size_t lastBreak = begin;
        float pen = 0;
        for (size_t i = begin; i < _text.characters.size(); ++i) {
            const ShapedCharacter& character = _text.characters[i];
            if (character.IsNewline())
                return i + 1;
            // Noted before the width test, so a word whose first character already overflows moves
            // down whole.
            if (character.mayStartLine)
                lastBreak = i;
            pen += _layout.advances[i];
            // With a width of 10 and advances of 4, the third character brings the pen to 12 and
            // the line ends before it. Testing `i > begin` leaves at least one character on a
            // line, however narrow the box.
            if (pen > _width + Slack && i > begin && character.startsCluster && !character.IsBlank()) {
                // No break was found after the line's start, so the word is split here.
                // FittingSize counts that as not fitting.
                _splitAWord |= lastBreak == begin;
                return lastBreak > begin ? lastBreak : i;
            }
        }
        return _text.characters.size();
    }

    /// A line without ink is as tall as its newline, which is how a small gap is written.
    float TallestSize(const TextLine& line) const
    {
        if (line.begin == line.end)
            return _text.styles.back().Size(_layout.size);
        float size = 0;
        // A line with nothing visible still looks at its first character, so its height is not
        // zero.
        for (size_t i = line.begin; i < std::max(line.visibleEnd, line.begin + 1); ++i)
            size = std::max(size, SizeOf(_text.characters[i]));
        return size;
    }

    size_t AddLine(size_t begin, size_t end)
    {
        TextLine line{begin, end, end};
        while (line.visibleEnd > begin && _text.characters[line.visibleEnd - 1].IsBlank())
            --line.visibleEnd;
        // `left` is still 0 here, so the x of the visible end is the width.
        line.width = _layout.XOf(line, line.visibleEnd);

        const float size = TallestSize(line);
        line.ascent = _text.ascent * size;
        line.descent = _text.descent * size;
        line.baseline = line.ascent;
        if (!_layout.lines.empty()) {
            const TextLine& above = _layout.lines.back();
            // Spacing scales the distance between baselines and leaves the first line alone. A
            // descent of 4, an ascent of 16 and a spacing of 1.5 put this baseline 30 lower.
            line.baseline = above.baseline + (above.descent + line.ascent) * _format.lineSpacing;
        }
        _layout.lines.push_back(line);
        return end;
    }

    const ShapedText& _text;
    const TextFormat& _format;
    float _width;
    TextLayout _layout;
    bool _splitAWord = false;
};

Vector2 Extent(const TextLayout& layout)
{
    // Holds before aligning, while the first line's top is at 0. LineBreaker makes at least one
    // line, so `back` is valid.
    return {std::ranges::max(layout.lines, {}, &TextLine::width).width, layout.lines.back().Bottom()};
}

// Finds the largest quarter step that fits by halving the range, on the assumption that a smaller
// size fits whenever a larger one does.
float FittingSize(const ShapedText& text, const TextFormat& format, Vector2 box)
{
    const auto fits = [&](float size) {
        const LineBreaker lines(text, format, size, box.x);
        const Vector2 extent = Extent(lines.Layout());
        return !lines.SplitAWord() && extent.x <= box.x + Slack && extent.y <= box.y + Slack;
    };
    if (format.minSize <= 0 || format.minSize >= format.size || fits(format.size))
        return format.size;

    // Trying only whole steps keeps the number of sizes in the atlas small.
    int tooLarge = CeilToInt(format.size / ShrinkPrecision);
    // Sizes 20 and 10 give 80 and 40, so the first try is 60, or 15. The lower end is not tried
    // itself: when nothing fits, the result is the minimum size.
    int fitting = FloorToInt(format.minSize / ShrinkPrecision);
    while (tooLarge - fitting > 1) {
        const int middle = std::midpoint(fitting, tooLarge);
        (fits(static_cast<float>(middle) * ShrinkPrecision) ? fitting : tooLarge) = middle;
    }
    // Rounding down may have gone below the minimum: 10.1 becomes step 40, or 10, and is raised
    // again.
    return std::max(format.minSize, static_cast<float>(fitting) * ShrinkPrecision);
}

/// A page takes at least one line, however low the box.
std::vector<TextPage> Paginate(const std::vector<TextLine>& lines, float height)
{
    std::vector<TextPage> pages{{0, 1}};
    for (size_t i = 1; i < lines.size(); ++i) {
        const bool isBlank = lines[i].visibleEnd == lines[i].begin;
        if (!isBlank && lines[i].Bottom() - lines[pages.back().begin].Top() > height + Slack)
            pages.push_back({i, i});
        ++pages.back().end;
    }
    return pages;
}

/// Drops characters from the end of the line until it and its ellipsis fit.
void Shorten(TextLine& line, const ShapedText& text, const TextLayout& layout, float width, float ellipsisWidth)
{
    const auto endsBadly = [&] {
        const bool splitsCluster = line.visibleEnd < line.end && !text.characters[line.visibleEnd].startsCluster;
        return splitsCluster || text.characters[line.visibleEnd - 1].IsBlank();
    };
    // The first test also keeps `endsBadly` from looking before the line. At a width of 50, a line
    // of 48 with an ellipsis of 6 drops a character of 5 and ends at 49.
    while (line.visibleEnd > line.begin && (line.width + ellipsisWidth > width + Slack || endsBadly()))
        line.width -= layout.advances[--line.visibleEnd];
    line.elided = ellipsisWidth > 0;
    line.width += ellipsisWidth;
}

void CutToBox(TextLayout& layout, const ShapedText& text, Vector2 box, float ellipsisWidth)
{
    // Asked before any line is removed. Since blank lines open no page, losing only those brings
    // no ellipsis.
    const bool losesLines = Paginate(layout.lines, box.y).size() > 1;
    while (layout.lines.size() > 1 && layout.lines.back().Bottom() > box.y + Slack)
        layout.lines.pop_back();
    for (TextLine& line : layout.lines) {
        // The last line left is shortened even if it is narrow enough, to make room for the
        // ellipsis that stands for the lost lines.
        if (line.width > box.x + Slack || (losesLines && &line == &layout.lines.back()))
            Shorten(line, text, layout, box.x, ellipsisWidth);
    }
}

void Align(std::span<TextLine> page, TextAlignment alignment, Vector2 box)
{
    // Relies on the order of the enum: BottomRight is 8, so column 2 and row 2 both become 1, and
    // Center is 4, which gives a half for each.
    const float across = static_cast<float>(ToInt(alignment) % AlignmentsPerRow) / 2;
    const int row = ToInt(alignment) / AlignmentsPerRow;
    const float down = static_cast<float>(row) / 2;
    const float top = page.front().Top();
    // Taking `top` away brings later pages back to the box. A page 40 high that starts at 200,
    // centred in 100, shifts by 30 - 200 = -170.
    const float shift = (box.y - (page.back().Bottom() - top)) * down - top;
    for (TextLine& line : page) {
        line.left = (box.x - line.width) * across;
        line.baseline += shift;
    }
}

} // namespace

size_t TextLayout::LineOf(size_t character) const
{
    // Finds the first line that begins after the character and steps back one. With lines at 0, 5
    // and 9, character 5 is on the second.
    const auto after = std::ranges::upper_bound(lines, character, {}, &TextLine::begin);
    return static_cast<size_t>(after - lines.begin()) - 1;
}

float TextLayout::XOf(const TextLine& line, size_t character) const
{
    const auto before = std::span(advances).subspan(line.begin, std::min(character, line.end) - line.begin);
    return std::accumulate(before.begin(), before.end(), line.left);
}

TextLayout LayOutText(const ShapedText& text, const ShapedText& ellipsis, const TextFormat& format, Vector2 box)
{
    TextLayout layout = LineBreaker(text, format, FittingSize(text, format, box), box.x).Take();
    if (format.overflow == TextOverflow::Ellipsis)
        CutToBox(layout, text, box, ellipsis.characters.front().advance * layout.size);
    else if (format.overflow == TextOverflow::Truncate)
        CutToBox(layout, text, box, 0);

    // Unless the overflow is Page, the infinite height puts all lines on one page.
    layout.pages = Paginate(layout.lines, format.overflow == TextOverflow::Page ? box.y : Infinity);
    for (const TextPage& page : layout.pages)
        Align(std::span(layout.lines).subspan(page.begin, page.end - page.begin), format.alignment, box);
    return layout;
}

Vector2 MeasureText(const ShapedText& text, const TextFormat& format, float width)
{
    // An empty text takes no room here, although a layout of it has one line with a height.
    if (text.characters.empty())
        return {0, 0};
    return Extent(LineBreaker(text, format, format.size, width).Layout());
}

size_t CharacterAt(const ShapedText& text, const TextLayout& layout, Vector2 point)
{
    // The last line is left out of the search, so it also takes points below the text.
    const auto lastLine = std::prev(layout.lines.end());
    const auto line =
        std::find_if(layout.lines.begin(), lastLine, [&](const TextLine& l) { return point.y < l.Bottom(); });

    // The gap after a line's last character is already the start of the next line.
    const size_t end = line == lastLine ? line->end : line->end - 1;
    float pen = line->left;
    for (size_t i = line->begin; i < end; ++i) {
        // The left half of a character means the gap before it, the right half the gap after. With
        // advances of 10, x = 14 passes the first character and stops at gap 1.
        if (text.characters[i].startsCluster && point.x < pen + layout.advances[i] / 2)
            return i;
        pen += layout.advances[i];
    }
    return end;
}

} // namespace engine
