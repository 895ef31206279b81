#pragma once

namespace Zelk {

void RegisterScreensClasses();

} // namespace Zelk
