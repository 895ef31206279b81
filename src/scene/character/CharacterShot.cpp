#include "combat/attack/AttackRules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/body/WeaponLink.h"
#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>

namespace Zelk {
namespace {

using AttackRules::LoadedRounds;
using engine::Random;

/// Seconds that an attacker keeps its battle stance after an attack.
constexpr float BattleStanceAfterAttack = 2.0f;
constexpr int FirstJamThreshold = 10;
constexpr int JamThresholdStep = 7;
constexpr int CutSceneChance = 99;
/// A missed shot is heard this far beyond its target.
constexpr float MissDistance = 30;
constexpr int WoodWeaponJokes = 5;
/// Cartridges past this many show no flash of their own.
constexpr int MaskBits = 31;

/// Everything one resolution needs of the weapon, held for the whole shot loop: damage and death inside it may
/// change what the character holds.
struct Arms {
    Shared<Character> character;
    Shared<Weapon> weapon;
    Shared<WeaponProto> proto;
    Shared<AmmoProto> ammo;
    ShotMode shotMode = ShotMode::Single;
    WeaponProto::Mode mode;
    int bulletsPerCartridge = 1;
    int ammoSpread = 0;
};

/// The hand still holds the weapon itself, not only the bare hand that stands in for an empty one.
bool HeldInHand(const Arms& arms)
{
    return arms.character->MainItem[arms.character->MainItemIndex] == arms.weapon;
}

/// One item of the held stack is used; the last empties the hand. Answers whether the stack is gone.
bool UseOneFromHand(const Arms& arms)
{
    if (!HeldInHand(arms))
        return false;
    if (arms.weapon->Count() > 1) {
        arms.weapon->SetCount(arms.weapon->Count() - 1);
        return false;
    }
    arms.character->RemoveMainItem();
    return true;
}

std::string Localized(std::string_view key)
{
    return Localization::Localize(std::string(key));
}

void WhoopOver(CharacterComponent& over, const std::string& text)
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    if (hud)
        hud->Whoop(text, over.GetWhoopPosition(), Ref<Transform>(&over.GetTransform()), PlayerHUD::DefaultWhoopColor,
                   {});
}

/// A rising popup when the setting allows it, else the remark that `whoopKey` names.
void PopupOrWhoop(CharacterComponent& over, std::string_view popupKey, std::string_view whoopKey)
{
    if (GameSettings::ShowWhoopPopup)
        over.WhoopPopup(Localized(popupKey), PlayerHUD::DefaultWhoopColor, 0, 1.0f);
    else
        WhoopOver(over, Localized(whoopKey));
}

int MarginAdjustment(const CharacterComponent& attacker, const CharacterComponent& candidate, const Arms& arms)
{
    int adjustment = 0;
    if (attacker.HasPerk(Perk::NPC_Disease1_1))
        adjustment -= 20;
    if (attacker.HasPerk(Perk::NPC_Disease1_5))
        adjustment -= 10;
    if (attacker.HasPerk(Perk::NPC_Disease1_7) && !arms.proto->IsCloseCombat())
        adjustment -= 40;
    if (!attacker.IsPlayerOrTeammate()) {
        const Ref<Game>& game = Game::World();
        const Game::GameDifficult difficulty = game ? game->GetGameDifficult() : Game::GameDifficult::Normal;
        if (difficulty == Game::GameDifficult::Casual)
            adjustment -= 20;
        else if (difficulty == Game::GameDifficult::Normal)
            adjustment -= 10;
    }
    if (attacker.HasPerk(Perk::SP_Duel) && candidate.IsHuman() && arms.proto->weaponType == WeaponType::Pistol) {
        const Shared<Character> other = candidate.GetCharacter();
        const Shared<WeaponProto> otherWeapon = other ? other->GetWeaponProto() : nullptr;
        if (otherWeapon && otherWeapon->weaponType == WeaponType::Pistol)
            adjustment += 10;
    }
    return adjustment;
}

/// Picks one of the list uniformly.
Ref<CharacterComponent> AnyOf(const std::vector<Ref<CharacterComponent>>& list)
{
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

/// The state of one shot loop.
struct Volley {
    Ref<CharacterComponent> ordered;
    CharacterComponent::Aim orderAim = CharacterComponent::Aim::Torso;
    bool cutScene = false;
    int swapAttackDir = 0;
    int range = 0;
    int luck = 0;
    int jamThreshold = FirstJamThreshold;
    int cartridge = -1;
    bool cartridgeStarted = false;
    /// The last chance computed against the ordered target.
    int orderedChance = 0;
    bool firstCritical = true;
    bool fired = false;
    bool hit = false;
    bool anyChance = false;
};

void ShowBrokenWeapon(CharacterComponent& attacker)
{
    const Ref<Game>& game = Game::World();
    if (attacker.IsPlayer() && game)
        game->Msg(true, "notification.battle.bladebroken");
    PopupOrWhoop(attacker, "popups.broken", "notification.battle.bladebroken_whoop");
}

/// Blades that rust and items that wear out suffer from a hit. Answers whether the weapon is gone.
bool WearWeapon(CharacterComponent& attacker, const Arms& arms, const Ref<CharacterComponent>& ordered)
{
    bool broken = false;
    bool worn = false;
    const bool rustBlade = arms.proto->HasPerk(WeaponPerk::RustBlade);
    if (rustBlade || arms.proto->HasPerkEx(WeaponPerkEx::RustBlade5)) {
        const Shared<Character> victim = ordered ? ordered->GetCharacter() : nullptr;
        const bool armoured = victim && victim->Armor;
        const int chance = armoured ? (rustBlade ? 20 : 15) : (rustBlade ? 10 : 5);
        if (Random::Range(0, 100) < chance) {
            broken = true;
            worn = true;
        }
    }
    if (arms.proto->HasPerkEx(WeaponPerkEx::BreakingItem)) {
        worn = true;
        if (UseOneFromHand(arms))
            broken = true;
    }
    if (worn)
        ShowBrokenWeapon(attacker);
    return broken;
}

} // namespace

void CharacterComponent::Attack()
{
    const Ref<ITargetable> target = mTarget;
    GlobalEvents::PerformEvent(GlobalEvents::CharacterOnAttack{Ref<CharacterComponent>(this), target});
    _lastAttackResult = {target, false};
    if (!target)
        return;
    _toBattleTimer = BattleStanceAfterAttack;
    _animShotMissed.reset();
    _animShotMask = 0;
    _animShotCount = 0;

    Arms arms;
    arms.character = GetCharacter();
    arms.weapon = arms.character ? arms.character->GetWeapon() : nullptr;
    arms.proto = arms.weapon ? arms.weapon->Prototype() : nullptr;
    if (!arms.proto) {
        Log::Error("{}: an attack without a weapon, not even an unarmed one, is skipped", Whereabouts());
        ForgetAttackTarget();
        if (Controller)
            Controller->OnAttackFinished(false);
        return;
    }
    arms.shotMode = arms.character->GetShotMode();
    arms.mode = arms.proto->GetMode(arms.shotMode);
    _attackShotMode = arms.shotMode;
    if (arms.weapon->Ammo)
        arms.ammo = arms.weapon->Ammo->Prototype();
    if (arms.ammo) {
        // A sort of rounds authored with no bullets still fires one, so that cartridges can be counted.
        arms.bulletsPerCartridge = std::max(1, arms.ammo->Bullet);
        arms.ammoSpread = arms.ammo->Dispersion;
    }

    target->OnAttackTarget(*this);
    if (IsPlayerOrTeammate())
        arms.character->results().Attack(arms.proto->Name(), 1);

    if (AttackRules::IsThrow(*arms.proto, arms.mode) && arms.proto->HasSplashDamage()) {
        const bool hit = ResolveSplashThrow(target, arms.weapon, *arms.proto);
        InvalidateWeapon(false);
        ForgetAttackTarget();
        if (Controller)
            Controller->OnAttackFinished(hit);
        return;
    }

    int shots = AttackRules::ShotCount(arms.mode.Shots, arms.ammo != nullptr, LoadedRounds(*arms.weapon),
                                       arms.bulletsPerCartridge);
    if (arms.proto->HasPerkEx(WeaponPerkEx::KMS) && arms.shotMode == ShotMode::Burst && !HasPerk(Perk::SP_Sneak))
        shots = 3;

    Volley volley;
    volley.ordered = target.As<CharacterComponent>();
    volley.orderAim = mAim;
    volley.cutScene = HasPerk(Perk::CutSceneAttack);
    volley.swapAttackDir = AttackRules::HitReactionTurn(arms.proto->weaponType, arms.mode.ModeType, arms.shotMode,
                                                        HasPerk(Perk::SP_Sneak));
    volley.range = arms.mode.GetRange(HasPerk(Perk::SP_Throw));
    volley.luck = arms.character->Stats().Luck();
    const bool characterTarget = static_cast<bool>(volley.ordered);

    for (int bullet = 0; bullet < shots; ++bullet) {
        mAim = volley.orderAim;
        if (bullet % arms.bulletsPerCartridge == 0) {
            ++volley.cartridge;
            volley.cartridgeStarted = false;
            if (arms.ammo && arms.weapon->Ammo->Count() >= 1) {
                arms.weapon->Ammo->SetCount(arms.weapon->Ammo->Count() - 1);
                arms.character->results().AddData(CharacterResults::Data::AmmoCount, 1);
            }
            if (arms.proto->HasPerk(WeaponPerk::WoodWeapon)) {
                WhoopOver(*this, Localized("notification.battle.woodweapon." +
                                           std::to_string(Random::Range(0, WoodWeaponJokes))));
                break;
            }
            if (arms.proto->HasPerk(WeaponPerk::RustWeapon) && !HasPerk(Perk::SP_RustWeapon)) {
                if (Random::Range(0, volley.luck + 100) < volley.jamThreshold) {
                    if (!arms.weapon->jam)
                        PopupOrWhoop(*this, "notification.battle.weaponjam", "notification.battle.weaponjam");
                    PlayRandomSound(arms.proto->NoAmmoSounds, 1, AudioSourceType::Character);
                    arms.weapon->jam = true;
                    arms.character->SetShotMode(ShotMode::Jam);
                    const bool wholeMagazine = arms.mode.Shots > 1 && arms.mode.Shots == arms.proto->AmmoCapacity;
                    if (!wholeMagazine)
                        break;
                    continue;
                }
                volley.jamThreshold += JamThresholdStep;
            }
            if (volley.cartridge < MaskBits)
                _animShotMask |= 1 << volley.cartridge;
            volley.cartridgeStarted = true;
        } else if (!volley.cartridgeStarted) {
            continue;
        }

        const int roll = Random::Range(0, 101 - 2 * volley.luck);
        const int aimPenalty = GetAimAccuracy(mAim);
        const bool headShot = mAim == Aim::Eyes || mAim == Aim::Head;
        volley.fired = true;

        if (!characterTarget) {
            if (target && ChanceToHit(*target, aimPenalty, headShot) - roll > 0 &&
                target->ProxyDamage(arms.proto->DamageMax))
                volley.hit = true;
            continue;
        }
        if (!volley.ordered)
            continue;

        const int dispersion = bullet == 0 ? 0 : arms.mode.Dispersion + arms.ammoSpread;
        std::vector<Ref<CharacterComponent>> line = GetTargetsOnFireLine(*volley.ordered, volley.range, dispersion);
        std::erase_if(line, [](const Ref<CharacterComponent>& one) { return !one; });
        if (line.empty()) {
            if (!volley.cutScene)
                continue;
            line.push_back(volley.ordered);
        }
        if (volley.ordered->IsDead()) {
            std::vector<Ref<CharacterComponent>> hostile;
            for (const Ref<CharacterComponent>& one : line) {
                if (!one->IsDead() && IsEnemy(*one))
                    hostile.push_back(one);
            }
            if (!hostile.empty())
                volley.ordered = AnyOf(hostile);
        }

        Ref<CharacterComponent> candidate;
        int margin = 0;
        const auto onLine = std::find(line.begin(), line.end(), volley.ordered);
        if (onLine != line.end()) {
            line.erase(onLine);
            const int chance = volley.cutScene ? CutSceneChance : ChanceToHit(*volley.ordered, aimPenalty, headShot);
            volley.orderedChance = chance;
            if (chance > 0)
                volley.anyChance = true;
            margin = chance - roll;
            if (margin >= 1)
                candidate = volley.ordered;
        }
        if (!candidate) {
            if (line.empty())
                continue;
            // Bullets that would have struck a fallen target do not stray into bystanders.
            if (volley.ordered->IsDead() && volley.orderedChance - roll >= 1)
                continue;
            candidate = AnyOf(line);
            margin = ChanceToHit(*candidate, aimPenalty, headShot) - roll;
        }
        margin += MarginAdjustment(*this, *candidate, arms);
        if (margin < 1)
            continue;
        // The hit may kill, end the battle and save the game; only held references are used after it.
        HitDamage(*candidate, bullet, margin, volley.swapAttackDir, volley.firstCritical, candidate == volley.ordered);
        volley.hit = true;
    }

    bool broken = false;
    if (volley.fired && volley.hit) {
        PlayRandomSound(arms.mode.Sounds, 1, GetWeaponAudioSourceType());
    } else if (volley.fired) {
        if (!arms.proto->IsCloseCombat())
            PlayRandomSound(arms.mode.Sounds, 1, GetWeaponAudioSourceType());
        if (target) {
            const Vector3 from = GetTransform().Position();
            const Vector3 at = target->TargetPosition();
            const Vector3 miss = at + engine::Normalized(at - from) * MissDistance;
            _animShotMissed = miss;
            PlayRandomSoundAtPosition(arms.proto->MissSounds, miss, 1, GetWeaponAudioSourceType());
        }
        if (const Ref<Game>& game = Game::World())
            game->Msg(false, "notification.battle.missed" + GetGenderPostID(), GetShortName());
        if (volley.anyChance && volley.ordered)
            volley.ordered->Dodge(*this, 0);
    }
    if (volley.hit && characterTarget)
        broken = WearWeapon(*this, arms, volley.ordered);

    SettleWeaponAfterAttack(*arms.character, arms.weapon, *arms.proto, volley.fired, volley.hit, broken);
}

bool CharacterComponent::ResolveSplashThrow(const Ref<ITargetable>& target, const Shared<Weapon>& weapon,
                                            WeaponProto& proto)
{
    Arms arms;
    arms.character = GetCharacter();
    arms.weapon = weapon;
    if (!target) {
        UseOneFromHand(arms);
        return false;
    }
    int chance = std::max(0, ChanceToHit(*target, 0, false));
    int landing = 0;
    if (chance >= 1) {
        if (HasPerk(Perk::NPC_Disease1_11))
            chance = std::max(1, chance - 30);
        landing = std::min(chance + Random::Range(0, 101), 100);
    }
    const Vector3 point =
        engine::Lerp(GetTransform().Position(), target->TargetPosition(), static_cast<float>(landing) / 100.0f);
    PlayRandomSound(proto.GetMode(_attackShotMode).Sounds, 1, GetWeaponAudioSourceType());

    bool hit = false;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    Node* node = grid ? grid->FindNode(point) : nullptr;
    const Ref<Game>& game = Game::World();
    if (node && game)
        hit = game->ExplosionDamage(node, *this, proto.DamageRadius, proto.DamageMin, proto.DamageMax, false,
                                    proto.GetStunChance(), proto.DamageType);
    else
        Log::Warning("{}: {} lands off the walk grid and hurts nobody", Whereabouts(), proto.Name());
    const Shared<engine::Template> model = proto.Template();
    const Ref<ExplosiveLink> blast = model ? model->Root().GetComponent<ExplosiveLink>() : nullptr;
    if (blast)
        blast->Explosion(point, target->TargetRotation());
    UseOneFromHand(arms);
    return hit;
}

void CharacterComponent::SettleWeaponAfterAttack(Character& character, const Shared<Weapon>& weapon,
                                                 const WeaponProto& proto, bool fired, bool hit, bool broken)
{
    const WeaponProto::Mode mode = proto.GetMode(_attackShotMode);
    const bool thrown = AttackRules::IsThrow(proto, mode);
    if (thrown && mTarget)
        DropThrownWeapon(weapon, proto, hit);
    ForgetAttackTarget();
    const int loaded = LoadedRounds(*weapon);
    if (_weapon) {
        if (fired)
            _weapon->Shot();
        _weapon->UpdateVisual(loaded == 0);
    }
    _lastAttackResult.hit = hit;
    const bool held = character.MainItem[character.MainItemIndex] == weapon;
    if (broken) {
        if (held)
            character.RemoveMainItem();
        InvalidateWeapon(false);
    } else if (thrown) {
        InvalidateWeapon(false);
    } else if (proto.IsRangedCombat() && weapon->Ammo && weapon->Ammo->Prototype() && loaded == 0 &&
               proto.AmmoCapacity == mode.Shots) {
        character.SetShotMode(ShotMode::Reload);
        weapon->jam = false;
    }
    if (Controller)
        Controller->OnAttackFinished(hit);
}

void CharacterComponent::DropThrownWeapon(const Shared<Weapon>& weapon, const WeaponProto& proto, bool hit)
{
    Shared<Item> dropped = weapon;
    Arms arms;
    arms.character = GetCharacter();
    arms.weapon = weapon;
    if (HeldInHand(arms) && weapon->Count() > 1) {
        dropped = weapon->Clone().As<Item>();
        if (dropped)
            dropped->SetCount(1);
    }
    UseOneFromHand(arms);
    if (!proto.HasPerkEx(WeaponPerkEx::RemoveProjectile) && dropped) {
        Vector3 at;
        if (_projectile)
            at = _projectile->GetTransform().Position();
        else if (hit)
            at = mTarget->TargetPosition();
        else
            at = engine::Lerp(GetTransform().Position(), mTarget->TargetPosition(), Random::Range(0.0f, 1.0f));
        DropItemAtPosition(dropped, at);
    }
    _projectile = nullptr;
}

} // namespace Zelk
