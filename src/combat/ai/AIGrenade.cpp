/*
 * Decides whether the AI spends this turn on a grenade and puts the right item in its hand.
 * CheckGrenade collects grenades and picks one, PlanGrenadeThrow finds a target and weighs the
 * throw, and CanThrowThisTurn tests whether it can be made from here or on the way. An accepted
 * plan ends in EquipGrenade; when no throw is planned, SwitchFromGrenade puts a grenade in the
 * active hand aside. The steps share mGrenadeRequest, which GetBestTarget also reads and fills, so
 * its flag and grenade must be set before that search.
 */
#include "combat/control/AIControl.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int GrenadeTestDistance = 5;
constexpr int GrenadeTestArmour = 5;
constexpr int GrenadeChanceNeeded = 50;
constexpr int ThrowFromHereChance = 50;
constexpr int ThrowOnTheWayChance = 75;
constexpr int GrenadeLinePenalty = 35;
constexpr int GrenadePathBudget = 30;
constexpr int NoGrenadeCost = 999;
constexpr float CellSize = 2.0f;
// A healthy thrower spends a grenade on a lone enemy only on a roll above this, of 0 to 99.
constexpr int LoneEnemyRollFails = 94;
constexpr float ScatteredEnemiesRatio = 3.0f;
constexpr int ScatteredEnemiesRollPasses = 50;

bool IsGrenade(const Shared<Item>& item)
{
    // A missing item, another kind of item or a missing prototype all end as false. Both traits
    // are needed: a thrown weapon without splash damage is no grenade here.
    const Shared<Weapon> weapon = item ? item.As<Weapon>() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    return proto && proto->IsThrowWeapon() && proto->HasSplashDamage();
}

} // namespace

void AIControl::CheckGrenade()
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    std::vector<Shared<Weapon>> candidates;
    for (const Shared<Item>& item : character.MainItem) {
        if (IsGrenade(item))
            candidates.push_back(item.As<Weapon>());
    }
    // Team mates use just the grenades already in their hands; their inventory is left alone.
    if (!self->IsTeamMate()) {
        for (const Shared<Item>& item : character.GetInventory().GetItems()) {
            if (IsGrenade(item))
                candidates.push_back(item.As<Weapon>());
        }
    }
    // Weakest first, so the loop below settles on the least damaging grenade that passes. The
    // stable sort keeps hand items ahead of inventory items of equal damage.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Shared<Weapon>& a, const Shared<Weapon>& b) {
        return a->Prototype()->CalcMidDamage(character, ShotMode::Single) <
               b->Prototype()->CalcMidDamage(character, ShotMode::Single);
    });
    Shared<Weapon> chosen;
    for (const Shared<Weapon>& grenade : candidates) {
        // No target is known yet, so the chance is tested against a fixed distance and armour.
        if (character.AP() >= grenade->Prototype()->GetAPCost(character, ShotMode::Single) &&
            grenade->GetChance(character, ShotMode::Single, GrenadeTestDistance, GrenadeTestArmour) >=
                GrenadeChanceNeeded) {
            chosen = grenade;
            break;
        }
    }
    if (chosen)
        PlanGrenadeThrow(chosen);
    if (!mGrenadeRequest.needToThrow)
        SwitchFromGrenade();
}

void AIControl::PlanGrenadeThrow(const Shared<Weapon>& grenade)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    // The flag and the grenade go in before the search, because GetBestTarget scores blasts only
    // when both are set. It clears the flag when no blast scores well enough, hence the test after
    // it.
    mGrenadeRequest.needToThrow = true;
    mGrenadeRequest.grenade = grenade;
    const Shared<WeaponProto> proto = grenade->Prototype();
    // The range is in cells while the search takes world units: 10 cells become 20.0.
    const int rangeCells = proto->GetMode(ShotMode::Single).GetRange(self->HasPerk(Perk::SP_Throw));
    const Ref<CharacterComponent> target = GetBestTarget(static_cast<float>(rangeCells) * CellSize, false, false);
    mGrenadeRequest.target = target;
    if (!mGrenadeRequest.needToThrow || !target || !self)
        return;
    if (!CanThrowThisTurn(*target, grenade)) {
        mGrenadeRequest.needToThrow = false;
        return;
    }
    const Shared<WeaponProto> active = character.GetWeaponProto();
    const int grenadeDamage = proto->CalcMidDamage(character, ShotMode::Single);
    const int activeDamage = active ? active->CalcMidDamage(character, ShotMode::Single) : 0;
    // The whole blast must beat one shot of the active weapon. Two enemies at 20 damage make 40
    // and lose to a weapon of 45; three make 60 and go on. Empty hands count as 0.
    if (mGrenadeRequest.targetEnemies * grenadeDamage <= activeDamage) {
        mGrenadeRequest.needToThrow = false;
        return;
    }
    if (mGrenadeRequest.targetEnemies == 1) {
        const bool hurt = character.HP() < character.Stats().HitPoints() / 2;
        // Only rolls of 95 to 99 let a healthy thrower go on, five in a hundred. Half the hit
        // points is rounded down, so 45 of 91 is not yet hurt.
        if (!hurt && engine::Random::Range(0, 100) <= LoneEnemyRollFails) {
            mGrenadeRequest.needToThrow = false;
            return;
        }
    }
    // Few of the enemies around stand in the blast: half the time the grenade waits for a better throw.
    const float ratio = mGrenadeRequest.targetEnemies > 0 ? static_cast<float>(mGrenadeRequest.maxEnemies) /
                                                                static_cast<float>(mGrenadeRequest.targetEnemies)
                                                          : 0.0f;
    // Seven enemies around with two in the blast give 3.5 and call for the roll; six with two give
    // exactly 3.0 and do not.
    if (ratio > ScatteredEnemiesRatio && engine::Random::Range(0, 100) < ScatteredEnemiesRollPasses) {
        mGrenadeRequest.needToThrow = false;
        return;
    }
    EquipGrenade(grenade);
}

// Tries the throw out without making it. The grenade is placed in the active hand so that the hit
// chances are asked with it there, and MoveTo is used to lay down a path that can be examined.
// Both the hand and the path are dealt with again before the answer is returned.
bool AIControl::CanThrowThisTurn(CharacterComponent& target, const Shared<Weapon>& grenade)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const Ref<CharacterComponent> targetRef = target;
    Character& character = SelfCharacter();
    MoveTo(target.GetTransform().Position(), 1, true);
    // Tested before the hand is changed, so this exit has nothing to restore.
    if (!self || !targetRef)
        return false;
    const int hand = character.MainItemIndex;
    const Shared<Item> previous = character.MainItem[hand];
    character.MainItem[hand] = grenade;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const PathCell own = self->GetCell();
    std::unordered_map<int, int> costs;
    // With no chance at all from here, the cheapest open node with some chance becomes the place
    // to walk to.
    if (grid && self->ChanceToHit(target, 0, false) == 0) {
        // A copy, so the path searches inside the loop cannot change the list being walked.
        const std::vector<NodeSearch> open = grid->GetSortedOpenList();
        Node* best = nullptr;
        int bestCost = NoGrenadeCost;
        for (const NodeSearch& entry : open) {
            Node* node = grid->GetNodeFromOpenList(entry.id);
            if (!node || self->ChanceToHitByPos(target, 0, node->x, node->y, false, GrenadeLinePenalty) < 1)
                continue;
            const int cost = grid->FindPathCost(self->GetPathId(), own.X, own.Y, node->x, node->y, GrenadePathBudget,
                                                &costs, !InBattle());
            // A cost below 1 is passed over, which rules out standing still as well as negative
            // results.
            if (cost >= 1 && cost < bestCost) {
                best = node;
                bestCost = cost;
            }
        }
        if (best)
            MoveTo(best->GetPosition(), 0, true);
    }
    // A throw from the current cell needs a chance of 50, one from a cell along the path 75.
    bool throwable = self && self->ChanceToHit(target, 0, false) >= ThrowFromHereChance;
    if (self && !throwable && grid) {
        const std::vector<Node> path = self->_path;
        // The last cell of the path is left out. Writing i + 1 < size also keeps an empty path
        // from wrapping below zero.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (self->ChanceToHitByPos(target, 0, path[i].x, path[i].y, false, GrenadeLinePenalty) >=
                ThrowOnTheWayChance) {
                const int cost = grid->FindPathCost(self->GetPathId(), own.X, own.Y, path[i].x, path[i].y,
                                                    GrenadePathBudget, &costs, !InBattle());
                // The points must cover both the walk and the throw: 8 points pay for a walk of 3
                // and a throw of 5, but not for a walk of 4. The first cell with enough chance
                // decides, and later ones are not tried.
                throwable = character.AP() >= cost + grenade->Prototype()->GetAPCost(character, ShotMode::Single);
                break;
            }
        }
    }
    // The path was laid down for the trial alone and must not remain as a walk to carry out.
    if (self)
        self->_path.clear();
    character.MainItem[hand] = previous;
    return throwable;
}

void AIControl::EquipGrenade(const Shared<Weapon>& grenade)
{
    Character& character = SelfCharacter();
    const int active = character.MainItemIndex;
    if (character.MainItem[active] == grenade) {
        // already in the active hand
    } else if (character.MainItem[1 - active] == grenade) {
        // There are two hand slots, 0 and 1, so 1 - active is the other one.
        character.MainItemIndex = 1 - active;
    } else {
        Inventory& inventory = character.GetInventory();
        // The item in hand goes back to the inventory first, or the assignment below would lose
        // it.
        if (const Shared<Item> held = character.MainItem[active]) {
            character.MainItem[active] = nullptr;
            inventory.Add(held);
        }
        // A stack is split: of 3 grenades, 2 stay in the inventory and a clone with a count of 1
        // goes to the hand.
        if (grenade->Count() >= 2) {
            grenade->SetCount(grenade->Count() - 1);
            const Shared<Item> one = grenade->Clone().As<Item>();
            if (one)
                one->SetCount(1);
            character.MainItem[active] = one;
        } else {
            // The last grenade is moved rather than cloned, so it must leave the inventory to
            // avoid being in two places.
            inventory.Remove(grenade);
            character.MainItem[active] = grenade;
        }
    }
    Self().InvalidateWeapon(false, nullptr);
}

void AIControl::SwitchFromGrenade()
{
    Character& character = SelfCharacter();
    if (!IsGrenade(character.MainItem[character.MainItemIndex]))
        return;
    character.MainItemIndex = 1 - character.MainItemIndex;
    // CheckBestWeapon is asked only when the other hand holds a grenade too. It may change what is
    // held, so the slot is tested again, and a grenade still there goes to the inventory.
    if (IsGrenade(character.MainItem[character.MainItemIndex]) && Self().CheckBestWeapon() &&
        IsGrenade(character.MainItem[character.MainItemIndex])) {
        const Shared<Item> grenade = character.MainItem[character.MainItemIndex];
        character.MainItem[character.MainItemIndex] = nullptr;
        character.GetInventory().Add(grenade);
    }
    Self().InvalidateWeapon(false, nullptr);
}

} // namespace Zelk
