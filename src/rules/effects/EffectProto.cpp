/*
 * Lists the fields of effects, their modifiers and their actions for the engine's type
 * description, and works out how long an effect lasts. An effect holds both lists by value, and
 * each entry keeps its delay as a number with a time mode of its own. The numbers are therefore
 * compared only after `Delay` and `Duration` have turned them into the same unit of game time.
 */
#include "rules/effects/EffectProto.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Zelk {

void EffectModifier::Describe(engine::Type<EffectModifier>& type)
{
    type.Extends<Modifier>()
        .Field("_duration", &EffectModifier::_duration)
        .Field("_durationMode", &EffectModifier::_durationMode)
        .Field("_delay", &EffectModifier::_delay)
        .Field("_delayMode", &EffectModifier::_delayMode);
}

EffectModifier::EffectModifier(ModifyType type, int value, int duration, WorldTime::TimeMode durationMode, int delay,
                               WorldTime::TimeMode delayMode)
    : Modifier(type, value), _duration(duration), _durationMode(durationMode), _delay(delay), _delayMode(delayMode)
{}

void EffectApplyer::Describe(engine::Type<EffectApplyer>& type)
{
    type.Field("_type", &EffectApplyer::_type)
        .Field("_delay", &EffectApplyer::_delay)
        .Field("_delayMode", &EffectApplyer::_delayMode)
        .Field("_valueType", &EffectApplyer::_valueType)
        .Field("_value", &EffectApplyer::_value);
}

EffectApplyer::EffectApplyer(ApplyerType type, int delay, WorldTime::TimeMode delayMode, ApplyerValueType valueType,
                             std::vector<int> value)
    : _type(type), _delay(delay), _delayMode(delayMode), _valueType(valueType), _value(std::move(value))
{}

void EffectProto::Describe(engine::Type<EffectProto>& type)
{
    type.Field("Icon", &EffectProto::Icon)
        .Field("_chance", &EffectProto::_chance)
        .Field("_genderRestriction", &EffectProto::_genderRestriction)
        .Field("_addiction", &EffectProto::_addiction)
        .Field("_modifiers", &EffectProto::_modifiers)
        .Field("_applyers", &EffectProto::_applyers);
}

std::int64_t EffectProto::Duration() const
{
    // Starting from 0 gives an effect with empty lists a length of 0 and keeps the result from
    // going negative.
    std::int64_t duration = 0;
    // A modifier ends at its delay plus its length, an action at its delay alone. With modifiers
    // of 10 + 30 and 0 + 20 minutes and an action due at 60, the result rises to 40 minutes and
    // then to 60.
    for (const EffectModifier& modifier : _modifiers)
        duration = std::max(duration, modifier.Delay() + modifier.Duration());
    for (const EffectApplyer& applyer : _applyers)
        duration = std::max(duration, applyer.Delay());
    return duration;
}

} // namespace Zelk
