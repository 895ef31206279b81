/*
 * Builds the rich-text descriptions of items, effects and modifiers and hands item texts to the
 * info popup. The central method clears two columns, starts a text with the item's modifiers and
 * lets the item's runtime type choose the helper that extends it; weapons alone fill the right
 * column too. Helpers append to the text they are given, so call order is line order. Figures that
 * depend on a holder come from the character current in the selector, who may be absent, and unmet
 * requirements turn red. Some localization keys are assembled from enum names, so renaming an enum
 * value changes the key looked up.
 */
#include "hud/hub/PlayerHUD.h"

#include "engine/core/Format.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizationBindings.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemInfoHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Consumable.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view RedColor = "ff0000ff";
constexpr std::string_view ColumnsGap = "\n<size=4>\n</size>";
constexpr std::string_view DescEnd = "</color>";
constexpr std::string_view PerkLinePrefix = "\n - ";
constexpr int MinutesInHour = 60;
constexpr int MeleeRangeMost = 1;
constexpr int ShortRangeMost = 10;
constexpr int MidRangeMost = 24;
constexpr int WidestSpread = 2;

using Text = std::string;

std::string L(std::string_view key)
{
    return Localization::Localize(key);
}

// The localized string is itself the format, so its placeholders have to fit the arguments passed
// here.
template<class... Args>
std::string LF(std::string_view key, const Args&... args)
{
    return engine::Text::Format(Localization::Localize(key), args...);
}

/// A new line, begun with a space, also on an empty text.
void AddLine(Text& text, std::string_view next)
{
    text += "\n ";
    text += next;
}

std::string Red(std::string_view text)
{
    return "<color=#" + std::string(RedColor) + ">" + std::string(text) + "</color>";
}

std::string ModifierLine(const Modifier& modifier)
{
    return LF("playerinfo.modifier", LocalizationBindings::GetModifierValue(modifier.Type(), modifier.Value()),
              L(LocalizationBindings::GetModifierName(modifier.Type())));
}

/// The values of the character that the team screens show; none without one.
struct Shown {
    // Null when nobody is selected; stats then read as 0 and perks as absent, so a requirement
    // above 0 shows as unmet.
    Shared<Character> character;

    int Final(ModifyType type) const { return character ? character->Stats().GetFinalValue(type) : 0; }
    bool HasPerk(Perk perk) const { return character && character->HasPerk(perk); }
};

Shown ShownCharacter()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    return {current ? current->GetCharacter() : nullptr};
}

// An empty key for the remaining types tells WeaponColumns to leave the skill line out.
std::string SkillKey(WeaponType type)
{
    switch (type) {
    case WeaponType::Pistol:
        return "skills.smallguns";
    case WeaponType::Rifle:
        return "skills.bigguns";
    case WeaponType::MeleeWeapon:
        return "skills.meleeweapons";
    case WeaponType::Throw:
    case WeaponType::ThrowWeapon:
        return "skills.throwing";
    case WeaponType::UnarmedWeapon:
        return "skills.unarmed";
    case WeaponType::AssaultRifle:
    case WeaponType::MachineGun:
        return "skills.automaticfirearms";
    default:
        return "";
    }
}

/// Each flag that is set, in ascending value, as a line under `prefix` + its lower-case name.
template<class Flags>
void AppendFlagLines(Flags flags, std::string_view prefix, Text& lines, bool onlyKnownKeys, Flags leaveOut = {})
{
    std::vector<Flags> members = engine::EnumValues<Flags>();
    // Sorting by number keeps the line order independent of the order in which the enum's values
    // are delivered.
    std::ranges::sort(members, {}, [](Flags flag) { return engine::ToInt(flag); });
    for (Flags member : members) {
        // A leaveOut of zero excludes nothing; testing for it keeps the default from matching a
        // member whose value is zero.
        if (!engine::HasFlags(flags, member) || (engine::ToInt(leaveOut) != 0 && member == leaveOut))
            continue;
        const std::string key = std::string(prefix) + engine::Text::ToLower(engine::EnumName(member));
        // With onlyKnownKeys a flag without a translation is skipped, so the result can stay empty
        // even though flags are set.
        if (onlyKnownKeys && !Localization::HasKey(key))
            continue;
        lines += PerkLinePrefix;
        lines += L(key);
    }
}

/// A line for each thing the weapon asks of its holder, in red where the holder falls short.
Text WeaponRequirements(const WeaponProto& proto, const Shown& shown)
{
    Text requirements;
    for (const WeaponProto::Requirement& requirement : proto.Requirements) {
        const bool strengthWaived = requirement._type == ModifyType::Strength && shown.HasPerk(Perk::SP_NoST);
        const bool met = strengthWaived || shown.Final(requirement._type) >= requirement._value;
        // The number asked for is shown, not the holder's own: with 6 required and 5 present, the
        // 6 is the one coloured red.
        const std::string value =
            met ? std::to_string(requirement._value) : GameUtils::GetColorInt(requirement._value, RedColor);
        AddLine(requirements,
                LF("playerinfo.modifier", value, L(LocalizationBindings::GetModifierName(requirement._type))));
    }
    return requirements;
}

void WeaponColumns(const Weapon& weapon, const WeaponProto& proto, const Shown& shown, Text& left, Text& right)
{
    int damageMin = proto.DamageMin;
    int damageMax = proto.DamageMax;
    // An unarmed weapon adds to the holder's own unarmed damage: 2-5 on the weapon and 1-3 from
    // the body make 3-8.
    if (proto.weaponType == WeaponType::UnarmedWeapon && shown.character) {
        if (const Shared<WeaponProto> own = Character::GetUnarmedWeaponProto(*shown.character, 0)) {
            damageMin += own->DamageMin;
            damageMax += own->DamageMax;
        }
    }
    // The melee bonus raises only the upper bound, so 3-8 with a bonus of 4 reads 3-12.
    if (proto.IsCloseCombat())
        damageMax += shown.Final(ModifyType::MeleeDamage);

    if (const std::string skill = SkillKey(proto.weaponType); !skill.empty())
        left += LF("playerinfo.skill", L(skill));
    if (engine::ToInt(proto.Perks) > 0 || engine::ToInt(proto.PerksEx) > 0) {
        Text perks;
        AppendFlagLines(proto.Perks, "weaponperk.", perks, false);
        AppendFlagLines(proto.PerksEx, "weaponperk.", perks, false);
        left += LF("playerinfo.weaponperk", perks);
    }

    // This assignment, unlike the appends after it, replaces what the right column held, so it
    // must stay the first write. A weapon with 0-0 damage gets no damage line.
    if (damageMin != 0 || damageMax != 0)
        right = LF("playerinfo.damage", damageMin, damageMax);
    // The single-shot mode's range stands for the whole weapon, even when other modes differ.
    right += LF("playerinfo.range_name",
                PlayerHUD::GetDistanceName(proto.GetMode(ShotMode::Single).Range, proto.weaponType));
    if (weapon.Ammo && weapon.Ammo->Prototype())
        right += LF("playerinfo.ammo", weapon.Ammo->Prototype()->Label(), weapon.Ammo->Count(), proto.AmmoCapacity);

    Text costs;
    Text shots;
    int spread = 0;
    // Costs list each mode returned, shots just those firing more than one round, while spread
    // takes the largest dispersion of them all. Modes of 4, 5 and 6 AP with 1, 3 and 10 shots end
    // up as 4/5/6 and 3/10.
    for (const WeaponProto::Mode& mode : proto.GetAviableModes()) {
        costs += std::to_string(mode.AP) + "/";
        if (mode.Shots > 1) {
            if (!shots.empty())
                shots += "/";
            shots += std::to_string(mode.Shots);
        }
        spread = std::max(spread, mode.Dispersion);
    }
    if (!costs.empty()) {
        costs.pop_back();
        right += LF("playerinfo.ap", costs);
    }
    // Spread is shown only along with bursts. It starts at 0 and is capped here, so a dispersion
    // of 5 uses the label numbered 2.
    if (!shots.empty()) {
        right +=
            LF("playerinfo.spread", L("playerinfo.spread_value." + std::to_string(std::min(spread, WidestSpread))));
        right += LF("playerinfo.burstshots", shots);
    }

    if (const Text requirements = WeaponRequirements(proto, shown); !requirements.empty())
        right += LF("playerinfo.requirement", requirements);
}

void UniformColumn(const UniformProto& proto, const Shown& shown, Text& left)
{
    left += LF("playerinfo.uniformslot", L("playerinfo.uniform." + engine::EnumName(proto.UniformType)));

    Text rules;
    for (const UniformProto::Rules& rule : proto.rules) {
        const int own = shown.Final(rule.modifierType);
        const bool less = rule.condtion == UniformProto::RulesCondition::Less;
        const std::string line = LF(less ? "playerinfo.rule_less" : "playerinfo.rule_greater", rule.value,
                                    L(LocalizationBindings::GetModifierName(rule.modifierType)));
        // The bound itself fails a "less" rule and satisfies the other: with a value of 5, an own
        // stat of 5 is red under the first and plain under the second.
        const bool red = less ? own >= rule.value : own < rule.value;
        AddLine(rules, red ? Red(line) : line);
    }
    // Without weather all three flags are false, which leaves the dark rule plain and turns the
    // sunny rule red.
    const Ref<Weather> weather = Game::World() ? Game::World()->GetWeather() : nullptr;
    const bool day = weather && weather->IsDay();
    const bool sun = weather && weather->IsOutdoor();
    const bool rain = weather && weather->HasRain();
    if (proto.HasRuleEx(UniformProto::RuleEx::OnlyInDark)) {
        const std::string line = L("playerinfo.rulesex.onlyindark");
        // Daylight counts only outdoors, so daytime indoors satisfies the dark rule.
        AddLine(rules, day && sun ? Red(line) : line);
    }
    if (proto.HasRuleEx(UniformProto::RuleEx::OnlyInSunny)) {
        const std::string line = L("playerinfo.rulesex.onlyinsunny");
        AddLine(rules, !day || !sun || rain ? Red(line) : line);
    }
    if (!rules.empty())
        left += LF("playerinfo.rules", rules);

    if (engine::ToInt(proto.Perks) > 0) {
        Text perks;
        // The shield perk is not listed for a holder with SP_MeleeShieldBless; otherwise the empty
        // flag value excludes nothing.
        const UniformPerk leaveOut = shown.HasPerk(Perk::SP_MeleeShieldBless) ? UniformPerk::Shield : UniformPerk{};
        AppendFlagLines(proto.Perks, "uniformperk.", perks, true, leaveOut);
        if (!perks.empty())
            left += LF("playerinfo.weaponperk", perks);
    }
}

void ExplosiveColumn(const Explosive& explosive, const ExplosiveProto& proto, Text& left)
{
    if (explosive.m_Timer > 0)
        left += L("playerinfo.timertnt");
    left += LF("playerinfo.damage", proto.DamageMin, proto.DamageMax);
    left += LF("playerinfo.radius", proto.DamageRadius);
}

void AmmoColumn(const AmmoProto& proto, Text& left)
{
    // Maps a modifier of -100 to 100 onto 0 to 100 and shows the complement: 0 gives 50, 100 gives
    // 0. The cast cuts the fraction, so 25 becomes 62.5, then 62, and shows 38.
    const float share = (static_cast<float>(proto.ResistanceMod) + 100.0f) / 200.0f * 100.0f;
    left += LF("playerinfo.ammoresistance", 100 - static_cast<int>(share));
}

void ConsumableColumn(const ConsumableProto& proto, const Shown& shown, Text& left)
{
    const Shared<CreatureProto> body = shown.character ? shown.character->creatureProto() : nullptr;
    // Without a character or body this is false, so male-only effects are hidden and female-only
    // ones listed.
    const bool male = body && body->IsMale();
    int addictions = 0;
    for (const EffectProtoRef& reference : proto.Effects()) {
        const Shared<EffectProto> effect = reference.IsValid() ? reference.Get() : nullptr;
        if (!effect)
            continue;
        using Gender = EffectProto::GenderRestriction;
        if ((effect->_genderRestriction == Gender::ForMale && !male) ||
            (effect->_genderRestriction == Gender::ForFemale && male))
            continue;
        PlayerHUD::GetEffectDesc(*effect, left, true);
        // Addictions of the effects that passed the gender check are merged bit by bit; the exact
        // comparisons below name one only when the merged value equals it.
        addictions |= engine::ToInt(effect->_addiction);
    }
    if (addictions == engine::ToInt(EffectProto::AddictionEffect::Drug))
        left += LF("playerinfo.addiction", L("condition.drugaddiction"));
    else if (addictions == engine::ToInt(EffectProto::AddictionEffect::Alcoholic))
        left += LF("playerinfo.addiction", L("condition.alcoholaddiction"));
    if (!proto.canUseInBattle)
        left += L("playerinfo.cantuseinbattle");
}

} // namespace

// Flattens the two-column form into one text: the description, a small gap, then the left column
// directly followed by the right.
std::string PlayerHUD::GetItemDesc(const Item& item) const
{
    std::string left;
    std::string right;
    GetItemDesc(item, left, right);
    const Shared<ItemProto> proto = item.Prototype();
    return (proto ? proto->Description() : "") + std::string(ColumnsGap) + left + right + std::string(DescEnd);
}

void PlayerHUD::GetItemDesc(const Item& item, std::string& columnLeft, std::string& columnRight) const
{
    // Cleared before the prototype check, so an item without a prototype yields two empty columns
    // and not the caller's old text.
    columnLeft.clear();
    columnRight.clear();
    const Shared<ItemProto> proto = item.Prototype();
    if (!proto)
        return;
    const Shown shown = ShownCharacter();
    // Collects the left column, beginning with the modifiers, which are handled alike for the
    // different item kinds. Each branch below copies it to columnLeft itself, so a new kind needs
    // a branch of its own to show anything.
    std::string text;
    if (!proto->Modifiers.empty()) {
        std::string lines;
        GetModifiersDesc(proto->Modifiers, lines);
        if (!lines.empty())
            text += LF("playerinfo.effect", lines);
    }

    if (const auto* weapon = dynamic_cast<const Weapon*>(&item)) {
        if (const Shared<WeaponProto> weaponProto = weapon->Prototype())
            WeaponColumns(*weapon, *weaponProto, shown, text, columnRight);
        columnLeft = text;
    } else if (const auto* uniform = dynamic_cast<const Uniform*>(&item)) {
        if (const Shared<UniformProto> uniformProto = uniform->Prototype())
            UniformColumn(*uniformProto, shown, text);
        columnLeft = text;
    } else if (const auto* explosive = dynamic_cast<const Explosive*>(&item)) {
        if (const Shared<ExplosiveProto> explosiveProto = explosive->Prototype())
            ExplosiveColumn(*explosive, *explosiveProto, text);
        columnLeft = text;
    } else if (const Shared<AmmoProto> ammoProto = dynamic_cast<const Ammo*>(&item) ? proto.As<AmmoProto>() : nullptr) {
        AmmoColumn(*ammoProto, text);
        columnLeft = text;
    } else if (const auto* consumable = dynamic_cast<const Consumable*>(&item)) {
        if (const Shared<ConsumableProto> consumableProto = consumable->Prototype())
            ConsumableColumn(*consumableProto, shown, text);
        columnLeft = text;
    }
}

// Appends to desc without clearing it, so several effects can be chained. Item mode prints timing,
// chance and applyers; the plain mode prints the modifier lines alone and a closing line break.
void PlayerHUD::GetEffectDesc(const EffectProto& effect, std::string& desc, bool itemMode)
{
    std::string modifiers;
    int duration = 0;
    int delay = 0;
    std::size_t delayed = 0;
    for (const EffectModifier& modifier : effect.Modifiers()) {
        AddLine(modifiers, ModifierLine(modifier));
        duration = std::max(duration, modifier.DurationInMin());
        if (modifier.DelayInMin() > 0) {
            delay = std::max(delay, modifier.DelayInMin());
            ++delayed;
        }
    }

    std::string applyers;
    for (const EffectApplyer& applyer : effect.Applyers()) {
        std::string values = applyer.DelayInMin() > 0 ? LF("playerinfo.delay", applyer.DelayInMin()) : "";
        // A lone value has its own wording; several are joined with dashes, so 5 and 10 without a
        // delay read 5-10.
        if (applyer.Value().size() == 1) {
            values += LF("playerinfo.value", applyer.Value().front());
        } else {
            for (int value : applyer.Value()) {
                if (!values.empty())
                    values += "-";
                values += std::to_string(value);
            }
        }
        AddLine(applyers, LF("playerinfo.applyer", values, GetApplyerName(applyer.Type())));
    }

    if (itemMode && !modifiers.empty()) {
        // A delay is announced only if every modifier has one, since the line speaks for the whole
        // effect. The longest is shown; a delay of 60 still reads in minutes, while 61 reads as 1
        // hour.
        if (delay > 0 && delayed == effect.Modifiers().size()) {
            desc += delay > MinutesInHour ? LF("playerinfo.effect_delay_h", delay / MinutesInHour)
                                          : LF("playerinfo.effect_delay", delay);
        }
        // The longest duration switches to hours at exactly 60 minutes, and integer division drops
        // the remainder: 150 minutes read as 2 hours.
        const bool hours = duration >= MinutesInHour;
        if (effect._chance <= 0) {
            desc += hours ? LF("playerinfo.effect_time_h", duration / MinutesInHour, modifiers)
                          : LF("playerinfo.effect_time", duration, modifiers);
        } else {
            desc += hours ? LF("playerinfo.effect_chance_h", effect._chance, duration / MinutesInHour, modifiers)
                          : LF("playerinfo.effect_chance", effect._chance, duration, modifiers);
        }
    }
    if (!itemMode)
        desc += modifiers + "\n";
    if (itemMode && !applyers.empty())
        desc += LF("playerinfo.applyers", applyers);
}

void PlayerHUD::GetModifiersDesc(const std::vector<Modifier>& modifiers, std::string& desc)
{
    for (const Modifier& modifier : modifiers)
        AddLine(desc, ModifierLine(modifier));
}

std::string PlayerHUD::GetDistanceName(int range, WeaponType)
{
    return L("playerinfo.distances." + GetRangeName(range, ShortRangeMost, MidRangeMost));
}

std::string PlayerHUD::GetRangeName(int value, int rangeShort, int rangeMid)
{
    // The bounds are inclusive and the melee test comes first. With bounds of 10 and 24, 1 is
    // melee, 2 to 10 short, 11 to 24 mid, and 25 or more long.
    if (value <= MeleeRangeMost)
        return "melee";
    if (value > rangeMid)
        return "long";
    if (value > rangeShort)
        return "mid";
    return "short";
}

std::string PlayerHUD::GetApplyerName(EffectApplyer::ApplyerType type)
{
    using Type = EffectApplyer::ApplyerType;
    // These two are shown by their enum names, without a localization lookup.
    if (type == Type::None || type == Type::Hangover)
        return engine::EnumName(type);
    return L("params." + engine::EnumName(type));
}

void PlayerHUD::ShowItemSlotInfo(const Ref<InventorySlot>& slot, float offsetX, float offsetY, float duration)
{
    if (!slot || !slot->HasItem() || !itemInfo)
        return;
    const Shared<Item>& item = slot->GetItem();
    const Shared<ItemProto> proto = item->Prototype();
    // A missing prototype gives an empty caption and a prototype weight of 0; the cast offsets
    // lose their fractions.
    itemInfo->ShowInfo(*slot, proto ? proto->Caption() : "", GetItemDesc(*item), proto ? proto->Weight : 0,
                       item->TotalWeight(), static_cast<int>(offsetX), static_cast<int>(offsetY), duration);
}

void PlayerHUD::ShowItemInfo(const engine::Component& component, const Shared<Item>& item, float offsetX, float offsetY)
{
    if (!item || !itemInfo)
        return;
    const Shared<ItemProto> proto = item->Prototype();
    // Unlike the slot variant, this one takes its popup component from the caller and passes a
    // fixed duration of 0.
    itemInfo->ShowInfo(component, proto ? proto->Caption() : "", GetItemDesc(*item), proto ? proto->Weight : 0,
                       item->TotalWeight(), static_cast<int>(offsetX), static_cast<int>(offsetY), 0.0f);
}

void PlayerHUD::HideItemSlotInfo()
{
    if (itemInfo)
        itemInfo->Hide();
}

} // namespace Zelk
