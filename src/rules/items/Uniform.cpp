/*
 * Saves the look of wearables and works out the modifiers they give. CollectModifiersByRule first
 * tests the prototype's stat rules, then its light conditions, and only then adds anything.
 * Perception changes from light come first, and the prototype's own modifiers follow, either in
 * full or without the penalties when a perk of the wearer allows it.
 */
#include "rules/items/Uniform.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "rules/character/Character.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/world/RulesWorld.h"

namespace Zelk {

namespace {

constexpr int NightVisionGlare = -2;
constexpr int FlashlightSight = 1;

// Less is strict while Greater includes the bound, so for the same value exactly one of them
// holds: with 5, a stat of 4 meets Less and a stat of 5 meets Greater. Any other condition passes.
bool RuleHolds(const UniformProto::Rules& rule, int finalValue)
{
    switch (rule.condtion) {
    case UniformProto::RulesCondition::Less:
        return finalValue < rule.value;
    case UniformProto::RulesCondition::Greater:
        return finalValue >= rule.value;
    default:
        return true;
    }
}

} // namespace

void SkinItem::Serialize(Json& node) const
{
    Item::Serialize(node);
    // An unsettled look is left out, and Deserialize then leaves the field as it is.
    if (skin != Skin::Random)
        node.Set("skin", skin);
}

void SkinItem::Deserialize(const Json& node)
{
    Item::Deserialize(node);
    if (!node.Has("skin"))
        return;
    const std::string& name = node["skin"].AsString();
    if (const std::optional<Skin> read = ParseSkin<Skin>(name))
        skin = *read;
    else
        Log::Error(R"(Item: "skin" cannot be "{}"; it stays {})", name, engine::EnumName(skin));
}

Shared<UniformProto> Uniform::Prototype() const
{
    return mProto.As<UniformProto>();
}

void Uniform::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<UniformProto>(EntityProto::KindPath(UniformProto::KindFolder), node["proto"].AsString());
}

void Uniform::SetEnabled(bool enabled)
{
    if (enabled)
        RemoveKey(UniformDisabledKey);
    else
        AddKey(UniformDisabledKey);
}

// All rules must hold; an empty list passes. The prototype is used unchecked, so the caller has to
// test it first, as CollectModifiersByRule does.
bool Uniform::RulesHold(const Character& wearer) const
{
    for (const UniformProto::Rules& rule : Prototype()->rules) {
        if (!RuleHolds(rule, wearer.Stats().GetFinalValue(rule.modifierType)))
            return false;
    }
    return true;
}

bool Uniform::IgnoresPenalties(const Character& wearer) const
{
    const UniformProto& proto = *Prototype();
    const UniformType slot = proto.UniformType;
    if (wearer.HasPerk(Perk::SP_Praetorian) && (slot == UniformType::Cap || slot == UniformType::Armor))
        return true;
    if (wearer.HasPerk(Perk::SP_DOG_ArmorFit) &&
        (slot == UniformType::Cap || slot == UniformType::Armor || slot == UniformType::Mask))
        return true;
    return proto.HasPerk(UniformPerk::Shield) && wearer.HasPerk(Perk::SP_MeleeShieldBless);
}

void Uniform::CollectModifiersByRule(Modifiers& modifiers, const Character& wearer)
{
    const Shared<UniformProto> proto = Prototype();
    if (!proto || !RulesHold(wearer))
        return;
    if (proto->HasRuleEx(UniformProto::RuleEx::OnlyInDark) && IsDaylight())
        return;
    if (proto->HasRuleEx(UniformProto::RuleEx::OnlyInSunny) && !IsSunnyOutdoors())
        return;
    // Added before the penalty filter below, so a perk that ignores the item's penalties doesn't
    // remove this one.
    if (proto->HasPerk(UniformPerk::NightVision) && wearer.IsPlayer() && Enabled() && IsDaylight())
        modifiers.Add(ModifyType::Perception, NightVisionGlare);
    if (proto->HasPerk(UniformPerk::Flashlight) && !SunEnabled())
        modifiers.Add(ModifyType::Perception, FlashlightSight);

    if (!IgnoresPenalties(wearer)) {
        CollectModifiers(modifiers);
        return;
    }
    // Only gains pass: a modifier of +2 is added, one of 0 or -2 is dropped.
    for (const Modifier& modifier : proto->Modifiers) {
        if (modifier.Value() >= 1)
            modifiers.Add(modifier);
    }
}

} // namespace Zelk
