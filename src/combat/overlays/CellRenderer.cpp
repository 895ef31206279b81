#include "combat/overlays/CellRenderer.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void CellRenderer::MarkAsDirty()
{
    NotBuiltYet("CellRenderer::MarkAsDirty");
}

} // namespace Zelk
