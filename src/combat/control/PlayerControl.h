#pragma once

#include "combat/control/ManualTarget.h"
#include "foundation/observables/ObservableProperty.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"

#include <span>

namespace engine {
class Gesture;
struct Ray;
struct RaycastHit;
} // namespace engine

namespace Zelk {

class EntityComponent;
class InteractiveComponent;
class Item;
class ITargetable;
class LockerComponent;
class PlayerHUD;
class PlayerSelection;

/// The player's controller: it turns taps, the pointer and the gamepad into walks, marks, attacks and menus. Its
/// frame and picking live in PlayerPicking.cpp, taps and attacks in PlayerTargeting.cpp, turns, death and reloading
/// in PlayerTurns.cpp, and the context menus, theft and the gamepad's choice in PlayerMenus.cpp.
class PlayerControl : public CharacterControl {
public:
    using ManualTarget = Zelk::ManualTarget;
    using MenuType = ContextMenuHUD::MenuType;
    using OnLevelOut = Event<>;

    /// The physics layers that move the manual aim point, looked up by name on first use.
    static int TERRAIN_LAYER_MASK();
    static int LEVEL_LAYER_MASK();
    /// How long the aim point must rest before the whole body turns to it, not only the head.
    static constexpr float LOOK_TO_ROTATE_TIME_SEC = 1.0f;

    /// The last choice made in an interactive object's menu; scripts read it.
    MenuType m_InteractiveType = MenuType::None;
    /// The entity whose context menu was prepared last.
    Ref<EntityComponent> lastInteractive;
    /// The character chosen for stealing.
    Ref<EntityComponent> stealInteractive;
    /// The camera should snap to the player; the camera clears it once it has.
    bool CameraSnap = false;
    /// While set, the player's input is ignored.
    bool LockInput = false;
    /// Fired once when the player leaves the level; its handlers are dropped after.
    OnLevelOut onLevelOut;
    /// The action points that the HUD shows as reserved while a screen that costs them is open.
    int LockAP = 0;
    /// The entity that the gamepad's automatic selection chose.
    Ref<EntityComponent> autoSelection;
    /// The player's position and Euler angles, published only when they change.
    ObservableProperty<Vector3> Position{Vector3(0)};
    ObservableProperty<Vector3> Rotation{Vector3(0)};

    const Shared<PlayerSelection>& Selection() const { return _selection; }
    bool HasManualTarget() const { return _manualTarget != nullptr; }
    const Shared<ManualTarget>& GetManualTarget() const { return _manualTarget; }
    static constexpr bool CameraAlwaysSnap() { return true; }
    /// The character marked by a first tap, waiting for the confirming tap.
    const Ref<CharacterComponent>& MarkedTarget() const { return _targetable; }
    static bool NightVision() { return _nightVision; }

    bool IsInputLocked() const override { return LockInput; }
    void OnStart() override;
    void OnDestroy() override;
    void OnTurnUpdate() override;
    void OnTurnBegin() override;
    void OnTurnEnd() override;
    void OnDeath() override;
    void OnUpdate() override;

    // Picking and the pointer: PlayerPicking.cpp.

    /// Runs the hover selection on every GUI event.
    void OnGUI() override;
    void ProcessSelection();
    void ProcessCandidate(EntityComponent& candidate);
    void ProcessEntityComponent(EntityComponent& ec) { ProcessCandidate(ec); }
    /// The entity that the ray picks. `hitDist` comes in as the farthest distance of interest and leaves as that of
    /// the nearest solid hit that belongs to no entity.
    Ref<EntityComponent> RayCast(const engine::Ray& ray, float& hitDist, bool skipSelf);
    static Ref<EntityComponent> GetEntityFromObject(const SceneObject& object);
    /// Only while aiming by hand out of battle; with `clamp` a near point is pushed out to a comfortable distance.
    void HeadLookAt(Vector3 pos, bool clamp);
    /// With a gamepad the target's screen point, else the pointer's.
    Vector3 GetInputPosition(const Vector3& targetPos) const;
    void CheckPosition();
    void CheckRotation();
    void EnableNightVision(bool nightVision);
    /// True when the player has the perk, or, for the player's own character, a living team mate has it.
    bool HasAlertness() const;

    // Taps, marks and attacks: PlayerTargeting.cpp.

    /// Offered every tap that the listeners above did not take.
    bool TapGestureCallback(engine::Gesture& gesture);
    /// Answers whether the tap was taken as a pick.
    bool ProcessInput(bool mouseDown, bool isDoubleClick);
    /// Acts on the target with what is in hand; with `moveToTargetIfNeed` the player first walks up to a team mate
    /// that is out of reach of a consumable.
    void ProcessTarget(ITargetable& target, bool moveToTargetIfNeed);
    void MoveTo(const Vector3& point, int discardRadius, bool allowRun);
    /// Turns aiming by hand on or off.
    void SwitchManualTarget();
    /// Drops the aim point without clean-up, as a level goes.
    void ResetManualTarget() { _manualTarget = nullptr; }
    /// The chance-to-hit line for the target.
    std::string MakeStringCTH(const ITargetable& target) const;

    // Turns, orders and menus: PlayerTurns.cpp, PlayerMenus.cpp.

    void Reset();
    void OnEndBattle();
    void LevelOut();
    void LookAtLast();
    void ShowCharacterContextMenu(CharacterComponent& character);
    void ShowInteractiveContextMenu(InteractiveComponent& component);
    void ShowLockerContextMenu(LockerComponent& locker);
    void ShowItemContextMenu(EntityComponent& component);
    void OnCharacterChoiceHandler(MenuType choice);
    void OnInteractiveChoiceHandler(MenuType choice);
    void OnLockerChoiceHandler(MenuType choice);
    void OnItemChoiceHandler(MenuType choice);
    /// In the player's own battle turn an interaction needs at least 2 action points.
    bool UseAllowed() const;
    bool AskHelpToTeamMateWithLockpick(LockerComponent& locker);
    /// True when the player was not caught taking the item from `stealInteractive`.
    bool TrySteal(const Shared<Item>& item, bool steal);
    bool TryRepair(int level);
    void TryReloadWeapon();
    void TryJamFixWeapon();
    void SwitchShotMode();
    void SetHighlightLoot(bool enabled);
    void ProcessAutoSelection();
    void ShowMovesLine();

    /// The text patterns of the chance line.
    const std::string& AimPatternShort() const { return _aimPatternShort; }

private:
    static bool _nightVision;

    // Picking, taps and attacks.
    void AttackStep(ITargetable& target, CharacterComponent::Aim aim);
    void ProcessConsumableTarget(ITargetable& target, bool moveToTargetIfNeed, unsigned distance);
    void ProcessWeaponTarget(ITargetable& target, unsigned distance);
    void UpdateMovePoint();
    void UpdateAreaPreview(const Character& character);
    void UpdateNightVision(const Character& character);
    void MarkCell(const Node& node, bool inBattle);
    /// What a tap on a picked object comes to: nothing yet, for the cell beneath to decide, or the answer to give.
    std::optional<bool> ProcessPicked(const Ref<EntityComponent>& picked, CharacterComponent& player, bool mouseDown);
    void ConfirmCell(const Node& node, const Vector3& point, const Ref<PlayerHUD>& hud, CharacterComponent& player);
    void TakeHitOnGround(const engine::RaycastHit& hit);
    // Menus.
    void Inspect(EntityComponent& entity);

    std::string _aimPatternShort;
    std::string _aimPatternConsumable;
    Shared<PlayerSelection> _selection;
    Ref<CharacterComponent> _targetable;
    Shared<ManualTarget> _manualTarget;
};

} // namespace Zelk
