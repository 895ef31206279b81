#pragma once

namespace Zelk {

/// Turns experience awards into experience points: at once outside battle, and in battle into a pool that the party
/// shares when the battle ends.
class ExperienceDataHolder {
public:
    /// What was pooled or awarded.
    int AddExp(int exp, bool isBattleExp);
    /// Awards to the player.
    void _AddExp(int exp); // NOLINT(bugprone-reserved-identifier): a name of long standing
    void OnBattleEnd();
    /// By the game's difficulty.
    static int GetGameModeModifiedXP(int exp);

    void Init(int exp) { _battleExp = exp; }
    int GetBattleExp() const { return _battleExp; }

private:
    int _battleExp = 0;
};

} // namespace Zelk
