#pragma once

#include "engine/core/Enum.h"

namespace Zelk {

/// The graphics quality level of the game.
class SettingQualityMobile {
public:
    /// A slider of the settings form, or an instance without a widget that only applies and stores the level.
    NESTED_NAMED_ENUM(InitKind, Normal, Silent);

    /// Applies a level; true when it did.
    static bool SetSettings(int level, bool isLowQuality, bool isForce, InitKind kind);
};

} // namespace Zelk
