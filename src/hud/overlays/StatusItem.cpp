/*
 * Shows one status label, coloured by severity, over a background that sits on the same object.
 * The colours and width are described fields. SetWidth only stores its value, so a new width
 * reaches the layout at the next SetText.
 */
#include "hud/overlays/StatusItem.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"

namespace Zelk {

void StatusItem::Describe(engine::Type<StatusItem>& type)
{
    type.Field("_text", &StatusItem::_text)
        .Field("_normalColor", &StatusItem::_normalColor)
        .Field("_warningColor", &StatusItem::_warningColor)
        .Field("_criticalColor", &StatusItem::_criticalColor)
        .Field("_width", &StatusItem::_width);
}

void StatusItem::SetLevel(ConditionLevel level)
{
    // With no label wired there is nothing to colour, and the level is not remembered for later.
    if (!_text)
        return;
    switch (level) {
    case ConditionLevel::Normal:
        _text->SetColor(_normalColor);
        break;
    case ConditionLevel::Warning:
        _text->SetColor(_warningColor);
        break;
    case ConditionLevel::Critical:
        _text->SetColor(_criticalColor);
        break;
    }
}

void StatusItem::SetText(const std::string& text)
{
    if (const Ref<engine::LayoutElement> layout = GetComponent<engine::LayoutElement>())
        layout->SetMinWidth(_width);
    if (const Ref<engine::Image> background = GetComponent<engine::Image>()) {
        // All four channels take the same value: an empty text gives (0, 0, 0, 0), any other text
        // opaque white (1, 1, 1, 1).
        const float a = text.empty() ? 0.0f : 1.0f;
        background->SetColor(Color(a, a, a, a));
    }
    if (_text)
        _text->SetText(text);
}

} // namespace Zelk
