#pragma once

#include "combat/ai/AIGreandeRequest.h"
#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"

#include <optional>
#include <unordered_map>

namespace Zelk {

class BehaviorStateNode;
class Pathfinder;
class WeaponComponent;

/// The controller of every character but the player, team mates included. In its own battle turn it runs the
/// character's behaviour tree or, without one, the built-in turn logic; outside its turn it watches for enemies,
/// starts battles, flees in panic and walks back to its post. It keeps nothing in saves: what lasts lives in the
/// character's keywords.
class AIControl : public CharacterControl {
public:
    AIControl();
    ~AIControl() override;

    void OnStart() override;
    void OnTurnUpdate() override;
    void OnSummon() override;
    void OnDialogEnd() override;
    void OnBattleEnd() override;
    void OnCollectBattleExp(int exp) override;
    void OnCollectExp(int exp) override;
    void OnTurnBegin() override;
    void OnTurnEnd() override;
    void OnDamage(int damage, bool crit) override;
    bool HasPanic() const override;
    void OnUpdate() override;
    void OnAttackFinished(bool hitResult) override;
    bool IsTurnBegin() const override { return turnBegin; }

    /// Flees from the target; ends or leaves the turn when there is nothing more to do.
    void ProcessPanic(CharacterComponent* bestTarget);
    /// Answers an attack order: reloads, clears a jam, or gives up on an empty weapon.
    void WeaponCheck(CharacterComponent::AttackResult shootResult);

    /// The enemy to fight within `dist` world units, or null. Scores grenade targets as well while a throw is planned.
    Ref<CharacterComponent> GetBestTarget(float dist, bool checkSneak, bool aroundPlayer);
    /// Uses a healing consumable from the inventory when the health is low enough for the tactic.
    void CheckHeal();
    /// The highest chance, from 0 to 1, of hitting one of its own side that the tactic accepts.
    float GetMaxFriedlyFire() const;
    /// The chance, from 0 to 1, that a shot from `from` at the target hits someone of the shooter's faction.
    float GetFFCth(const Vector3& from, CharacterComponent& bestTarget) const;

    const AIGreandeRequest& GrenadeRequest() const { return mGrenadeRequest; }
    const std::optional<PathCell>& CoverCell() const { return _coverCell; }
    int CoverCellAP() const { return _coverCellAP; }
    bool UnarmedOnly() const { return _unarmedOnly; }

protected:
    /// Looks for a reachable cell within this turn's points that no enemy sees; the target, when given, breaks ties
    /// towards the cells nearer to it.
    void FindBestCover(CharacterComponent* target);

private:
    bool InBattle() const;
    void TryOutPanic();
    void GoOut(CharacterComponent& bestTarget);
    void MoveTo(const Vector3& position, int discardRadius, bool allowRun);
    bool GetWeapon();
    bool CheckDropWeapon();
    Ref<WeaponComponent> FindNearWeapon();
    void CheckNewLevel();
    void StopHighlight();
    Vector3 FleePoint(const Vector3& from, const Vector3& threat) const;

    // The turn step and its parts.
    void LeaveBattle();
    /// Out of battle, looks for an enemy and starts a battle with it; true when the frame must stop here.
    bool WatchAndStartBattle();
    void WalkBackToPost();
    void ChooseUnarmedHand();
    /// The cheapest cells to fire from with a good chance, and with a fair one.
    struct FiringCells {
        Node* good = nullptr;
        int goodCost = NoFiringCost;
        Node* fair = nullptr;
        int fairCost = NoFiringCost;
        int fairChance = 0;
    };
    static constexpr int NoFiringCost = 999;

    void ChooseFiringPosition(CharacterComponent& target, int apCost, bool ranged);
    void KeepCoverForBlow(CharacterComponent& target, int apCost);
    FiringCells RateFiringCells(CharacterComponent& target, const std::vector<Node*>& candidates, Pathfinder& grid,
                                float maxFF);
    void TrimPathToChance(CharacterComponent& target, int requiredChance);
    /// Whom the turn is fought against: the best enemy within the battle's reach, the planned grenade's target, or
    /// for a team mate one near the player.
    Ref<CharacterComponent> FindTurnTarget();
    bool WaitsForOthers() const;
    /// Heals, drops a useless weapon or takes up a better one; true when that is the frame's work.
    bool SeesToOwnNeeds(bool stunned);
    /// Walks to the ordered point, when there is one on the grid; whether there is.
    bool HeadForCapturePoint();
    /// A defending team mate with no target of its own goes back to the player when far from him.
    void KeepNearPlayer();
    /// False when there is no weapon to fight with, and the turn is skipped.
    bool ReadyWeapon();
    /// Walks towards the target, or to a cell to fire from, as the weapon wants; the AP cost of its shot then, or
    /// nothing when the step must stop at once.
    std::optional<int> ApproachTarget(const Ref<CharacterComponent>& target, bool orderedPoint, bool defending);
    /// Attacks from here, or skips the turn when the walk cannot go on.
    void EndTurnStep(const Ref<CharacterComponent>& target, CharacterProto::AIBehavior behavior, bool orderedPoint,
                     int apCost);
    /// The turn step's attack; false when the step must stop at once.
    bool AttackFromHere(CharacterComponent& target, int apCost);

    // Judgement: targets, cover, grenades, healing, friendly fire, aimed shots and bursts.
    void Evaluate();
    float GetBestTargetValue(CharacterComponent& cc) const;
    void ScoreGrenadeTarget(CharacterComponent& c, const Character* playerCharacter, float& bestScore, bool& found);
    void CheckGrenade();
    void PlanGrenadeThrow(const Shared<Weapon>& grenade);
    bool CanThrowThisTurn(CharacterComponent& target, const Shared<Weapon>& grenade);
    void EquipGrenade(const Shared<Weapon>& grenade);
    void SwitchFromGrenade();
    bool CanAIM(CharacterComponent& bestTarget, CharacterComponent::Aim& aimPart);
    bool CanBurst(CharacterComponent& bestTarget);

    /// A controller without a character, or whose character has no record, does nothing.
    bool IsBound() const;
    CharacterComponent& Self() const;
    Character& SelfCharacter() const;

    Shared<BehaviorStateNode> _behavior;
    bool turnBegin = false;
    bool _highlight = false;
    bool _checkDefence = true;
    bool _summon = false;
    bool _unarmedOnly = false;
    bool _checkNewWeapon = false;
    CharacterComponent::Aim mAim = CharacterComponent::Aim::Torso;
    AIGreandeRequest mGrenadeRequest;
    bool _checkConsumable = false;
    bool _panicOutBattle = false;
    std::vector<Ref<CharacterComponent>> _charactersInRange;
    std::optional<PathCell> _coverCell;
    int _coverCellAP = 0;
};

/// The one step left of the character's walk is onto a cell that another holds, or a shut passage: the walk waits
/// there until it is free.
bool StepsOntoATakenCell(const CharacterComponent& character);

} // namespace Zelk
