#pragma once

namespace Zelk {

/// The prototype kinds that content names.
void RegisterPrototypeKinds();

} // namespace Zelk
