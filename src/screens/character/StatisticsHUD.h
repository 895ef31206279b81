#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The statistics panel of the character sheet.
class StatisticsHUD : public engine::Component {
public:
    void Close();
};

} // namespace Zelk
