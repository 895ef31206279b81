/*
 * Moves free points between a character's pools and the rows of primaries and skills, and builds
 * the tooltips for both. A press runs through Inc or Dec to Init, which takes the floor, then
 * changes the pool and mValue together, and Invalidate writes mAddValue plus mValue into the
 * points layer. The character changes at once; mValue only bounds what may be taken back. Rows
 * look up the shown member anew on each use, so after a change of member they need Reset before
 * the next press or Invalidate, or the former member's counts would be written into the new one.
 */
#include "screens/character/StatRows.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/perks/PerkHUD.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view RowHigherColor = "33840eff";
constexpr std::string_view RowLowerColor = "bd250cff";
constexpr std::string_view ModifierUpColor = "4DC616ff";
constexpr std::string_view ModifierDownColor = "EC3416ff";
// Opens a color tag that the user of this constant must close; both InfoOf methods append the
// closing tag after the description.
constexpr std::string_view DescriptionColorTag = " - <color=#C8C8C8FF>";
constexpr float UnavailableAlpha = 0.5f;
constexpr std::string_view UnavailableSkillKey = "skills.unavailable_info";
/// The button-sound set whose press clip a row's selectable plays.
constexpr int RowButtonSound = 1;
/// A primary's value texts are numbered 0 to 9 for the values 1 to 10.
constexpr int ValueTextFirst = 1;
constexpr int ValueTextLast = 10;

// With Shift the step is cut to the limit, so a limit of 3 gives 3 and not 5. Without Shift it is
// 1 whatever the limit, so callers must first make sure that the limit is above zero.
int RowStep(int limit)
{
    return engine::Input::GetKey(engine::KeyCode::LeftShift) ? std::min(SheetShiftStep, limit) : 1;
}

/// One press of a row's plus: a step of points from the pool onto the row, within the room left above its value.
bool SpendOnRow(CharacterProtoStats::Points& pool, int room, int& added)
{
    const int free = pool.Value();
    if (free <= 0 || room <= 0)
        return false;
    // The tighter bound cuts the step: with Shift held, 12 free points and room for 4 move 4
    // points, while 2 free points and room for 4 move 2. Neither the pool nor the room can be
    // overdrawn this way.
    const int step = RowStep(std::min(room, free));
    pool.Inc(-step);
    added += step;
    return true;
}

/// One press of a row's minus: a step of what the row added goes back to the pool, and never more than that.
bool GiveBackFromRow(CharacterProtoStats::Points& pool, int& added)
{
    if (added <= 0)
        return false;
    // The same step leaves the row and enters the pool, so no point is lost or made; with Shift
    // held and 3 points added, 3 go back and the row's count ends at 0.
    const int step = RowStep(added);
    added -= step;
    pool.Inc(step);
    return true;
}

void ShowNumber(const Ref<engine::Label>& label, int number)
{
    if (label)
        label->SetText(std::to_string(number));
}

/// A character of its own kind may have a text of its own; the general one stands in where it has none.
std::string PerCharacterText(std::string_view topic, const std::string& prefix, const std::string& rest)
{
    // With the topic "stats.", the prefix "Dog_" and the rest "Strength_info", the key tried first
    // is stats.Dog_Strength_info and the fallback is stats.Strength_info. An empty prefix would
    // make both keys equal, so one lookup is enough.
    const std::string general = std::string(topic) + rest;
    if (prefix.empty())
        return Localization::Localize(general);
    return Localization::LocalizeOrDefault(std::string(topic) + prefix + rest, general);
}

/// The record of the member that the team screens show; null without one.
Shared<Character> ShownRecord()
{
    const Ref<CharacterComponent> shown = CharacterSelectorHUD::GetCurrent();
    return shown ? shown->GetCharacter() : nullptr;
}

// The enumerator's name becomes part of the localization keys, so renaming a skill in the enum
// also changes the keys that its texts are looked up by.
std::string SkillName(Skill skill)
{
    return std::string(engine::EnumName(skill));
}

} // namespace

// ----- SheetRowHUD

Ref<CharacterComponent> SheetRowHUD::Shown()
{
    return CharacterSelectorHUD::GetCurrent();
}

// The pointer is borrowed from the record, and the shared reference taken here ends on return.
// Callers fetch it for each use and do not keep it, which also lets them follow a change of the
// shown member.
CharacterProtoStats* SheetRowHUD::ShownPoints()
{
    const Shared<Character> record = ShownRecord();
    return record ? &record->ProtoStats() : nullptr;
}

void SheetRowHUD::Inc()
{
    CharacterProtoStats* points = ShownPoints();
    if (!points)
        return;
    // The floor is taken first, or a press before the row's first frame would write from an empty one.
    Init();
    if (SpendOnRow(Pool(*points), Room(), mValue))
        Invalidate();
}

void SheetRowHUD::Dec()
{
    CharacterProtoStats* points = ShownPoints();
    if (!points)
        return;
    // Needed before the count is read: a row with canNegative has points to give back from its
    // first press, but while mValue is still -1 GiveBackFromRow would refuse.
    Init();
    if (GiveBackFromRow(Pool(*points), mValue))
        Invalidate();
}

void SheetRowHUD::Invalidate()
{
    if (!ShownPoints())
        return;
    Init();
    // A floor of 5 with 2 points added writes 7. Straight after Init the sum is the value just
    // read, so calling this on an untouched row leaves the character as it was.
    SetValue(mAddValue + mValue);
    ShowInfo();
}

void SheetRowHUD::OnPointerEnter(engine::PointerEventData&)
{
    ShowInfo();
}

void SheetRowHUD::OnPointerExit(engine::PointerEventData&)
{
    if (_info)
        _info->Hide();
}

void SheetRowHUD::ShowTooltip(const std::string& text, const std::string& value)
{
    if (!_info)
        return;
    // The offset is the rectangle's minimum corner with y mirrored: a rectangle from (-100, -20)
    // to (100, 20) gives (-100, 20), its upper left corner when y points up.
    const Vector2 corner = GetRectTransform().GetRect().Min();
    _info->Show(GetTransform().Position(), corner.x, -corner.y, text, value);
}

// ----- StatValueHUD

void StatValueHUD::Describe(engine::Type<StatValueHUD>& type)
{
    type.Field("statType", &StatValueHUD::statType)
        .Field("textValue", &StatValueHUD::textValue)
        .Field("canNegative", &StatValueHUD::canNegative)
        .Field("_info", &StatValueHUD::_info)
        .Operation("Inc", &StatValueHUD::Inc)
        .Operation("Dec", &StatValueHUD::Dec)
        .Operation("Reset", &StatValueHUD::Reset)
        .Operation("Invalidate", &StatValueHUD::Invalidate)
        .Operation("ShowInfo", &StatValueHUD::ShowInfo);
}

int StatValueHUD::GetValue() const
{
    const CharacterProtoStats* points = ShownPoints();
    return points ? points->GetPrimaryValue(statType) : 0;
}

void StatValueHUD::SetValue(int value)
{
    if (CharacterProtoStats* points = ShownPoints())
        points->SetPrimaryValue(statType, value);
}

int StatValueHUD::GetModifierValue() const
{
    const Shared<Character> record = ShownRecord();
    if (!record)
        return 0;
    return record->Stats().GetFinalValue(CharacterStats::ToModifyType(statType)) - GetValue();
}

void StatValueHUD::Init()
{
    if (mValue != -1)
        return;
    const int base = GetValue();
    // Both branches keep mAddValue plus mValue equal to the base and differ in how much counts as
    // returnable. For a base of 5, canNegative gives a floor of 1 and 4 points that Dec may move
    // to the pool; otherwise the floor is 5 and there is nothing to return until Inc adds some.
    if (canNegative) {
        mAddValue = 1;
        mValue = base - 1;
    } else {
        mAddValue = base;
        mValue = 0;
    }
}

CharacterProtoStats::Points& StatValueHUD::Pool(CharacterProtoStats& points) const
{
    return points.FreeStatPointsObservable;
}

int StatValueHUD::Room() const
{
    // Read from the character and not from mValue, which works because each press writes its
    // result at once. A primary of 9 leaves room for 2.
    return SheetPrimaryMax - GetValue();
}

std::pair<std::string, std::string> StatValueHUD::InfoOf(CharacterComponent& character, Primary primary)
{
    const Shared<Character> record = character.GetCharacter();
    if (!record)
        return {};
    const std::string name(engine::EnumName(primary));
    const std::string prefix = character.IsHuman() ? "" : character.GetSceneObject().Name() + "_";
    const int base = record->ProtoStats().GetPrimaryValue(primary);
    // What the final stats add to or take from the points layer: a base of 6 with a final value of
    // 8 gives 2, and the base and modifier lines appear. At 0 both are left out.
    const int modifier = record->Stats().GetFinalValue(CharacterStats::ToModifyType(primary)) - base;
    std::string text = std::string(Localization::TagBeginBold()) + Localization::Localize("stats." + name) +
                       std::string(Localization::TagEndBold()) + std::string(DescriptionColorTag) +
                       PerCharacterText("stats.", prefix, name + "_info");
    if (modifier != 0) {
        text += "\n\n" + engine::Text::Format(Localization::Localize("playerinfo.basevalue"), base) + "\n" +
                engine::Text::Format(Localization::Localize("playerinfo.modvalue"),
                                     GameUtils::GetColorModifier(modifier, ModifierUpColor, ModifierDownColor));
    }
    text += "</color>";
    // The value text follows the final value, not the base. The clamp keeps the index within the
    // ten texts: 0 gives index 0, 7 gives 6, and 11, which the sheet allows, shares index 9 with
    // 10.
    const int band = engine::Clamp(record->Stats().GetPrimaryValue(primary), ValueTextFirst, ValueTextLast) - 1;
    std::string value = PerCharacterText("stats.", prefix, name + "_value." + std::to_string(band));
    return {std::move(text), std::move(value)};
}

void StatValueHUD::ShowInfo()
{
    const Ref<CharacterComponent> shown = Shown();
    if (!shown)
        return;
    const auto [text, value] = InfoOf(*shown, statType);
    ShowTooltip(text, value);
}

void StatValueHUD::Update()
{
    const Shared<Character> record = ShownRecord();
    if (!record)
        return;
    Init();
    if (textValue) {
        // The final value is shown and compared with the base from the points layer, so the colors
        // for higher and lower tell how the final stats differ from what was bought.
        const int final = record->Stats().GetPrimaryValue(statType);
        textValue->SetText(GameUtils::GetColorValue(final, GetValue(), RowHigherColor, RowLowerColor));
    }
}

// ----- SkillValueHUD

void SkillValueHUD::Describe(engine::Type<SkillValueHUD>& type)
{
    type.Field("skillType", &SkillValueHUD::skillType)
        .Field("textValue", &SkillValueHUD::textValue)
        .Field("_info", &SkillValueHUD::_info)
        .Operation("Inc", &SkillValueHUD::Inc)
        .Operation("Dec", &SkillValueHUD::Dec)
        .Operation("Reset", &SkillValueHUD::Reset)
        .Operation("Invalidate", &SkillValueHUD::Invalidate)
        .Operation("ShowInfo", &SkillValueHUD::ShowInfo);
}

bool SkillValueHUD::IsAvailableStat(Skill skill, bool human, bool teammate)
{
    // The lists apply to team mates alone. A human team mate has everything except the five skills
    // listed first; any other team mate has nothing except the six listed second.
    if (!teammate)
        return true;
    if (human) {
        static constexpr std::array humanLacks{Skill::Crafting, Skill::Steal, Skill::Speech, Skill::Barter,
                                               Skill::Gambling};
        return std::ranges::find(humanLacks, skill) == humanLacks.end();
    }
    static constexpr std::array creatureHas{Skill::Unarmed,   Skill::FirstAid, Skill::Sneak,
                                            Skill::Alertness, Skill::NoUse,    Skill::Outdoorsman};
    return std::ranges::find(creatureHas, skill) != creatureHas.end();
}

int SkillValueHUD::GetValue() const
{
    const CharacterProtoStats* points = ShownPoints();
    return points ? points->GetSkillBonus(skillType) : 0;
}

void SkillValueHUD::SetValue(int value)
{
    if (CharacterProtoStats* points = ShownPoints())
        points->SetSkillBonus(skillType, value);
}

int SkillValueHUD::GetFinalValue() const
{
    const CharacterProtoStats* points = ShownPoints();
    return points ? points->GetSkill(skillType) : 0;
}

void SkillValueHUD::Init()
{
    if (mValue != -1)
        return;
    // The row counts invested points, not the skill's value, so the floor is the bonus at this
    // moment. Points spent before a Reset become part of the floor and can no longer be taken back
    // here.
    mAddValue = GetValue();
    mValue = 0;
}

CharacterProtoStats::Points& SkillValueHUD::Pool(CharacterProtoStats& points) const
{
    return points.FreeSkillPointsObservable;
}

int SkillValueHUD::Room() const
{
    // The limit is on the skill's computed value, while SetValue writes the invested points. A
    // skill that stands at 196 takes at most 3 more points in one press, however few were
    // invested.
    return SheetSkillMax - GetFinalValue();
}

std::string SkillValueHUD::InfoOf(CharacterComponent& character, Skill skill)
{
    const bool available = IsAvailableStat(skill, character.IsHuman(), character.IsTeamMate());
    const std::string name = SkillName(skill);
    // Only a skill that the member lacks gets a prefix, made from the object's name in lower case:
    // an object named Dog looks up skills.dog_Steal_info, and the general text for unavailable
    // skills stands in where that is missing.
    const std::string prefix = available ? "" : engine::Text::ToLower(character.GetSceneObject().Name()) + "_";
    const std::string_view open = available ? "" : "<i>";
    const std::string_view close = available ? "" : "</i>";
    return "<b>" + Localization::Localize("skills." + name) + "</b>" + std::string(DescriptionColorTag) +
           std::string(open) +
           (available ? Localization::Localize("skills." + name + "_info")
                      : Localization::LocalizeOrDefault("skills." + prefix + name + "_info", UnavailableSkillKey)) +
           std::string(close) + "</color>";
}

void SkillValueHUD::ShowInfo()
{
    if (const Ref<CharacterComponent> shown = Shown())
        ShowTooltip(InfoOf(*shown, skillType), "");
}

void SkillValueHUD::Update()
{
    const Ref<CharacterComponent> shown = Shown();
    const Shared<Character> record = shown ? shown->GetCharacter() : nullptr;
    if (!record)
        return;
    Init();
    if (textValue) {
        const int final = record->Stats().GetSkill(skillType);
        textValue->SetText(GameUtils::GetColorValue(final, GetFinalValue(), RowHigherColor, RowLowerColor));
    }
    const float alpha = IsAvailableStat(skillType, shown->IsHuman(), shown->IsTeamMate()) ? 1.0f : UnavailableAlpha;
    // Set on each update for all labels under the row, in both directions, because the next member
    // shown may have the skill that this one lacks.
    for (const Ref<engine::Label>& label : GetSceneObject().GetComponentsInChildren<engine::Label>())
        label->SetAlpha(alpha);
}

// ----- Free points

void FreePointsHUD::Update()
{
    if (const Shared<Character> record = ShownRecord())
        ShowNumber(textValue, Pool(record->ProtoStats()).Value());
}

void StatFreePointsHUD::Describe(engine::Type<StatFreePointsHUD>& type)
{
    type.Field("textValue", &StatFreePointsHUD::textValue);
}

const CharacterProtoStats::Points& StatFreePointsHUD::Pool(const CharacterProtoStats& points) const
{
    return points.FreeStatPointsObservable;
}

void SkillFreePointsHUD::Describe(engine::Type<SkillFreePointsHUD>& type)
{
    type.Field("textValue", &SkillFreePointsHUD::textValue);
}

const CharacterProtoStats::Points& SkillFreePointsHUD::Pool(const CharacterProtoStats& points) const
{
    return points.FreeSkillPointsObservable;
}

// ----- StatClick

void StatClick::Describe(engine::Type<StatClick>& type)
{
    type.Operation("PlayClickSound", &StatClick::PlayClickSound);
}

void StatClick::PlayClickSound()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    if (const PlayerHUD::ButtonSound* sound = hud->GetButtonSound(RowButtonSound))
        hud->PlayUISound(sound->m_AudioDown);
}

void StatClick::Update()
{
    // Only the selected object goes on, so the many copies of this component do not compete for
    // the tooltip. The row components are looked for on the parent, so this object must be a
    // direct child of the row.
    if (engine::EventSystem::Selected().Get() != &GetSceneObject())
        return;
    SceneObject* parent = GetSceneObject().Parent();
    if (!parent)
        return;
    if (const Ref<PerkHUD> perk = parent->GetComponent<PerkHUD>())
        perk->ShowInfo();
    if (const Ref<StatValueHUD> primary = parent->GetComponent<StatValueHUD>())
        primary->ShowInfo();
    if (const Ref<SkillValueHUD> skill = parent->GetComponent<SkillValueHUD>())
        skill->ShowInfo();
}

// ----- StatHintModifierSource

void StatHintModifierSource::Describe(engine::Type<StatHintModifierSource>& type)
{
    type.Field("_moifierName", &StatHintModifierSource::_moifierName)
        .Field("_moifierValue", &StatHintModifierSource::_moifierValue);
}

void StatHintModifierSource::Setup(const std::string& name, int value)
{
    if (_moifierName)
        _moifierName->SetKeyValues({name});
    // The sign is written apart from the digits: 3 gives " +3", 0 gives " +0" and -3 gives " -3".
    // Widening before the negation matters for the lowest int, whose positive counterpart does not
    // fit an int.
    if (_moifierValue)
        _moifierValue->SetText(value >= 0 ? " +" + std::to_string(value)
                                          : " -" + std::to_string(-static_cast<long long>(value)));
}

} // namespace Zelk
