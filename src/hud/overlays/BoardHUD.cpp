/*
 * Fills the board from the state of the player's character on each `Invalidate` call, and passes
 * its button presses on to the character, the player control or the camera. `Invalidate` switches
 * the battle and walking parts, then `ShowActiveHand` picks the item in hand and sends it through
 * `ShowWeapon` or `ShowOtherItem`, with `ShowHand` after either. The texts for a weapon come from
 * static functions that need no board; the mode text splits into unarmed, melee or thrown, and
 * firearm helpers. The one value remembered between calls for comparison is whether a manual
 * target was set.
 */
#include "hud/overlays/BoardHUD.h"

#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/CentralPanelHUD.h"
#include "rules/character/Character.h"
#include "rules/items/Consumable.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using ModeType = WeaponProto::ModeType;

// A label that is not set is skipped, so the rest of the board still updates.
void SetBoardLabel(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Compares with the present state first, so a call that changes nothing does not touch the object.
void SetBoardPartActive(const Ref<SceneObject>& object, bool active)
{
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void SetBoardSprite(const Ref<engine::Image>& image, const SpriteRef& sprite)
{
    if (image)
        ExtensionMethods::SetSprite(*image, sprite.Get());
}

// Null for a negative index or one past the end, which callers take as "leave the image as it is":
// with two sprites, index 2 gives null. The pointer leads into the vector, so it must not be kept
// across a change of it.
const SpriteRef* BoardSpriteAt(const std::vector<SpriteRef>& sprites, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size())
        return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

std::string BoardText(std::string_view key)
{
    return Localization::Localize(key);
}

// Empty when the weapon has no prototype.
std::string WeaponCaption(const Weapon& weapon)
{
    const Shared<ItemProto> proto = weapon.Prototype();
    return proto ? proto->Caption() : "";
}

/// Bare hands, and weapons that fight as bare hands do, such as knuckles.
std::string UnarmedModeText(const Character& character, const Weapon& weapon, const WeaponProto& proto)
{
    const ShotMode mode = character.GetShotMode();
    // Aimed and reload come before any look at the attack type, so an aimed punch shows the plain
    // aimed text and not the name of the punch.
    if (mode == ShotMode::Aimed)
        return BoardText("boardhud.aimed");
    if (weapon.shotMode == ShotMode::Reload)
        return BoardText("boardhud.reload");
    // The name comes from the character's fist here, not from the weapon passed in. A fist whose
    // mode is Punch_4, Punch_5 or Punch_6 gives the short hammer-punch text, any other its own
    // caption. Without a fist, or a weapon prototype for it, the caption of the passed weapon
    // stands in.
    if (proto.IsUnarmedWeapon()) {
        const Shared<Weapon> fist = character.GetUnarmedWeapon(0);
        const Shared<WeaponProto> fistProto = fist ? fist->Prototype().As<WeaponProto>() : nullptr;
        if (!fistProto)
            return WeaponCaption(weapon);
        const ModeType type = fistProto->GetMode(mode).ModeType;
        if (type == ModeType::Punch_4 || type == ModeType::Punch_5 || type == ModeType::Punch_6)
            return BoardText("weapon.punch_hammer.short");
        return WeaponCaption(*fist);
    }
    // Asked before the switch, so with this perk a burst shows its own text whatever kick or punch
    // the mode holds.
    if (character.HasPerk(Perk::SP_Sneak) && mode == ShotMode::Burst)
        return BoardText("boardhud.nindzuku");
    switch (proto.GetMode(mode).ModeType) {
    case ModeType::Kick_4:
        return BoardText("boardhud.kick4");
    case ModeType::Kick_5:
        return BoardText("boardhud.kick5");
    case ModeType::Punch_4:
        return BoardText("boardhud.punch4");
    case ModeType::Punch_5:
        return BoardText("boardhud.punch5");
    case ModeType::Kick_6:
        return BoardText("boardhud.kick6");
    case ModeType::Punch_6:
        return BoardText("boardhud.punch6");
    // Attack types without a text of their own fall back to the weapon's caption.
    default:
        return WeaponCaption(weapon);
    }
}

// Returns `current` for a mode outside the switch, so the label keeps what it shows.
std::string CloseOrThrowModeText(ShotMode mode, ModeType type, const std::string& current)
{
    switch (mode) {
    case ShotMode::Aimed:
        return BoardText("boardhud.aimed");
    case ShotMode::Reload:
        return BoardText("boardhud.reload");
    case ShotMode::Jam:
        return BoardText("boardhud.jam");
    case ShotMode::Single:
    case ShotMode::Burst:
        // The key is built from the enumerator's name in lower case, so Burst_2 would look up
        // "boardhud.burst_2". A new or renamed `ModeType` needs a text under the matching key.
        return BoardText("boardhud." + engine::Text::ToLower(engine::EnumName(type)));
    }
    return current;
}

std::string FirearmModeText(ShotMode mode, ModeType type, const std::string& current)
{
    switch (mode) {
    case ShotMode::Single:
        // The mode type decides here, not the shot mode alone: a single shot whose type is Burst
        // or Burst_2 reads as a short burst.
        return BoardText(type == ModeType::Burst || type == ModeType::Burst_2 ? "boardhud.shortburst"
                                                                              : "boardhud.single");
    case ShotMode::Aimed:
        return BoardText("boardhud.aimed");
    case ShotMode::Burst:
        return BoardText("boardhud.burst");
    case ShotMode::Reload:
        return BoardText("boardhud.reload");
    case ShotMode::Jam:
        return BoardText("boardhud.jam");
    }
    return current;
}

} // namespace

void BoardHUD::Describe(engine::Type<BoardHUD>& type)
{
    // Ties each string name to its member. `_hasManualTarget` is left out because it is worked out
    // at run time.
    type.Field("AttackHint", &BoardHUD::AttackHint)
        .Field("skipTurnButton", &BoardHUD::skipTurnButton)
        .Field("centralPanelBattle", &BoardHUD::centralPanelBattle)
        .Field("centralPanelWalking", &BoardHUD::centralPanelWalking)
        .Field("activeWeaponIndicator", &BoardHUD::activeWeaponIndicator)
        .Field("ItemIcon", &BoardHUD::ItemIcon)
        .Field("activeWeaponIndicatorSprites", &BoardHUD::activeWeaponIndicatorSprites)
        .Field("APCost", &BoardHUD::APCost)
        .Field("Ammo", &BoardHUD::Ammo)
        .Field("WeaponMode", &BoardHUD::WeaponMode)
        .Field("m_SoundSwitchWeapon", &BoardHUD::m_SoundSwitchWeapon)
        .Field("m_SoundSwitchMode", &BoardHUD::m_SoundSwitchMode)
        .Field("_soundManualTarget", &BoardHUD::_soundManualTarget)
        .Field("_shotMode", &BoardHUD::_shotMode)
        .Field("_shotModeSprite", &BoardHUD::_shotModeSprite)
        .Operation("ChangeMainItemIndex", &BoardHUD::ChangeMainItemIndex)
        .Operation("SwitchShotMode", &BoardHUD::SwitchShotMode)
        .Operation("OnSnapCameraClick", &BoardHUD::OnSnapCameraClick);
}

void BoardHUD::Invalidate()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    // Any missing link of the chain ends up here, and the board keeps what it last showed. Past
    // this point `game` and `player` are known to be set, since `character` was reached through
    // them.
    if (!character)
        return;

    const bool manualTarget = player->HasManualTarget();
    SetBoardPartActive(AttackHint, manualTarget);
    // The sound plays on a change in either direction, when a manual target appears and when it
    // goes. Storing the new value keeps it to one sound per change; without that it would play
    // again on each call.
    if (manualTarget != _hasManualTarget) {
        _hasManualTarget = manualTarget;
        if (const Ref<PlayerHUD> hud = Game::WorldHUD())
            hud->PlayUISound(_soundManualTarget);
    }

    const bool inBattle = game->battle().InBattle();
    // The panel is checked before `GetSceneObject` is called on it; the null check inside the
    // helper would come too late for that.
    if (centralPanelBattle)
        SetBoardPartActive(&centralPanelBattle->GetSceneObject(), inBattle);
    SetBoardPartActive(skipTurnButton, inBattle);
    // The end-turn button is dimmed while others act: there is no turn of the player's to end.
    if (const Ref<engine::Selectable> skip =
            inBattle && skipTurnButton ? skipTurnButton->GetComponent<engine::Selectable>() : nullptr)
        skip->SetInteractable(game->battle().IsOwnTurn(*character));
    // The opposite condition to the battle panel, so the two are not shown together.
    if (centralPanelWalking)
        SetBoardPartActive(&centralPanelWalking->GetSceneObject(), !inBattle);

    if (const Shared<Character> data = character->GetCharacter())
        ShowActiveHand(*data);
}

void BoardHUD::ShowActiveHand(const Character& character)
{
    const int hand = character.MainItemIndex;
    // `MainItem` is indexed only with 0 or 1. For any other index, and for an empty slot,
    // `GetWeapon` is asked instead: hand 1 with nothing in it shows what `GetWeapon(1)` returns.
    Shared<Item> item = hand == 0 || hand == 1 ? character.MainItem[static_cast<std::size_t>(hand)] : nullptr;
    if (!item)
        item = character.GetWeapon(hand);
    // With nothing to show, the texts and icons of the last item stay.
    if (!item)
        return;
    if (const Shared<Weapon> weapon = item.As<Weapon>())
        ShowWeapon(character, *weapon);
    else
        ShowOtherItem(*item);
    ShowHand(hand, *item);
}

void BoardHUD::ShowWeapon(const Character& character, const Weapon& weapon)
{
    const ShotMode mode = character.GetShotMode();
    const Shared<WeaponProto> proto = weapon.Prototype().As<WeaponProto>();
    // A weapon without a weapon prototype is shown with a cost of 0.
    SetBoardLabel(APCost, CostText(proto ? proto->GetAPCost(character, mode) : 0));
    SetShotModeIcon(mode);
    SetBoardLabel(Ammo, AmmoText(weapon));
    // The label is checked here and not in `SetBoardLabel` because its present text is also an
    // input, the fallback for a mode without a text.
    if (WeaponMode)
        WeaponMode->SetText(ModeText(character, weapon, WeaponMode->Text()));
}

void BoardHUD::ShowOtherItem(const Item& item)
{
    // Such an item has no shot mode, so it takes the icon of Single; otherwise the icon of the
    // weapon held before would stay.
    SetShotModeIcon(ShotMode::Single);
    SetBoardLabel(Ammo, engine::Text::Format("x{0}", item.Count()));
    const bool consumable = dynamic_cast<const Consumable*>(&item) != nullptr;
    // For anything but a consumable both labels are set to empty, which clears the cost and mode
    // left by a weapon.
    SetBoardLabel(APCost, consumable ? CostText(CONSUMABLE_AP_COST) : "");
    SetBoardLabel(WeaponMode, consumable ? BoardText("boardhud.use") : "");
}

void BoardHUD::ShowHand(int hand, const Item& item)
{
    // A hand index without a sprite leaves the indicator unchanged.
    if (const SpriteRef* sprite = BoardSpriteAt(activeWeaponIndicatorSprites, hand))
        SetBoardSprite(activeWeaponIndicator, *sprite);
    if (const Shared<ItemProto> proto = item.Prototype())
        SetBoardSprite(ItemIcon, proto->Icon);
}

void BoardHUD::SetShotModeIcon(ShotMode mode)
{
    if (const SpriteRef* sprite = BoardSpriteAt(_shotModeSprite, engine::ToInt(mode)))
        SetBoardSprite(_shotMode, *sprite);
}

std::string BoardHUD::CostText(int cost)
{
    // A cost of 2 gives the localized AP word followed by a bold 2.
    return engine::Text::Format("{0} <b>{1}</b>", BoardText("boardhud.ap"), cost);
}

std::string BoardHUD::AmmoText(const Weapon& weapon)
{
    const Shared<WeaponProto> proto = weapon.Prototype().As<WeaponProto>();
    // A magazine is tested first, so a stackable weapon with a capacity still shows its rounds. No
    // loaded ammo counts as 0: a capacity of 12 then reads "0/12".
    if (proto && proto->AmmoCapacity > 0)
        return engine::Text::Format("{0}/{1}", weapon.Ammo ? weapon.Ammo->Count() : 0, proto->AmmoCapacity);
    // With no magazine and no stack there is nothing to count, hence the infinity sign. A stack of
    // 5 goes on to read "x5".
    if (!proto || !proto->Stack)
        return "\u221E";
    return engine::Text::Format("x{0}", weapon.Count());
}

std::string BoardHUD::ModeText(const Character& character, const Weapon& weapon, const std::string& current)
{
    const Shared<WeaponProto> proto = weapon.Prototype().As<WeaponProto>();
    if (!proto)
        return current;
    const ShotMode mode = character.GetShotMode();
    // Unarmed is asked before melee, so a weapon that answers yes to both takes the unarmed texts.
    if (proto->IsUnarmed() || proto->IsUnarmedWeapon())
        return UnarmedModeText(character, weapon, *proto);
    const ModeType type = proto->GetMode(mode).ModeType;
    if (proto->IsMeleeWeapon() || proto->IsThrowWeapon())
        return CloseOrThrowModeText(mode, type, current);
    return FirearmModeText(mode, type, current);
}

void BoardHUD::ChangeMainItemIndex()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> character = Game::PlayerCharacter();
    // A press that `WaitInput` refuses does nothing at all: the sound comes after the check, so it
    // is heard only when the switch is really asked for.
    if (!character || !game->WaitInput(true))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(m_SoundSwitchWeapon);
    character->SwitchWeapon();
}

void BoardHUD::SwitchShotMode()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    // The same gate as for switching hands, with the mode change left to the player control.
    if (!player || !game->WaitInput(true))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(m_SoundSwitchMode);
    player->SwitchShotMode();
}

void BoardHUD::OnSnapCameraClick()
{
    const Ref<Game>& game = Game::World();
    // Unlike the other two buttons this one does not ask `WaitInput`, so the camera can be called
    // back at any time.
    if (game && game->cameraControl())
        game->cameraControl()->RequestSnapToPlayer();
}

} // namespace Zelk
