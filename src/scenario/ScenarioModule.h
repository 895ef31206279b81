#pragma once

namespace Zelk {

void RegisterScenarioClasses();
void ResetScenario();

} // namespace Zelk
