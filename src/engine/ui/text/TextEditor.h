#pragma once

#include "engine/core/Enum.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

NAMED_ENUM(ContentType, Standard, Integer, Decimal, Alphanumeric, Email, Password);

/// What may be typed into a text.
struct TextRules {
    ContentType contentType = ContentType::Standard;
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    bool multiLine = false;
};

/// A text with a caret and a selection. Positions count Unicode characters, and are kept within the text.
class TextEditor {
public:
    enum class Step { Character, Word };

    const std::u32string& Characters() const { return _text; }
    /// Takes the text as it is, whatever the rules.
    void SetCharacters(std::u32string text);

    size_t Caret() const { return _caret; }
    /// The end of the selection that stays put.
    size_t Anchor() const { return _anchor; }
    size_t SelectionBegin() const { return std::min(_anchor, _caret); }
    size_t SelectionEnd() const { return std::max(_anchor, _caret); }
    bool HasSelection() const { return _anchor != _caret; }
    std::u32string_view Selection() const;

    void Select(size_t anchor, size_t caret);
    void SelectAll() { Select(0, _text.size()); }
    void SelectWordAt(size_t position);
    void MoveTo(size_t position, bool extend) { Select(extend ? _anchor : position, position); }
    void MoveLeft(Step step, bool extend);
    void MoveRight(Step step, bool extend);

    /// Replaces the selection with the characters that the rules allow. Changes nothing when they allow none.
    void Insert(std::u32string_view characters, const TextRules& rules);
    /// These erase the selection instead when there is one.
    void EraseLeft(Step step);
    void EraseRight(Step step);
    void EraseSelection();

private:
    size_t Before(size_t position, Step step) const;
    size_t After(size_t position, Step step) const;

    std::u32string _text;
    size_t _anchor = 0;
    size_t _caret = 0;
};

} // namespace engine
