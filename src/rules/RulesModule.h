#pragma once

namespace Zelk {

void RegisterRulesClasses();
void ResetRules();

} // namespace Zelk
