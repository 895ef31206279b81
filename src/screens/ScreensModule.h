#pragma once

namespace Zelk {

void RegisterScreensClasses();
void ResetScreens();

} // namespace Zelk
