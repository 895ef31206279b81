#pragma once

namespace Zelk {

void RegisterHudClasses();
void ResetHud();

} // namespace Zelk
