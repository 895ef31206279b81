/*
 * Takes a blow on a character from the shot to its consequences, and answers what others ask of
 * the character as a target. HitDamage packs a shot into a request for ApplyHitDamage; Damage
 * receives a number already worked out, adjusts it, shows blood and text, rolls the side effects,
 * lowers HP and finishes in DieOfHit or ReactToHit. The order matters, because some helpers
 * compare the HP from before the hit with the damage about to be taken. Heal, DirectDamage and
 * UnclaimedDamage change HP by a shorter way that knows no attacker.
 */
#include "scene/character/CharacterComponent.h"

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

#include <algorithm>
#include <cmath>

namespace Zelk {
namespace {

using engine::Random;

// The HP at which the Prologue perk halts a loss in Damage.
constexpr int PrologueFloor = 10;
constexpr float HealPopupWait = 1.0f;

// Supplies the middle of a critical hit's text key: for Eyes, LogHit builds
// notification.battle.damage_eyes_crit plus the gender suffix. The words are part of the
// localization keys, so a change here needs the same change in the texts.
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

// ----- As something to aim at

void CharacterComponent::OnExplosion(const Vector3&, int, int)
{
    // Characters take a blast's damage cell by cell, from the game's explosion.
}

bool CharacterComponent::ProxyDamage(int)
{
    return false;
}

// Judged by IsDead, so a character at 0 HP stops being a target even before Dead has marked its
// record.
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

// The flag makes no difference for a character. Without a record the armor class is 0.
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

// Broader than the record's InDead flag: HP below 1 is enough, so this turns true between the
// lethal SetHP and the moment Dead sets the flag. Code that has to run inside that gap, as Dead
// does, must test InDead instead. With no record the answer is false.
bool CharacterComponent::IsDead() const
{
    const Shared<Character> character = GetCharacter();
    return character && (character->InDead() || character->HP() < 1);
}

// Asks this character's record about the other's fraction, so the answer is this side's view. If
// either record is missing, the two do not count as enemies.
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
    // Without a weapon prototype there is no mode to look up, and hit.mode stays as HitRequest
    // initialises it.
    if (hit.weapon)
        hit.mode = hit.weapon->GetMode(hit.shotMode);
    hit.ammo = weapon && weapon->Ammo ? weapon->Ammo->Prototype() : nullptr;
    hit.margin = margin;
    hit.swapAttackDir = swapAttackDir;
    hit.firstCritical = firstCritical;
    hit.orderedTarget = orderedTarget;
    hit.aim = mAim;
    // firstCritical travels back to the caller by reference. Once a bullet lands a critical it is
    // cleared, so later bullets sent with the same variable go in with false.
    if (ApplyHitDamage(hit).critical)
        firstCritical = false;
}

// Short form for harm without an aimed shot. It counts as a plain torso hit, so it neither asks
// CheckPumpkinHead nor bleeds from a limb, and its drop and blind chances are 0. Of the side
// effects, panic and stun are left to the caller.
void CharacterComponent::Damage(int damage, const Vector3& from, CharacterComponent& attacker, int stunTurn,
                                DamageTypeParam type, int panicChance)
{
    Damage(damage, from, attacker, Aim::Torso, false, false, 0, false, stunTurn, type, false, panicChance, 0, 0);
}

// aim and crit are this method's own copies, yet DieOfHit takes them by reference and rewrites
// both for an explosion. The words shown at the end therefore follow the limb chosen there, while
// the blood, the log and the results used the values passed in.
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
    // Prologue turns a near-lethal blow into a longer stun. At 25 HP with 0 in ReceivedDamage, a
    // blow of 20 would leave 5, so it is cut to 25 - 10 = 15 and HP stops at 10. At 8 HP the
    // difference is negative, and max makes the damage 0.
    if (damage > 0 && HasPerk(Perk::Prologue) && character->HP() - damage <= PrologueFloor) {
        damage = std::max(0, character->HP() - PrologueFloor - character->ReceivedDamage.Value());
        ++stunTurn;
    }
    // Fire on DragonSkin loses its damage but not the rest of the hit: the sound, the log line and
    // the rolls for panic, drop and blindness still follow.
    const Shared<CreatureProto> body = character->creatureProto();
    if (dmgType == DamageTypeParam::Fire && body && body->HasAbility(CreatureProto::CreatureAbility::DragonSkin))
        damage = 0;
    SetAttackDirection(from, swapAttackDir);
    if (body)
        PlayRandomSound(body->Sounds.BodyHit, 1.0f, AudioSourceType::Character);
    // SprayBlood has the last say on the number, since a pumpkin head can bring it to 0. A hit
    // already at 0 skips the call, so CheckPumpkinHead is not asked about it.
    if (damage > 0)
        damage = SprayBlood(damage, aim, crit, from);
    LogHit(damage, aim, ops, crit);
    if (damage > 0) {
        if (crit)
            RedPopup(*this, Localization::Localize("popups.crit"));
        RedPopup(*this, std::to_string(-damage));
    }
    // Has to run before SetHP: it looks for a victim still at full HP, which no longer holds once
    // the damage is taken off.
    CheckOneShotAchievement(attacker, damage, dmgType);
    const HitFlags flags = ApplyHitAfterEffects(attacker, panicChance, dropChance, blindChance);
    // The controller hears of the hit while HP still has its old value.
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnDamage(damage, crit);
    character->SetHP(character->HP() - damage);
    // Must come before DieOfHit, because Dead works out the experience from DamageFromPlayer,
    // which this call raises.
    CountHitResults(attacker, damage, crit, stunTurn);
    if (character->HP() < 1)
        DieOfHit(attacker, aim, burst, crit, dmgType, damage, from);
    else
        ReactToHit(stunTurn);
    // shooter was made from a live object, so null here means the attacker went away during the
    // steps above, and the popups below would still use it.
    if (!shooter)
        return;
    if (attacker.IsPlayer() && IsTeamMate())
        ShowFrendlyFireWhoop(attacker);
    else if (crit)
        ShowCritHitWhoop(attacker, aim, flags.drop, flags.blind);
    else
        ShowHitWhoop(attacker, aim, ignoreArmor);
}

// Shows the blood and returns the damage left: 0 when a pumpkin head took the blow, otherwise the
// number passed in. The bone falls back from the aimed part to BloodLink, and a missing skeleton
// or bone costs only the picture, not the damage.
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
        // The left limb is taken first and the right one replaces it on a draw of 1. A missing
        // right leaves the left in place; a missing left means the right or, on the other draw,
        // BloodLink.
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
        // The vector runs from the victim to the origin of the hit, so the blood faces the side
        // the blow came from.
        const Vector3 toAttacker = engine::Flat(from - GetTransform().Position());
        hud->ShowHitBlood(bone->Position(), engine::LookRotation(toAttacker), damage, crit,
                          engine::ToInt(body->bloodType));
    }
    return damage;
}

// A critical on a human gets a text for the aimed part and loses the ops wording; other hits use
// the plain or the ops key. A human's critical with no aim writes nothing, since its key needs a
// part.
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
    // The victim must be at full HP and the damage must cover all of it: with 40 of 40 HP, 40
    // passes and 39 does not. AttacksFromPlayer must already include this attack when the hit
    // arrives, as it is compared with 1.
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

// Rolls the three side effects separately, so one hit can cause all of them, and a hit of 0 damage
// can too. The returned flags cover drop and blindness for the critical popup; panic shows only in
// the record.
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
    // Doubling comes after the additions, so the bonuses double as well: a base of 5 with the dog
    // perk (+5) and Panic10 (+10) makes 20, and a disease turns it into 40.
    if (HasPerk(Perk::NPC_Disease1_10) || HasPerk(Perk::NPC_Disease1_4))
        chance *= 2;
    if (Random::Range(0, 100) < chance && !HasPerk(Perk::SP_DOG_NoPanic)) {
        // Endurance lowers the upper bound: 4 gives (10 - 4) / 2 = 3, 9 gives 0 by integer
        // division, and 12 gives -1, which max lifts to 0 so the range stays valid. The draw may
        // be 0, which the unarmed SP_Sneak case below raises to at least 1.
        character->SetPanicLeft(Random::Range(0, std::max((10 - character->Stats().Endurance()) / 2, 0)));
        if (attackerProto && attackerProto->IsUnarmed() && attacker.HasPerk(Perk::SP_Sneak))
            character->SetPanicLeft(std::max(character->PanicLeft(), 1));
    }

    const Ref<Game>& game = Game::World();
    const int hand = character->MainItemIndex;
    // A copy, not a reference to the slot, because DropFromHand compares against it while clearing
    // the slots. An index other than 0 or 1 means there is nothing to drop.
    const Shared<Item> held = hand >= 0 && hand < 2 ? character->MainItem[static_cast<std::size_t>(hand)] : nullptr;
    // DropFromHand stands last because it moves the item; the type test and the roll must pass
    // first.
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
        // BlindLeft is given the moment the blindness ends, world time plus one day, and not a
        // length, so setting it needs a game.
        if (game)
            character->BlindLeft().Set(game->worldTime().Time() + WorldTime::ToTime(1, WorldTime::TimeMode::Day));
        if (game)
            game->Msg(true, "notification.battle.blind" + GetGenderPostID(), GetShortName());
        RedPopup(*this, Localization::Localize("popups.blind"));
        flags.blind = true;
    }
    return flags;
}

// Success is read from the item itself: the entity it belongs to is compared before and after
// DropItem. No entity, or the same one, means failure and the slots keep the item. On success
// every slot holding it is emptied, which covers an item that sits in more than one.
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

// Each side has its own results, so a hit within the party fills both. On the attacker's side
// DamageTaken is the damage dealt; the victim's loss goes to DamageReceived. Damage beyond the HP
// left counts in full: 50 against 10 HP adds 50.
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

// A body that is not human needs a Stun parameter in its animator, as ReactToHit fires that
// trigger. Passive behaviour rules out a stun for humans too.
bool CharacterComponent::CanBeStunned() const
{
    return (IsHuman() || HasAnimatorParameter("Stun")) && AiBehavior() != CharacterProto::AIBehavior::Passive;
}

// Either stuns or flinches. A stun is not renewed while one lasts: the character falls through to
// the Hit trigger and keeps its old counter.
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
        // One more than asked is stored, so a stunTurn of 1 becomes 2, and the remaining action
        // points are lost at once.
        character->SetStunLeft(stunTurn + 1);
        character->SetAP(0);
        if (_hasWaitAnimation)
            SetAnimTrigger("WaitAnimation");
        SetAnimTrigger("Stun");
        // A Hit trigger still pending could pull the animator out of the stun, so it is withdrawn.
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
    // A negative amount is a wound: the log gets it as a positive number, the popup with its minus
    // sign.
    if (hp < 0) {
        character->SetHP(character->HP() + hp);
        if (party && game)
            game->Msg(false, "notification.battle.damage" + GetGenderPostID(), GetShortName(), -hp);
        WhoopPopup(std::to_string(hp), PlayerHUD::RedWhoopColor, HealPopupWait, 1);
        return;
    }
    const int hitPoints = character->Stats().HitPoints();
    const int current = character->HP();
    // Only the HP really gained is reported: at 45 of 50, healing 10 sets 50 and shows +5. HP at
    // or above the limit is left alone, and showNothing then decides whether the party gets a line
    // with 0.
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

// Goes around Damage, so the Prologue floor, the fire resistance, the side effects and the hit
// results do not apply. The flinch is left out while the character has a path, is stunned or has
// _waitAnimation set.
void CharacterComponent::DirectDamage(int damage)
{
    Heal(-damage, false);
    if (!HasPath() && !HasStun() && !_waitAnimation)
        SetAnimTrigger("Hit");
    const Shared<Character> character = GetCharacter();
    if (const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr)
        PlayRandomSound(body->Sounds.BodyHit, 1.0f, AudioSourceType::Character);
}

// Adds the stun or flinch of ReactToHit to a wound that has no attacker, so nobody's results
// change.
void CharacterComponent::UnclaimedDamage(int damage, int stunTurn)
{
    DirectDamage(damage);
    ReactToHit(stunTurn);
}

} // namespace Zelk
