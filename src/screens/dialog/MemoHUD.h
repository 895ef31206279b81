#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Shows the pages of a note.
class MemoHUD : public engine::Component {
public:
    bool IsShown() const;
};

} // namespace Zelk
