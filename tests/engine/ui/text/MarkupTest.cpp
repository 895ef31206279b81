/*
 * Checks the markup parser through two helpers: one returns the characters left after the tags are
 * taken out, the other the style in force at a marker letter. Together they cover what counts as a
 * tag, how tags close and how sizes are computed.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Shown(std::string_view source)
{
    std::string shown;
    for (const StyledCharacter& character : ParseMarkup(source).characters)
        Text::Append(shown, character.code);
    return shown;
}

// The source must contain an X, since the search result is used without a check.
TextStyle StyleOfX(std::string_view source)
{
    const StyledText text = ParseMarkup(source);
    return text.styles[std::ranges::find(text.characters, U'X', &StyledCharacter::code)->style];
}

TEST(Markup, ShowsWhateverIsNotATag)
{
    // Unknown tags and bad values stay in the text as typed, a stray closing tag disappears, and
    // each broken UTF-8 byte becomes one replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><I>b</I><size=8>c</size><color=red>d</color><mark=#3333334f>e</mark>", "abcde"},
        {"a</color></b>b", "ab"},
        {"<int> </int>", "<int> </int>"},
        {"<<< <color=red>answer", "<<< answer"},
        {"<color=#12>a<size=big>b<size=nan><b=1>", "<color=#12>a<size=big>b<size=nan><b=1>"},
        {"a <b", "a <b"},
        {"a\xff<b>\xd0</b>я", "a\uFFFD\uFFFDя"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Shown(source), shown) << source;
}

TEST(Markup, AClosingTagEndsTheLatestOfItsKind)
{
    // The bold ends although green and italic were opened after it; the closing color then removes
    // green, the later of the two, so red returns.
    const TextStyle style = StyleOfX("<color=#ff0000><b><color=#00ff00><i></b></color>X");
    EXPECT_EQ(style.color, Color::Red);
    EXPECT_FALSE(style.bold);
    EXPECT_TRUE(style.italic);
    EXPECT_EQ(OpenTags("<color=#ff0000><b><color=#00ff00><i></b></color>X"), "<color=#ff0000><i>");
}

TEST(Markup, SizesAreAbsoluteRelativeOrInPercent)
{
    EXPECT_EQ(StyleOfX("<size=8>X").Size(20), 8);
    EXPECT_EQ(StyleOfX("<size=+4>X").Size(20), 24);
    EXPECT_EQ(StyleOfX("<size=-4>X").Size(20), 16);
    EXPECT_EQ(StyleOfX("<size=50%>X").Size(20), 10);
    // 20 - 400 would be negative, but the size stays above zero.
    EXPECT_GT(StyleOfX("<size=-400>X").Size(20), 0);
}

} // namespace
} // namespace engine
