#include "frontend/Launch.h"

#include "frontend/FrontendModule.h"

#include <utility>

namespace Zelk {

void RegisterGameClasses()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;

    RegisterFrontendClasses();
}

void ResetGame()
{
    ResetFrontend();
}

engine::Program GameProgram()
{
    return {.title = "Zelk", .firstScene = FirstScene, .registerClasses = RegisterGameClasses, .reset = ResetGame};
}

} // namespace Zelk
