#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/prototypes/EncountersProto.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace Zelk {

class Game;

/// One answer of the encounter dialog.
class EncounterAnswer : public engine::Component {
public:
    static void Describe(engine::Type<EncounterAnswer>& type);

    Ref<engine::Label> text;
    Ref<engine::Button> button;
};

/// The chance, in percent, that a skill check of an encounter succeeds; 0 to 99.
int EncounterSkillChance(int skill, int luck, int difficulty, bool drivingOutdoors);

/// The dialog that meets the party with a random encounter while it travels the world map, and sends it to camp.
class Encounter : public engine::Component {
public:
    using EncounterData = EncountersProto::EncounterData;
    using EncounterChance = EncountersProto::EncounterChance;
    using EncounterCondition = EncountersProto::EncounterCondition;

    static constexpr std::string_view SkipAnswer = "encounter.skip_caravan";
    static constexpr std::string_view ShownOnceNote = "_SPEC_ENC_";
    static constexpr std::string_view WeightKeyword = "_ENC_CPR_";
    static constexpr std::string_view EnterPoint = "EnterPoint";
    static constexpr std::string_view AttackPoint = "AttackPoint_";
    static constexpr std::string_view CampPoint = "CampPoint";
    static constexpr std::string_view CampingType = "Camp";
    static constexpr int AttackPoints = 3;

    static void Describe(engine::Type<Encounter>& type);

    /// False, changing nothing, when no encounter is available.
    bool Show();
    void Camping();
    void Close();

    /// The entries that the world's state and the player allow, in the table's order.
    std::vector<EncounterData> GetAvailableEncounters() const;
    /// -1 for an empty list.
    int ChooseEncounter(const std::vector<EncounterData>& list) const;
    int GetEncounterZoneChance(const std::string& type, int chance) const;
    bool HasCondition(const EncounterCondition& condition) const;
    void ApplyCondition(const EncounterCondition& condition);
    void InitChance(int id, const Ref<EncounterAnswer>& answer, const EncounterChance& chance, const std::string& level,
                    bool showIntro);
    void InitAnswer(const Ref<EncounterAnswer>& answer, const std::string& text, const engine::Action<>& action);
    void ShowSuccess(const EncounterChance& chance, const std::string& level, bool showIntro);
    void ShowFail(const EncounterChance& chance, const std::string& level, bool showIntro);
    void EnterLevel(const std::string& levelName, const std::string& enterPoint, bool showIntro);
    Ref<EncounterAnswer> GetAnswer(int id);
    void Clear();

    Ref<engine::Image> _icon;
    Ref<engine::Label> _description;
    Ref<SceneObject> _answersContainer;
    Ref<EncounterAnswer> _answerTemplate;
    int _answersCount = 0;
    AudioClipRef _showSound;
    EncountersProtoRef Prototype;

private:
    /// Whether one entry passes every test but its weight.
    bool IsAvailable(const EncounterData& data, const Game& game) const;
    /// The levels that the content holds; each of the others is logged and left out.
    std::vector<std::string> PlayableLevels(const std::vector<std::string>& levels, std::string_view owner) const;
    /// Whether the game knows the answer's skill and price.
    static bool IsKnownAnswer(const EncounterChance& chance);
    /// `IsKnownAnswer`, with a log when it is not.
    bool IsPlayableAnswer(const EncounterChance& chance, const EncounterData& data) const;
    void AddEnterAnswer(int id);
    void AddSkipAnswer(int id);
    void EnterFromChance(const EncounterChance& chance, const std::string& level, bool showIntro);
    static std::string EntryPoint(bool canAttack);
    void SetDescription(const std::string& text);
    /// Whether the player could answer it: a paid answer counts only for one who can pay. An entry without any answer
    /// is logged.
    bool OffersAnAnswer(const EncounterData& data) const;

    // The encounter on show, whose answers refer to it.
    std::optional<EncounterData> _shown;
    std::string _level;
};

} // namespace Zelk
