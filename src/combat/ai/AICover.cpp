#include "combat/control/AIControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr int CoverCostBudget = 30;
constexpr int NoDistanceYet = 999;

struct SideStrength {
    int strength = 0;
    int damage = 0;

    void Add(Character& member)
    {
        strength += member.HP() + member.Stats().DamageThreshold();
        if (const Shared<WeaponProto> weapon = member.GetWeaponProto())
            damage += weapon->CalcMidDamage(member, member.GetShotMode());
    }
};

int CachedPathCost(Pathfinder& grid, int pathId, const PathCell& from, int x, int y,
                   std::unordered_map<int, int>& cache)
{
    const int id = grid.FindNodeIDByCell(x, y);
    if (const auto found = cache.find(id); id >= 0 && found != cache.end())
        return found->second;
    return grid.FindPathCost(pathId, from.X, from.Y, x, y, CoverCostBudget, &cache, false);
}

} // namespace

void AIControl::Evaluate()
{
    CharacterComponent& self = Self();
    if (!self.IsHuman())
        return;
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

    std::vector<Ref<CharacterComponent>> enemies;
    SideStrength enemySide;
    SideStrength ownSide;
    for (const Ref<CharacterComponent>& other : Game::World()->GetAllCharacters()) {
        if (!other || !other->GetController() || other->HasStun() || other->GetController()->HasPanic())
            continue;
        const Shared<Character> record = other->GetCharacter();
        if (!record)
            continue;
        if (self->IsEnemy(*other)) {
            enemies.push_back(other);
            enemySide.Add(*record);
        } else if (other.Get() == self.Get() ||
                   (!record->GetFraction().empty() && record->FractionIdx == character.FractionIdx)) {
            ownSide.Add(*record);
        }
    }
    if (enemySide.damage - ownSide.strength <= ownSide.damage - enemySide.strength)
        return;

    const int r = character.AP();
    _coverCellAP = r + 1;
    const PathCell own = self->GetCell();
    const int pathId = self->GetPathId();
    std::unordered_map<int, int> ownCosts;
    std::unordered_map<int, int> targetCosts;
    int bestH = NoDistanceYet;
    for (int y = own.Y - r; y <= own.Y + r; ++y) {
        for (int x = own.X - r; x <= own.X + r; ++x) {
            if ((x - own.X) * (x - own.X) + (y - own.Y) * (y - own.Y) > r * r)
                continue;
            const int f = CachedPathCost(*grid, pathId, own, x, y, ownCosts);
            if (f < 0 || f > r)
                continue;
            int h = -1;
            bool candidate = f < _coverCellAP;
            if (target) {
                const PathCell targetCell = target->GetCell();
                // The target's own cell is free for this search, or no path would leave it.
                Node* targetNode = grid->FindNodeByCellClamped(targetCell.X, targetCell.Y);
                const int busy = targetNode ? targetNode->busyId : 0;
                if (targetNode)
                    targetNode->busyId = 0;
                h = CachedPathCost(*grid, pathId, targetCell, x, y, targetCosts);
                if (targetNode)
                    targetNode->busyId = busy;
                candidate = candidate || (h >= 0 && h < bestH);
            }
            if (!candidate)
                continue;
            bool hidden = true;
            for (const Ref<CharacterComponent>& enemy : enemies) {
                if (enemy && enemy->CheckVisibilityByTargetPos(*self, x, y)) {
                    hidden = false;
                    break;
                }
            }
            if (!hidden)
                continue;
            _coverCellAP = f;
            _coverCell = PathCell{x, y};
            if (target)
                bestH = h;
        }
    }
}

} // namespace Zelk
