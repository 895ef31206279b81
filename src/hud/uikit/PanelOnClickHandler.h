#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Calls its action when its panel is clicked.
class PanelOnClickHandler : public engine::Component {
public:
    static void Describe(engine::Type<PanelOnClickHandler>& type);

    /// Each handler is called at the next click only.
    Event<> onPoninterClickAction;
};

} // namespace Zelk
