#include "frontend/console/Console.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void Console::Toggle()
{
    NotBuiltYet("Console::Toggle");
}

} // namespace Zelk
