/*
 * Keeps the player's radiation dose and works its effects out at intervals. Apply raises the dose
 * and arms a timer; when the timer is due, OnUpdate runs Process, which finds the band of the
 * dose, deals its damage and remembers its state. CollectModifiers reads that remembered state, so
 * stat penalties follow the last processing and not the dose of the moment. An owner who is not
 * the player is reset at each update.
 */
#include "engine/core/Json.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/conditions/ConditionRecord.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

// The field below is an exclusive upper limit. Bands have to stand in rising order, because the
// first one that fits is taken.
struct RadiationBand {
    float below;
    Radiation::State state;
    std::string_view message;
    int damage;
};

/// What a processing does at each dose; the last band has no upper end.
constexpr RadiationBand RadiationBands[] = {
    {150, Radiation::State::State_None, "", 0},
    {300, Radiation::State::State_300, "condition.radiation_msg2", 0},
    {500, Radiation::State::State_500, "condition.radiation_msg3", 0},
    {600, Radiation::State::State_600, "condition.radiation_msg4", 5},
    {1000, Radiation::State::State_1000, "condition.radiation_msg5", 15},
    {engine::Infinity, Radiation::State::State_Max, "condition.radiation_msg6", 20},
};

// A dose equal to a limit belongs to the next band: 299 gives State_300, while 300 gives
// State_500.
const RadiationBand& BandOfDose(float dose)
{
    // The last band also takes what no limit is above: an infinite dose, which a save may hold.
    const auto band =
        std::ranges::find_if(RadiationBands, [dose](const RadiationBand& band) { return dose < band.below; });
    return band == std::ranges::end(RadiationBands) ? RadiationBands[std::size(RadiationBands) - 1] : *band;
}

void AddRadiationSickness(Radiation::State state, Modifiers& modifiers)
{
    using enum ModifyType;
    // Each case holds the full penalty of its state, not an addition to the milder ones. State_600
    // costs 2 Strength in all, not 2 on top of the 1 of State_500.
    switch (state) {
    case Radiation::State::State_300:
        modifiers.Add(Strength, -1);
        break;
    case Radiation::State::State_500:
        modifiers.AddRange(std::initializer_list<Modifier>{{HealingRate, -6}, {Strength, -1}, {Agility, -1}});
        break;
    case Radiation::State::State_600:
        modifiers.AddRange(
            std::initializer_list<Modifier>{{HealingRate, -10}, {Strength, -2}, {Endurance, -1}, {Agility, -2}});
        break;
    case Radiation::State::State_1000:
        modifiers.AddRange(std::initializer_list<Modifier>{{HealingRate, -20},
                                                           {Strength, -4},
                                                           {Perception, -3},
                                                           {Endurance, -3},
                                                           {Charisma, -3},
                                                           {Intelligence, -1},
                                                           {Agility, -5}});
        break;
    case Radiation::State::State_Max:
        modifiers.AddRange(std::initializer_list<Modifier>{{HealingRate, -24},
                                                           {Strength, -6},
                                                           {Perception, -5},
                                                           {Endurance, -5},
                                                           {Charisma, -5},
                                                           {Intelligence, -3},
                                                           {Agility, -6}});
        break;
    default:
        break;
    }
}

void Vomit(const Character& owner)
{
    const Ref<CharacterComponent> component = owner.GetCharacterComponent();
    // The animation is played only by a living character in its idle state, so it does not cut
    // into another action.
    if (component && !component->IsDead() && component->InIdleState())
        component->PlayAnim("Idle_Vomit");
}

} // namespace

void Radiation::SetValue(float value)
{
    _value = engine::Clamp(value, MinRadiation, MaxRadiation);
}

void Radiation::Apply(float r, float threshold)
{
    // The threshold limits how far this source can raise the dose, and the outer max keeps it from
    // lowering one that is already higher. With r 50 and threshold 220, a dose of 200 becomes 220,
    // and a dose of 300 stays 300.
    SetValue(std::max(_value, std::min(_value + r, threshold)));
    if (_value <= ActiveThreshold)
        return;
    if (Active()) {
        // A running timer may only be brought forward, so repeated exposure cannot keep putting
        // off the next processing.
        SetTimer(false);
    } else {
        _gotEffect = true;
        SetTimer(true);
    }
}

void Radiation::Reset()
{
    _value = 0;
    _gotEffect = false;
    _processTime = InactiveTime;
    _radState = State::State_None;
}

void Radiation::OnUpdate(Character& owner, std::int64_t)
{
    if (!owner.IsPlayer()) {
        Reset();
        return;
    }
    // A late update still processes once, as the new wait counts from now. The timer is armed
    // again even in the lowest band, so a dose that has dropped gets its state cleared by a later
    // processing.
    if (Active() && Now() >= _processTime) {
        Process(owner);
        SetTimer(true);
    }
}

void Radiation::SetTimer(bool force)
{
    // The default serves doses from 1000 up to the last 50 points before MaxRadiation, which have
    // a wait of their own.
    std::int64_t wait = WaitTime8;
    if (_value < 600)
        wait = WaitTime0;
    else if (_value < 1000)
        wait = WaitTime2;
    else if (_value >= MaxRadiation - 50 && _value <= MaxRadiation)
        wait = DeathDoseTime;

    const std::int64_t due = Now() + wait;
    if (force || due < _processTime)
        _processTime = due;
}

void Radiation::Process(Character& owner)
{
    const RadiationBand& band = BandOfDose(_value);
    if (band.state != State::State_None)
        Vomit(owner);
    _radState = band.state;

    const bool hurts = band.damage > 0;
    // Bands without damage do not call RadiationDamage, and their message is shown regardless. In
    // the bands that hurt, the message appears only if the call reports harm.
    const bool harmed = hurts && owner.RadiationDamage(band.damage);
    if (!band.message.empty() && (!hurts || harmed))
        Game::World()->Msg(true, band.message);
}

ConditionLevel Radiation::Level() const
{
    if (_value < ActiveThreshold)
        return ConditionLevel::Normal;
    // The level has its own limits, apart from the bands, and follows the current dose without
    // waiting for a processing.
    return _value < MaxRadiation / 2 ? ConditionLevel::Warning : ConditionLevel::Critical;
}

void Radiation::Serialize(Json& node) const
{
    // The state is not written: it derives from the dose, and the next Process sets it again.
    node.Set("radiation", _value);
    node.Set("radiationTimer", _processTime);
}

void Radiation::Deserialize(const Json& node)
{
    ConditionRecord::Read(node, "radiation", _value);
    ConditionRecord::Read(node, "radiationTimer", _processTime);
}

void Radiation::CollectModifiers(Modifiers& modifiers)
{
    AddRadiationSickness(_radState, modifiers);
}

} // namespace Zelk
