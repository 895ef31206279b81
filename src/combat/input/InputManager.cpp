#include "combat/input/InputManager.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

InputType InputManager::inputType = InputType::KeyMouse;

void InputManager::Init()
{
    NotBuiltYet("InputManager::Init");
}

bool InputManager::GetKeyDown(Action)
{
    NotBuiltYet("InputManager::GetKeyDown");
    return false;
}

void InputManager::SetInputType(InputType type)
{
    inputType = type;
    NotBuiltYet("InputManager::SetInputType");
}

} // namespace Zelk
