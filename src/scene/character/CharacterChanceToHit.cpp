/*
 * Works out, on the path grid, who can be seen, who stands on a line of fire and how likely a shot
 * is to hit. The ChanceToHit variants fill in missing cells and end in CalcChanceToHitByPos, which
 * needs a clear line of sight before it asks the weapon. GetTargetsOnFireLine rolls one random
 * stray line, while ChanceToHitAll goes through every line within the spread and merges the
 * results per character. Cells can be passed in, so a chance can be asked for a place where the
 * character does not stand.
 */
#include "scene/character/CharacterComponent.h"

#include "combat/damage/GridLine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Weapon.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <cmath>

namespace Zelk {
namespace {

using engine::Random;

/// A line is blocked by what rises this far above the higher of its ends.
constexpr float SightHeightAllowance = 2.0f;
/// Without heights at both ends, any cell with a node on the way blocks.
constexpr float NoSightHeight = -99999.0f;
// No shot is ever certain: a sum of 120 still gives 99.
constexpr int MaxChance = 99;
// Already negative, so it is added to the sum, not subtracted.
constexpr int StunnedBodyInTheWay = -5;
/// A stray line reaches this far beyond the range, in cells, before it is cut to the grid.
constexpr float StrayLineReach = 1.5f;
constexpr float WeighedLineReach = 1.2f;

// A closed cell that has its visibility flag set can be looked through, but height blocks whatever
// the flags say. That is why a limit of NoSightHeight makes practically every node an obstacle.
bool BlocksSight(const Node& node, float limit)
{
    const bool closed = !node.walkable || node.lockable;
    return (closed && !node.visibility) || node.yCoord > limit;
}

// Gives 1, 0 or -1: 7 becomes 1 and -3 becomes -1.
int LineSideSign(int value)
{
    return (value > 0) - (value < 0);
}

PathCell CellOfPoint(const Vector3& point)
{
    // Rounds down, not toward zero, so that a point just below 0 falls in cell -1 and not in cell
    // 0. The grid's Y is the world's z.
    return {engine::FloorToInt(point.x / Pathfinder::CellSize), engine::FloorToInt(point.z / Pathfinder::CellSize)};
}

/// The far point of a line of fire: far beyond the target for a weapon of range, the target itself for a short one.
Vector3 FireLineAim(const Vector3& from, const Vector3& target, int range, float reach)
{
    constexpr int ShortRange = 3;
    if (range <= ShortRange)
        return target;
    // The distance to the target plays no part, only its direction: with range 10 and reach 1.5
    // the point lies 10 * 1.5 * 2 = 30 units from the shooter.
    const Vector3 direction = engine::Normalized(engine::Flat(target - from));
    return from + direction * (static_cast<float>(range) * reach) * 2.0f;
}

int CellLength(int dx, int dy)
{
    // Widened to double before multiplying, so that long lines cannot overflow an int. An offset
    // of 3 and 4 gives 5.
    return engine::ToInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

void Accumulate(std::vector<CharacterComponent::FireLineChance>& weights, const Ref<CharacterComponent>& character,
                float chance)
{
    for (CharacterComponent::FireLineChance& weight : weights) {
        if (weight.character == character) {
            weight.chance = weight.chance + chance - chance * weight.chance;
            return;
        }
    }
    weights.push_back({character, chance});
}

} // namespace

// ----- Dice and aim

int CharacterComponent::GetAimAccuracy(Aim aim)
{
    // Penalties in percentage points, negative so that they can be passed as addChance: a chance
    // of 70 drops to 10 when aiming at the eyes.
    switch (aim) {
    case Aim::Eyes:
        return -60;
    case Aim::Head:
        return -40;
    case Aim::Hands:
        return -30;
    case Aim::Legs:
        return -20;
    default:
        return 0;
    }
}

int CharacterComponent::GetDice(int min, int max)
{
    // The + 1 is there so that max itself can come up.
    return Random::Range(min, max + 1);
}

bool CharacterComponent::GetDiceBool()
{
    return Random::Range(0, 2) <= 0;
}

int CharacterComponent::DiceLuck(int min, int max, int luckMul, bool plus) const
{
    const Shared<Character> character = GetCharacter();
    const int dice = Random::Range(min, max + 1);
    const int luck = character ? luckMul * character->Stats().Luck() : 0;
    // The result is not held between min and max: a roll of 40 with luck 6 and luckMul 2 gives 52
    // with plus and 28 without. A missing character counts as luck 0.
    return plus ? dice + luck : dice - luck;
}

// ----- Lines of sight

bool CharacterComponent::CheckVisibilityLine(int x0, int y0, int x1, int y1)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    // Without a grid nothing can be shown to be in the way, so the line counts as clear.
    if (!grid)
        return true;
    const Node* start = grid->FindNodeByCell(x0, y0);
    const Node* end = grid->FindNodeByCell(x1, y1);
    // Ends at heights 1 and 3 give a limit of 5, so a node must rise above 5 to block by height
    // alone.
    const float limit = start && end ? std::max(start->yCoord, end->yCoord) + SightHeightAllowance : NoSightHeight;
    return WalkGridLineFromLargerX(x0, y0, x1, y1, [&](int x, int y) {
        const Node* node = grid->FindNodeByCell(x, y);
        // A cell without a node does not block; the walk goes on past it.
        return !node || !BlocksSight(*node, limit);
    });
}

bool CharacterComponent::CheckVisibility(const ITargetable& target) const
{
    const PathCell to = target.TargetCell();
    return CheckVisibilityLine(_cell.X, _cell.Y, to.X, to.Y);
}

bool CharacterComponent::CheckVisibilityByPos(const ITargetable& target, int x0, int y0) const
{
    const PathCell to = target.TargetCell();
    return CheckVisibilityLine(x0, y0, to.X, to.Y);
}

bool CharacterComponent::CheckVisibilityByTargetPos(const ITargetable&, int x0, int y0) const
{
    return CheckVisibilityLine(_cell.X, _cell.Y, x0, y0);
}

// ----- Chance to hit

int CharacterComponent::ChanceToHit(const ITargetable& target, int addChance, bool headshot) const
{
    return ChanceToHitByPos(target, addChance, _cell.X, _cell.Y, headshot, 0);
}

int CharacterComponent::ChanceToHitByPos(const ITargetable& target, int addChance, int posX, int posY, bool headshot,
                                         int friendlyFire) const
{
    const PathCell to = target.TargetCell();
    return ChanceToHitByPosAndTarget(target, addChance, posX, posY, to.X, to.Y, headshot, friendlyFire);
}

int CharacterComponent::ChanceToHitByPosAndTarget(const ITargetable& target, int addChance, int posX, int posY,
                                                  int posX2, int posY2, bool headshot, int friendlyFire) const
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return 0;
    // Bodies between the two cells lower the chance, so this is normally zero or negative. It
    // joins addChance before the final clamp.
    const int inTheWay = GetAddChanceByFriendlyFireLine(posX, posY, posX2, posY2, target.TargetID(), friendlyFire);
    return CalcChanceToHitByPos(target, character->GetShotMode(), addChance + inTheWay, posX, posY, posX2, posY2,
                                headshot);
}

// Leaves out the bodies in the way, and takes the shot mode from the caller instead of from the
// character.
int CharacterComponent::CalcChanceToHit(const ITargetable& target, ShotMode shotMode, int addChance,
                                        bool headshot) const
{
    const PathCell to = target.TargetCell();
    return CalcChanceToHitByPos(target, shotMode, addChance, _cell.X, _cell.Y, to.X, to.Y, headshot);
}

int CharacterComponent::CalcChanceToHitByPos(const ITargetable& target, ShotMode shotMode, int addChance, int posX,
                                             int posY, int posX2, int posY2, bool headshot) const
{
    const Shared<Character> character = GetCharacter();
    if (!character || !character->HasWeapon())
        return 0;
    if (!CheckVisibilityLine(posX, posY, posX2, posY2))
        return 0;
    const Shared<Weapon> weapon = character->GetWeapon();
    if (!weapon) {
        Log::WarningOnce("{}: has neither a weapon nor bare hands to aim with", Whereabouts());
        return 0;
    }
    const Vector2 from = Pathfinder::GetPostionByCell(posX, posY);
    const Vector2 to = Pathfinder::GetPostionByCell(posX2, posY2);
    // Measured between the cells' positions at height 0, not between the characters, so that
    // supposed positions work too. The fraction is cut off: 4.9 counts as 4.
    const int distance = static_cast<int>(GetTargetDistance({from.x, 0, from.y}, {to.x, 0, to.y}));
    const int ac = target.GetTargetAC(headshot);
    // Clamped only after adding, so a weapon's chance beyond the limit can still absorb a penalty:
    // 130 - 40 gives 90, not 59.
    return engine::Clamp(addChance + weapon->GetChance(*character, shotMode, distance, ac), 0, MaxChance);
}

// Adds up the penalty for living bodies between the shooter and the target. A stunned body costs
// 5, then a standing ally with ShapeChance 10 and friendlyFire 20 costs 30 more, for a sum of -35.
int CharacterComponent::GetAddChanceByFriendlyFireLine(int x0, int y0, int x1, int y1, int targetID,
                                                       int friendlyFire) const
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<Game>& game = Game::World();
    const Shared<Character> shooter = GetCharacter();
    if (!grid || !game || !shooter)
        return 0;
    const int ownId = GetPathId();
    int sum = 0;
    WalkGridLine(x0, y0, x1, y1, [&](int x, int y) {
        const Node* node = grid->FindNodeByCell(x, y);
        if (!node || node->busyId == 0)
            return true;
        // Returning false ends the walk: whoever stands behind the target does not spoil the shot.
        if (node->busyId == targetID)
            return false;
        if (node->busyId == ownId)
            return true;
        const Ref<CharacterComponent> body = game->FindCharacterById(node->busyId);
        const Shared<Character> record = body ? body->GetCharacter() : nullptr;
        if (!record || body.Get() == this || body->IsDead())
            return true;
        if (body->HasStun()) {
            sum += StunnedBodyInTheWay;
            return true;
        }
        const Shared<CreatureProto> shape = record->creatureProto();
        sum -= shape ? shape->ShapeChance : 0;
        // An empty faction is no alliance, so two characters without one do not count as friends
        // even if their indices match.
        if (!record->GetFraction().empty() && record->FractionIdx == shooter->FractionIdx)
            sum -= friendlyFire;
        return true;
    });
    return sum;
}

// ----- Lines of fire

std::vector<Ref<CharacterComponent>> CharacterComponent::GetTargetsOnFireLine(CharacterComponent& target, int maxRange,
                                                                              int dispersion)
{
    constexpr int SharpShooterGain = 2;
    // The perk narrows the spread by 2 cells but never below 0: a dispersion of 3 leaves offsets
    // from -1 to 1. A negative dispersion would turn the bounds of the roll around.
    if (HasPerk(Perk::SP_Shot))
        dispersion = std::max(0, dispersion - SharpShooterGain);
    const int offset = Random::Range(-dispersion, dispersion + 1);
    return GetTargetsOnFireLineFixedDispersion(GetTransform().Position(), target, maxRange, offset);
}

// Here dispersion is a signed sideways shift of the line's end, not a width; the sign picks the
// side. The result holds living characters other than the shooter.
std::vector<Ref<CharacterComponent>> CharacterComponent::GetTargetsOnFireLineFixedDispersion(const Vector3& from,
                                                                                             CharacterComponent& target,
                                                                                             int maxRange,
                                                                                             int dispersion) const
{
    std::vector<Ref<CharacterComponent>> found;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<Game>& game = Game::World();
    if (!grid || !game)
        return found;
    const PathCell start = Pathfinder::GetCell(from);
    const PathCell aim = CellOfPoint(FireLineAim(from, target.TargetPosition(), maxRange, StrayLineReach));
    const int reach = CellLength(aim.X - start.X, aim.Y - start.Y);
    const int offset = engine::Clamp(dispersion, 1 - reach, reach - 1);
    // Shifts the end across the line's direction: from (0, 0) to (10, 4) with offset 2 it moves to
    // (8, 6). On a straight line from (0, 0) to (10, 0) only Y changes, giving (10, 2).
    const int endX = aim.X - offset * LineSideSign(aim.Y - start.Y);
    const int endY = aim.Y + offset * LineSideSign(aim.X - start.X);
    WalkGridLineFromLargerX(start.X, start.Y, endX, endY, [&](int x, int y) {
        const Node* node = grid->FindNodeByCell(x, y);
        if (!node || node->busyId == 0)
            return true;
        const Ref<CharacterComponent> body = game->FindCharacterById(node->busyId);
        // Each body needs its own clear view from the start cell. A hidden one is left out, but
        // the walk continues, as it also does past the target.
        if (body && body.Get() != this && !body->IsDead() && CheckVisibilityByPos(*body, start.X, start.Y))
            found.push_back(body);
        return true;
    });
    return found;
}

// Estimates the chance for everyone the weapon's spread can reach, with no dice involved. The part
// aimed at comes from mAim, which Attack sets; the last two parameters have no effect.
std::vector<CharacterComponent::FireLineChance>
CharacterComponent::ChanceToHitAll(const Vector3& from, CharacterComponent& target, int, bool) const
{
    std::vector<FireLineChance> weights;
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto)
        return weights;
    const WeaponProto::Mode mode = proto->GetMode(character->GetShotMode());
    int power = mode.Shots;
    int spread = mode.Dispersion;
    if (const Shared<AmmoProto> ammo = weapon->Ammo ? weapon->Ammo->Prototype() : nullptr) {
        // Only rounds that are really loaded count: 2 left in a mode of 10 shots, with Bullet 5,
        // give a power of 10.
        power = std::min(weapon->Ammo->Count(), mode.Shots) * ammo->Bullet;
        spread += ammo->Dispersion;
    }
    if (HasPerk(Perk::SP_Shot))
        spread = std::max(0, spread - 2);
    const int range = mode.GetRange(HasPerk(Perk::SP_Throw));
    const PathCell start = Pathfinder::GetCell(from);
    const PathCell aim = CellOfPoint(FireLineAim(from, target.TargetPosition(), range, WeighedLineReach));
    // Kept below the line's length, so that the callee does not clamp two offsets to the same line
    // and count it twice. If start and aim share a cell, this becomes -1 and nothing is weighed.
    const int bound = std::min(spread, CellLength(aim.X - start.X, aim.Y - start.Y) - 1);
    if (bound < 0)
        return weights;
    const int aimPenalty = GetAimAccuracy(mAim);
    const bool headshot = mAim == Aim::Eyes || mAim == Aim::Head;
    // Weight of each line beside the middle one, growing with power: bound 1 and power 1 give 0.5,
    // bound 2 and power 3 give 1 - 0.25^3, about 0.98. A bound of 0 is handled apart, as it would
    // divide by zero.
    const float sideWeight = bound == 0 ? 1.0f : 1.0f - std::pow(1.0f / (2.0f * bound), static_cast<float>(power));
    for (int k = -bound; k <= bound; ++k) {
        const float w = bound == 0 || k == 0 ? 1.0f : sideWeight;
        std::vector<Ref<CharacterComponent>> line = GetTargetsOnFireLineFixedDispersion(from, target, range, k);
        if (line.empty())
            continue;
        float targetChance = 0;
        const auto onLine = std::find(line.begin(), line.end(), Ref<CharacterComponent>(&target));
        if (onLine != line.end()) {
            // Taken out so that the loop below sees only the others, whose chances depend on the
            // target being missed.
            line.erase(onLine);
            targetChance =
                static_cast<float>(ChanceToHitByPos(target, aimPenalty, start.X, start.Y, headshot, 0)) / 100.0f;
            if (targetChance > 0)
                Accumulate(weights, Ref<CharacterComponent>(&target), w * targetChance);
        }
        for (const Ref<CharacterComponent>& other : line) {
            if (!other)
                continue;
            const float own =
                static_cast<float>(ChanceToHitByPos(*other, aimPenalty, start.X, start.Y, headshot, 0)) / 100.0f;
            // Another body is hit only by what misses the target: weight 0.5, target chance 0.6
            // and own chance 0.5 give 0.5 * 0.4 * 0.5 = 0.1. If the target is not on this line,
            // its chance is 0 and nothing is held back.
            Accumulate(weights, other, w * (1.0f - targetChance) * own);
        }
    }
    // Others are added even with a chance of 0, so those who cannot be hit are dropped here.
    std::erase_if(weights, [](const FireLineChance& weight) { return weight.chance <= 0; });
    return weights;
}

} // namespace Zelk
