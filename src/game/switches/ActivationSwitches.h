#pragma once

namespace Zelk {

/// The components that switch objects, components and canvases on and off for layouts.
void RegisterActivationSwitches();

} // namespace Zelk
