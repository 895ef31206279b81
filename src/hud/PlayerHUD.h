#pragma once

#include "engine/core/Color.h"

namespace Zelk {

/// The hub of the in-game HUD.
class PlayerHUD {
public:
    /// Floating texts: experience, harm, healing.
    static constexpr engine::Color DefaultWhoopColor{1.0f, 0.86f, 0.42f, 1.0f};
    static constexpr engine::Color RedWhoopColor{0.91f, 0.3f, 0.24f, 1.0f};
    static constexpr engine::Color HealWhoopColor{0.45f, 0.82f, 0.4f, 1.0f};
};

} // namespace Zelk
