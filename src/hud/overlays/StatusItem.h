#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/conditions/Condition.h"

namespace engine {
class Label;
}

namespace Zelk {

/// One label of the status panel, coloured by the severity of its condition.
class StatusItem : public engine::Component {
public:
    static void Describe(engine::Type<StatusItem>& type);

    /// A level outside the three leaves the colour as it is.
    void SetLevel(ConditionLevel level);
    void SetWidth(float width) { _width = width; }
    /// An empty text keeps its room in the row but shows no background.
    void SetText(const std::string& text);

    const Ref<engine::Label>& Label() const { return _text; }

private:
    Ref<engine::Label> _text;
    Color _normalColor = Color::Black;
    Color _warningColor = Color::Black;
    Color _criticalColor = Color::Black;
    float _width = 0;
};

} // namespace Zelk
