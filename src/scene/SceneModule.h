#pragma once

namespace Zelk {

void RegisterSceneClasses();
void ResetScene();

} // namespace Zelk
