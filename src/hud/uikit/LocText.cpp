/*
 * Turns a localization key into the text of a label. Every change of key, values or replacements
 * ends in `Apply`, which rebuilds the whole text from the stored inputs, so nothing from an
 * earlier result is carried over. Since each setter applies at once, a caller that sets a key and
 * then its values shows the intermediate text in between.
 */
#include "hud/uikit/LocText.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"

namespace Zelk {

namespace {

constexpr std::string_view BoldBegin = "<b>";
constexpr std::string_view BoldEnd = "</b>";

// Replaces every occurrence, resuming the search after the inserted text. Replacing "a" by "aa"
// therefore ends, as the new letters are not searched again.
void ReplaceAll(std::string& text, std::string_view piece, std::string_view by)
{
    // An empty piece is found at every position, so without this check the loop might never end.
    if (piece.empty())
        return;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + by.size()))
        text.replace(at, piece.size(), by);
}

// Splits after the first whole character rather than the first byte, since a character may take
// several bytes. "hELLO" becomes "Hello".
std::string Capitalized(std::string_view text)
{
    std::size_t second = 0;
    engine::Text::NextCharacter(text, second);
    return engine::Text::ToUpper(text.substr(0, second)) + engine::Text::ToLower(text.substr(second));
}

} // namespace

void LocText::ReplacePair::Describe(engine::Type<ReplacePair>& type)
{
    type.Field("Key", &ReplacePair::Key).Field("Value", &ReplacePair::Value);
}

void LocText::Describe(engine::Type<LocText>& type)
{
    type.Field("_text", &LocText::_text)
        .Field("_richTextLabel", &LocText::_richTextLabel)
        .Field("_key", &LocText::_key)
        .Field("_replaces", &LocText::_replaces)
        .Field("_modification", &LocText::_modification)
        .Operation("Apply", &LocText::Apply);
}

void LocText::OnEnable()
{
    Apply();
}

void LocText::SetKey(std::string key)
{
    _key = std::move(key);
    Apply();
}

void LocText::SetKeyValues(Values values)
{
    _keyValues = std::move(values);
    Apply();
}

void LocText::SetTextValues(Values values)
{
    _textValues = std::move(values);
    Apply();
}

void LocText::AddReplace(const std::string& key, const std::string& value)
{
    bool found = false;
    // Goes on after a match, so that all pairs sharing the key get the new value.
    for (ReplacePair& pair : _replaces) {
        if (pair.Key == key) {
            pair.Value = value;
            found = true;
        }
    }
    if (!found)
        _replaces.push_back({key, value});
    Apply();
}

void LocText::Apply()
{
    // If the key cannot be formatted with its values, it is looked up as it stands.
    const std::string key = engine::Text::TryFormatList(_key, _keyValues).value_or(_key);
    std::string text = Localization::Localize(key);
    // Each pair works on the result of the one before: "A" to "B" followed by "B" to "C" turns "A"
    // into "C".
    for (const ReplacePair& pair : _replaces)
        ReplaceAll(text, pair.Key, pair.Value);
    // Runs after the replacements, so placeholders brought in by a replacement are filled as well.
    // On failure the unformatted text stays.
    if (std::optional<std::string> formatted = engine::Text::TryFormatList(text, _textValues))
        text = std::move(*formatted);

    // A label given neither way is the one on this object, which counts as the plain one.
    Ref<engine::Label> plain = _text;
    if (!plain && !_richTextLabel)
        plain = GetSceneObject().GetComponent<engine::Label>();
    const Ref<engine::Label>& label = plain ? plain : _richTextLabel;
    if (Localization::IsChinese()) {
        // The tags are removed after formatting, which also catches those that came in with the
        // values.
        ReplaceAll(text, BoldBegin, "");
        ReplaceAll(text, BoldEnd, "");
        // Chinese glyphs have no bold cut: a bold style only smears them.
        if (plain && plain->GetFontStyle() == engine::FontStyle::Bold)
            plain->SetFontStyle(engine::FontStyle::Normal);
        else if (_richTextLabel && _richTextLabel->GetFontStyle() == engine::FontStyle::Bold)
            _richTextLabel->SetFontStyle(engine::FontStyle::Normal);
    }
    if (!text.empty()) {
        switch (_modification) {
        case LocModification::ToUpper:
            text = engine::Text::ToUpper(text);
            break;
        case LocModification::ToLower:
            text = engine::Text::ToLower(text);
            break;
        case LocModification::Capitalize:
            text = Capitalized(text);
            break;
        case LocModification::None:
            break;
        }
    }
    // Kept even when no label is found, so `Shown` still gives the text.
    _shown = text;
    if (label)
        label->SetText(_shown);
}

} // namespace Zelk
