#pragma once

#include "foundation/prototypes/RefResource.h"
#include "hud/inventory/BaseTeamHUD.h"

namespace Zelk {

class SpecTreeHUD;
class StatisticsHUD;

/// The character sheet: the primaries and skills of the member that the team screens show, with the free points to
/// spend on them. Opening pauses the game and brings in every level-up that the player's experience allows.
class CharStatsHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<CharStatsHUD>& type);

    /// Refused while the player may not act.
    void Show();
    void Close() { Hide(); }
    void Hide();
    bool IsShown() const;

    bool IsOpenPerkTree() const;
    void ClosePerkTree();
    void CloseStatistics();
    /// The next member of the party.
    void SwapCharacter();
    void InvalidateCharacter() override;
    /// From here on the values reached are the rows' new floors.
    void ResetValues();

    Ref<SpecTreeHUD> _perkTree;
    Ref<StatisticsHUD> _statistics;
    AudioClipRef _soundOpen;
    AudioClipRef _soundClose;
    bool _needResetValues = false;
    bool _pause = false;

private:
    void Update() override;
    void TakeScreen();
    void GiveScreenBack();

    /// The canvas kind and the blur that this opening took, to be given back once.
    bool _holdsScreen = false;
};

} // namespace Zelk
