/*
 * Lights the sector of a menu entry under the finger, and shows a hint's label and circle for as
 * long as the finger stays on its control. Pointer enter and exit drive both components, and both
 * go dark again whenever they are enabled. Texts arrive as localization keys, and a reference left
 * unset is skipped.
 */
#include "hud/overlays/ContextText.h"

#include "engine/core/Color.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"

namespace Zelk {

namespace {

void LightSector(const Ref<engine::Image>& sector, bool lit)
{
    if (sector)
        sector->SetColor(lit ? Color::White : Color::Black);
}

} // namespace

void ContextText::Describe(engine::Type<ContextText>& type)
{
    type.Field("_text", &ContextText::_text).Field("_sector", &ContextText::_sector);
}

// The flag has no effect here: the label is rewritten at once, whatever it holds.
void ContextText::SetTextData(const std::string& text, bool)
{
    if (_text)
        _text->SetText(Localization::Localize(text));
}

void ContextText::OnEnable()
{
    if (_sector)
        _sector->SetEnabled(true);
    // Starts dark, so that a highlight left from an earlier showing does not come back with the
    // entry.
    LightSector(_sector, false);
}

void ContextText::OnPointerEnter(engine::PointerEventData&)
{
    LightSector(_sector, true);
}

void ContextText::OnPointerExit(engine::PointerEventData&)
{
    LightSector(_sector, false);
}

void ShowContextText::Describe(engine::Type<ShowContextText>& type)
{
    type.Field("_text", &ShowContextText::_text)
        .Field("_circle", &ShowContextText::_circle)
        .Field("_sector", &ShowContextText::_sector)
        .Field("_textData", &ShowContextText::_textData);
}

void ShowContextText::SetTextData(const std::string& key, bool updateTextField)
{
    _textData = key;
    if (updateTextField && _text)
        _text->SetText(Localization::Localize(_textData));
}

void ShowContextText::OnEnable()
{
    if (_sector)
        _sector->SetEnabled(true);
    LightSector(_sector, false);
}

void ShowContextText::OnPointerEnter(engine::PointerEventData&)
{
    ShowHint(true);
    // Looked up anew at each entry, so a key stored without `updateTextField` appears the next
    // time the finger comes in.
    if (_text)
        _text->SetText(Localization::Localize(_textData));
}

void ShowContextText::OnPointerExit(engine::PointerEventData&)
{
    ShowHint(false);
}

void ShowContextText::ShowHint(bool shown)
{
    if (_text)
        _text->SetEnabled(shown);
    if (_circle)
        _circle->SetEnabled(shown);
    LightSector(_sector, shown);
}

} // namespace Zelk
