#pragma once

namespace engine {

void RegisterTextClasses();
void ResetText();

} // namespace engine
