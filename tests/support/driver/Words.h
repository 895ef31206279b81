#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Zelk::test {

/// One line of a script, taken from the left. Quotes join words, and a "#" that starts a word starts a comment.
/// Whatever is missing or malformed throws `StepFailure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool Empty() const { return _words.empty(); }
    /// Takes the next word if it is this one.
    bool Skip(std::string_view word);

    /// `what` completes "… is missing".
    std::string Next(std::string_view what);
    /// All that is left, with single spaces.
    std::string Rest(std::string_view what);
    float Number(std::string_view what);
    float NumberOr(float otherwise);
    /// "X Y" in pixels from the top left, as a screenshot is read; answered from the bottom left.
    engine::Vector2 Point();
    /// A point, an object's name, or "Name@x,y" with shares of its width and height from the top left.
    engine::Vector2 Place();
    /// Takes a closing "within SECONDS".
    float Limit(float otherwise);

private:
    std::deque<std::string> _words;
};

} // namespace Zelk::test
