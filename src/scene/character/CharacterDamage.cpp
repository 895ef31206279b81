#include "scene/character/CharacterComponent.h"

#include "combat/damage/GridLine.h"
#include "combat/damage/HitDamage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Localization.h"
#include "frontend/console/Console.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/results/CharacterResults.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/control/CharacterControl.h"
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
constexpr int MaxChance = 99;
constexpr int StunnedBodyInTheWay = -5;
/// A stray line reaches this far beyond the range, in cells, before it is cut to the grid.
constexpr float StrayLineReach = 1.5f;
constexpr float WeighedLineReach = 1.2f;
constexpr int PrologueFloor = 10;
constexpr float HealPopupWait = 1.0f;

bool BlocksSight(const Node& node, float limit)
{
    const bool closed = !node.walkable || node.lockable;
    return (closed && !node.visibility) || node.yCoord > limit;
}

int LineSideSign(int value)
{
    return (value > 0) - (value < 0);
}

PathCell CellOfPoint(const Vector3& point)
{
    return {engine::FloorToInt(point.x / Pathfinder::CellSize), engine::FloorToInt(point.z / Pathfinder::CellSize)};
}

/// The far point of a line of fire: far beyond the target for a weapon of range, the target itself for a short one.
Vector3 FireLineAim(const Vector3& from, const Vector3& target, int range, float reach)
{
    constexpr int ShortRange = 3;
    if (range <= ShortRange)
        return target;
    const Vector3 direction = engine::Normalized(engine::Flat(target - from));
    return from + direction * (static_cast<float>(range) * reach) * 2.0f;
}

int CellLength(int dx, int dy)
{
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

std::string_view HitWord(CharacterComponent::Aim aim)
{
    using Aim = CharacterComponent::Aim;
    switch (aim) {
    case Aim::Torso:
        return "_body";
    case Aim::Eyes:
        return "_eyes";
    case Aim::Head:
        return "_head";
    case Aim::Hands:
        return "_hand";
    case Aim::Legs:
        return "_leg";
    default:
        return "";
    }
}

void RedPopup(CharacterComponent& character, const std::string& text)
{
    character.WhoopPopup(text, PlayerHUD::RedWhoopColor, 0, 1);
}

} // namespace

// ----- Dice and aim

int CharacterComponent::GetAimAccuracy(Aim aim)
{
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
    return plus ? dice + luck : dice - luck;
}

// ----- Lines of sight

bool CharacterComponent::CheckVisibilityLine(int x0, int y0, int x1, int y1)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return true;
    const Node* start = grid->FindNodeByCell(x0, y0);
    const Node* end = grid->FindNodeByCell(x1, y1);
    const float limit = start && end ? std::max(start->yCoord, end->yCoord) + SightHeightAllowance : NoSightHeight;
    return WalkGridLineFromLargerX(x0, y0, x1, y1, [&](int x, int y) {
        const Node* node = grid->FindNodeByCell(x, y);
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
    const int inTheWay = GetAddChanceByFriendlyFireLine(posX, posY, posX2, posY2, target.TargetID(), friendlyFire);
    return CalcChanceToHitByPos(target, character->GetShotMode(), addChance + inTheWay, posX, posY, posX2, posY2,
                                headshot);
}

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
    const int distance = static_cast<int>(GetTargetDistance({from.x, 0, from.y}, {to.x, 0, to.y}));
    const int ac = target.GetTargetAC(headshot);
    return engine::Clamp(addChance + weapon->GetChance(*character, shotMode, distance, ac), 0, MaxChance);
}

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
    if (HasPerk(Perk::SP_Shot))
        dispersion = std::max(0, dispersion - SharpShooterGain);
    const int offset = Random::Range(-dispersion, dispersion + 1);
    return GetTargetsOnFireLineFixedDispersion(GetTransform().Position(), target, maxRange, offset);
}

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
    const int endX = aim.X - offset * LineSideSign(aim.Y - start.Y);
    const int endY = aim.Y + offset * LineSideSign(aim.X - start.X);
    WalkGridLineFromLargerX(start.X, start.Y, endX, endY, [&](int x, int y) {
        const Node* node = grid->FindNodeByCell(x, y);
        if (!node || node->busyId == 0)
            return true;
        const Ref<CharacterComponent> body = game->FindCharacterById(node->busyId);
        if (body && body.Get() != this && !body->IsDead() && CheckVisibilityByPos(*body, start.X, start.Y))
            found.push_back(body);
        return true;
    });
    return found;
}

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
        power = std::min(weapon->Ammo->Count(), mode.Shots) * ammo->Bullet;
        spread += ammo->Dispersion;
    }
    if (HasPerk(Perk::SP_Shot))
        spread = std::max(0, spread - 2);
    const int range = mode.GetRange(HasPerk(Perk::SP_Throw));
    const PathCell start = Pathfinder::GetCell(from);
    const PathCell aim = CellOfPoint(FireLineAim(from, target.TargetPosition(), range, WeighedLineReach));
    const int bound = std::min(spread, CellLength(aim.X - start.X, aim.Y - start.Y) - 1);
    if (bound < 0)
        return weights;
    const int aimPenalty = GetAimAccuracy(mAim);
    const bool headshot = mAim == Aim::Eyes || mAim == Aim::Head;
    const float sideWeight = bound == 0 ? 1.0f : 1.0f - std::pow(1.0f / (2.0f * bound), static_cast<float>(power));
    for (int k = -bound; k <= bound; ++k) {
        const float w = bound == 0 || k == 0 ? 1.0f : sideWeight;
        std::vector<Ref<CharacterComponent>> line = GetTargetsOnFireLineFixedDispersion(from, target, range, k);
        if (line.empty())
            continue;
        float targetChance = 0;
        const auto onLine = std::find(line.begin(), line.end(), Ref<CharacterComponent>(&target));
        if (onLine != line.end()) {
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
            Accumulate(weights, other, w * (1.0f - targetChance) * own);
        }
    }
    std::erase_if(weights, [](const FireLineChance& weight) { return weight.chance <= 0; });
    return weights;
}

// ----- As something to aim at

void CharacterComponent::OnExplosion(const Vector3&, int, int)
{
    // Characters take a blast's damage cell by cell, from the game's explosion.
}

bool CharacterComponent::ProxyDamage(int)
{
    return false;
}

bool CharacterComponent::CanTargetable() const
{
    return !IsDead() && !IsPlayer();
}

Vector3 CharacterComponent::TargetPosition() const
{
    return GetTransform().Position();
}

Quaternion CharacterComponent::TargetRotation() const
{
    return GetTransform().Rotation();
}

bool CharacterComponent::TargetHasWaitAnimation() const
{
    return _waitAnimation;
}

int CharacterComponent::GetTargetAC(bool) const
{
    const Shared<Character> character = GetCharacter();
    return character ? character->Stats().ArmorClass() : 0;
}

PathCell CharacterComponent::TargetCell() const
{
    return _cell;
}

int CharacterComponent::TargetID() const
{
    return InstanceID();
}

// ----- Sides and health

bool CharacterComponent::HasHurt() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->HP() != character->Stats().HitPoints();
}

bool CharacterComponent::IsDead() const
{
    const Shared<Character> character = GetCharacter();
    return character && (character->InDead() || character->HP() < 1);
}

bool CharacterComponent::IsEnemy(const CharacterComponent& other) const
{
    const Shared<Character> record = other.GetCharacter();
    return record && IsEnemyByFractionIdx(record->FractionIdx);
}

bool CharacterComponent::IsEnemyByFractionIdx(int otherFraction) const
{
    const Shared<Character> character = GetCharacter();
    return character && character->IsEnemy(otherFraction);
}

// ----- A hit

void CharacterComponent::HitDamage(CharacterComponent& victim, int bullet, int margin, int swapAttackDir,
                                   bool& firstCritical, bool orderedTarget)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    HitRequest hit;
    hit.attacker = Ref<CharacterComponent>(this);
    hit.victim = Ref<CharacterComponent>(&victim);
    hit.bullet = bullet;
    hit.weapon = weapon ? weapon->Prototype() : nullptr;
    hit.shotMode = _attackShotMode;
    if (hit.weapon)
        hit.mode = hit.weapon->GetMode(hit.shotMode);
    hit.ammo = weapon && weapon->Ammo ? weapon->Ammo->Prototype() : nullptr;
    hit.margin = margin;
    hit.swapAttackDir = swapAttackDir;
    hit.firstCritical = firstCritical;
    hit.orderedTarget = orderedTarget;
    hit.aim = mAim;
    if (ApplyHitDamage(hit).critical)
        firstCritical = false;
}

void CharacterComponent::Damage(int damage, const Vector3& from, CharacterComponent& attacker, int stunTurn,
                                DamageTypeParam type, int panicChance)
{
    Damage(damage, from, attacker, Aim::Torso, false, false, 0, false, stunTurn, type, false, panicChance, 0, 0);
}

void CharacterComponent::Damage(int damage, const Vector3& from, CharacterComponent& attacker, Aim aim, bool burst,
                                bool ops, int swapAttackDir, bool crit, int stunTurn, DamageTypeParam dmgType,
                                bool ignoreArmor, int panicChance, int dropChance, int blindChance)
{
    const Shared<Character> character = GetCharacter();
    // A body that has died already is past harm: a later bullet of the same burst must not kill it twice.
    if (!character || character->InDead())
        return;
    if (engine::IsDevelopmentBuild() && Console::godMode && IsPlayer())
        return;
    // The controller, the death and the end of the battle run inside: whatever goes meanwhile, the attacker is held.
    const Ref<CharacterComponent> shooter(&attacker);
    if (damage > 0 && HasPerk(Perk::Prologue) && character->HP() - damage <= PrologueFloor) {
        damage = std::max(0, character->HP() - PrologueFloor - character->ReceivedDamage.Value());
        ++stunTurn;
    }
    const Shared<CreatureProto> body = character->creatureProto();
    if (dmgType == DamageTypeParam::Fire && body && body->HasAbility(CreatureProto::CreatureAbility::DragonSkin))
        damage = 0;
    SetAttackDirection(from, swapAttackDir);
    if (body)
        PlayRandomSound(body->Sounds.BodyHit, 1.0f, AudioSourceType::Character);
    if (damage > 0)
        damage = SprayBlood(damage, aim, crit, from);
    LogHit(damage, aim, ops, crit);
    if (damage > 0) {
        if (crit)
            RedPopup(*this, Localization::Localize("popups.crit"));
        RedPopup(*this, std::to_string(-damage));
    }
    CheckOneShotAchievement(attacker, damage, dmgType);
    const HitFlags flags = ApplyHitAfterEffects(attacker, panicChance, dropChance, blindChance);
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnDamage(damage, crit);
    character->SetHP(character->HP() - damage);
    CountHitResults(attacker, damage, crit, stunTurn);
    if (character->HP() < 1)
        DieOfHit(attacker, aim, burst, crit, dmgType, damage, from);
    else
        ReactToHit(stunTurn);
    if (!shooter)
        return;
    if (attacker.IsPlayer() && IsTeamMate())
        ShowFrendlyFireWhoop(attacker);
    else if (crit)
        ShowCritHitWhoop(attacker, aim, flags.drop, flags.blind);
    else
        ShowHitWhoop(attacker, aim, ignoreArmor);
}

int CharacterComponent::SprayBlood(int damage, Aim aim, bool crit, const Vector3& from)
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    const bool headHit = aim == Aim::Eyes || aim == Aim::Head;
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (!skeleton) {
        Log::WarningOnce("{}: a hit finds no bones to bleed from", Whereabouts());
        // The pumpkin takes the blow whether or not the body has bones to show it.
        return headHit && CheckPumpkinHead() ? 0 : damage;
    }
    Ref<Transform> bone = skeleton->BloodLink;
    if (headHit) {
        if (skeleton->HeadLink)
            bone = skeleton->HeadLink;
        if (CheckPumpkinHead())
            damage = 0;
    } else if (aim == Aim::Hands || aim == Aim::Legs) {
        const bool hands = aim == Aim::Hands;
        const Ref<Transform>& left = hands ? skeleton->LeftHandLink : skeleton->LeftLegLink;
        const Ref<Transform>& right = hands ? skeleton->RightHandLink : skeleton->RightLegLink;
        if (left)
            bone = left;
        if (Random::Range(0, 2) == 1 && right)
            bone = right;
    }
    if (!bone) {
        Log::WarningOnce("{}: the skeleton links no bone to bleed from at {}", Whereabouts(), aim);
        return damage;
    }
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    if (hud && body) {
        const Vector3 toAttacker = engine::Flat(from - GetTransform().Position());
        hud->ShowHitBlood(bone->Position(), engine::LookRotation(toAttacker), damage, crit,
                          engine::ToInt(body->bloodType));
    }
    return damage;
}

void CharacterComponent::LogHit(int damage, Aim aim, bool ops, bool crit)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    std::string key;
    if (crit && IsHuman()) {
        if (aim == Aim::None)
            return;
        key = fmt::format("notification.battle.damage{}_crit{}", HitWord(aim), GetGenderPostID());
    } else {
        key = (ops ? "notification.battle.opsdamage" : "notification.battle.damage") + GetGenderPostID();
    }
    game->Msg(false, key, GetShortName(), damage);
}

void CharacterComponent::CheckOneShotAchievement(CharacterComponent& attacker, int damage, DamageTypeParam dmgType)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Character> shooter = attacker.GetCharacter();
    const Ref<Game>& game = Game::World();
    if (!character || !shooter || !game || !game->Services() || WeaponProto::IsSplashDamage(dmgType))
        return;
    const int hp = character->HP();
    if (hp != character->Stats().HitPoints() || damage < hp || character->AttacksFromPlayer() != 1 ||
        !attacker.IsPlayer())
        return;
    const Shared<WeaponProto> weapon = shooter->GetWeaponProto();
    if (!weapon)
        return;
    if (weapon->Shootable())
        game->Services()->ApplyAchievement("ONE_SHOT_ONE_KILL_1", 1);
    else if (weapon->IsCloseCombat())
        game->Services()->ApplyAchievement("ONE_HIT_WONDER_1", 1);
}

CharacterComponent::HitFlags CharacterComponent::ApplyHitAfterEffects(CharacterComponent& attacker, int panicChance,
                                                                      int dropChance, int blindChance)
{
    HitFlags flags;
    const Shared<Character> character = GetCharacter();
    const Shared<Character> shooter = attacker.GetCharacter();
    if (!character || !shooter)
        return flags;
    const Shared<Weapon> attackerWeapon = shooter->GetWeapon(shooter->MainItemIndex);
    const Shared<WeaponProto> attackerProto = attackerWeapon ? attackerWeapon->Prototype() : nullptr;

    int chance = panicChance;
    if (attacker.HasPerk(Perk::SP_DOG_PanicAttack))
        chance += 5;
    if (attackerProto && attackerProto->HasPerk(WeaponPerk::Panic10))
        chance += 10;
    if (attackerProto && attackerProto->HasPerkEx(WeaponPerkEx::Panic25))
        chance += 10;
    if (HasPerk(Perk::NPC_Disease1_10) || HasPerk(Perk::NPC_Disease1_4))
        chance *= 2;
    if (Random::Range(0, 100) < chance && !HasPerk(Perk::SP_DOG_NoPanic)) {
        character->SetPanicLeft(Random::Range(0, std::max((10 - character->Stats().Endurance()) / 2, 0)));
        if (attackerProto && attackerProto->IsUnarmed() && attacker.HasPerk(Perk::SP_Sneak))
            character->SetPanicLeft(std::max(character->PanicLeft(), 1));
    }

    const Ref<Game>& game = Game::World();
    const int hand = character->MainItemIndex;
    const Shared<Item> held = hand >= 0 && hand < 2 ? character->MainItem[static_cast<std::size_t>(hand)] : nullptr;
    if (held && held.As<Weapon>() && Random::Range(0, 100) < dropChance && DropFromHand(held)) {
        if (!IsPlayer())
            SetAICheckDropWeapon(true);
        InvalidateWeapon(false);
        if (game)
            game->Msg(true, "notification.battle.drop" + GetGenderPostID(), GetShortName());
        RedPopup(*this, Localization::Localize("popups.drop"));
        flags.drop = true;
    }

    if (Random::Range(0, 100) < blindChance) {
        if (game)
            character->BlindLeft().Set(game->worldTime().Time() + WorldTime::ToTime(1, WorldTime::TimeMode::Day));
        if (game)
            game->Msg(true, "notification.battle.blind" + GetGenderPostID(), GetShortName());
        RedPopup(*this, Localization::Localize("popups.blind"));
        flags.blind = true;
    }
    return flags;
}

bool CharacterComponent::DropFromHand(const Shared<Item>& held)
{
    const Shared<Character> character = GetCharacter();
    const Ref<EntityComponent> carriedBy = held->GetEntityComponent();
    DropItem(held);
    const Ref<EntityComponent> lying = held->GetEntityComponent();
    // An item that could not be laid in the level stays in the hand rather than be lost.
    if (!character || !lying || lying == carriedBy)
        return false;
    for (Shared<Item>& slot : character->MainItem) {
        if (slot == held)
            slot = nullptr;
    }
    return true;
}

void CharacterComponent::CountHitResults(CharacterComponent& attacker, int damage, bool crit, int stunTurn)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Character> shooter = attacker.GetCharacter();
    if (!character || !shooter)
        return;
    using Data = CharacterResults::Data;
    if (attacker.IsPlayerOrTeammate()) {
        character->SetDamageFromPlayer(character->DamageFromPlayer() + damage);
        CharacterResults& results = shooter->results();
        results.AddData(Data::DamageTaken, damage);
        results.AddDataMax(Data::DamageMax, damage);
        if (crit)
            results.AddData(Data::Crits, 1);
    }
    if (IsPlayerOrTeammate()) {
        CharacterResults& results = character->results();
        results.AddData(Data::DamageReceived, damage);
        if (stunTurn > 0)
            results.AddData(Data::Stun, 1);
    }
}

bool CharacterComponent::CanBeStunned() const
{
    return (IsHuman() || HasAnimatorParameter("Stun")) && AiBehavior() != CharacterProto::AIBehavior::Passive;
}

void CharacterComponent::ReactToHit(int stunTurn)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    if (CanBeStunned() && stunTurn > 0 && !HasStun()) {
        const std::string_view popup = !IsHuman() ? "popups.stun" : IsMale() ? "popups.stun_male" : "popups.stun_fm";
        RedPopup(*this, Localization::Localize(popup));
        if (const Shared<CreatureProto> body = character->creatureProto())
            PlayRandomSound(body->Sounds.Stun, 1.0f, AudioSourceType::Character);
        character->SetStunLeft(stunTurn + 1);
        character->SetAP(0);
        if (_hasWaitAnimation)
            SetAnimTrigger("WaitAnimation");
        SetAnimTrigger("Stun");
        if (_animation)
            _animation->ResetTrigger("Hit");
        _waitAnimation = false;
        if (const Ref<Game>& game = Game::World())
            game->gameEvents().OnStun();
        return;
    }
    if (!_waitAnimation && !HasStun())
        WaitAnimation();
    SetAnimTrigger("Hit");
}

// ----- Healing and plain wounds

void CharacterComponent::Heal(int hp, bool showNothing)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    const Ref<Game>& game = Game::World();
    const bool party = IsPlayerOrTeammate();
    if (hp < 0) {
        character->SetHP(character->HP() + hp);
        if (party && game)
            game->Msg(false, "notification.battle.damage" + GetGenderPostID(), GetShortName(), -hp);
        WhoopPopup(std::to_string(hp), PlayerHUD::RedWhoopColor, HealPopupWait, 1);
        return;
    }
    const int hitPoints = character->Stats().HitPoints();
    const int current = character->HP();
    if (current < hitPoints) {
        const int healed = std::min(current + hp, hitPoints);
        const int gain = healed - current;
        if (party && game)
            game->Msg(true, "notification.battle.heal" + GetGenderPostID(), GetShortName(), gain);
        if (gain >= 1)
            WhoopPopup("+" + std::to_string(gain), PlayerHUD::HealWhoopColor, HealPopupWait, 1);
        character->SetHP(healed);
        return;
    }
    if (party && showNothing && game)
        game->Msg(true, "notification.battle.heal" + GetGenderPostID(), GetShortName(), 0);
}

void CharacterComponent::DirectDamage(int damage)
{
    Heal(-damage, false);
    if (!HasPath() && !HasStun() && !_waitAnimation)
        SetAnimTrigger("Hit");
    const Shared<Character> character = GetCharacter();
    if (const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr)
        PlayRandomSound(body->Sounds.BodyHit, 1.0f, AudioSourceType::Character);
}

void CharacterComponent::UnclaimedDamage(int damage, int stunTurn)
{
    DirectDamage(damage);
    ReactToHit(stunTurn);
}

} // namespace Zelk
