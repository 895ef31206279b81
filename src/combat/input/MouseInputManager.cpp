#include "combat/input/MouseInputManager.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MouseInputManager::Update()
{
    NotBuiltYet("MouseInputManager::Update");
}

void MouseInputManager::OnFocus()
{
    NotBuiltYet("MouseInputManager::OnFocus");
}

} // namespace Zelk
