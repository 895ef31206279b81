#pragma once

#include "engine/assets/Asset.h"
#include "foundation/prototypes/RefResource.h"
#include "game/time/WorldTime.h"
#include "rules/stats/Modifier.h"

#include <cstdint>

namespace Zelk {

/// A modification that acts in a window of time after its effect began.
class EffectModifier : public Modifier {
public:
    static void Describe(engine::Type<EffectModifier>& type);

    EffectModifier() = default;
    EffectModifier(ModifyType type, int value, int duration, WorldTime::TimeMode durationMode, int delay,
                   WorldTime::TimeMode delayMode);

    std::int64_t Delay() const { return WorldTime::ToTime(_delay, _delayMode); }
    std::int64_t Duration() const { return WorldTime::ToTime(_duration, _durationMode); }
    int DelayInMin() const { return static_cast<int>(Delay() / WorldTime::MinuteInMs); }
    int DurationInMin() const { return static_cast<int>(Duration() / WorldTime::MinuteInMs); }

private:
    /// -1 never opens the window.
    int _duration = -1;
    WorldTime::TimeMode _durationMode = WorldTime::TimeMode::Minute;
    int _delay = 0;
    WorldTime::TimeMode _delayMode = WorldTime::TimeMode::Minute;
};

/// An action that an effect performs once, when its delay has passed.
class EffectApplyer {
public:
    NESTED_NAMED_ENUM(ApplyerType, None, Health, Radiation, Toxic, Hunger, AntiDrug, AntiAlco, JetVirus, AntiBlind,
                      Hallucinating, ZooMan, Meal, Beetroot, Hangover, Amnesia);
    NESTED_NAMED_ENUM(ApplyerValueType, Number, RandomMinMax, ChooseOne, BySkill);

    static void Describe(engine::Type<EffectApplyer>& type);

    EffectApplyer() = default;
    EffectApplyer(ApplyerType type, int delay, WorldTime::TimeMode delayMode, ApplyerValueType valueType,
                  std::vector<int> value);

    ApplyerType Type() const { return _type; }
    ApplyerValueType ValueType() const { return _valueType; }
    const std::vector<int>& Value() const { return _value; }
    std::int64_t Delay() const { return WorldTime::ToTime(_delay, _delayMode); }
    int DelayInMin() const { return static_cast<int>(Delay() / WorldTime::MinuteInMs); }

private:
    ApplyerType _type = ApplyerType::None;
    int _delay = 0;
    WorldTime::TimeMode _delayMode = WorldTime::TimeMode::Minute;
    ApplyerValueType _valueType = ApplyerValueType::Number;
    std::vector<int> _value;
};

/// What a consumable, a drug, a poison or a script does to a character over game time. Found at "Entities/Effect/".
class EffectProto : public engine::Asset {
public:
    NESTED_NAMED_ENUM(GenderRestriction, Unisex, ForMale, ForFemale);
    NESTED_NAMED_ENUM(AddictionEffect, None, Alcoholic, Drug);

    static void Describe(engine::Type<EffectProto>& type);

    SpriteRef Icon;
    /// The percent chance that the effect takes hold; 0 or less is always.
    int _chance = -1;
    GenderRestriction _genderRestriction = GenderRestriction::Unisex;
    AddictionEffect _addiction = AddictionEffect::None;
    std::vector<EffectModifier> _modifiers;
    std::vector<EffectApplyer> _applyers;

    const std::vector<EffectModifier>& Modifiers() const { return _modifiers; }
    const std::vector<EffectApplyer>& Applyers() const { return _applyers; }
    /// Until the last window closes and the last action is due.
    std::int64_t Duration() const;
};

} // namespace Zelk
