/*
 * Splits one script line into words and hands them out from the front as a step asks for them, as
 * text, numbers or points on the screen. Words that are taken are gone, so the order of the calls
 * is the order of the arguments, and what remains at the end tells the caller of an excess.
 * Scripts count y from the top and the engine from the bottom, so points are turned round here.
 */
#include "support/driver/Words.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "support/driver/ScreenSurvey.h"
#include "support/driver/StepFailure.h"

namespace Zelk::test {

using namespace engine;

namespace {

float ParseNumber(std::string_view word)
{
    // The whole range of floats may parse, infinity and NaN included, but no place or time can be
    // computed from those.
    const auto number = Text::ParseFloat(word);
    if (!number || !std::isfinite(*number))
        throw StepFailure("\"{}\" is not a number", word);
    return *number;
}

Vector2 PointWithin(std::string_view name, std::string_view shareText)
{
    const std::vector<std::string> shares = Text::Split(shareText, ',');
    if (shares.size() != 2)
        throw StepFailure(R"("@{}" is not of the form "@0.5,0.5")", shareText);
    const Rect area = AreaOf(name);
    const Vector2 share(ParseNumber(shares[0]), ParseNumber(shares[1]));
    // Share 0 of y is the top: in a box from 100, 100 of 40 x 20, "@0.5,0" gives 120, 120, which
    // the clamp below moves to 120, 119.5.
    const Vector2 point = area.Min() + area.Size() * Vector2(share.x, 1 - share.y);
    // Shares beyond 0 and 1 name a place beside the box, such as the ground next to a person.
    if (glm::any(glm::lessThan(share, Vector2(0))) || glm::any(glm::greaterThan(share, Vector2(1))))
        return point;
    // The shares 0 and 1 mean the outermost pixels, not the edges, on which a rounding decides what is hit.
    const Vector2 halfPixel(0.5f);
    // The inner `max` keeps the upper bound from falling below the lower in a box less than a
    // pixel wide or high.
    return glm::clamp(point, area.Min() + halfPixel, glm::max(area.Max() - halfPixel, area.Min() + halfPixel));
}

} // namespace

Words::Words(std::string_view line)
{
    // A # starts a comment only where a word could begin; within a word or a quotation it is
    // ordinary text.
    for (line = Text::TrimStart(line); !line.empty() && line.front() != '#'; line = Text::TrimStart(line)) {
        const bool quoted = line.front() == '"';
        line.remove_prefix(quoted ? 1 : 0);
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t\r");
        if (quoted && end == line.npos)
            throw StepFailure("A quotation is not closed");
        _words.emplace_back(line.substr(0, end));
        // Drops the closing quote or the blank along with the word.
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
}

bool Words::Skip(std::string_view word)
{
    if (Empty() || _words.front() != word)
        return false;
    _words.pop_front();
    return true;
}

std::string Words::Next(std::string_view what)
{
    if (Empty())
        throw StepFailure("{} is missing", what);
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

std::string Words::Rest(std::string_view what)
{
    std::string text = Next(what);
    while (!Empty())
        text += ' ' + Next(what);
    return text;
}

float Words::Number(std::string_view what)
{
    return ParseNumber(Next(what));
}

float Words::NumberOr(float otherwise)
{
    return Empty() ? otherwise : Number("A number");
}

Vector2 Words::Point()
{
    const float x = Number("The x");
    // Row 0 is the topmost pixel: on a screen 720 high, y 0 becomes 719.
    return {x, Screen::Height() - 1 - Number("The y")};
}

Vector2 Words::Place()
{
    if (!Empty() && Text::ParseFloat(_words.front()))
        return Point();
    const std::string name = Next("A place");
    const std::size_t at = name.rfind('@');
    // Splits at the last @, so a name may contain others before it.
    return at == name.npos ? TapPoint(name) : PointWithin(name.substr(0, at), name.substr(at + 1));
}

// Takes "within 5" off the end of the line, so it must be asked for before `Rest`, which would
// swallow it. Without a number after "within", both words stay.
float Words::Limit(float otherwise)
{
    if (_words.size() < 2 || _words[_words.size() - 2] != "within" || !Text::ParseFloat(_words.back()))
        return otherwise;
    const float seconds = ParseNumber(_words.back());
    _words.resize(_words.size() - 2);
    return seconds;
}

} // namespace Zelk::test
