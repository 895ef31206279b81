#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterProtoStats.h"
#include "rules/stats/CharacterStats.h"

namespace engine {
class Label;
}

namespace Zelk {

class CharacterComponent;
class LocText;
class StatInfoHUD;

/// Where a primary may go on the sheet, and where a skill's value may go.
inline constexpr int SheetPrimaryMax = 11;
inline constexpr int SheetSkillMax = 199;
/// How far one press goes while the left Shift key is held.
inline constexpr int SheetShiftStep = 5;

/// What a row of the sheet shares: the tooltip on hover, and points given since the last reset that may be taken back.
/// `mValue` counts those points (-1: not yet taken from the character); the base may not go below `mAddValue`.
class SheetRowHUD : public engine::UIComponent,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    /// A step of free points onto the row, or back from what it added; either writes the row at once.
    void Inc();
    void Dec();
    /// Writes the row's value into the character and refreshes the tooltip.
    void Invalidate();
    /// The row takes its floor from the character again before its next use.
    void Reset() { mValue = -1; }
    virtual void ShowInfo() = 0;

    Ref<engine::Label> textValue;
    Ref<StatInfoHUD> _info;
    int mValue = -1;
    int mAddValue = 0;

protected:
    /// The member that the team screens show, and its points layer; null without one.
    static Ref<CharacterComponent> Shown();
    static CharacterProtoStats* ShownPoints();
    void ShowTooltip(const std::string& text, const std::string& value);

private:
    /// Takes the floor and the points already added from the character, once after each reset.
    virtual void Init() = 0;
    /// The free points that the row spends, and how far it may go above its value.
    virtual CharacterProtoStats::Points& Pool(CharacterProtoStats& points) const = 0;
    virtual int Room() const = 0;
    virtual void SetValue(int value) = 0;
};

/// A primary's row.
class StatValueHUD : public SheetRowHUD {
public:
    static void Describe(engine::Type<StatValueHUD>& type);

    void ShowInfo() override;

    /// The tooltip's text and bold value line for the character.
    static std::pair<std::string, std::string> InfoOf(CharacterComponent& character, Primary primary);

    Primary statType = Primary::Strength;
    /// The row may lower the primary below its value at the reset, down to 1.
    bool canNegative = false;

private:
    void Update() override;
    void Init() override;
    CharacterProtoStats::Points& Pool(CharacterProtoStats& points) const override;
    int Room() const override;
    int GetValue() const;
    void SetValue(int value) override;
    int GetModifierValue() const;
};

/// A skill's row; it spends and takes back invested points.
class SkillValueHUD : public SheetRowHUD {
public:
    static void Describe(engine::Type<SkillValueHUD>& type);

    void ShowInfo() override;

    /// Whether the shown character can use the skill at all; team mates lack some, creatures most.
    static bool IsAvailableStat(Skill skill, bool human, bool teammate);
    static std::string InfoOf(CharacterComponent& character, Skill skill);

    Skill skillType = Skill::SmallGuns;

private:
    void Update() override;
    void Init() override;
    CharacterProtoStats::Points& Pool(CharacterProtoStats& points) const override;
    int Room() const override;
    int GetValue() const;
    void SetValue(int value) override;
    /// The skill's value in the points layer: its formula over the primaries and the invested points.
    int GetFinalValue() const;
};

/// A count of the shown member's free points, refreshed every frame.
class FreePointsHUD : public engine::Component {
public:
    Ref<engine::Label> textValue;

private:
    void Update() override;
    virtual const CharacterProtoStats::Points& Pool(const CharacterProtoStats& points) const = 0;
};

/// The shown member's free statistic points.
class StatFreePointsHUD : public FreePointsHUD {
public:
    static void Describe(engine::Type<StatFreePointsHUD>& type);

private:
    const CharacterProtoStats::Points& Pool(const CharacterProtoStats& points) const override;
};

/// The shown member's free skill points.
class SkillFreePointsHUD : public FreePointsHUD {
public:
    static void Describe(engine::Type<SkillFreePointsHUD>& type);

private:
    const CharacterProtoStats::Points& Pool(const CharacterProtoStats& points) const override;
};

/// On a selectable child of a row: the gamepad's selection shows the same tooltip as the pointer's hover.
class StatClick : public engine::Component {
public:
    static void Describe(engine::Type<StatClick>& type);
    void PlayClickSound();

private:
    void Update() override;
};

/// One source of a modifier: its name and its signed value.
class StatHintModifierSource : public engine::Component {
public:
    static void Describe(engine::Type<StatHintModifierSource>& type);
    void Setup(const std::string& name, int value);

    Ref<LocText> _moifierName;
    Ref<engine::Label> _moifierValue;
};

} // namespace Zelk
