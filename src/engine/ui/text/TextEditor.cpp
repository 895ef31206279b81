/*
 * Edits a UTF-32 string through an anchor and a caret, with the selection lying between them.
 * Moves go through Select, which clamps both ends to the text, and the indexing elsewhere relies
 * on that. Erasing without a selection first extends one by a step, so moving and deleting agree
 * on what a character or a word is. Insert puts each character to Allows, judged against the text
 * as it stands by then.
 */
#include "engine/ui/text/TextEditor.h"

#include "engine/core/Text.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace engine {
namespace {

bool IsAccent(char32_t character)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_GRAPHEME_EXTEND);
}

bool IsAsciiDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}

int Utf16Length(std::u32string_view text)
{
    int length = 0;
    for (const char32_t character : text)
        length += U16_LENGTH(character);
    return length;
}

/// Whether a character may be typed between two texts.
bool Allows(const TextRules& rules, std::u32string_view before, char32_t character, std::u32string_view after)
{
    // Newline is itself a control character, so it has to be settled before the test below refuses
    // those.
    if (character == '\n')
        return rules.multiLine && rules.contentType == ContentType::Standard;
    if (u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR)
        return false;

    // The selected text is in neither part, so typing '.' over the only '.' is accepted.
    const bool isFirstOfItsKind = before.find(character) == before.npos && after.find(character) == after.npos;
    const bool fitsInteger = IsAsciiDigit(character) || (character == '-' && before.empty());
    // With "-5" and the caret at 0, nothing may go in front of the sign.
    const bool precedesSign = after.starts_with(U'-');
    switch (rules.contentType) {
    case ContentType::Integer:
        return fitsInteger && !precedesSign;
    case ContentType::Decimal:
        return (fitsInteger || (character == '.' && isFirstOfItsKind)) && !precedesSign;
    case ContentType::Alphanumeric:
        return Text::IsLetter(character) || Text::IsDigit(character);
    case ContentType::Email:
        return character == '@' ? isFirstOfItsKind : !Text::IsWhiteSpace(character);
    default:
        return true;
    }
}

} // namespace

void TextEditor::SetCharacters(std::u32string text)
{
    _text = std::move(text);
    // The new text may be shorter, so the old positions are clamped to it.
    Select(_anchor, _caret);
}

std::u32string_view TextEditor::Selection() const
{
    return std::u32string_view(_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditor::Select(size_t anchor, size_t caret)
{
    _anchor = std::min(anchor, _text.size());
    _caret = std::min(caret, _text.size());
}

void TextEditor::SelectWordAt(size_t position)
{
    // Clamping first keeps the loops within the text. Between two blanks neither loop moves, and
    // the selection stays empty.
    Select(position, position);
    while (_anchor > 0 && !Text::IsWhiteSpace(_text[_anchor - 1]))
        --_anchor;
    while (_caret < _text.size() && !Text::IsWhiteSpace(_text[_caret]))
        ++_caret;
}

void TextEditor::MoveLeft(Step step, bool extend)
{
    // Without extending, a selection collapses to its near edge and the step is not taken.
    MoveTo(HasSelection() && !extend ? SelectionBegin() : Before(_caret, step), extend);
}

void TextEditor::MoveRight(Step step, bool extend)
{
    MoveTo(HasSelection() && !extend ? SelectionEnd() : After(_caret, step), extend);
}

void TextEditor::Insert(std::u32string_view characters, const TextRules& rules)
{
    std::u32string before = _text.substr(0, SelectionBegin());
    const std::u32string after = _text.substr(SelectionEnd());
    int length = Utf16Length(before) + Utf16Length(after);
    for (const char32_t character : characters) {
        if (!Allows(rules, before, character, after))
            continue;
        length += U16_LENGTH(character);
        // The first character over the limit ends the input, even if a later one would fit. With a
        // limit of 3 and "ab" present, an emoji of two units makes 4 and stops it.
        if (rules.characterLimit > 0 && length > rules.characterLimit)
            break;
        before += character;
    }
    // Nothing was accepted, so the selected text survives.
    if (before.size() == SelectionBegin())
        return;

    _text = before + after;
    MoveTo(before.size(), false);
}

void TextEditor::EraseLeft(Step step)
{
    if (!HasSelection())
        MoveLeft(step, true);
    // At the start of the text the selection is still empty here, and nothing is erased.
    EraseSelection();
}

void TextEditor::EraseRight(Step step)
{
    if (!HasSelection())
        MoveRight(step, true);
    EraseSelection();
}

void TextEditor::EraseSelection()
{
    _text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveTo(SelectionBegin(), false);
}

size_t TextEditor::Before(size_t position, Step step) const
{
    // From the end of "ab cd " this goes from 6 to 5 over the blank, then to 3, where the word
    // starts.
    if (step == Step::Word) {
        while (position > 0 && Text::IsWhiteSpace(_text[position - 1]))
            --position;
        while (position > 0 && !Text::IsWhiteSpace(_text[position - 1]))
            --position;
    } else if (position > 0) {
        --position;
        // An accent belongs to the character before it, so the caret never stops between them.
        while (position > 0 && IsAccent(_text[position]))
            --position;
    }
    return position;
}

size_t TextEditor::After(size_t position, Step step) const
{
    // In "ab cd" a step from 0 passes the word to 2 and the blank to 3, the start of the next
    // word.
    if (step == Step::Word) {
        while (position < _text.size() && !Text::IsWhiteSpace(_text[position]))
            ++position;
        while (position < _text.size() && Text::IsWhiteSpace(_text[position]))
            ++position;
    } else if (position < _text.size()) {
        ++position;
        while (position < _text.size() && IsAccent(_text[position]))
            ++position;
    }
    return position;
}

} // namespace engine
