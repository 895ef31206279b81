/*
 * Provides the behaviour leaves with which a computer-controlled character picks a target, weighs
 * its weapons, finds a place to shoot from, moves and attacks. A leaf gets its settings through
 * the keys it describes, does its work in one tick or in a condition check, and reports success,
 * failure or progress to `ProcessNode`. Leaves don't call each other: a finder stores an object
 * name or a cell as text on the owner, and `FindCharacter` and `ExpandCell` read those same two
 * forms. Leaves that only judge a hand leave the active hand as it was, while the attack leaf
 * switches it for good.
 */
#include "combat/control/AIControl.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scenario/behaviour/BehaviorStateNode.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <unordered_map>

namespace Zelk {

namespace {

using Outcome = BehaviorStateNode::BehaviourResult;

/// The hand that a leaf works with: the active one, or hand 0 or hand 1.
NAMED_ENUM(WeaponSlot, Current, Primary, Secondary);

/// The hand index that a slot names; the active one for `Current`.
int HandIndex(WeaponSlot slot, const Character& character)
{
    // `Primary` and `Secondary` come to 0 and 1 by taking one off their place in the enum, so the
    // order of the names in `WeaponSlot` matters.
    return slot == WeaponSlot::Current ? character.MainItemIndex : static_cast<int>(slot) - 1;
}

/// Makes the named hand active for a while and gives the old one back.
class HandSwap {
public:
    // The old index is saved before the body overwrites it. The guard holds a reference, so the
    // character has to outlive it.
    HandSwap(Character& character, WeaponSlot slot) : _character(character), _kept(character.MainItemIndex)
    {
        character.MainItemIndex = HandIndex(slot, character);
    }
    // Runs on early returns and exceptions too. A change made to `MainItemIndex` inside the scope
    // is lost here.
    ~HandSwap() { _character.MainItemIndex = _kept; }
    // A copy would write the old index back a second time, perhaps over a newer one.
    HandSwap(const HandSwap&) = delete;
    HandSwap& operator=(const HandSwap&) = delete;

private:
    Character& _character;
    int _kept;
};

// Cell 12, 7 becomes "12,7", which `ExpandCell` takes apart at the comma.
std::string CellText(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

/// The AP cost of the weapon in hand `index` for a shot mode; 0 without a weapon.
int WeaponCost(const Character& character, int index, ShotMode mode)
{
    const Shared<WeaponProto> proto = character.GetWeaponProto(index);
    return proto ? proto->GetAPCost(character, mode) : 0;
}

/// Finds the best enemy and stores its object name.
class FindBestTargetNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        // The base class describes its keys first, then the leaf adds its own. The key text is
        // independent of the field's name, as `check_sneak` shows, so a field can be renamed
        // without touching the key.
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("dist", dist)
            .Always("check_sneak", checkSneak)
            .Always("around_player", aroundPlayer)
            .Always("result", result);
    }

private:
    Outcome Tick() override
    {
        const Ref<AIControl> ai = GetAIControl();
        if (!ai)
            return Outcome::Fail;
        const Ref<CharacterComponent> target = ai->GetBestTarget(static_cast<float>(dist), checkSneak, aroundPlayer);
        // A failed search stores nothing, so a name from an earlier success stays under the key.
        if (!target)
            return Outcome::Fail;
        StoreResult(result, target->GetSceneObject().Name());
        return Outcome::Success;
    }

    int dist = 20;
    bool checkSneak = false;
    bool aroundPlayer = false;
    std::string result;
};

/// Finds the cheapest cell from which the character hits the target well enough, and stores it.
class FindAttackPositionNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("target", target)
            .Always("result", result)
            .Always("shotmode", shotmode)
            .Always("minCTH", minCTH)
            .Always("maxFF", maxFF)
            .Always("slot", slot);
    }

private:
    // Also a ceiling: a cell must cost less than this to be chosen at all.
    static constexpr int NoCost = 999;
    static constexpr int SearchRange = 30;

    // What one search needs and finds. It is made anew in each tick and holds references, so it
    // must not outlive that tick.
    struct Scan {
        CharacterComponent& self;
        CharacterComponent& target;
        AIControl& ai;
        Pathfinder& grid;
        PathCell from;
        bool useMapCost = false;
        // Handed to every cost query of the same search, so the queries share it; a new search
        // starts with an empty one.
        std::unordered_map<int, int> costs;
        std::optional<PathCell> best;
        int bestCost = NoCost;
    };

    // Plans a walk to the target only to learn which cells lie on the way, judges those cells, and
    // cancels the walk again. The character stays where it is; going to the stored cell is left to
    // another leaf.
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        if (!self)
            return Outcome::Fail;
        const Ref<AIControl> ai = GetAIControl();
        const Ref<CharacterComponent> aim = ai ? FindCharacter(target) : nullptr;
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        const Shared<Character> character = self->GetCharacter();
        std::optional<PathCell> found;
        if (aim && grid && character) {
            // The hit chances don't name a hand, so the wanted one has to be active throughout the
            // search.
            const HandSwap hand(*character, slot);
            // The starting cell is read before `MoveTo` is called. Map costs count only outside
            // battle.
            Scan scan{*self, *aim, *ai, *grid, self->GetCell(), !character->InBattle()};
            try {
                found = Search(scan, *character);
            } catch (...) {
                // The planned walk must be cancelled on this way out too, or the character would
                // set off. The exception then goes on to `ProcessNode`, which turns it into a
                // failure.
                self->StopPath(true);
                throw;
            }
        }
        // The walk planned for the search does not happen.
        self->StopPath(true);
        // An empty result also comes about when the present place is good enough, so failure here
        // can simply mean that there is no reason to move.
        if (!found || *found == self->GetCell())
            return Outcome::Fail;
        StoreResult(result, CellText(found->X, found->Y));
        return Outcome::Success;
    }

    std::optional<PathCell> Search(Scan& scan, Character& character) const
    {
        // The planning leaves two things for the steps below: the path of the character and the
        // open list of the grid.
        scan.self.MoveTo(scan.target.TargetPosition(), 0, true);
        // With no way to the target itself, the eight cells around it are judged instead.
        if (!scan.self.HasPath()) {
            const PathCell around = scan.target.GetCell();
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx != 0 || dy != 0)
                        Judge(scan, *scan.grid.FindNodeByCellClamped(around.X + dx, around.Y + dy));
                }
            }
        } else {
            character.SetShotMode(shotmode);
            const int chance = scan.self.ChanceToHit(scan.target, 0, false);
            const float ff = scan.ai.GetFFCth(scan.self.GetTransform().Position(), scan.target);
            // Cells are judged only when the present place falls short. With the default keys, a
            // chance of 60 and an `ff` of 0.2 pass both limits, so `best` stays empty and the tick
            // fails.
            if (chance < minCTH || ff > maxFF) {
                // The frontier may change under the cost searches, so judge a copy of it.
                std::vector<Node> candidates;
                for (const NodeSearch& entry : scan.grid.GetSortedOpenList()) {
                    // An entry whose id leads to no node is passed over.
                    if (const Node* node = scan.grid.FindNodeByID(entry.id))
                        candidates.push_back(*node);
                }
                const std::vector<Node>& path = scan.self.Path();
                // The path's own cells come after the frontier. As `Judge` wants a strictly lower
                // cost, a frontier cell wins a tie.
                candidates.insert(candidates.end(), path.begin(), path.end());
                for (const Node& node : candidates)
                    Judge(scan, node);
            }
            character.SetShotMode(ShotMode::Single);
        }
        return scan.best;
    }

    // Takes the node as the new best if it is reachable, cheaper than the best so far and good
    // enough to shoot from. With the default keys and a best cost of 8, a cell with cost 6, chance
    // 40 and `ff` 0.3 replaces it; at cost 8 it would not.
    void Judge(Scan& scan, const Node& node) const
    {
        const int chance = scan.self.ChanceToHitByPos(scan.target, 0, node.x, node.y, false, 0);
        const float ff = scan.ai.GetFFCth(node.GetPosition(), scan.target);
        const int cost = scan.grid.FindPathCost(scan.self.GetPathId(), scan.from.X, scan.from.Y, node.x, node.y,
                                                SearchRange, &scan.costs, scan.useMapCost);
        // A negative cost is refused before the comparison, where it would otherwise beat every
        // real one.
        if (cost >= 0 && cost < scan.bestCost && chance > minCTH && ff <= maxFF) {
            scan.bestCost = cost;
            scan.best = PathCell{node.x, node.y};
        }
    }

    std::string target;
    std::string result;
    ShotMode shotmode = ShotMode::Single;
    int minCTH = 35;
    float maxFF = 0.5f;
    WeaponSlot slot = WeaponSlot::Current;
};

/// Picks a free walkable cell within a radius of the character, and stores it.
class FindRandomFreeNodeInRangeNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("range", range).Always("result", result);
    }

private:
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        if (!self || !grid)
            return Outcome::Fail;
        const PathCell centre = self->GetCell();
        std::vector<PathCell> free;
        // Walks the square around the character and keeps the circle within it: a range of 2
        // leaves 13 of 25 cells. A range of 0 leaves the centre alone, and a negative one nothing,
        // so the tick fails.
        for (int i = -range; i <= range; ++i) {
            for (int j = -range; j <= range; ++j) {
                if (i * i + j * j > range * range)
                    continue;
                const Node& node = *grid->FindNodeByCellClamped(centre.X + i, centre.Y + j);
                // A cell must be walkable and held by nobody. The coordinates kept are those of
                // the node, not the centre plus the offset.
                if (node.walkable && node.busyId == 0)
                    free.push_back({node.x, node.y});
            }
        }
        if (free.empty())
            return Outcome::Fail;
        // Counts on `Range` leaving out its upper end, so the size of the list is never picked as
        // an index. The empty list has been dealt with above.
        const PathCell picked = free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
        StoreResult(result, CellText(picked.X, picked.Y));
        return Outcome::Success;
    }

    int range = 2;
    std::string result = "ResultPoint";
};

/// Holds when the weapon in the named hand hits the target with at least the given chance.
class CanAttackNode final : public ConditionalNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        ConditionalNode::DescribeKeys(keys);
        // The key is `min_cth` here but `minCTH` in `FindAttackPositionNode`; data written for one
        // is not understood by the other.
        keys.Always("target", target).Always("min_cth", minCth).Always("slot", slot).Always("shotmode", shotmode);
    }

private:
    // No shot counts as certain, so a `min_cth` of 100 never holds.
    static constexpr int MostChance = 99;

    // Asked once when the node is entered, not on each tick while its child runs.
    bool CheckCondition() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const Ref<CharacterComponent> aim = FindCharacter(target);
        const Shared<Character> character = self ? self->GetCharacter() : nullptr;
        const Shared<Character> aimed = aim ? aim->GetCharacter() : nullptr;
        if (!character || !aimed)
            return false;
        // Must come before `GetWeapon`, which is asked without a hand index.
        const HandSwap hand(*character, slot);
        const Shared<Weapon> weapon = character->GetWeapon();
        if (!character->HasWeapon() || !weapon || !self->CheckVisibility(*aim))
            return false;
        // The fraction is cut off: 7.9 counts as 7.
        const int distance = static_cast<int>(
            CharacterComponent::GetTargetDistance(self->GetTransform().Position(), aim->TargetPosition()));
        const int chance = engine::Clamp(weapon->GetChance(*character, shotmode, distance, aimed->Stats().ArmorClass()),
                                         0, MostChance);
        return chance >= minCth;
    }

    std::string target;
    int minCth = 35;
    WeaponSlot slot = WeaponSlot::Primary;
    ShotMode shotmode = ShotMode::Single;
};

/// Whether the action points pay for one attack with the weapon of the named hand.
class HasAPForAttackNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("slot", slot).Always("shotmode", shotmode);
    }

private:
    Outcome Tick() override
    {
        const Shared<Character> character = GetCharacterRecord();
        if (!character)
            return Outcome::Fail;
        // The cost is asked by hand index, so the active hand needs no swap here.
        const int cost = WeaponCost(*character, HandIndex(slot, *character), shotmode);
        return character->AP() >= cost ? Outcome::Success : Outcome::Fail;
    }

    WeaponSlot slot = WeaponSlot::Primary;
    ShotMode shotmode = ShotMode::Single;
};

/// Whether to attack with hand 0 rather than hand 1: the hand that gets more attacks out of the action points, and
/// a coin where both do as well.
class IsRandomAttackPrimaryNode final : public ConditionalNode {
    // The answer is drawn when the node is entered and kept while its child runs, so a coin can't
    // change hands halfway through.
    bool CheckCondition() override
    {
        const Shared<Character> character = GetCharacterRecord();
        if (!character)
            return false;
        const int a = WeaponCost(*character, 0, ShotMode::Single);
        const int b = WeaponCost(*character, 1, ShotMode::Single);
        const int ap = character->AP();
        // How many attacks each hand gets out of the points. A cost of 0 counts as no attacks,
        // which also avoids dividing by zero.
        const int c = a > 0 ? ap / a : 0;
        const int d = b > 0 ? ap / b : 0;
        if (c == d)
            return a < b ? false : Coin();
        // Looks at the points left before hand 0's last attack. With 9 points and costs 3 and 5, 3
        // are left, too few for hand 1, so hand 0 is taken. With 10 points and costs 3 and 4, 4
        // are left, hand 1 could make the last attack as well, and the coin decides.
        if (c > d)
            return ap - a * (c - 1) < b ? true : Coin();
        // The same with the hands exchanged: 9 points and costs 5 and 3 leave 3, too few for hand
        // 0, so hand 1 is taken.
        return ap - b * (d - 1) >= a ? Coin() : false;
    }

    // `Range` gives 0 or 1 here, an even chance.
    static bool Coin() { return Random::Range(0, 2) == 1; }
};

/// Attacks the target at the torso when the action points pay for it.
class AttackNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("target", target).Always("slot", slot);
    }

private:
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const Ref<AIControl> ai = GetAIControl();
        // Each pointer is looked up only if the one before it exists, so the single test of
        // `character` below covers all four.
        const Ref<CharacterComponent> aim = self && ai ? FindCharacter(target) : nullptr;
        const Shared<Character> character = aim ? self->GetCharacter() : nullptr;
        if (!character)
            return Outcome::Fail;
        // No `HandSwap` here: the new hand stays active after the tick, even if the points then
        // prove too few.
        if (slot != WeaponSlot::Current) {
            character->MainItemIndex = HandIndex(slot, *character);
            self->InvalidateWeapon(false);
        }
        const Shared<WeaponProto> proto = character->GetWeaponProto();
        // The cost is that of the character's current shot mode; this leaf has no key for another.
        const int cost = proto ? proto->GetAPCost(*character, character->GetShotMode()) : 0;
        // A missing weapon needs its own test, since its cost of 0 would pass the comparison.
        if (!proto || character->AP() < cost)
            return Outcome::Fail;
        // The attack is made first and its result goes to the check. The leaf succeeds whatever
        // that result is.
        ai->WeaponCheck(self->Attack(*aim, CharacterComponent::Aim::Torso));
        return Outcome::Success;
    }

    std::string target = "Target";
    WeaponSlot slot = WeaponSlot::Current;
};

/// Walks towards a cell, one tick a frame, while the action points last.
class MoveToTargetNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("target", target);
    }

private:
    static constexpr int DiagonalStep = 2;

    // Each tick keeps the walk aimed at the cell and asks whether the next step can be paid for.
    // It reports progress until the character stands on the cell, and fails when no path is found
    // or the points run out.
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const std::optional<PathCell> cell = self ? ExpandCell(target) : std::nullopt;
        if (!cell)
            return Outcome::Fail;
        if (self->GetCell() == *cell)
            return Outcome::Success;
        const Vector3 destination = CellPosition(*cell);
        const std::optional<Node> end = self->GetDestination();
        // Plans anew only when the current walk leads elsewhere or there is none; otherwise every
        // tick would start the walk again.
        if (!end || end->x != cell->X || end->y != cell->Y) {
            self->MoveTo(destination, 0, true);
            if (!self->HasPath())
                return Outcome::Fail;
        }
        // A cell can be taken while the character is on its way, so the last step is checked again
        // and, if blocked, one new plan is tried.
        if (self->Path().size() == 1 && Blocked(self->Path().front(), self->GetPathId())) {
            self->MoveTo(destination, 0, true);
            if (!self->HasPath())
                return Outcome::Fail;
        }
        const Shared<Character> character = Require(self->GetCharacter(), "character");
        // A diagonal step costs 2, so with 1 point left a straight step goes on and a diagonal one
        // fails.
        const int stepCost = self->Path().front().diagonal ? DiagonalStep : 1;
        return character->AP() < stepCost ? Outcome::Fail : Outcome::InProgress;
    }

    static bool Blocked(const Node& step, int pathId)
    {
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        const Node* const cell = grid ? grid->FindNodeByCell(step.x, step.y) : nullptr;
        // The character's own hold on the cell doesn't block it. A cell that isn't on the grid
        // counts as not blocked.
        return cell && ((cell->busyId == 0 && cell->lockable) || (cell->busyId != 0 && cell->busyId != pathId));
    }

    std::string target = "target";
};

/// Puts the character on a cell at once, facing an object when one is named.
class TeleportToNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("target", target).Always("rotTo", rotTo);
    }

private:
    Outcome Tick() override
    {
        const Ref<CharacterComponent> self = GetCharacter();
        const std::optional<PathCell> cell = self ? ExpandCell(target) : std::nullopt;
        if (!cell)
            return Outcome::Fail;
        self->Teleport(CellPosition(*cell), true, true);
        // Follows the jump, so that no destination from before it remains.
        self->InvalidateDestination();
        if (!rotTo.empty()) {
            // Turning comes after the jump, so the character faces the object from its new place.
            // If the object isn't found, the facing is left alone and the leaf still succeeds.
            if (const Ref<SceneObject> facing = GameUtils::FindHierarchicalSceneObject(Expand(rotTo)))
                self->LookAt(facing->GetTransform().Position(), true);
        }
        return Outcome::Success;
    }

    std::string target = "target";
    std::string rotTo;
};

} // namespace

// The leaves sit in an unnamed namespace, so no other source file can register them; a new leaf
// here has to join this list.
void RegisterAttackLeaves()
{
    ClassCreator::Register<FindBestTargetNode, FindAttackPositionNode, FindRandomFreeNodeInRangeNode, CanAttackNode,
                           HasAPForAttackNode, IsRandomAttackPrimaryNode, AttackNode, MoveToTargetNode,
                           TeleportToNode>();
}

} // namespace Zelk
