/*
 * Shows what hangs or rises over a character: a bar with its hit points and the chance to hit it,
 * rising popups, and spoken remarks. UpdateTargetInfo takes a bar from the HUD's pool and
 * refreshes it or gives it up, and GetWhoopPosition reads the same _targetInfo to lift remarks
 * above the bar. The remark methods filter by who is involved, build a localisation key and hand
 * the text to the HUD. Popups are spread in time by a counter of the character and by _lastTime,
 * which all characters share.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/TargetInfoPool.h"
#include "hud/overlays/WhoopPopup.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

double CharacterComponent::_lastTime = 0;

namespace {

/// Bars hang over characters closer than 50 units to the camera's look-at point.
constexpr float TargetInfoRangeSquared = 2500;
/// Popups of one character in one frame start this many seconds apart.
constexpr float PopupStagger = 0.25f;
constexpr Vector2 PopupStep{20, 60};
constexpr Vector3 SmallCreaturePopupLift{0, 2, 0};
constexpr Vector3 PopupLift{0, 5, 0};
constexpr float WhoopSide = 0.3f;
constexpr float WhoopHeight = 6;
constexpr float SmallCreatureWhoopHeight = 3;
/// A remark rises this much more while a bar hangs there.
constexpr float WhoopOverBar = 1;
/// Out of 100, with the 0 counted: 11 in 100 hits or misses make the character speak.
constexpr int RemarkChance = 10;
constexpr int HitRemarkVariants = 5;
constexpr int CritRemarkVariants = 10;
/// A bar's power counts one for every three levels between the character and the player.
constexpr int LevelsPerPower = 3;

const char* SexWord(const CharacterComponent& character)
{
    return character.IsMale() ? "male" : "female";
}

std::string RemarkKey(std::string_view body, int variants)
{
    // The upper bound is excluded, so five variants give the endings 0 to 4, and each needs a text
    // under its key.
    return fmt::format("whoop.{}.{}", body, Random::Range(0, variants));
}

int FinalLevel(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    return record ? record->Stats().Level() : 0;
}

bool IsMute(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    const Shared<CharacterProto> role = record ? record->CharProto() : nullptr;
    return role && role->HasSpecialty(CharacterProto::SpecialtyMask::Mute);
}

// The drop wins over blindness, and both over the aim, so a blow with several effects yields one
// word. An aim with no word of its own returns null, and the caller stays silent.
const char* CritWord(CharacterComponent::Aim aim, bool drop, bool blind)
{
    using Aim = CharacterComponent::Aim;
    if (drop)
        return "drop_crit";
    if (blind)
        return "blind_crit";
    switch (aim) {
    case Aim::Torso:
        return "body_crit";
    case Aim::Eyes:
        return "eyes_crit";
    case Aim::Head:
        return "head_crit";
    case Aim::Hands:
        return "hand_crit";
    case Aim::Legs:
        return "leg_crit";
    default:
        return nullptr;
    }
}

const char* HitPart(CharacterComponent::Aim aim)
{
    using Aim = CharacterComponent::Aim;
    if (aim == Aim::Eyes)
        return "eyes_";
    if (aim == Aim::Head)
        return "head_";
    return "body_";
}

} // namespace

void CharacterComponent::UpdateTargetInfo()
{
    if (IsPlayer())
        return;
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    const Ref<CameraControl>& camera = game ? game->cameraControl() : Ref<CameraControl>();
    const Vector3 position = GetTransform().Position();
    const bool wanted = !IsDead() && control && (game->battle().mInBattle || control->HasManualTarget());
    // A wanted bar implies a control, and a control comes only from a game, so game is used below
    // without another check.
    if (!wanted || !camera || engine::SqrMagnitude(camera->GetLookAtPostion() - position) >= TargetInfoRangeSquared) {
        CleanTargetInfo();
        return;
    }
    const Ref<CharacterComponent> player = control->GetCharacterComponent();
    const bool enemy = player && IsEnemy(*player);
    const Color color = enemy ? PlayerHUD::DefaultTargetInfoEnemyColor : PlayerHUD::DefaultTargetInfoTeammateColor;
    const Shared<Character> record = GetCharacter();
    // Mode, maximum hit points and power are set only when a bar is taken, so a change in them
    // shows first on the next bar. Colour, hit points and chance are refreshed on each call that
    // gets past this block. When the pool gives no bar, the field stays null and a later call asks
    // again.
    if (!_targetInfo) {
        const Ref<PlayerHUD>& hud = game->HUD();
        const Ref<TargetInfoPool> pool = hud ? hud->GetTargetInfoPool() : nullptr;
        _targetInfo = pool ? pool->GetFreeTargetInfo() : nullptr;
        if (!_targetInfo)
            return;
        const auto mode = control->HasAlertness() ? TargetInfoHUD::Mode::HPBar : TargetInfoHUD::Mode::CharacterHP;
        const int maxHP = record ? record->Stats().HitPoints() : 0;
        // Integer division drops the remainder toward zero: level 11 against a player of 4 gives 7
        // / 3 = 2, level 3 against 8 gives -5 / 3 = -1, and a gap of two levels gives 0.
        const int power = IsTeamMate() || !player ? 0 : (FinalLevel(*this) - FinalLevel(*player)) / LevelsPerPower;
        _targetInfo->Init(mode, maxHP, power, color);
    }
    _targetInfo->SetBarColor(color);
    _targetInfo->SetHP(record ? record->HP() : 0);
    _targetInfo->SetCTH(player ? player->ChanceToHit(*this, 0, false) : 0);
    _targetInfo->SetTargetPosition(position);
}

// The result is an offset from the character, not a world position, so SayRemark passes the
// transform along with it. A full-sized character with a bar gets a height of 6 + 1 = 7, a small
// one without a bar 3.
Vector3 CharacterComponent::GetWhoopPosition() const
{
    float height = IsSmallCreature() ? SmallCreatureWhoopHeight : WhoopHeight;
    if (_targetInfo)
        height += WhoopOverBar;
    return {WhoopSide, height, 0};
}

void CharacterComponent::WhoopPopup(const std::string& text, const Color& color, float wait, float speed)
{
    if (!GameSettings::ShowWhoopPopup)
        return;
    const Vector3 lift = IsSmallCreature() ? SmallCreaturePopupLift : PopupLift;
    // With the counter at 2, the popup waits 2 * 0.25 = 0.5 seconds beyond the wait asked for.
    WhoopPopupPosition(text, color, GetTransform().Position() + lift,
                       wait + PopupStagger * static_cast<float>(_whoopPopupCounter), speed);
    ++_whoopPopupCounter;
}

void CharacterComponent::WhoopPopupPosition(const std::string& text, const Color& color, const Vector3& pos, float wait,
                                            float speed)
{
    // Tested here too, so that a direct call obeys the setting as well.
    if (!GameSettings::ShowWhoopPopup)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    const double now = engine::Time::RealTime();
    if (now - _lastTime < WHOOP_POOUO_TIME_DIFFERENCE)
        wait += WHOOP_POPUP_WAIT_TIME;
    // The class name needs its namespace here, for the member function WhoopPopup hides it inside
    // this class.
    const Shared<Zelk::WhoopPopup> popup = hud->WhoopPopup(text, pos, color, wait);
    if (!popup) {
        Log::Error("Something went wrong WhoopPopup is null");
        return;
    }
    popup->SetSpeed(speed);
    popup->SetStep(PopupStep);
    // Only a popup that was really made moves the time, so a failed one does not delay the next.
    _lastTime = now;
}

namespace {

/// Whether the character may answer the attacker with a remark at all.
bool CanRemark(const CharacterComponent& character, const CharacterComponent& attacker)
{
    return !character.IsPlayer() && !character.IsDead() && !character.HasStun() && character.IsHuman() &&
           attacker.IsHuman();
}

void SayRemark(CharacterComponent& character, const std::string& key, const Color& color)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    hud->Whoop(Localization::Localize(key), character.GetWhoopPosition(), Ref<Transform>(&character.GetTransform()),
               color, nullptr);
}

} // namespace

void CharacterComponent::ShowHitWhoop(const CharacterComponent& attacker, Aim aim, bool force)
{
    if (!CanRemark(*this, attacker) || IsMute(*this))
        return;
    // The dice are rolled even when force is set; force overrides only their verdict, not the
    // tests above.
    const bool speaks = Random::Range(0, 100) <= RemarkChance;
    if (!speaks && !force)
        return;
    // The attacker's sex comes first: a man hitting a woman in the head gives
    // head_male_hit_female, with keys from whoop.head_male_hit_female.0 to
    // whoop.head_male_hit_female.4.
    const std::string body = fmt::format("{}{}_hit_{}", HitPart(aim), SexWord(attacker), SexWord(*this));
    SayRemark(*this, RemarkKey(body, HitRemarkVariants), PlayerHUD::DefaultWhoopColor);
}

void CharacterComponent::ShowCritHitWhoop(const CharacterComponent& attacker, Aim aim, bool drop, bool blind)
{
    if (!CanRemark(*this, attacker) || IsMute(*this))
        return;
    const char* word = CritWord(aim, drop, blind);
    if (!word)
        return;
    SayRemark(*this, RemarkKey(word, CritRemarkVariants), PlayerHUD::RedWhoopColor);
}

void CharacterComponent::ShowFrendlyFireWhoop(const CharacterComponent& attacker)
{
    if (!CanRemark(*this, attacker))
        return;
    SayRemark(*this, RemarkKey("friendly_fire", CritRemarkVariants), PlayerHUD::FrendlyFireWhoopColor);
}

void CharacterComponent::ShowDodgeWhoop(const CharacterComponent& attacker)
{
    if (!CanRemark(*this, attacker) || IsMute(*this))
        return;
    // The inverse of the test in ShowHitWhoop: rolls of 0 to 10 speak, 11 to 99 stay silent.
    if (Random::Range(0, 100) > RemarkChance)
        return;
    const std::string body = fmt::format("{}_miss_{}", SexWord(attacker), SexWord(*this));
    SayRemark(*this, RemarkKey(body, HitRemarkVariants), PlayerHUD::DefaultWhoopColor);
}

} // namespace Zelk
