/*
 * Decides whether a perk can be taken, moves the points when it is taken or given back, and
 * applies what it grants on learning. Buying and selling touch only the perk set, the free points
 * and the specialization level; skill bonuses and keywords come from a separate table, so a caller
 * has to run that step itself. A keyword on the character records that the perks it already held
 * have had their effects. The tree lookups at the end supply the parent of each perk.
 */
#include "screens/specs/SpecRules.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"
#include "screens/specs/SpecTreeView.h"

#include <array>
#include <string>

namespace Zelk {

namespace {

/// What one perk grants once, when it is learned.
struct LearningEffect {
    Perk perk;
    std::array<Skill, 2> skills;
    int skillPoints;
    std::array<std::string_view, 3> keywords;
    int keywordAmount;
};

constexpr Skill NoSkill = Skill::NoUse;
constexpr int MasteryPoints = 10;
constexpr int CaravanChance = 10;
constexpr int HuntChance = 50;

// Unused slots hold `NoSkill` or an empty keyword, and `ApplySpecPerk` skips both. SP_MasterMelee
// fills both skill slots, so it gives 10 points to each of the two skills, not 10 shared between
// them.
constexpr std::array<LearningEffect, 8> LearningEffects{{
    {Perk::SP_MasterMelee, {Skill::Unarmed, Skill::MeleeWeapons}, MasteryPoints, {}, 0},
    {Perk::SP_Doc, {Skill::FirstAid, NoSkill}, MasteryPoints, {}, 0},
    {Perk::SP_MasterPisol, {Skill::SmallGuns, NoSkill}, MasteryPoints, {}, 0},
    {Perk::SP_MasterRifle, {Skill::BigGuns, NoSkill}, MasteryPoints, {}, 0},
    {Perk::SP_MasterAuto, {Skill::AutomaticFirearms, NoSkill}, MasteryPoints, {}, 0},
    {Perk::SP_Rest, {Skill::Outdoorsman, NoSkill}, MasteryPoints, {}, 0},
    {Perk::SP_Wanderer,
     {NoSkill, NoSkill},
     0,
     {"_ENC_CPR_CARAVAN", "_ENC_CPR_CARAVAN_2", "_ENC_CPR_TRADERS"},
     CaravanChance},
    {Perk::SP_Hunting, {NoSkill, NoSkill}, 0, {"_ENC_CPR_HUNT"}, HuntChance},
}};

// Keyword values are kept as text, so the number is parsed, raised and written back: "10" raised
// by 10 becomes "20". Text that does not parse is logged and replaced, so the result is then just
// the amount.
void RaiseKeyword(Character& character, std::string_view key, int amount)
{
    const std::string text = character.GetValueOrZero(key);
    std::optional<int> value = engine::Text::ParseInt(text);
    if (!value) {
        const std::string role = character.CharProto() ? character.CharProto()->Name() : "";
        Log::Warning("Keyword {} of the character {} is no number (\"{}\"); it counts as 0", key, role, text);
        value = 0;
    }
    character.AddKeyValue(key, std::to_string(*value + amount));
}

} // namespace

namespace SpecRules {

// Any missing link, from the character to its role, gives null, so callers need only one check.
Shared<SpecTreeView> TreeOf(const CharacterComponent* character)
{
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    const Shared<CharacterProto> role = record ? record->CharProto() : nullptr;
    return role ? role->SpecTreeView.Get() : nullptr;
}

bool CanBuy(const CharacterProtoStats& points, Perk perk, Perk parentPerk)
{
    const bool parentHeld = parentPerk == Perk::None || points.PerksObservable.Contains(parentPerk);
    return perk != Perk::None && !points.PerksObservable.Contains(perk) && parentHeld &&
           points.FreeSpecPointsObservable.Value() >= points.SpecLevelObservable.Value();
}

void Buy(CharacterProtoStats& points, Perk perk)
{
    // The price is read before the level rises: with 5 points at level 3, 2 points remain and the
    // level becomes 4.
    const int price = points.SpecLevelObservable.Value();
    points.PerksObservable.Add(perk);
    points.FreeSpecPointsObservable.Inc(-price);
    points.SpecLevelObservable.Inc(1);
}

void Sell(CharacterProtoStats& points, Perk perk)
{
    points.PerksObservable.Remove(perk);
    // The level has to drop before it is read as the refund. From level 4 with 2 points it falls
    // to 3 and pays back 3, which exactly undoes the purchase.
    points.SpecLevelObservable.Inc(-1);
    points.FreeSpecPointsObservable.Inc(points.SpecLevelObservable.Value());
}

// Nothing here remembers that it ran, so a second call for the same perk adds the bonuses again;
// callers keep it to one call.
void ApplySpecPerk(Character& character, Perk perk)
{
    for (const LearningEffect& effect : LearningEffects) {
        if (effect.perk != perk)
            continue;
        for (const Skill skill : effect.skills) {
            if (skill != NoSkill)
                character.ProtoStats().AddSkilBonus(skill, effect.skillPoints);
        }
        for (const std::string_view key : effect.keywords) {
            if (!key.empty())
                RaiseKeyword(character, key, effect.keywordAmount);
        }
    }
}

bool CompensatePerks(Character& character)
{
    // A value that is not a number counts as not yet done, just as 0 does.
    const std::optional<int> done = engine::Text::ParseInt(character.GetValueOrZero(PERK_KOMPENSATE_KEYWORD));
    if (done && *done != 0)
        return false;
    for (const Perk perk : character.ProtoStats().PerksObservable.ToVector())
        ApplySpecPerk(character, perk);
    character.AddKeyValue(PERK_KOMPENSATE_KEYWORD, "1");
    return true;
}

} // namespace SpecRules

void SpecTreeView::SpecItem::Describe(engine::Type<SpecItem>& type)
{
    type.Field("perk", &SpecItem::perk)
        .Field("icon", &SpecItem::icon)
        .Field("parentPerk", &SpecItem::parentPerk)
        .Field("x", &SpecItem::x)
        .Field("y", &SpecItem::y);
}

void SpecTreeView::Describe(engine::Type<SpecTreeView>& type)
{
    type.Field("specs", &SpecTreeView::specs);
}

const SpecTreeView::SpecItem* SpecTreeView::GetSpecItem(Perk perk) const
{
    // The parent of a root is `None`, so looking it up ends here with null, which callers take to
    // mean no parent.
    if (perk == Perk::None)
        return nullptr;
    for (const SpecItem& item : specs) {
        if (item.perk == perk)
            return &item;
    }
    return nullptr;
}

} // namespace Zelk
