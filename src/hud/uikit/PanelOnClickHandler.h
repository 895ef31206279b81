#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Calls what was added to it at the next click on its panel, and then forgets it: each handler runs once.
class PanelOnClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<PanelOnClickHandler>& type);

    void OnPointerClick(engine::PointerEventData& event) override;

    engine::Event<> onPoninterClickAction;
};

} // namespace Zelk
