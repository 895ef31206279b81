#pragma once

namespace Zelk {

/// The turn queue of a battle.
class Battle {
public:
    /// A battle is running.
    bool mInBattle = false;
};

} // namespace Zelk
