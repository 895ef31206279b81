#include "hud/uikit/PanelOnClickHandler.h"

#include "engine/core/Type.h"

namespace Zelk {

void PanelOnClickHandler::Describe(engine::Type<PanelOnClickHandler>&) {}

} // namespace Zelk
