#pragma once

namespace Zelk {

void RegisterFrontendClasses();
void ResetFrontend();

} // namespace Zelk
