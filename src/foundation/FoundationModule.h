#pragma once

namespace Zelk {

void RegisterFoundationClasses();
void ResetFoundation();

} // namespace Zelk
