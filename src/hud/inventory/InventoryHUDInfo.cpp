/*
 * Turns the selected character's state into the rich text shown around the inventory: primary and
 * derived stats, weight, weapons, conditions and captions for worn items. InvalidateInfo drives a
 * refresh: it updates modifiers and weight first, lets the Write methods read the results, then
 * raises OnInventoryInvalidated. Captions of worn items take a separate path, because
 * ConnectSlotTexts binds them to the slots' OnItemChanged event and they follow the slot rather
 * than the refresh. A label missing from the layout is skipped without stopping the rest.
 */
#include "engine/core/Format.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// These two are bare hex values for GameUtils::GetColorValue, while the Open constants below are
// complete tags that get concatenated and need ColorClose after them. The two forms are not
// interchangeable.
constexpr std::string_view GreenValue = "33840cff";
constexpr std::string_view RedValue = "bd250cff";
constexpr std::string_view YellowOpen = "<color=#EAD94EFF>";
constexpr std::string_view RedOpen = "<color=#bd250cff>";
constexpr std::string_view ColorClose = "</color>";
constexpr std::string_view NoPlayerRadiation = "----";
constexpr std::string_view NoPlayerToxic = "----";
constexpr std::string_view NoPlayerHunger = "---";
constexpr std::string_view WeaponSpacer = "<size=8>\n</size>";
constexpr std::string_view ChineseLanguage = "zh";

struct PrimaryLine {
    CharacterStats::Stat stat;
    std::string_view key;
};

// Array order is display order, since WritePrimaries appends one formatted row per entry.
constexpr PrimaryLine PrimaryLines[] = {
    {CharacterStats::Stat::Strength, "stats.strength"},
    {CharacterStats::Stat::Endurance, "stats.endurance"},
    {CharacterStats::Stat::Agility, "stats.agility"},
    {CharacterStats::Stat::Intelligence, "stats.intelligence"},
    {CharacterStats::Stat::Perception, "stats.perception"},
    {CharacterStats::Stat::Charisma, "stats.charisma"},
    {CharacterStats::Stat::Luck, "stats.luck"},
};

// The translated string is itself the format pattern, so the number and order of arguments at a
// call must suit the placeholders under that key in each language.
template<typename... Args>
std::string LocalizedFormat(std::string_view key, const Args&... arguments)
{
    return engine::Text::Format(Localization::Localize(key), arguments...);
}

void SetText(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

/// The final value, green above the points layer's and red below it.
std::string Colored(Character& character, CharacterStats::Stat stat)
{
    const int final = character.Stats().GetValue(stat).Value();
    const int initial = character.ProtoStats().GetValueObservable(stat).Value();
    return GameUtils::GetColorValue(final, initial, GreenValue, RedValue);
}

// Has the TextAction shape, so the functor can run it whenever the slot's item changes. An empty
// slot blanks the label instead of leaving the previous item's text behind.
void DescribeWorn(const Shared<Item>& item, const Ref<engine::Label>& label)
{
    if (!label)
        return;
    if (!item || !item->Prototype()) {
        label->SetText("");
        return;
    }
    std::string left;
    std::string right;
    // GetItemDesc fills two strings, but only left goes into this label. Without a HUD both stay
    // empty and the caption stands alone.
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetItemDesc(*item, left, right);
    label->SetText("<b>" + item->Prototype()->Caption() + "\n</b>" + left);
}

// Counterpart of DescribeWorn on the same event: the placeholder is enabled exactly while the slot
// holds nothing.
void ShowPlaceholder(const Shared<Item>& item, const Ref<engine::Label>& label)
{
    if (label)
        label->SetEnabled(item == nullptr);
}

} // namespace

// The label and its action live in two parallel vectors and are paired by index, so both must be
// pushed together. Entries accumulate; adding the same pair again makes it run twice per change.
void InventoryHUD::ItemTextChangeFunctor::AddActionData(const Ref<engine::Label>& label, TextAction action)
{
    _texts.push_back(label);
    _onItemTextChangedActions.push_back(action);
}

void InventoryHUD::ItemTextChangeFunctor::ConnectTo(const Ref<InventorySlot>& slot, engine::Component& owner)
{
    if (!slot)
        return;
    // The callback is kept in _handler because DisconnectFrom must hand the same one to Remove.
    // There is room for one handler, so a functor serves one slot at a time. The lambda captures
    // this functor by pointer, so the functor must stay at its address while connected.
    _handler =
        Callback<void(const Shared<Item>&)>(&owner, [this](const Shared<Item>& item) { OnItemTextChange(item); });
    slot->OnItemChanged.Add(_handler);
}

// Expects the slot that was given to ConnectTo. A functor that never connected has an empty
// handler and is left alone.
void InventoryHUD::ItemTextChangeFunctor::DisconnectFrom(const Ref<InventorySlot>& slot)
{
    if (slot && _handler)
        slot->OnItemChanged.Remove(_handler);
}

void InventoryHUD::ItemTextChangeFunctor::OnItemTextChange(const Shared<Item>& item)
{
    for (std::size_t i = 0; i < _texts.size() && i < _onItemTextChangedActions.size(); ++i) {
        if (_onItemTextChangedActions[i])
            _onItemTextChangedActions[i](item, _texts[i]);
    }
}

// Gives each wearable's functor two actions, the description and the placeholder, before
// connecting it, so the first change event already finds both.
void InventoryHUD::ConnectSlotTexts()
{
    const std::tuple<ItemTextChangeFunctor*, const Ref<InventoryDropZone>*, Ref<engine::Label>, Ref<engine::Label>>
        wearables[] = {
            {&_onRucksackTextChange, &RucksackItem, RucksackItemInfo, RucksackText},
            {&_onArmorTextChange, &ArmorItem, ArmorItemInfo, ArmorText},
            {&_onCapTextChange, &CapItem, CapItemInfo, CapText},
            {&_onMaskTextChange, &MaskItem, MaskItemInfo, MaskText},
        };
    for (const auto& [functor, zone, info, placeholder] : wearables) {
        functor->AddActionData(info, &DescribeWorn);
        functor->AddActionData(placeholder, &ShowPlaceholder);
        functor->ConnectTo(SlotOf(*zone), *this);
    }
}

void InventoryHUD::DisconnectSlotTexts()
{
    _onRucksackTextChange.DisconnectFrom(SlotOf(RucksackItem));
    _onArmorTextChange.DisconnectFrom(SlotOf(ArmorItem));
    _onCapTextChange.DisconnectFrom(SlotOf(CapItem));
    _onMaskTextChange.DisconnectFrom(SlotOf(MaskItem));
}

// Without a valid character the labels keep their last text, yet the craft reset and the event
// still happen, so listeners hear about each call.
void InventoryHUD::InvalidateInfo(bool forceReset)
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    if (character && character->IsValid()) {
        // Modifiers and weight are brought up to date before anything is written, because the
        // methods below only read them; a later update would leave stale numbers on screen.
        character->UpdateModifiers();
        character->GetInventory().InvalidateWeight();
        WritePrimaries(*character);
        WriteWeight(*character);
        InvalidateCharacterConditions();
        WriteDerived(*member, *character);
        WriteWeapons(*character);
    }
    if (forceReset)
        ResetCraftItem();
    OnInventoryInvalidated.Raise(*this, forceReset);
}

void InventoryHUD::WritePrimaries(Character& character)
{
    const bool chinese = Localization::Language() == ChineseLanguage;
    const Ref<engine::Label>& target = chinese ? PlayerInfoLZh : PlayerInfoL;
    const Ref<engine::Label>& other = chinese ? PlayerInfoL : PlayerInfoLZh;
    // The label of the other language is hidden before the target is checked, so the two are not
    // shown together after a language change.
    if (other)
        other->GetSceneObject().SetActive(false);
    if (!target)
        return;
    target->GetSceneObject().SetActive(true);
    const std::string_view format = chinese ? StatsFormatZh : StatsFormat;
    std::string text;
    for (const PrimaryLine& line : PrimaryLines)
        text += engine::Text::Format(format, Localization::Localize(line.key), Colored(character, line.stat));
    target->SetText(text);
}

void InventoryHUD::WriteWeight(Character& character)
{
    if (!PlayerInfoB)
        return;
    CharacterFinalStats& stats = character.Stats();
    const int total = character.TotalWeight();
    const int carry = stats.CarryWeight();
    std::string current = LocalizedFormat("playerinfo.totalweight_value", Game::GramsToKg(total));
    const std::string capacity = LocalizedFormat("playerinfo.totalweight_value", Game::GramsToKg(carry));
    // Compares the unconverted weights, so rounding in the kilogram text cannot affect the colour.
    // With a carry weight of 50000 and a maximum of 60000, a total of 50000 stays plain, 52000
    // turns yellow and 61000 red.
    if (total > carry) {
        const std::string_view open = total > stats.MaxCarryWeight() ? RedOpen : YellowOpen;
        current = std::string(open) + current + std::string(ColorClose);
    }
    PlayerInfoB->SetText(LocalizedFormat("playerinfo.totalweight", current, capacity));
}

void InventoryHUD::WriteDerived(CharacterComponent& member, Character& character)
{
    if (!PlayerInfoR)
        return;
    using Stat = CharacterStats::Stat;
    const Ref<Game>& game = Game::World();
    const int experience = character.ProtoStats().ExperiencePointsObservable.Value();
    // Without a running game the next level's threshold is shown as 0.
    const int next = game ? game->GetNextLevelXP(member) : 0;
    std::string text;
    text += LocalizedFormat("playerinfo.exppoints", experience, next);
    // Current hit points are plain; only the HitPoints stat they are measured against is coloured.
    text += LocalizedFormat("playerinfo.hitpoints", character.HP(), Colored(character, Stat::HitPoints));
    text += LocalizedFormat("playerinfo.actionpoints", Colored(character, Stat::ActionPoints));
    text += LocalizedFormat("playerinfo.armorclass", member.DodgeClass());
    text += LocalizedFormat("playerinfo.dmgthreshold", Colored(character, Stat::DamageThreshold),
                            Colored(character, Stat::DamageThresholdHead));
    text += LocalizedFormat("playerinfo.dmgresistance", Colored(character, Stat::DamageResistance),
                            Colored(character, Stat::DamageResistanceHead));
    text += LocalizedFormat("playerinfo.radresistance", Colored(character, Stat::RadiationResistance));
    text += LocalizedFormat("playerinfo.toxresistance", Colored(character, Stat::ToxicResistance));
    PlayerInfoR->SetText(text);
}

void InventoryHUD::WriteWeapons(Character& character)
{
    // Separate panels are used only if both exist. Otherwise both hands share PlayerInfoW, and
    // their texts are collected in texts[0], hand 0 first.
    const bool split = PanelInfoWL && PanelInfoWR;
    const Ref<engine::Label> targets[] = {split ? PanelInfoWL : PlayerInfoW, split ? PanelInfoWR : PlayerInfoW};
    std::string texts[2];
    constexpr int HandCount = 2;
    for (int hand = 0; hand < HandCount; ++hand) {
        const Shared<Weapon> weapon = character.GetWeapon(hand);
        const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
        if (!proto)
            continue;
        std::string& text = texts[split ? hand : 0];
        if (proto->weaponType == WeaponType::Unarmed)
            text += Localization::Localize("inventorymenu.hand1") + " " + proto->Label();
        else if (proto->weaponType == WeaponType::UnarmedKick)
            text += Localization::Localize("inventorymenu.hand2") + " " + proto->Label();
        else
            text += LocalizedFormat("playerinfo.weapon_short", proto->Label());
        int damageMin = proto->DamageMin;
        int damageMax = proto->DamageMax;
        // An UnarmedWeapon adds the damage of the character's own unarmed weapon to its own. For
        // example 3 to 6 with a fist of 1 to 2 gives 4 to 8; if it also counts as close combat and
        // MeleeDamage is 5, the line reads 4 to 13, since that bonus raises only the upper bound.
        if (proto->weaponType == WeaponType::UnarmedWeapon) {
            if (const Shared<Weapon> fist = character.GetUnarmedWeapon(0); fist && fist->Prototype()) {
                damageMin += fist->Prototype()->DamageMin;
                damageMax += fist->Prototype()->DamageMax;
            }
        }
        if (proto->IsCloseCombat())
            damageMax += character.Stats().MeleeDamage();
        text += LocalizedFormat("playerinfo.damage", damageMin, damageMax);
        text += LocalizedFormat("playerinfo.range_short",
                                PlayerHUD::GetDistanceName(proto->GetMode(ShotMode::Single).Range, proto->weaponType));
        const Shared<AmmoProto> ammo = weapon->Ammo ? weapon->Ammo->Prototype() : nullptr;
        if (ammo)
            text += LocalizedFormat("playerinfo.ammo", ammo->Label(), weapon->Ammo->Count(), proto->AmmoCapacity);
        else
            text += "\n";
        text += WeaponSpacer;
    }
    // Written even when the text is empty, which clears the lines of a weapon that has left the
    // hand.
    SetText(targets[0], texts[0]);
    if (split)
        SetText(targets[1], texts[1]);
}

void InventoryHUD::InvalidateCharacterConditions()
{
    const Ref<CharacterComponent> member = CurrentCharacter();
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    // A character can only come from a member, so once the first test passes member is not null
    // and the next two may dereference it.
    if (!character || !member->IsPlayer() || member->IsDead()) {
        SetText(PlayerRadiation, std::string(NoPlayerRadiation));
        SetText(PlayerToxic, std::string(NoPlayerToxic));
        SetText(PlayerHunger, std::string(NoPlayerHunger));
        return;
    }
    constexpr int MaxRadiation = static_cast<int>(Radiation::MaxRadiation);
    constexpr int MaxToxic = static_cast<int>(Toxic::MaxToxic);
    // A null condition leaves its label as it was; the dashes are written only by the branch
    // above.
    if (const Radiation* radiation = character->Radiation()) {
        SetText(PlayerRadiation, GetStatusColorValue(static_cast<int>(radiation->Value()), MaxRadiation,
                                                     static_cast<int>(Radiation::ActiveThreshold), MaxRadiation / 2));
    }
    if (const Toxic* toxic = character->Toxic()) {
        SetText(PlayerToxic, GetStatusColorValue(static_cast<int>(toxic->Value()), MaxToxic,
                                                 static_cast<int>(Toxic::ActiveThreshold), MaxToxic / 2));
    }
    // The shown maximum and the critical limit are the same constant, so hunger turns red only on
    // reaching the full value and is yellow from ActiveThreshold up to there.
    if (const HungerAddiction* hunger = character->HungerAddiction()) {
        SetText(PlayerHunger,
                GetStatusColorValue(hunger->Value(), HungerAddiction::CriticalThreshold,
                                    HungerAddiction::ActiveThreshold, HungerAddiction::CriticalThreshold));
    }
}

// Both limits are inclusive, and crit wins over warn. With maxV 100, warn 20 and crit 50, a value
// of 19 gives plain "19/100", 20 to 49 is yellow, and 50 or more is red.
std::string InventoryHUD::GetStatusColorValue(int value, int maxV, int warn, int crit)
{
    std::string text = std::to_string(value) + "/" + std::to_string(maxV);
    if (value < crit && value < warn)
        return text;
    const std::string_view open = value < crit ? YellowOpen : RedOpen;
    return std::string(open) + text + std::string(ColorClose);
}

} // namespace Zelk
