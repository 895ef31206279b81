/*
 * Keeps the key rather than the translated text, so `UpdateText` can translate it afresh at start,
 * on a new key or after a language change.
 */
#include "foundation/text/LocalizedText.h"

#include "engine/core/Type.h"
#include "engine/ui/text/Label.h"

namespace Zelk {

namespace {

void RemoveAll(std::string& text, std::string_view tag)
{
    // Searches again from the place of the erased tag, so adjacent tags go too: "<b><b>x" becomes
    // "x".
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
        text.erase(at, tag.size());
}

} // namespace

void LocalizedText::Describe(engine::Type<LocalizedText>& type)
{
    type.Field("_locText", &LocalizedText::_locText).Operation("SetText", &LocalizedText::SetText);
}

void LocalizedText::SetText(std::string key)
{
    _locText = std::move(key);
    UpdateText();
}

void LocalizedText::UpdateText()
{
    std::string text = Localization::Localize(_locText);
    const Ref<engine::Label> label = GetComponent<engine::Label>();
    if (Localization::IsChinese()) {
        RemoveAll(text, "<b>");
        RemoveAll(text, "</b>");
        // Bold may come from the label's style as well as from tags, so both are removed.
        if (label && label->GetFontStyle() == engine::FontStyle::Bold)
            label->SetFontStyle(engine::FontStyle::Normal);
    }
    if (label)
        label->SetText(text);
}

void LocalizedText::Start()
{
    UpdateText();
}

} // namespace Zelk
