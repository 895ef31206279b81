/*
 * Tests the editing logic alone, without a field or a scene: which characters the rules let in,
 * how typing treats the selection, and how much one erasing step removes.
 */
#include "engine/ui/text/TextEditor.h"

#include "engine/core/Text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum ContentType;

TEST(TextEditor, TakesOnlyWhatTheRulesAllow)
{
    const struct {
        // A limit of 0 means none, and the third value keeps line breaks. With a limit of 3 the
        // emoji is dropped whole after "ab", as it counts for more than the one place left.
        TextRules rules;
        std::u32string_view typed;
        std::string_view kept;
    } cases[] = {
        {{Standard}, U"a\tb\r\nя盐", "abя盐"}, {{Standard, 0, true}, U"a\r\nb", "a\nb"},
        {{Integer}, U"-1-2.5x", "-125"},       {{Decimal}, U"-1.2.5", "-1.25"},
        {{Alphanumeric}, U"Я 7_z", "Я7z"},     {{Email}, U"a b@c@d.e", "ab@cd.e"},
        {{Standard, 3}, U"abcd", "abc"},       {{Standard, 3}, U"ab😀", "ab"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.Insert(typed, rules);
        EXPECT_EQ(Text::FromUtf32(editor.Characters()), kept);
    }
}

TEST(TextEditor, TypingReplacesTheSelectionUnlessItIsRefused)
{
    TextEditor editor;
    editor.SetCharacters(U"120");
    editor.SelectAll();
    // A refused letter must not cost the user the selection. The digit is accepted although the
    // text is at its limit, because it replaces the three selected.
    editor.Insert(U"x", {Integer, 3});
    EXPECT_EQ(editor.Selection(), U"120");
    editor.Insert(U"7", {Integer, 3});
    EXPECT_EQ(editor.Characters(), U"7");
    EXPECT_EQ(editor.Caret(), 1u);
}

TEST(TextEditor, ErasesWholeLettersAndWords)
{
    TextEditor editor;
    editor.Insert(U"salt pan e\u0301", {});
    // The letter and its combining accent are two code points but go in one step.
    editor.EraseLeft(TextEditor::Step::Character);
    EXPECT_EQ(editor.Characters(), U"salt pan ");
    editor.EraseLeft(TextEditor::Step::Word);
    // The caret is at the end, so this erases nothing.
    editor.EraseRight(TextEditor::Step::Character);
    EXPECT_EQ(editor.Characters(), U"salt ");
}

} // namespace
} // namespace engine
