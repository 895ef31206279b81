/*
 * Writes the character picked in CharacterSelectorHUD into the labels of the team screens in two
 * ways. The panel is written when it starts, when it is enabled and when InvalidateCharacter is
 * called, while the fact list is built again on each Update. InfoText needs no component of its
 * own: it gets the character and a width test, and Update hands it Fits. Fits measures on the very
 * label that shows the list, so the finished text has to be set after InfoText returns.
 */
#include "screens/panels/CharacterPanel.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/uikit/HUDUtils.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "scene/character/CharacterComponent.h"

#include <array>

namespace Zelk {

namespace {

constexpr std::string_view InfoHigherColor = "33840eff";
constexpr std::string_view InfoLowerColor = "bd250cff";
// A line break set in a small size. Added after a normal break, it leaves a gap lower than a full
// empty line.
constexpr std::string_view SmallGap = "<size=8>\n</size>";

struct InfoLine {
    std::string_view key;
    Stat stat;
};

/// The lines after the armour class; the carry weight is in kilograms and not compared.
constexpr std::array InfoLines{
    InfoLine{"characterinfohud.actionpoints", Stat::ActionPoints},
    InfoLine{"characterinfohud.carryweight", Stat::CarryWeight},
    InfoLine{"characterinfohud.melledamage", Stat::MeleeDamage},
    InfoLine{"characterinfohud.skillrate", Stat::SkillRate},
    InfoLine{"characterinfohud.radiationresistance", Stat::RadiationResistance},
    InfoLine{"characterinfohud.toxicresistance", Stat::ToxicResistance},
    InfoLine{"characterinfohud.sequence", Stat::Sequence},
    InfoLine{"characterinfohud.healingrate", Stat::HealingRate},
    InfoLine{"characterinfohud.criticalchance", Stat::CriticalChance},
};

/// Some of the formats end in a line break of their own; the text puts its own between lines.
std::string WithoutBreak(std::string text)
{
    // Strips as many breaks as there are, so "a\n\n" becomes "a"; an empty text stays empty.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string Line(std::string_view key, const std::string& value)
{
    return WithoutBreak(engine::Text::Format(Localization::Localize(key), value));
}

} // namespace

// ----- CharacterPanel

void CharacterPanel::Describe(engine::Type<CharacterPanel>& type)
{
    type.Field("_charName", &CharacterPanel::_charName)
        .Field("_avaImage", &CharacterPanel::_avaImage)
        .Field("_levelText", &CharacterPanel::_levelText)
        .Operation("InvalidateCharacter", &CharacterPanel::InvalidateCharacter);
}

void CharacterPanel::Start()
{
    InvalidateCharacter();
}

void CharacterPanel::OnEnable()
{
    InvalidateCharacter();
}

void CharacterPanel::InvalidateCharacter()
{
    // With nobody selected the panel keeps what it showed before; nothing is cleared.
    const Ref<CharacterComponent> shown = CharacterSelectorHUD::GetCurrent();
    if (!shown)
        return;
    if (_charName)
        _charName->SetText(shown->GetShortName());
    if (_avaImage)
        HUDHelper::AssignAvaImage(*_avaImage, *shown);
    // The level is the player's own: team mates go up with the party.
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // The player may be missing while a member is shown; the level text then stays as it is,
    // though name and portrait are already updated.
    const Shared<Character> record = player ? player->GetCharacter() : nullptr;
    if (_levelText && record)
        _levelText->SetTextValues({record->ProtoStats().GetBase(Stat::Level)});
}

// ----- CharacterInfoHUD

void CharacterInfoHUD::Describe(engine::Type<CharacterInfoHUD>& type)
{
    type.Field("textValue", &CharacterInfoHUD::textValue)
        .Field("MAX_EXP_STRING_WIDE", &CharacterInfoHUD::MAX_EXP_STRING_WIDE);
}

std::string CharacterInfoHUD::InfoText(CharacterComponent& character, const FitsTest& fits)
{
    const Shared<Character> record = character.GetCharacter();
    if (!record)
        return {};
    CharacterFinalStats& stats = record->Stats();
    CharacterProtoStats& points = record->ProtoStats();
    // Sets the final value against the character's own points, so the colour tells whether the
    // final value lies above or below them.
    const auto colored = [&](Stat stat) {
        return GameUtils::GetColorValue(stats.GetValue(stat).Value(), points.GetValueObservable(stat).Value(),
                                        InfoHigherColor, InfoLowerColor);
    };
    const int level = stats.Level();
    const int experience = points.ExperiencePointsObservable.Value();
    // The experience needed for the next level depends on the perk as well as on the level.
    const int next = Game::CalcUpLevelXP(level, record->HasPerk(Perk::ChildProdigy));

    std::string text = Line("characterinfohud.level", std::to_string(level)) + "\n";
    std::string experienceLine =
        engine::Text::Format(Localization::Localize("characterinfohud.exppoints"), experience, next);
    // An empty test counts as fitting, so a caller that passes none gets the long line.
    if (fits && !fits(experienceLine))
        experienceLine =
            WithoutBreak(engine::Text::Format(Localization::Localize("playerinfo.exppoints"), experience, next));
    text += experienceLine + "\n" + std::string(SmallGap);
    const int hp = record->HP();
    const int maxHp = stats.HitPoints();
    // A hurt character shows both numbers: 30 of 45 gives "30/" and the coloured 45. At 45 of 45
    // the maximum stands alone.
    text += Line("characterinfohud.hitpoints",
                 hp >= maxHp ? colored(Stat::HitPoints) : std::to_string(hp) + "/" + colored(Stat::HitPoints)) +
            "\n";
    text += Line("characterinfohud.armorclass", std::to_string(character.DodgeClass())) + "\n";
    for (const InfoLine& line : InfoLines) {
        if (line.stat == Stat::CarryWeight)
            text += WithoutBreak(
                engine::Text::Format(Localization::Localize(line.key), Game::GramsToKg(stats.CarryWeight())));
        else
            text += Line(line.key, colored(line.stat));
        // Compares addresses to find the last entry, so the loop must go over references; a copy
        // would never match and the text would end in a break.
        if (&line != &InfoLines.back())
            text += "\n";
    }
    return text;
}

bool CharacterInfoHUD::Fits(const std::string& line)
{
    // The line is the key of the cache: the same line again returns the stored answer without
    // touching the label. Without a label the answer is the stored one too, which starts as true.
    if (!textValue || line == _measured)
        return _measuredFits;
    // Measured on the label itself, which gets the whole text right after.
    _measured = line;
    // The width is that of the label's current text, so the line has to be set before it is asked
    // for.
    textValue->SetText(line);
    _measuredFits = textValue->PreferredWidth() <= MAX_EXP_STRING_WIDE;
    return _measuredFits;
}

void CharacterInfoHUD::Update()
{
    const Ref<CharacterComponent> shown = CharacterSelectorHUD::GetCurrent();
    if (textValue && shown)
        textValue->SetText(InfoText(*shown, [this](const std::string& line) { return Fits(line); }));
}

} // namespace Zelk
