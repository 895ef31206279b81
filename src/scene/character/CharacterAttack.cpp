/*
 * Starts a character's attack and plays out what follows from it. Attack(target, aim) picks the
 * kind of blow, pays its action points and remembers the target, then fires an animation trigger
 * or, for ranged weapons, raises _waitAttack. The OnAnim handlers carry on from that stored state:
 * OnAnimPreAttack may launch a thrown copy, OnAnimAttack strikes unless such a copy is in flight,
 * and OnAnimShot gives the sounds and the victim's reaction from _lastAttackResult. The rest
 * covers the other side: facing a blow, dodging, and turning hostile when aimed at.
 */
#include "combat/attack/AttackRules.h"
#include "combat/attack/Projectile.h"
#include "combat/battle/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/WeaponLink.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {
namespace {

using AttackRules::AttackKind;
using AttackRules::IsThrow;
using AttackRules::LoadedRounds;
using AttackRules::UsesAmmo;

// Indexed by the number of a KickMode, so the order matters: mode 0 sends "Kick" and mode 2 sends
// "Kick_3".
constexpr std::array KickTriggers{"Kick", "Kick_2", "Kick_3", "Kick_4", "Kick_5", "Kick_6"};
constexpr std::array PunchTriggers{"Punch", "Punch_2", "Punch_3", "Punch_4", "Punch_5", "Punch_6"};
/// A team mate that the player attacks keeps a tenth of its experience.
constexpr int DesertersExperienceShare = 10;

/// A small creature, or a human that lies stunned: one stomps on it rather than strikes.
bool LiesLow(const ITargetable& target)
{
    // The cast gives null for a target that is not a character, and such a target never counts as
    // lying low.
    const auto* character = dynamic_cast<const CharacterComponent*>(&target);
    return character && (character->IsSmallCreature() || (character->IsHuman() && character->HasStun()));
}

/// What the rules weigh to choose how `attacker` strikes `target` with `proto` in `shotMode`.
AttackRules::AttackSituation SituationOf(const CharacterComponent& attacker, const Character& character,
                                         const WeaponProto& proto, ShotMode shotMode, const ITargetable& target)
{
    // Without an unarmed prototype the rules are told that the bare-handed single mode is a punch.
    const Shared<WeaponProto> hand = character.GetUnarmedWeaponProto(0);
    return {
        .weaponType = proto.weaponType,
        .modeType = proto.GetMode(shotMode).ModeType,
        .shotMode = shotMode,
        .humanAttacker = attacker.IsHuman(),
        .sneak = attacker.HasPerk(Perk::SP_Sneak),
        .targetDown = LiesLow(target),
        .unarmedSingleMode = hand ? hand->Single.ModeType : WeaponProto::ModeType::Punch,
    };
}

/// A living character that is not stunned, which reacts to a hit.
Ref<CharacterComponent> ReactingVictim(const Ref<ITargetable>& target)
{
    // Null stands for a target that is no character, is dead or is stunned, so callers need only
    // one test before they animate it.
    const Ref<CharacterComponent> victim = target.As<CharacterComponent>();
    return victim && !victim->IsDead() && !victim->HasStun() ? victim : nullptr;
}

Vector3 FlatDirection(const Vector3& from, const Vector3& to)
{
    return engine::Normalized(engine::Flat(to - from));
}

} // namespace

// Tells whether the weapon in hand could be used, without spending points or touching the target.
// The jam is tested before the ammunition, so a jammed and empty weapon reports JamWeapon. Having
// no weapon at all gives Done.
CharacterComponent::AttackResult CharacterComponent::CheckWeapon() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    if (!weapon)
        return AttackResult::Done;
    if (weapon->jam)
        return AttackResult::JamWeapon;
    // From here on only weapons that use ammunition are left; a blade or a fist has nothing to run
    // out of.
    if (!UsesAmmo(*weapon))
        return AttackResult::Done;
    if (character->GetShotMode() == ShotMode::Reload || LoadedRounds(*weapon) <= 0)
        return AttackResult::OutOfAmmo;
    return AttackResult::Done;
}

// Done means that the attack has been started or skipped, not that it has hit. The blow itself
// comes later, through the OnAnim handlers, which rely on the target stored here.
CharacterComponent::AttackResult CharacterComponent::Attack(ITargetable& target, Aim aim)
{
    // Stored before the checks below, so even a refused attack changes the aim that ChanceToHitAll
    // reads.
    mAim = aim;
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon() : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto) {
        // Without even bare hands there is nothing to strike with; the turn must still pass.
        Log::Error("{}: no weapon in hand, not even an unarmed one; the attack is skipped", Whereabouts());
        if (character)
            character->SetAP(0);
        return AttackResult::Done;
    }
    const ShotMode shotMode = character->GetShotMode();
    if (weapon->jam || shotMode == ShotMode::Jam)
        return AttackResult::JamWeapon;
    if (UsesAmmo(*weapon) && (shotMode == ShotMode::Reload || LoadedRounds(*weapon) < 1))
        return AttackResult::OutOfAmmo;

    // Paid only after the jam and ammunition checks, so a refusal costs nothing. With 7 points and
    // a cost of 4, 3 are left.
    character->SetAP(character->AP() - proto->GetAPCost(*character, shotMode));
    mTarget = Ref<ITargetable>(&target);
    // A target that is also a SharedObject gets a Shared handle besides the Ref in mTarget. For
    // other targets the handle is reset, so that none stays from the previous attack.
    auto* const loose = dynamic_cast<engine::SharedObject*>(&target);
    _looseTarget = loose ? SharedFrom(loose) : nullptr;
    LookAt(target.TargetPosition(), true);

    // The variant of the choice matters only for kicks and punches, where it becomes the index of
    // an animation trigger.
    const AttackRules::AttackChoice choice =
        AttackRules::ChooseAttack(SituationOf(*this, *character, *proto, shotMode, target));
    switch (choice.kind) {
    case AttackKind::Throw:
        Throw();
        break;
    case AttackKind::Stomp:
        Stomp(false);
        break;
    case AttackKind::PunchStomp:
        Stomp(true);
        break;
    case AttackKind::NinjaLeg:
        Nindzutsu(false);
        break;
    case AttackKind::NinjaHand:
        Nindzutsu(true);
        break;
    case AttackKind::Kick:
        Kick(static_cast<KickMode>(choice.variant));
        break;
    case AttackKind::Punch:
        Punch(static_cast<PunchMode>(choice.variant));
        break;
    case AttackKind::Melee:
        Melee();
        break;
    case AttackKind::Ranged:
        // Unlike the other kinds, a ranged attack sends no trigger here; it only leaves
        // _waitAttack set.
        WaitAnimation();
        _waitAttack = true;
        break;
    }
    return AttackResult::Done;
}

void CharacterComponent::Throw()
{
    WaitAnimation();
    SetAnimTrigger("Throw");
}

void CharacterComponent::Stomp(bool punch)
{
    WaitAnimation();
    SetAnimTrigger(punch ? "Punch_Stomp" : "Stomp");
}

void CharacterComponent::Nindzutsu(bool hand)
{
    WaitAnimation();
    SetAnimTrigger(hand ? "Nindzutsu_hand" : "Nindzutsu_Leg");
}

void CharacterComponent::Kick(KickMode mode)
{
    WaitAnimation();
    // A negative mode turns into a huge unsigned number, so the single comparison below rejects
    // values past either end of the table.
    const auto index = static_cast<std::size_t>(engine::ToInt(mode));
    if (index < KickTriggers.size())
        SetAnimTrigger(KickTriggers[index]);
}

void CharacterComponent::Punch(PunchMode mode)
{
    WaitAnimation();
    const auto index = static_cast<std::size_t>(engine::ToInt(mode));
    if (index < PunchTriggers.size())
        SetAnimTrigger(PunchTriggers[index]);
}

void CharacterComponent::Melee()
{
    WaitAnimation();
    const Shared<Character> character = GetCharacter();
    const Shared<WeaponProto> proto = character ? character->GetWeaponProto() : nullptr;
    // Swings, chops and slashes share one animation; other modes, or a missing prototype, fall
    // back to "Melee".
    const bool swing = proto && proto->GetMode(character->GetShotMode()).IsSwingOrChopOrSlash();
    SetAnimTrigger(swing ? "Melee_2" : "Melee");
}

void CharacterComponent::OnAnimPreAttack()
{
    // Cleared first, because a copy left from an earlier throw would make OnAnimAttack skip this
    // strike.
    _projectile = nullptr;
    const Shared<Character> character = GetCharacter();
    const Shared<WeaponProto> proto = character ? character->GetWeaponProto() : nullptr;
    if (!proto)
        return;
    PlayRandomSound(proto->PreAttackSounds, 1, AudioSourceType::Character);
    // The sound above is for every weapon with a prototype; only a throw goes on to launch
    // something and empty the hand.
    if (!IsThrow(*proto, proto->GetMode(character->GetShotMode())))
        return;
    if (proto->HasPerkEx(WeaponPerkEx::Projectile))
        SpawnThrownProjectile(*proto);
    // Also done for a thrown weapon without the Projectile perk, and when launching the copy
    // failed.
    HideWeapon();
}

// _projectile is set only on the last line, once everything has worked. After any failure it stays
// null, and OnAnimAttack then strikes in the ordinary way.
void CharacterComponent::SpawnThrownProjectile(WeaponProto& proto)
{
    const Shared<engine::Template> model = proto.Template();
    if (!_weapon || !model) {
        Log::Error("Wrong projectile setup {} Check WeaponLink component exist", proto.Name());
        return;
    }
    // The copy starts exactly where the weapon in the hand is, which is why a missing _weapon ends
    // the launch above.
    const Transform& hand = _weapon->GetTransform();
    const Ref<SceneObject> copy = engine::Instantiate(*model, hand.Position(), hand.Rotation());
    // The flying copy is only a look: it must not be picked up, saved or bumped into.
    for (const Ref<EntityComponent>& entity : copy->GetComponentsInChildren<EntityComponent>())
        engine::DestroyImmediate(entity);
    for (const Ref<engine::Collider>& collider : copy->GetComponentsInChildren<engine::Collider>())
        engine::DestroyImmediate(collider);
    const Ref<Projectile> projectile = copy->GetComponent<Projectile>();
    if (!projectile) {
        Log::Error("Wrong projectile setup {}: its template has no Projectile", proto.Name());
        // The copy is already in the scene by now, so it has to be removed or it would stay
        // hanging at the hand.
        engine::Destroy(copy);
        return;
    }
    projectile->Spawn(*this, mTarget ? &*mTarget : nullptr);
    _projectile = copy;
}

// The call at the end is the overload without arguments, not the one that chooses an animation and
// pays action points.
void CharacterComponent::OnAnimAttack()
{
    const Shared<Character> character = GetCharacter();
    const Shared<WeaponProto> proto = character ? character->GetWeaponProto() : nullptr;
    // The copy was given the attacker and the target in Spawn, so striking here as well would
    // attack twice.
    if (proto && proto->HasPerkEx(WeaponPerkEx::Projectile) && _projectile)
        return;
    Attack();
}

// Looks for the Projectile in the children too, unlike the thrown copy, which must carry it on its
// root. On failure the object is left to the caller, and _projectile is not touched here.
void CharacterComponent::StartProjectile(const Ref<SceneObject>& object)
{
    const Ref<Projectile> projectile = object ? object->GetComponentInChildren<Projectile>() : nullptr;
    if (!projectile) {
        Log::Error("{}: the spawned projectile has no Projectile component", Whereabouts());
        return;
    }
    projectile->Spawn(*this, mTarget ? &*mTarget : nullptr);
}

void CharacterComponent::PlayShotEffects(const WeaponProto& proto, ShotMode mode)
{
    if (_weapon)
        _weapon->Shot();
    PlayRandomSound(proto.GetMode(mode).Sounds, 1, GetWeaponAudioSourceType());
}

// Two things happen on each call: the shot's own effects, if the mask asks for them, and the
// reaction of a victim that was hit. The second does not depend on the first.
void CharacterComponent::OnAnimShot()
{
    ++_animShotCount;
    const Shared<Character> character = GetCharacter();
    const Shared<WeaponProto> proto = character ? character->GetWeaponProto() : nullptr;
    if (!proto)
        return;
    bool played = false;
    // The count is raised before this test, so the first call after a count of 0 reads bit 1, and
    // a mask of 6 plays on calls one and two. The limit of 32 keeps the shift within the width of
    // an int.
    if (_animShotCount < 32 && (_animShotMask & (1 << _animShotCount)) != 0) {
        PlayShotEffects(*proto, _attackShotMode);
        if (_animShotMissed)
            PlayRandomSoundAtPosition(proto->MissSounds, *_animShotMissed, 1, GetWeaponAudioSourceType());
        played = true;
    }
    const Ref<CharacterComponent> victim = _lastAttackResult.hit ? ReactingVictim(_lastAttackResult.target) : nullptr;
    if (!victim)
        return;
    // Makes up for a mask without a bit for this call once the mode's shots are used up: with
    // Shots 1 and an empty mask, the first call already plays the effects.
    if (!played && _animShotCount >= proto->GetMode(_attackShotMode).Shots)
        PlayShotEffects(*proto, _attackShotMode);
    victim->SetAnimTrigger("Hit");
    const Shared<Character> record = victim->GetCharacter();
    const Shared<CreatureProto> body = record ? record->creatureProto() : nullptr;
    if (body)
        victim->PlayRandomSound(body->Sounds.BodyHit, 1, AudioSourceType::Character);
    const Ref<CharacterSkeleton> skeleton = victim->GetSkeleton();
    const Ref<PlayerHUD> hud = Game::World() ? Game::World()->HUD() : nullptr;
    if (!skeleton || !skeleton->BloodLink || !hud)
        return;
    const Vector3 at = skeleton->BloodLink->Position();
    // Points from the wound back to the attacker, along the ground.
    const Quaternion facing = engine::LookRotation(FlatDirection(at, GetTransform().Position()));
    hud->ShowHitBlood(at, facing, 0, false, body ? engine::ToInt(body->bloodType) : 0);
}

void CharacterComponent::OnAnimChangeAttackDir(int attackDirectory)
{
    if (!_lastAttackResult.hit)
        return;
    if (const Ref<CharacterComponent> victim = ReactingVictim(_lastAttackResult.target))
        victim->SetAttackDirection(GetTransform().Position(), attackDirectory);
}

// `from` is where the attacker stands. The blow's direction is compared with this character's own
// facing, and the result tells the animator from which side to react. Only humans honour
// swapAttack; other creatures get 0.
void CharacterComponent::SetAttackDirection(const Vector3& from, int swapAttack)
{
    const Vector3 toward = FlatDirection(GetTransform().Position(), from);
    const Vector3 blow = AttackRules::SwapDirection(toward, IsHuman() ? swapAttack : 0);
    Vector3 facing = GetTransform().Forward();
    // Levelled so that a tilt of the body does not distort the angle measured on the ground.
    facing.y = 0;
    const int direction = AttackRules::AttackDirection(SignedAngle(facing, blow));
    if (const Ref<engine::Animator> animator = GetAnimator())
        animator->SetInteger("AttackDirection", direction);
}

void CharacterComponent::Dodge(CharacterComponent& attacker, int swapAttackDir)
{
    if (HasStun() || !_hasAnimParamDodge)
        return;
    // If an animation is already being waited for, its direction stays and no second whoop is
    // shown, but the trigger below is still sent. Otherwise the direction is set first, so that
    // the animator has it when the dodge begins.
    if (!_waitAnimation) {
        SetAttackDirection(attacker.GetTransform().Position(), swapAttackDir);
        WaitAnimation();
        ShowDodgeWhoop(attacker);
    }
    SetAnimTrigger("Dodge");
}

int CharacterComponent::DodgeClass() const
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return 0;
    CharacterFinalStats& stats = character->Stats();
    // Outside battle the full ActionPoints stat counts, not the points left: armor class 10 and 8
    // points give 18.
    if (!character->InBattle())
        return stats.ArmorClass() + stats.ActionPoints();
    const Ref<Game>& game = Game::World();
    const bool ownTurn = game && game->battle().IsOwnTurn(*this);
    return stats.ArmorClass() + (ownTurn ? character->AP() : 0);
}

// Makes this character hostile to whoever aims at it. The battle event goes out last, so its
// listeners find the relationship, faction and behavior already changed.
void CharacterComponent::OnAimed(CharacterComponent& attacker)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    character->SetRelationship(0);
    if (const Ref<Game>& game = Game::World())
        game->relationship().Set(attacker, *this, 0);
    // Only the player's own aim makes a team mate desert. With an empty faction it also no longer
    // brings the friendly fire penalty in GetAddChanceByFriendlyFireLine.
    if (character->IsTeammate() && attacker.IsPlayer()) {
        character->RemoveKey("__AI_BEHAVIOR");
        character->Caps.Set(Character::CharacterCaps::None);
        character->SetFraction("");
        CharacterProtoStats::Points& experience = character->ProtoStats().ExperiencePointsObservable;
        // Whole-number division: 1250 points become 125, and fewer than 10 become 0.
        experience.Set(experience.Value() / DesertersExperienceShare);
    }
    CloseCommunication();
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnCharacterWantBattle(Ref<CharacterComponent>(this), Ref<CharacterComponent>(&attacker));
}

void CharacterComponent::OnAttackTarget(CharacterComponent& cc)
{
    // Pursuit starts for any character passed in; the counter below grows only when that character
    // is the player.
    HotPursuit(&cc);
    if (!cc.IsPlayer())
        return;
    if (const Shared<Character> character = GetCharacter())
        character->SetAttacksFromPlayer(character->AttacksFromPlayer() + 1);
}

} // namespace Zelk
