#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Slider;
} // namespace engine

namespace Zelk {

/// The middle of the board: HP, armour class and, in battle, the action points as a row of lights. The board has one
/// for walking and one for battle.
class CentralPanelHUD : public engine::Component {
public:
    static void Describe(engine::Type<CentralPanelHUD>& type);

    /// Light k fades out above `ap`, shows whole below `ap - lockAp`, and half-dimmed between, where the points held
    /// back by an open screen are.
    void UpdateApLed(int ap, int lockAp);

    Ref<engine::Label> HP;
    Ref<engine::Label> AC;
    Ref<engine::Label> APLabel;

private:
    static constexpr float LockedLightAlpha = 0.75f;

    void Start() override;
    void Update() override;
    void ShowHP(int hp, int maxHp);
    void ShowDodgeClass(int dodgeClass);
    void ShowActionPoints(int ap, int lockAp);

    Ref<SceneObject> _APView;                 // NOLINT(bugprone-reserved-identifier): content names it
    Ref<engine::Slider> _HPBar;               // NOLINT(bugprone-reserved-identifier): content names it
    std::vector<Ref<engine::Image>> _APSlots; // NOLINT(bugprone-reserved-identifier): content names it
    bool _slotsCollected = false;
    int _currentHp = -1;
    int _currentHitPoints = -1;
    int _currentDodgeClass = -1;
    int _currentAp = -1;
    /// The lights follow the held-back points as well as the points.
    int _currentLockAp = -1;
};

} // namespace Zelk
