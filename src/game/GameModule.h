#pragma once

namespace Zelk {

void RegisterGameCoreClasses();
void ResetGameCore();

} // namespace Zelk
