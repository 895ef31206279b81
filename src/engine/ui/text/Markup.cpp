/*
 * Reads a source string into characters, each with its byte offset and the index of its style.
 * ReadTag decides whether an angle bracket begins a tag; a stack of open tags then gives the style
 * for what follows. OpenTags runs the same reader and stack over a piece of source, so it agrees
 * with ParseMarkup on what is a tag.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Scalar.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color, Mark };

constexpr std::pair<std::string_view, TagKind> TagNames[] = {
    {"b", TagKind::Bold},      {"i", TagKind::Italic},  {"size", TagKind::Size},
    {"color", TagKind::Color}, {"mark", TagKind::Mark},
};

/// The pure primaries are hard to read on dark panels, so in text their names mean lighter tints.
constexpr std::pair<std::string_view, std::string_view> Tints[] = {
    {"red", "#ee6a55"},
    {"green", "#86c46a"},
    {"blue", "#6fa8e6"},
};

constexpr std::string_view DefaultMark = "#ffff0040";
// Counts both brackets. It also bounds the search for the closing bracket, so a text full of stray
// "<" stays cheap to read.
constexpr size_t LongestTag = 32;
constexpr size_t DeepestNesting = 64;
constexpr float SmallestSize = 0.01f;
constexpr float LargestSize = 1000;

struct Tag {
    TagKind kind;
    bool closing = false;
    std::string_view text;
    /// Only the members that belong to the kind count.
    TextStyle value;
};

template<class Value, size_t Count>
std::optional<Value> Find(const std::pair<std::string_view, Value> (&table)[Count], std::string_view name)
{
    for (const auto& [key, value] : table) {
        if (Text::EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text)
{
    return Color::Parse(Find(Tints, text).value_or(text));
}

/// "18", "+2", "-2" or "80%".
bool ReadSize(std::string_view text, TextStyle& style)
{
    const bool percent = text.ends_with('%');
    const bool relative = text.starts_with('+') || text.starts_with('-');
    if (percent)
        text.remove_suffix(1);
    const std::optional<float> number = Text::ParseFloat(text);
    if (!number || !std::isfinite(*number))
        return false;

    // On a label of size 20, "18" gives factor 0 and offset 18; "+2" gives factor 1 and offset 2,
    // so 22; "80%" gives factor 0.8, so 16; "+20%" gives factor 1.2, so 24.
    style.sizeFactor = (percent ? *number / 100 : 0) + (relative ? 1.f : 0.f);
    style.sizeOffset = percent ? 0 : *number;
    return true;
}

bool ReadValue(Tag& tag, std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);

    switch (tag.kind) {
    case TagKind::Size:
        return ReadSize(value, tag.value);
    case TagKind::Color:
        tag.value.color = ReadColor(value);
        return tag.value.color.has_value();
    case TagKind::Mark:
        tag.value.mark = ReadColor(value.empty() ? DefaultMark : value);
        return tag.value.mark.has_value();
    default:
        // Bold and italic take no value: "<b=1>" is shown as text.
        return value.empty();
    }
}

/// The tag that `text` starts with, if it starts with one.
std::optional<Tag> ReadTag(std::string_view text)
{
    if (!text.starts_with('<'))
        return std::nullopt;
    const size_t end = text.substr(0, LongestTag).find('>');
    if (end == std::string_view::npos)
        return std::nullopt;

    // For "<size=18>" the bracket is found at 8, the body is "size=18", the name "size" and the
    // value "18". The tag's text covers all 9 bytes, which is how far ParseMarkup steps.
    std::string_view body = text.substr(1, end - 1);
    const bool closing = body.starts_with('/');
    if (closing)
        body.remove_prefix(1);
    // A closing tag takes no value, so in "</size=3>" the whole "size=3" is looked up as a name
    // and the tag is refused.
    const size_t equals = closing ? std::string_view::npos : body.find('=');
    const std::optional<TagKind> kind = Find(TagNames, body.substr(0, equals));
    if (!kind)
        return std::nullopt;

    // The text is a view into the source, which must outlive any stack that holds the tag.
    Tag tag{*kind, closing, text.substr(0, end + 1)};
    if (!closing && !ReadValue(tag, equals == std::string_view::npos ? "" : body.substr(equals + 1)))
        return std::nullopt;
    return tag;
}

/// Tags of different kinds may overlap: a closing tag ends the latest of its own kind.
class TagStack {
public:
    void Apply(const Tag& tag)
    {
        if (tag.closing)
            Close(tag.kind);
        else
            Open(tag);
    }

    TextStyle Style() const
    {
        TextStyle style;
        // Goes from the oldest tag to the newest, so the innermost color, mark and size win. Sizes
        // do not multiply: 80% inside another size is still 80% of the label's.
        for (const Tag& tag : _open) {
            style.bold |= tag.kind == TagKind::Bold;
            style.italic |= tag.kind == TagKind::Italic;
            if (tag.kind == TagKind::Color)
                style.color = tag.value.color;
            if (tag.kind == TagKind::Mark)
                style.mark = tag.value.mark;
            if (tag.kind == TagKind::Size) {
                style.sizeFactor = tag.value.sizeFactor;
                style.sizeOffset = tag.value.sizeOffset;
            }
        }
        return style;
    }

    std::string Written() const
    {
        std::string text;
        for (const Tag& tag : _open)
            text += tag.text;
        return text;
    }

private:
    void Open(const Tag& tag)
    {
        // A full stack gives up its oldest tag, which keeps Style and Written bounded however many
        // tags are opened.
        if (_open.size() == DeepestNesting)
            _open.erase(_open.begin());
        _open.push_back(tag);
    }

    void Close(TagKind kind)
    {
        const auto latest = std::ranges::find(_open.rbegin(), _open.rend(), kind, &Tag::kind);
        // The base of a reverse iterator points one past its element, hence the step back. In
        // "<b><i>x</b>y" this removes the bold tag, and y stays italic.
        if (latest != _open.rend())
            _open.erase(std::prev(latest.base()));
    }

    std::vector<Tag> _open;
};

/// Adds the character at `position` in the latest style, and steps over it.
void TakeCharacter(std::string_view source, size_t& position, StyledText& text)
{
    // Taken first, because NextCharacter moves the position on.
    const auto start = static_cast<uint32_t>(position);
    const char32_t code = Text::NextCharacter(source, position);
    text.characters.push_back({code, start, static_cast<uint32_t>(text.styles.size() - 1)});
}

} // namespace

float TextStyle::Size(float labelSize) const
{
    // An offset can take the size below zero: "-30" on a label of 20 gives -10, which becomes
    // 0.01.
    return Clamp(labelSize * sizeFactor + sizeOffset, SmallestSize, LargestSize);
}

StyledText ParsePlainText(std::string_view source)
{
    StyledText text;
    for (size_t position = 0; position < source.size();)
        TakeCharacter(source, position, text);
    return text;
}

StyledText ParseMarkup(std::string_view source)
{
    StyledText text;
    TagStack tags;
    for (size_t position = 0; position < source.size();) {
        if (const std::optional<Tag> tag = ReadTag(source.substr(position))) {
            tags.Apply(*tag);
            // Every tag adds a style, even one that restores an earlier look. In "a<b>c", a has
            // style 0, and c has style 1 and source offset 4.
            text.styles.push_back(tags.Style());
            position += tag->text.size();
        } else {
            // Only one character is taken when a tag is refused, so in "<<b>" the first bracket is
            // shown and the second still starts a tag.
            TakeCharacter(source, position, text);
        }
    }
    return text;
}

std::string OpenTags(std::string_view source)
{
    TagStack tags;
    // Searching bytes is enough, since no byte of a longer UTF-8 character equals "<".
    for (size_t at = source.find('<'); at != std::string_view::npos; at = source.find('<', at + 1)) {
        if (const std::optional<Tag> tag = ReadTag(source.substr(at)))
            tags.Apply(*tag);
    }
    return tags.Written();
}

} // namespace engine
