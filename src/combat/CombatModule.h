#pragma once

namespace Zelk {

void RegisterCombatClasses();
/// Back to the state of a fresh process.
void ResetCombat();

} // namespace Zelk
