#include "game/ui/InfoMessage.h"

#include "engine/core/Type.h"

namespace Zelk {

void InfoMessage::Describe(engine::Type<InfoMessage>&) {}

} // namespace Zelk
