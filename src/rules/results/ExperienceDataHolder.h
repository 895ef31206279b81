#pragma once

namespace Zelk {

/// The game's rules of experience.
class ExperienceDataHolder {
public:
    /// Experience pooled in the running battle.
    int battleExp = 0;

    int AddExp(int exp, bool isBattleExp);
};

} // namespace Zelk
