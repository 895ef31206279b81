#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/stats/CharacterStats.h"
#include "rules/stats/Modifier.h"

#include <string>
#include <vector>

namespace Zelk {

/// A table of random encounters on the world map, each with the levels it may happen on, and the levels for camping.
class EncountersProto : public engine::Asset {
public:
    static constexpr std::string_view Folder = "Entities/Encounter";

    NESTED_NAMED_ENUM(Period, Always, OnlyDay, OnlyNight);
    NESTED_NAMED_ENUM(WeatherCondition, None, OnlySun, OnlyRain, OnlyFog, OnlyRainOrFog);
    NESTED_NAMED_ENUM(ExternalRequirement, ItemExits, HasPerk, HasPublicEvent);

    /// The price of an answer.
    struct EncounterCondition {
        NESTED_NAMED_ENUM(Condition, None, Money);

        static void Describe(engine::Type<EncounterCondition>& type);

        Condition _type = Condition::None;
        /// An amount of money.
        int _value = 0;
    };

    /// An answer that tests a skill.
    struct EncounterChance {
        static void Describe(engine::Type<EncounterChance>& type);

        /// `Max` tests nothing: the answer always succeeds.
        CharacterStats::Skill _skill = CharacterStats::Skill::Outdoorsman;
        int _skillModify = 0;
        std::string _description;
        std::string _success;
        std::string _successButton;
        std::string _fail;
        std::string _failButton;
        /// Success enters the level and failure avoids it, instead of the other way round.
        bool _invert = false;
        bool _canAttack = false;
        EncounterCondition _condition;
        std::string _overrideEncounterType;
    };

    struct EncounterRequirement {
        static void Describe(engine::Type<EncounterRequirement>& type);

        Modifier::ModifyType _type = Modifier::ModifyType::Outdoorsman;
        int _value = 0;
    };

    struct EncounterExternalRequirement {
        static void Describe(engine::Type<EncounterExternalRequirement>& type);

        ExternalRequirement _type = ExternalRequirement::ItemExits;
        /// An item prototype's name, a perk's name or a seasonal event's name.
        std::string value;
    };

    struct EncounterData {
        static void Describe(engine::Type<EncounterData>& type);

        /// The base weight.
        int _chance = 100;
        std::string _type;
        Period _period = Period::Always;
        /// A notebook note that gates the entry; empty for none.
        std::string _trigger;
        bool _triggerInvert = false;
        /// Skipping removes the trigger note.
        bool _triggerReset = false;
        bool _canSkip = false;
        /// Entering places the party at an attack point.
        bool _canAttack = false;
        bool _once = false;
        SpriteRef _icon;
        std::string _desc;
        /// Empty offers no enter answer.
        std::string _enter;
        bool _showIntro = false;
        std::vector<std::string> _levels;
        std::vector<EncounterChance> chances;
        std::vector<EncounterRequirement> _requirements;
        std::vector<EncounterExternalRequirement> _requirementsEx;
        WeatherCondition _weatherCondition = WeatherCondition::None;
    };

    struct CampingData {
        static void Describe(engine::Type<CampingData>& type);

        std::vector<std::string> _levels;
    };

    static void Describe(engine::Type<EncountersProto>& type);

    std::vector<EncounterData> encounters;
    CampingData camping;
};

} // namespace Zelk
