/*
 * Finds a cell where a fighter can stand out of enemy sight, as the first step of its evaluation.
 * Evaluate looks for cover and then passes on to CheckGrenade. FindBestCover sums up both sides,
 * gives up when its own side is at least as strong, and otherwise scans the cells that the action
 * points can reach. The result stays in _coverCell with its walking cost in _coverCellAP, and a
 * scan that finds nothing leaves the cell empty.
 */
#include "combat/control/AIControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int CoverCostBudget = 30;
constexpr int NoDistanceYet = 999;

struct SideStrength {
    int strength = 0;
    int damage = 0;

    void Add(Character& member)
    {
        // Hit points and damage threshold are added into one figure for how much a member can
        // take.
        strength += member.HP() + member.Stats().DamageThreshold();
        if (const Shared<WeaponProto> weapon = member.GetWeaponProto())
            damage += weapon->CalcMidDamage(member, member.GetShotMode());
    }
};

int CachedPathCost(Pathfinder& grid, int pathId, const PathCell& from, int x, int y,
                   std::unordered_map<int, int>& cache)
{
    const int id = grid.FindNodeIDByCell(x, y);
    // The cache is keyed by the destination node alone, so one map may serve one starting cell
    // only. That is why FindBestCover keeps separate maps for its own cell and the target's. A
    // negative id is not answered from the cache.
    if (const auto found = cache.find(id); id >= 0 && found != cache.end())
        return found->second;
    return grid.FindPathCost(pathId, from.X, from.Y, x, y, CoverCostBudget, &cache, false);
}

/// The fighters on either side as `self` sees them, with the enemies by name.
struct Sides {
    std::vector<Ref<CharacterComponent>> enemies;
    SideStrength enemy;
    SideStrength own;
};

Sides WeighSides(const CharacterComponent& self, const Character& character)
{
    Sides sides;
    for (const Ref<CharacterComponent>& other : Game::World()->GetAllCharacters()) {
        // Characters that are stunned, panicking or without a controller count for neither side,
        // and such enemies are not asked about visibility later.
        if (!other || !other->GetController() || other->HasStun() || other->GetController()->HasPanic())
            continue;
        const Shared<Character> record = other->GetCharacter();
        if (!record)
            continue;
        if (self.IsEnemy(*other)) {
            sides.enemies.push_back(other);
            sides.enemy.Add(*record);
        } else if (other.Get() == &self ||
                   (!record->GetFraction().empty() && record->FractionIdx == character.FractionIdx)) {
            sides.own.Add(*record);
        }
    }
    return sides;
}

/// The cost from `target`'s cell to (x, y); the target's own cell is free for this search, or no path would leave it.
int CostFromTarget(Pathfinder& grid, int pathId, const CharacterComponent& target, int x, int y,
                   std::unordered_map<int, int>& cache)
{
    const PathCell targetCell = target.GetCell();
    Node* targetNode = grid.FindNodeByCellClamped(targetCell.X, targetCell.Y);
    // The node's occupant is lifted for one search and put back below, so nothing may return
    // between the two steps.
    const int busy = targetNode ? targetNode->busyId : 0;
    if (targetNode)
        targetNode->busyId = 0;
    const int cost = CachedPathCost(grid, pathId, targetCell, x, y, cache);
    if (targetNode)
        targetNode->busyId = busy;
    return cost;
}

/// No enemy sees `self` standing at (x, y).
bool HiddenFrom(const std::vector<Ref<CharacterComponent>>& enemies, const CharacterComponent& self, int x, int y)
{
    return std::ranges::none_of(enemies, [&](const Ref<CharacterComponent>& enemy) {
        return enemy && enemy->CheckVisibilityByTargetPos(self, x, y);
    });
}

} // namespace

void AIControl::Evaluate()
{
    CharacterComponent& self = Self();
    if (!self.IsHuman())
        return;
    // The perk and the suicidal behaviour skip the cover search alone; the grenade check still
    // runs.
    if (!self.HasPerk(Perk::NPC_Disease1_6) && self.AiBehavior() != CharacterProto::AIBehavior::Suicidal)
        FindBestCover(nullptr);
    CheckGrenade();
}

void AIControl::FindBestCover(CharacterComponent* target)
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const Shared<CharacterProto>& proto = character.CharProto();
    if (proto && proto->AIDontUseCover)
        return;
    _coverCell.reset();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;

    const Sides sides = WeighSides(*self, character);
    // This compares damage plus strength of both sides. With enemy damage 40 and strength 60
    // against own damage 30 and strength 100, -60 <= -30 holds and no cover is sought; with own
    // strength 50, -10 <= -30 fails and the scan runs.
    if (sides.enemy.damage - sides.own.strength <= sides.own.damage - sides.enemy.strength)
        return;
    const std::vector<Ref<CharacterComponent>>& enemies = sides.enemies;

    const int r = character.AP();
    // One more than the points at hand, so that the first hidden cell within reach can win even at
    // a cost of r.
    _coverCellAP = r + 1;
    const PathCell own = self->GetCell();
    const int pathId = self->GetPathId();
    std::unordered_map<int, int> ownCosts;
    std::unordered_map<int, int> targetCosts;
    int bestH = NoDistanceYet;
    for (int y = own.Y - r; y <= own.Y + r; ++y) {
        for (int x = own.X - r; x <= own.X + r; ++x) {
            // Cuts the square down to a circle: with r = 5 the offset (3, 4) gives 25 and stays,
            // while (4, 4) gives 32 and is skipped.
            if ((x - own.X) * (x - own.X) + (y - own.Y) * (y - own.Y) > r * r)
                continue;
            const int f = CachedPathCost(*grid, pathId, own, x, y, ownCosts);
            if (f < 0 || f > r)
                continue;
            int h = -1;
            // Being cheaper to reach is enough, and with a target so is being nearer to it. A cell
            // with f 4 and h 6 therefore replaces one with f 2 and h 9, and the scan order
            // matters.
            bool candidate = f < _coverCellAP;
            if (target) {
                h = CostFromTarget(*grid, pathId, *target, x, y, targetCosts);
                candidate = candidate || (h >= 0 && h < bestH);
            }
            if (!candidate)
                continue;
            // Asks the enemies one by one, so it comes last, for cells that would otherwise win.
            if (!HiddenFrom(enemies, *self, x, y))
                continue;
            _coverCellAP = f;
            _coverCell = PathCell{x, y};
            if (target)
                bestH = h;
        }
    }
}

} // namespace Zelk
