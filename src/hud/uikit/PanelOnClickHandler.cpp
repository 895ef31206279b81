#include "hud/uikit/PanelOnClickHandler.h"

#include "engine/core/Type.h"

namespace Zelk {

void PanelOnClickHandler::Describe(engine::Type<PanelOnClickHandler>&) {}

void PanelOnClickHandler::OnPointerClick(engine::PointerEventData&)
{
    // The handlers are let go first, so that one which adds itself again waits for the next click.
    const engine::Event<> action = std::exchange(onPoninterClickAction, {});
    action.Raise();
}

} // namespace Zelk
