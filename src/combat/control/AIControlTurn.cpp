/*
 * Plays the built-in battle turn one step per call: OnTurnUpdate passes a chain of early exits
 * (waiting, own needs, orders, target, panic, weapon) and only then approaches and attacks. The
 * character's path links the stages: ApproachTarget lays it, ChooseFiringPosition shortens,
 * replaces or clears it, and EndTurnStep attacks only once it is empty. Work for a later call is
 * left in members, such as _checkNewWeapon, which the firing choice sets and SeesToOwnNeeds
 * consumes, and _coverCell, which is kept while a retreat is still wanted. References are tested
 * again after moves and attacks, since either may leave them null.
 */
#include "combat/ai/AITactic.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/AIControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Behavior.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr float BattleSearchDistance = 40.0f;
constexpr float PursuitSearchDistance = 60.0f;
// A defending team mate keeps within this many world units of the player, squared.
constexpr float DefenceRadiusSquared = 100.0f;
constexpr int DefenceDiscardRadius = 3;
constexpr std::size_t LongestWalk = 150;
constexpr int PathCostBudget = 30;
// Chances here are on the scale ChanceToHit returns. Exactly 50 is good enough to shoot from the
// present spot, but a candidate cell must beat 50 to count as good; at 50 it is rated fair.
constexpr int GoodChance = 50;
constexpr int FairChance = 36;
constexpr int LowChance = 35;
// The penalty, per character of the shooter's faction, on the line of fire while the path is trimmed.
constexpr int FireLinePenalty = 35;
constexpr std::string_view SuicideState = "BOOM";

// Leaves out the square root, so results must be compared with squared limits: 10 units apart
// gives 100, which is DefenceRadiusSquared.
float SquaredDistance(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

int StepCost(const Node& node)
{
    return node.diagonal ? 2 : 1;
}

} // namespace

// Only a path of exactly one step can count; a longer or empty path gives false, and so does a
// missing grid or a cell the grid does not know. EndTurnStep uses this to end the turn rather than
// keep waiting at the blocked cell.
bool StepsOntoATakenCell(const CharacterComponent& character)
{
    const std::vector<Node>& path = character.Path();
    if (path.size() != 1)
        return false;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Node* node = grid ? grid->FindNodeByCell(path.front().x, path.front().y) : nullptr;
    return node && node->isLockable(character.GetPathId());
}

namespace {

bool HasBehaviorScript(const CharacterComponent& character)
{
    const Shared<Behavior> script = character.GetBehavior();
    return script && script->BehaviorID;
}

} // namespace

void AIControl::ChooseUnarmedHand()
{
    Character& character = SelfCharacter();
    std::array<int, 2> singleCost{};
    for (int hand = 0; hand < 2; ++hand) {
        const Shared<Weapon> weapon = character.GetWeapon(hand);
        const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
        // An empty hand, or a weapon without a prototype, is passed on as cost 0, so
        // SwitchUnarmedHand must read 0 as no usable single attack and not as a free one.
        singleCost[hand] = proto ? proto->GetMode(ShotMode::Single).AP : 0;
    }
    if (SwitchUnarmedHand(character.AP(), singleCost[0], singleCost[1], character.MainItemIndex))
        Self().SwitchWeapon();
}

void AIControl::OnTurnUpdate()
{
    if (!IsBound() || WaitsForOthers())
        return;
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const CharacterProto::AIBehavior behavior = self->AiBehavior();
    if (behavior == CharacterProto::AIBehavior::Passive) {
        LeaveBattle();
        return;
    }
    // With a behaviour tree set, none of the built-in steps below run; the passive exit above
    // still applies to such a character.
    if (_behavior)
        return;
    const bool stunned = self->HasStun();
    // Comes before the stun exit, so a stunned character can still heal or re-check its weapons;
    // only the weapon drop is barred by stun.
    if (SeesToOwnNeeds(stunned))
        return;

    const bool orderedPoint = HeadForCapturePoint();
    if (!self)
        return;

    Ref<CharacterComponent> target = FindTurnTarget();
    // An ordered point is reason enough to stay in the battle without an enemy, so from here on
    // target may be null and each later use has to test it.
    if (!target && !orderedPoint) {
        LeaveBattle();
        return;
    }
    if (stunned || (target && target->IsDead())) {
        SkipTurn(true);
        return;
    }

    const bool defending = self->IsTeamMate() && behavior == CharacterProto::AIBehavior::Defence && !orderedPoint;
    if (defending && _checkDefence)
        KeepNearPlayer();
    // Cleared whether or not the walk was needed, so the return to the player is considered once
    // and not again on each frame until the flag is set anew.
    _checkDefence = false;

    if (target && HasPanic()) {
        ProcessPanic(target.Get());
        return;
    }
    if (!ReadyWeapon())
        return;
    if (const std::optional<int> apCost = ApproachTarget(target, orderedPoint, defending))
        EndTurnStep(target, behavior, orderedPoint, *apCost);
}

bool AIControl::WaitsForOthers() const
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Ref<CameraControl> camera = CameraControl::Instance();
    const bool cinematic = camera && camera->cinematicMode;
    // The HUD's wait state holds the turn back except during a cinematic, whereas a moving player
    // holds it back in either case.
    return (game->HUD() && game->HUD()->HasWaitState() && !cinematic) || (player && player->IsMoving());
}

bool AIControl::SeesToOwnNeeds(bool stunned)
{
    if (_checkConsumable) {
        // The flag is cleared before the work, so one request leads to one heal check. The frame
        // ends even if nothing was used, and the next call goes on to the later needs.
        _checkConsumable = false;
        CheckHeal();
        return true;
    }
    if (!stunned && CheckDropWeapon())
        return true;
    if (_checkNewWeapon) {
        _checkNewWeapon = false;
        // When no better weapon can be settled on, the character is marked as unarmed only, which
        // makes ReadyWeapon choose between its two hands on later steps.
        _unarmedOnly = !GetCharacterComponent()->CheckBestWeapon();
        return true;
    }
    return false;
}

bool AIControl::HeadForCapturePoint()
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const int pointId = self->AiCapturePointID();
    // A negative ID means that no point is ordered.
    if (pointId < 0)
        return false;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (Node* node = grid ? grid->FindNodeByID(pointId) : nullptr) {
        MoveTo(node->GetPosition(), 0, true);
        return true;
    }
    // An order whose node cannot be found is withdrawn, so it is not looked up again next frame
    // and the turn proceeds as an ordinary fight.
    self->RemoveAICapturePoint();
    return false;
}

void AIControl::KeepNearPlayer()
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return;
    const Ref<CharacterComponent> named = Game::World()->FindCharacterByName(self->AiBestTarget());
    const bool farFromPlayer =
        SquaredDistance(self->GetTransform().Position(), player->GetTransform().Position()) > DefenceRadiusSquared;
    // A living named target keeps the team mate where it is, however far away the player is.
    // Otherwise it walks back once more than 10 units away.
    if ((!named || named->IsDead()) && farFromPlayer)
        MoveTo(player->GetTransform().Position(), DefenceDiscardRadius, true);
}

bool AIControl::ReadyWeapon()
{
    Character& character = SelfCharacter();
    if (!character.GetWeapon()) {
        SkipTurn(true);
        return false;
    }
    // Burst and aimed fire are dropped back to single so that the approach is costed with the
    // single shot; AttackFromHere may raise the mode again. Reload and jam are left alone because
    // they still have to be dealt with.
    if (character.GetShotMode() == ShotMode::Burst || character.GetShotMode() == ShotMode::Aimed)
        character.SetShotMode(ShotMode::Single);
    if (_unarmedOnly)
        ChooseUnarmedHand();
    return true;
}

std::optional<int> AIControl::ApproachTarget(const Ref<CharacterComponent>& target, bool orderedPoint, bool defending)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    ShotMode shotMode = character.GetShotMode();
    Shared<WeaponProto> weaponProto = character.GetWeaponProto();
    int apCost = weaponProto ? weaponProto->GetAPCost(character, shotMode) : 0;
    bool ranged = weaponProto && weaponProto->IsRangedCombat();
    // Captures the locals by reference and must be called after each possible SwitchWeapon, or the
    // cost and range below would still describe the weapon just put away.
    const auto readWeapon = [&] {
        shotMode = character.GetShotMode();
        weaponProto = character.GetWeaponProto();
        apCost = weaponProto ? weaponProto->GetAPCost(character, shotMode) : 0;
        ranged = weaponProto && weaponProto->IsRangedCombat();
    };

    bool coverReplanned = false;
    // The points must cover both the cover walk and the attack. With 8 AP, a cover cost of 4 and a
    // shot of 5, 8 < 9, so cover is sought anew and the approach is skipped for this step.
    if (ranged && _coverCell && character.AP() < _coverCellAP + apCost) {
        FindBestCover(target.Get());
        coverReplanned = true;
    }
    // A walk already under way is not planned again; EndTurnStep merely checks that it can go on.
    bool mayApproach = !orderedPoint && !self->HasPath();
    if (defending && player && target &&
        SquaredDistance(target->GetTransform().Position(), player->GetTransform().Position()) >= DefenceRadiusSquared)
        mayApproach = false;
    if (shotMode == ShotMode::Reload || shotMode == ShotMode::Jam || coverReplanned || !mayApproach || !target)
        return apCost;

    self->StopAction();
    WeaponCheck(self->CheckWeapon());
    if (!self || self->_waitAnimation)
        return std::nullopt;
    MoveTo(target->GetTransform().Position(), 1, true);
    if (!self || !target)
        return std::nullopt;
    const Shared<CreatureProto> creature = character.creatureProto();
    if (creature && creature->HasAbility(CreatureProto::CreatureAbility::UnarmedRangedBeforeCloseCombat)) {
        // Wants the ranged attack while there is still a path to walk and the close one when there
        // is none. A path with a close weapon in hand, or no path with a ranged one, therefore
        // causes a switch.
        if (self->HasPath() != ranged)
            self->SwitchWeapon();
        readWeapon();
    }
    if (creature && creature->HasAbility(CreatureProto::CreatureAbility::RangedBeforeCloseCombat)) {
        const bool close = self->GetTargetDistance(target->GetTransform().Position()) < 2;
        // Here distance decides, not the path: under 2 calls for the close weapon, 2 or more for
        // the ranged one. At distance 1 with a ranged weapon both values are true, so it switches.
        if (close == ranged)
            self->SwitchWeapon();
        readWeapon();
    }
    // The choice sets the single shot, which the attack below starts from.
    if (self->HasPath()) {
        ChooseFiringPosition(*target, apCost, ranged);
        if (!self)
            return std::nullopt;
    }
    return apCost;
}

void AIControl::EndTurnStep(const Ref<CharacterComponent>& target, CharacterProto::AIBehavior behavior,
                            bool orderedPoint, int apCost)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const std::vector<Node>& path = self->_path;
    // The first step must be affordable: with 1 AP left, a diagonal step costing 2 ends the turn.
    // A path of 150 nodes is still walked, one of 151 is given up.
    if (!path.empty() && (character.AP() < StepCost(path.front()) || path.size() > LongestWalk)) {
        SkipTurn(true);
        return;
    }
    // The blast is the behaviour script's to set off; one who carries no script would stand by its target for ever,
    // and so fights as anyone else does.
    if (path.empty() && behavior == CharacterProto::AIBehavior::Suicidal && HasBehaviorScript(*self)) {
        character.AddKeyValue("_ENTITY_STATE", std::string(SuicideState));
        self->NeedUpdate(false);
        SkipTurn(true);
        return;
    }
    if (path.empty() && target) {
        if (!AttackFromHere(*target, apCost))
            return;
    }
    if (!self)
        return;
    if (StepsOntoATakenCell(*self)) {
        SkipTurn(true);
        return;
    }
    // Standing at the ordered point ends the turn, even when an attack has just been made from it.
    if (orderedPoint && self->_path.empty())
        SkipTurn(true);
}

Ref<CharacterComponent> AIControl::FindTurnTarget()
{
    Character& character = SelfCharacter();
    float distance = character.HotPursuit() >= 1 ? PursuitSearchDistance : BattleSearchDistance;
    if (const Shared<CharacterProto>& proto = character.CharProto())
        distance += static_cast<float>(proto->BattleAddDist);
    // Must run before the request is read, because scoring targets also scores grenade targets
    // while a throw is planned. A planned throw then overrides the ordinary choice.
    Ref<CharacterComponent> target = GetBestTarget(distance, false, false);
    if (mGrenadeRequest.needToThrow)
        target = mGrenadeRequest.target;
    if (!target && Self().IsTeamMate())
        target = GetBestTarget(distance, false, true);
    return target;
}

bool AIControl::AttackFromHere(CharacterComponent& target, int apCost)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const Ref<CharacterComponent> targetRef = target;
    Character& character = SelfCharacter();
    const Shared<Weapon> weapon = character.GetWeapon();
    const Shared<WeaponProto> proto = character.GetWeaponProto();
    const ShotMode shotMode = character.GetShotMode();
    const int ap = character.AP();
    const int loaded = weapon ? LoadedRounds(*weapon) : 0;
    bool canAttack = self->ChanceToHit(target, 0, false) > 0;
    // Reloading and clearing a jam do not depend on the chance to hit, so they go through even at
    // chance 0, provided the points suffice.
    if (shotMode == ShotMode::Reload || shotMode == ShotMode::Jam) {
        canAttack = true;
    } else if (proto) {
        const WeaponProto::Mode aimed = proto->GetMode(ShotMode::Aimed);
        const WeaponProto::Mode burst = proto->GetMode(ShotMode::Burst);
        const int aimedCost = proto->GetAPCost(character, ShotMode::Aimed);
        const int burstCost = proto->GetAPCost(character, ShotMode::Burst);
        // The cheap tests come first and CanAIM last, as it takes mAim by reference and may change
        // the body part that Attack receives. Aimed fire is preferred; a burst is weighed only
        // when some part of this condition fails.
        if (aimed.Shots >= 1 && loaded >= aimed.Shots &&
            LeavesSpareAP(ap, proto->GetAPCost(character, ShotMode::Single)) && ap >= aimedCost &&
            CanAIM(target, mAim)) {
            character.SetShotMode(ShotMode::Aimed);
            apCost = aimedCost;
            canAttack = true;
        } else if (self->CalcChanceToHit(target, ShotMode::Burst, 0, false) > GoodChance && burst.Shots >= 1 &&
                   loaded >= burst.Shots && ap >= burstCost && CanBurst(target)) {
            character.SetShotMode(ShotMode::Burst);
            apCost = burstCost;
            canAttack = true;
        }
    }
    if (canAttack && character.AP() >= apCost) {
        WeaponCheck(self->Attack(target, mAim));
    } else {
        // With no attack possible or affordable, the remaining points go into reaching the cover
        // cell. If that yields no path either, the turn ends, so the character does not idle in
        // it.
        if (_coverCell) {
            const Ref<Pathfinder> grid = Pathfinder::Instance();
            if (Node* node = grid ? grid->FindNodeByCell(_coverCell->X, _coverCell->Y) : nullptr)
                MoveTo(node->GetPosition(), 0, true);
        }
        if (self && !self->HasPath())
            SkipTurn(true);
    }
    if (!self)
        return false;
    if (!canAttack && self->AiBehavior() == CharacterProto::AIBehavior::Clawed) {
        LeaveBattle();
        return false;
    }
    return true;
}

void AIControl::ChooseFiringPosition(CharacterComponent& target, int apCost, bool ranged)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const float maxFF = GetMaxFriedlyFire();
    character.SetShotMode(ShotMode::Single);
    if (!ranged) {
        KeepCoverForBlow(target, apCost);
        return;
    }
    const int cth = self->ChanceToHit(target, 0, false);
    const float ff = GetFFCth(self->GetTransform().Position(), target);
    // The present spot is already good and the risk to its own side acceptable, so the trim finds
    // the chance met and clears the path, which lets EndTurnStep attack at once.
    if (cth >= GoodChance && ff <= maxFF) {
        TrimPathToChance(target, GoodChance);
        return;
    }
    // The candidates are whatever cells the latest path search left in the grid's open list, so
    // this has to follow the MoveTo in ApproachTarget with no other search between.
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    // Copied: the cost searches below refill the open list.
    const std::vector<NodeSearch> open = grid ? grid->GetSortedOpenList() : std::vector<NodeSearch>{};
    std::vector<Node*> candidates;
    for (const NodeSearch& entry : open) {
        if (Node* node = grid->GetNodeFromOpenList(entry.id))
            candidates.push_back(node);
    }
    if (candidates.empty()) {
        // Finding nowhere to fire from suggests that the weapon is unsuitable; the next step
        // re-checks the weapons, while this one keeps approaching along the trimmed path.
        _checkNewWeapon = true;
        TrimPathToChance(target, GoodChance);
        return;
    }
    const auto [good, goodCost, fair, fairCost, fairChance] = RateFiringCells(target, candidates, *grid, maxFF);
    if (good) {
        // Cover is kept only if points remain after the walk and the shot. With a walk of 4 and a
        // shot of 5, 9 AP drops the cover cell and 10 AP keeps it.
        if (character.AP() <= goodCost + apCost)
            _coverCell.reset();
        MoveTo(good->GetPosition(), 0, true);
        return;
    }
    if (!fair) {
        _checkNewWeapon = true;
        TrimPathToChance(target, GoodChance);
        return;
    }
    // Moving would gain nothing. A fair cell has at least 36, so the chance here is at least that
    // too, and trimming to 35 clears the path for a shot from this spot.
    if (fairChance <= cth) {
        TrimPathToChance(target, LowChance);
        return;
    }
    if (character.AP() <= fairCost + apCost)
        _coverCell.reset();
    MoveTo(fair->GetPosition(), 0, true);
}

void AIControl::KeepCoverForBlow(CharacterComponent& target, int apCost)
{
    if (!_coverCell)
        return;
    const Ref<CharacterComponent> self = GetCharacterComponent();
    int steps = 0;
    for (const Node& node : self->_path)
        steps += StepCost(node);
    // Three straight steps and a diagonal cost 5; with a blow of 3, 7 AP falls short of 8. Cover
    // is then sought and the path cleared, so that the character does not end its walk in the
    // open. If the blow is affordable, cover is forgotten in its favour.
    if (SelfCharacter().AP() < steps + apCost) {
        FindBestCover(&target);
        self->_path.clear();
    } else {
        _coverCell.reset();
    }
}

AIControl::FiringCells AIControl::RateFiringCells(CharacterComponent& target, const std::vector<Node*>& candidates,
                                                  Pathfinder& grid, float maxFF)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const PathCell own = self->GetCell();
    // Shared by all the cost searches in this loop, which start from the same cell; it must not
    // outlive the call, as the character's position and the blocked cells change.
    std::unordered_map<int, int> costCache;
    FiringCells cells;
    for (Node* node : candidates) {
        const int m = self->ChanceToHitByPos(target, 0, node->x, node->y, false, 0);
        const float nodeFF = GetFFCth(node->GetPosition(), target);
        const int cost = grid.FindPathCost(self->GetPathId(), own.X, own.Y, node->x, node->y, PathCostBudget,
                                           &costCache, !InBattle());
        if (cost < 1 || nodeFF > maxFF)
            continue;
        if (m > GoodChance) {
            if (cost < cells.goodCost) {
                cells.good = node;
                cells.goodCost = cost;
            }
        } else if (m >= FairChance && cost < cells.fairCost) {
            cells.fair = node;
            cells.fairCost = cost;
            cells.fairChance = m;
        }
    }
    return cells;
}

void AIControl::TrimPathToChance(CharacterComponent& target, int requiredChance)
{
    CharacterComponent& self = Self();
    std::vector<Node>& path = self._path;
    if (self.ChanceToHit(target, 0, false) >= requiredChance) {
        path.clear();
        return;
    }
    // Cuts the walk at the first cell that meets the chance: if index 2 does, three nodes remain.
    // The last node is not tested, since stopping there changes nothing, and if none qualifies the
    // path stays whole. Writing the bound as i + 1 keeps an empty path from wrapping the unsigned
    // size.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (self.ChanceToHitByPos(target, 0, path[i].x, path[i].y, false, FireLinePenalty) >= requiredChance) {
            path.resize(i + 1);
            return;
        }
    }
}

} // namespace Zelk
