#pragma once

#include "engine/ui/UIInputModule.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The game's input module: it also tells what it last knew of each pointer.
class StandaloneInputModuleEx : public engine::UIInputModule {
public:
    static void Describe(engine::Type<StandaloneInputModuleEx>& type);

    /// Null when that pointer is not in use.
    const engine::PointerEventData* GetLastPointer(int pointerId) const;
};

} // namespace Zelk
