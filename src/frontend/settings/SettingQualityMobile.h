#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

#include <array>

namespace Zelk {

/// The graphics quality level of the game.
class SettingQualityMobile {
public:
    /// A slider of the settings form, or an instance without a widget that only applies and stores the level.
    NESTED_NAMED_ENUM(InitKind, Normal, Silent);

    /// The global maximum shader level of detail of each quality level.
    static constexpr std::array<int, 6> _lods{149, 175, 200, 249, 275, 299};

    /// Raised when a level is applied from the settings (not silently).
    static inline engine::Event<> onSettingsChanged;

    /// Applies a level; true when it did. A level outside 0 to 5 changes nothing.
    static bool SetSettings(int level, bool isLowQuality, bool isForce, InitKind kind);
    static void SetTierByQualityLevel(int level, bool isLowQuality);
};

} // namespace Zelk
