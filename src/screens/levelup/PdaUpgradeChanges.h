#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"

namespace Zelk {

class CharacterComponent;

/// The points that a screen has spent and may still take back, per character and statistic.
class PdaUpgradeChanges : public engine::Component {
public:
    /// Adds `value` to the statistic's base at once and to its pending change.
    void ModifyValue(const Ref<CharacterComponent>& cc, Stat mod, int value);
};

} // namespace Zelk
