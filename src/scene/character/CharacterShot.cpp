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

/// The hand still holds the weapon itself, not only the bare hand that stands in for an empty one.
bool HeldInHand(const Character& character, const Shared<Weapon>& weapon)
{
    return character.MainItem[character.MainItemIndex] == weapon;
}

/// One item of the held stack is used; the last empties the hand. Answers whether the stack is gone.
bool UseOneFromHand(Character& character, const Shared<Weapon>& weapon)
{
    if (!HeldInHand(character, weapon))
        return false;
    if (weapon->Count() > 1) {
        weapon->SetCount(weapon->Count() - 1);
        return false;
    }
    character.RemoveMainItem();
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

int MarginAdjustment(const CharacterComponent& attacker, const CharacterComponent& candidate, const WeaponProto& proto)
{
    int adjustment = 0;
    if (attacker.HasPerk(Perk::NPC_Disease1_1))
        adjustment -= 20;
    if (attacker.HasPerk(Perk::NPC_Disease1_5))
        adjustment -= 10;
    if (attacker.HasPerk(Perk::NPC_Disease1_7) && !proto.IsCloseCombat())
        adjustment -= 40;
    if (!attacker.IsPlayerOrTeammate()) {
        const Ref<Game>& game = Game::World();
        const Game::GameDifficult difficulty = game ? game->GetGameDifficult() : Game::GameDifficult::Normal;
        if (difficulty == Game::GameDifficult::Casual)
            adjustment -= 20;
        else if (difficulty == Game::GameDifficult::Normal)
            adjustment -= 10;
    }
    if (attacker.HasPerk(Perk::SP_Duel) && candidate.IsHuman() && proto.weaponType == WeaponType::Pistol) {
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

void ShowBrokenWeapon(CharacterComponent& attacker)
{
    const Ref<Game>& game = Game::World();
    if (attacker.IsPlayer() && game)
        game->Msg(true, "notification.battle.bladebroken");
    PopupOrWhoop(attacker, "popups.broken", "notification.battle.bladebroken_whoop");
}

/// Blades that rust and items that wear out suffer from a hit. Answers whether the weapon is gone.
bool WearWeapon(CharacterComponent& attacker, Character& character, const Shared<Weapon>& weapon,
                const WeaponProto& proto, const Ref<CharacterComponent>& struck)
{
    bool broken = false;
    bool worn = false;
    const bool rustBlade = proto.HasPerk(WeaponPerk::RustBlade);
    if (rustBlade || proto.HasPerkEx(WeaponPerkEx::RustBlade5)) {
        const Shared<Character> victim = struck ? struck->GetCharacter() : nullptr;
        const bool armoured = victim && victim->Armor;
        const int chance = armoured ? (rustBlade ? 20 : 15) : (rustBlade ? 10 : 5);
        if (Random::Range(0, 100) < chance) {
            broken = true;
            worn = true;
        }
    }
    if (proto.HasPerkEx(WeaponPerkEx::BreakingItem)) {
        worn = true;
        if (UseOneFromHand(character, weapon))
            broken = true;
    }
    if (worn)
        ShowBrokenWeapon(attacker);
    return broken;
}

} // namespace

/// One attack under way at `mTarget`, from the choice of arms to the weapon's state after. Damage and death inside
/// the volley may end the battle, save the game or change what the attacker holds, so the steps keep what they
/// need and check held references again after every hit.
class CharacterComponent::AttackResolution {
public:
    AttackResolution(CharacterComponent& attacker, Ref<ITargetable> target)
        : _attacker(attacker), _target(std::move(target))
    {}

    /// False when the attacker holds nothing to attack with, not even a bare hand.
    bool TakeUpArms();
    /// The target learns of the attack, and the party's statistics count it.
    void Announce();
    /// A grenade and the like: one throw whose blast hurts the cells round where it lands.
    bool IsSplashThrow() const;
    void ThrowSplash();
    void AimVolley();
    void FireVolley();
    /// The sound of the volley, and a miss heard beyond the target.
    void ShowOutcome();
    void SettleWeapon();

private:
    /// Everything the volley needs of the weapon, held for the whole loop.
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

    /// The state of the shot loop.
    struct Volley {
        Ref<CharacterComponent> ordered;
        Aim orderAim = Aim::Torso;
        bool characterTarget = false;
        int shots = 0;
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

    /// The dice of one bullet or blow.
    struct ShotRoll {
        int roll = 0;
        int aimPenalty = 0;
        bool headShot = false;
    };

    /// Who a bullet strikes, and by how much its chance beat the roll.
    struct Strike {
        Ref<CharacterComponent> victim;
        int margin = 0;
    };

    /// Spends a round and checks the weapon; false when the volley ends here. A cartridge that jammed a weapon
    /// that fires its whole magazine at once leaves the volley going, with this cartridge's bullets unfired.
    bool LoadCartridge();
    /// A rusty weapon may jam on a cartridge, the more likely the longer the volley.
    bool Jams();
    void FireBullet(int bullet);
    ShotRoll RollShot() const;
    /// The living characters that a bullet may strike, the ordered target first when the line meets it.
    std::vector<Ref<CharacterComponent>> LineOfFire(int bullet) const;
    /// Once the ordered target has fallen, the volley turns to a living foe on the line.
    void TurnFromFallen(const std::vector<Ref<CharacterComponent>>& line);
    Strike ChooseStruck(std::vector<Ref<CharacterComponent>> line, const ShotRoll& roll);

    CharacterComponent& _attacker;
    Ref<ITargetable> _target;
    Arms _arms;
    Volley _volley;
};

bool CharacterComponent::AttackResolution::TakeUpArms()
{
    _arms.character = _attacker.GetCharacter();
    _arms.weapon = _arms.character ? _arms.character->GetWeapon() : nullptr;
    _arms.proto = _arms.weapon ? _arms.weapon->Prototype() : nullptr;
    if (!_arms.proto)
        return false;
    _arms.shotMode = _arms.character->GetShotMode();
    _arms.mode = _arms.proto->GetMode(_arms.shotMode);
    _attacker._attackShotMode = _arms.shotMode;
    if (_arms.weapon->Ammo)
        _arms.ammo = _arms.weapon->Ammo->Prototype();
    if (_arms.ammo) {
        // A sort of rounds authored with no bullets still fires one, so that cartridges can be counted.
        _arms.bulletsPerCartridge = std::max(1, _arms.ammo->Bullet);
        _arms.ammoSpread = _arms.ammo->Dispersion;
    }
    return true;
}

void CharacterComponent::AttackResolution::Announce()
{
    _target->OnAttackTarget(_attacker);
    if (_attacker.IsPlayerOrTeammate())
        _arms.character->results().Attack(_arms.proto->Name(), 1);
}

bool CharacterComponent::AttackResolution::IsSplashThrow() const
{
    return AttackRules::IsThrow(*_arms.proto, _arms.mode) && _arms.proto->HasSplashDamage();
}

void CharacterComponent::AttackResolution::ThrowSplash()
{
    const bool hit = _attacker.ResolveSplashThrow(_target, _arms.weapon, *_arms.proto);
    _attacker.InvalidateWeapon(false);
    _attacker.ForgetAttackTarget();
    if (_attacker.Controller)
        _attacker.Controller->OnAttackFinished(hit);
}

void CharacterComponent::AttackResolution::AimVolley()
{
    const bool sneak = _attacker.HasPerk(Perk::SP_Sneak);
    _volley.shots = AttackRules::ShotCount(_arms.mode.Shots, _arms.ammo != nullptr, LoadedRounds(*_arms.weapon),
                                           _arms.bulletsPerCartridge);
    if (_arms.proto->HasPerkEx(WeaponPerkEx::KMS) && _arms.shotMode == ShotMode::Burst && !sneak)
        _volley.shots = 3;
    _volley.ordered = _target.As<CharacterComponent>();
    _volley.characterTarget = static_cast<bool>(_volley.ordered);
    _volley.orderAim = _attacker.mAim;
    _volley.cutScene = _attacker.HasPerk(Perk::CutSceneAttack);
    _volley.swapAttackDir =
        AttackRules::HitReactionTurn(_arms.proto->weaponType, _arms.mode.ModeType, _arms.shotMode, sneak);
    _volley.range = _arms.mode.GetRange(_attacker.HasPerk(Perk::SP_Throw));
    _volley.luck = _arms.character->Stats().Luck();
}

void CharacterComponent::AttackResolution::FireVolley()
{
    for (int bullet = 0; bullet < _volley.shots; ++bullet) {
        _attacker.mAim = _volley.orderAim;
        if (bullet % _arms.bulletsPerCartridge == 0 && !LoadCartridge())
            break;
        if (_volley.cartridgeStarted)
            FireBullet(bullet);
    }
}

bool CharacterComponent::AttackResolution::LoadCartridge()
{
    ++_volley.cartridge;
    _volley.cartridgeStarted = false;
    if (_arms.ammo && _arms.weapon->Ammo->Count() >= 1) {
        _arms.weapon->Ammo->SetCount(_arms.weapon->Ammo->Count() - 1);
        _arms.character->results().AddData(CharacterResults::Data::AmmoCount, 1);
    }
    if (_arms.proto->HasPerk(WeaponPerk::WoodWeapon)) {
        WhoopOver(_attacker,
                  Localized("notification.battle.woodweapon." + std::to_string(Random::Range(0, WoodWeaponJokes))));
        return false;
    }
    if (Jams())
        return _arms.mode.Shots > 1 && _arms.mode.Shots == _arms.proto->AmmoCapacity;
    if (_volley.cartridge < MaskBits)
        _attacker._animShotMask |= 1 << _volley.cartridge;
    _volley.cartridgeStarted = true;
    return true;
}

bool CharacterComponent::AttackResolution::Jams()
{
    if (!_arms.proto->HasPerk(WeaponPerk::RustWeapon) || _attacker.HasPerk(Perk::SP_RustWeapon))
        return false;
    if (Random::Range(0, _volley.luck + 100) >= _volley.jamThreshold) {
        _volley.jamThreshold += JamThresholdStep;
        return false;
    }
    if (!_arms.weapon->jam)
        PopupOrWhoop(_attacker, "notification.battle.weaponjam", "notification.battle.weaponjam");
    _attacker.PlayRandomSound(_arms.proto->NoAmmoSounds, 1, AudioSourceType::Character);
    _arms.weapon->jam = true;
    _arms.character->SetShotMode(ShotMode::Jam);
    return true;
}

void CharacterComponent::AttackResolution::FireBullet(int bullet)
{
    const ShotRoll roll = RollShot();
    _volley.fired = true;
    if (!_volley.characterTarget) {
        if (_target && _attacker.ChanceToHit(*_target, roll.aimPenalty, roll.headShot) - roll.roll > 0 &&
            _target->ProxyDamage(_arms.proto->DamageMax))
            _volley.hit = true;
        return;
    }
    if (!_volley.ordered)
        return;
    std::vector<Ref<CharacterComponent>> line = LineOfFire(bullet);
    if (line.empty())
        return;
    if (_volley.ordered->IsDead())
        TurnFromFallen(line);
    Strike strike = ChooseStruck(std::move(line), roll);
    if (!strike.victim)
        return;
    strike.margin += MarginAdjustment(_attacker, *strike.victim, *_arms.proto);
    if (strike.margin < 1)
        return;
    // The hit may kill, end the battle and save the game; only held references are used after it.
    _attacker.HitDamage(*strike.victim, bullet, strike.margin, _volley.swapAttackDir, _volley.firstCritical,
                        strike.victim == _volley.ordered);
    _volley.hit = true;
}

CharacterComponent::AttackResolution::ShotRoll CharacterComponent::AttackResolution::RollShot() const
{
    ShotRoll roll;
    roll.roll = Random::Range(0, 101 - 2 * _volley.luck);
    roll.aimPenalty = GetAimAccuracy(_attacker.mAim);
    roll.headShot = _attacker.mAim == Aim::Eyes || _attacker.mAim == Aim::Head;
    return roll;
}

std::vector<Ref<CharacterComponent>> CharacterComponent::AttackResolution::LineOfFire(int bullet) const
{
    const int dispersion = bullet == 0 ? 0 : _arms.mode.Dispersion + _arms.ammoSpread;
    std::vector<Ref<CharacterComponent>> line =
        _attacker.GetTargetsOnFireLine(*_volley.ordered, _volley.range, dispersion);
    std::erase_if(line, [](const Ref<CharacterComponent>& one) { return !one; });
    // An attack of a cut scene always reaches its target.
    if (line.empty() && _volley.cutScene)
        line.push_back(_volley.ordered);
    return line;
}

void CharacterComponent::AttackResolution::TurnFromFallen(const std::vector<Ref<CharacterComponent>>& line)
{
    std::vector<Ref<CharacterComponent>> hostile;
    for (const Ref<CharacterComponent>& one : line) {
        if (!one->IsDead() && _attacker.IsEnemy(*one))
            hostile.push_back(one);
    }
    if (!hostile.empty())
        _volley.ordered = AnyOf(hostile);
}

CharacterComponent::AttackResolution::Strike
CharacterComponent::AttackResolution::ChooseStruck(std::vector<Ref<CharacterComponent>> line, const ShotRoll& roll)
{
    const auto onLine = std::find(line.begin(), line.end(), _volley.ordered);
    if (onLine != line.end()) {
        line.erase(onLine);
        const int chance =
            _volley.cutScene ? CutSceneChance : _attacker.ChanceToHit(*_volley.ordered, roll.aimPenalty, roll.headShot);
        _volley.orderedChance = chance;
        if (chance > 0)
            _volley.anyChance = true;
        if (chance - roll.roll >= 1)
            return {_volley.ordered, chance - roll.roll};
    }
    if (line.empty())
        return {};
    // Bullets that would have struck a fallen target do not stray into bystanders.
    if (_volley.ordered->IsDead() && _volley.orderedChance - roll.roll >= 1)
        return {};
    const Ref<CharacterComponent> stray = AnyOf(line);
    return {stray, _attacker.ChanceToHit(*stray, roll.aimPenalty, roll.headShot) - roll.roll};
}

void CharacterComponent::AttackResolution::ShowOutcome()
{
    if (!_volley.fired)
        return;
    if (_volley.hit || !_arms.proto->IsCloseCombat())
        _attacker.PlayRandomSound(_arms.mode.Sounds, 1, _attacker.GetWeaponAudioSourceType());
    if (_volley.hit)
        return;
    if (_target) {
        const Vector3 from = _attacker.GetTransform().Position();
        const Vector3 at = _target->TargetPosition();
        const Vector3 miss = at + engine::Normalized(at - from) * MissDistance;
        _attacker._animShotMissed = miss;
        _attacker.PlayRandomSoundAtPosition(_arms.proto->MissSounds, miss, 1, _attacker.GetWeaponAudioSourceType());
    }
    if (const Ref<Game>& game = Game::World())
        game->Msg(false, "notification.battle.missed" + _attacker.GetGenderPostID(), _attacker.GetShortName());
    if (_volley.anyChance && _volley.ordered)
        _volley.ordered->Dodge(_attacker, 0);
}

void CharacterComponent::AttackResolution::SettleWeapon()
{
    const bool broken = _volley.hit && _volley.characterTarget &&
                        WearWeapon(_attacker, *_arms.character, _arms.weapon, *_arms.proto, _volley.ordered);
    _attacker.SettleWeaponAfterAttack(*_arms.character, _arms.weapon, *_arms.proto, _volley.fired, _volley.hit, broken);
}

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

    AttackResolution attack(*this, target);
    if (!attack.TakeUpArms()) {
        Log::Error("{}: an attack without a weapon, not even an unarmed one, is skipped", Whereabouts());
        ForgetAttackTarget();
        if (Controller)
            Controller->OnAttackFinished(false);
        return;
    }
    attack.Announce();
    if (attack.IsSplashThrow()) {
        attack.ThrowSplash();
        return;
    }
    attack.AimVolley();
    attack.FireVolley();
    attack.ShowOutcome();
    attack.SettleWeapon();
}

bool CharacterComponent::ResolveSplashThrow(const Ref<ITargetable>& target, const Shared<Weapon>& weapon,
                                            WeaponProto& proto)
{
    const Shared<Character> character = GetCharacter();
    if (!target) {
        UseOneFromHand(*character, weapon);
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
    UseOneFromHand(*character, weapon);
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
    if (broken) {
        if (HeldInHand(character, weapon))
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
    const Shared<Character> character = GetCharacter();
    if (HeldInHand(*character, weapon) && weapon->Count() > 1) {
        dropped = weapon->Clone().As<Item>();
        if (dropped)
            dropped->SetCount(1);
    }
    UseOneFromHand(*character, weapon);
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
