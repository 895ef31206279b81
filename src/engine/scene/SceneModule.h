#pragma once

namespace engine {

void RegisterSceneClasses();

} // namespace engine
