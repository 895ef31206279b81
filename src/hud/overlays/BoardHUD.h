#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/items/ShotMode.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Zelk {

class Character;
class CentralPanelHUD;
class Item;
class Weapon;

/// The bar at the bottom of the game screen: the item in the active hand, the hand and mode buttons, and the central
/// panel with HP, armour class and, in battle, the action points.
class BoardHUD : public engine::Component {
public:
    static constexpr int CONSUMABLE_AP_COST = 2;

    static void Describe(engine::Type<BoardHUD>& type);

    void Invalidate();

    // Bound to the board's buttons.
    void ChangeMainItemIndex();
    void SwitchShotMode();
    void OnSnapCameraClick();

    /// The texts that the board shows for a weapon.
    static std::string CostText(int cost);
    static std::string AmmoText(const Weapon& weapon);
    /// `current` when the shot mode names no text of its own.
    static std::string ModeText(const Character& character, const Weapon& weapon, const std::string& current);

    Ref<SceneObject> AttackHint;
    Ref<SceneObject> skipTurnButton;
    Ref<CentralPanelHUD> centralPanelBattle;
    Ref<CentralPanelHUD> centralPanelWalking;
    Ref<engine::Image> activeWeaponIndicator;
    Ref<engine::Image> ItemIcon;
    /// By hand index.
    std::vector<SpriteRef> activeWeaponIndicatorSprites;
    Ref<engine::Label> APCost;
    Ref<engine::Label> Ammo;
    Ref<engine::Label> WeaponMode;
    AudioClipRef m_SoundSwitchWeapon;
    AudioClipRef m_SoundSwitchMode;
    AudioClipRef _soundManualTarget;

private:
    void ShowActiveHand(const Character& character);
    void ShowWeapon(const Character& character, const Weapon& weapon);
    void ShowOtherItem(const Item& item);
    void ShowHand(int hand, const Item& item);
    void SetShotModeIcon(ShotMode mode);

    Ref<engine::Image> _shotMode;
    /// By `ShotMode`.
    std::vector<SpriteRef> _shotModeSprite;
    bool _hasManualTarget = false;
};

} // namespace Zelk
