#pragma once

namespace Zelk {

void RegisterHudClasses();

} // namespace Zelk
