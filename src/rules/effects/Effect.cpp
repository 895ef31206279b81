/*
 * Runs a timed effect on a character by comparing the world clock with the moment the effect
 * began. Begin stamps that moment and makes the first Apply; later Apply calls perform the actions
 * that have come due since and raise the events when the activity changes. Modifiers are not
 * applied but collected on request while their windows are open. The start and the time of the
 * last performed action are saved, so a loaded effect goes on without repeating actions.
 */
#include "rules/effects/Effect.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/EffectProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <random>

namespace Zelk {

namespace {

/// Meals and food do this much more for those with a perk for it.
constexpr int FoodBonusPercent = 20;

// Builds the text form of a random version 4 UUID: the third group starts with a fixed 4, and the
// mask and 0x8000 make the fourth start with 8, 9, a or b.
std::string NewEffectId()
{
    // Its own generator: drawing from the game's would change what the game draws next.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | ((low >> 48) & 0x3fff), low & 0xffffffffffff);
}

std::int64_t WorldNow()
{
    const Ref<Game>& game = Game::World();
    return game ? game->worldTime().Time() : 0;
}

// A target without a creature prototype counts as not male, so it is refused by ForMale and
// accepted by ForFemale.
bool RefusesGender(EffectProto::GenderRestriction restriction, const Character& target)
{
    const Shared<CreatureProto> body = target.creatureProto();
    const bool male = body && body->IsMale();
    return (restriction == EffectProto::GenderRestriction::ForMale && !male) ||
           (restriction == EffectProto::GenderRestriction::ForFemale && male);
}

int GetApplyerValue(const EffectApplyer& applyer, int skill)
{
    const std::vector<int>& value = applyer.Value();
    // A missing value reads as 0, so a short list never indexes out of range.
    const auto at = [&](std::size_t index) { return index < value.size() ? value[index] : 0; };
    if (value.empty() || (value.size() < 2 && (applyer.ValueType() == EffectApplyer::ApplyerValueType::RandomMinMax ||
                                               applyer.ValueType() == EffectApplyer::ApplyerValueType::BySkill))) {
        Log::ErrorOnce("An action of type {} has too few values for {}; it counts what is missing as 0", applyer.Type(),
                       applyer.ValueType());
    }

    switch (applyer.ValueType()) {
    case EffectApplyer::ApplyerValueType::Number:
        return at(0);
    case EffectApplyer::ApplyerValueType::RandomMinMax:
        // The upper bound is exclusive, as the index drawn for ChooseOne shows, so the + 1 lets
        // the maximum itself come up.
        return Random::Range(at(0), at(1) + 1);
    case EffectApplyer::ApplyerValueType::ChooseOne:
        return value.empty() ? 0 : value[Random::Range(0, static_cast<int>(value.size()))];
    case EffectApplyer::ApplyerValueType::BySkill:
        // Goes in a straight line from the first value at skill 0 to the second at 100: 10 and 30
        // at skill 50 give 10 + 20 * 50 / 100 = 20. A skill of 150 counts as 100.
        return at(0) + (at(1) - at(0)) * engine::Clamp(skill, 0, 100) / 100;
    default:
        return 0;
    }
}

// Integer division drops the fraction: 10 becomes 12, but 4 stays 4, since 80 / 100 is 0.
int WithFoodBonus(int amount, bool bonus)
{
    return bonus ? amount + amount * FoodBonusPercent / 100 : amount;
}

} // namespace

Effect::Effect() : ID(NewEffectId()) {}

Effect::Effect(Shared<EffectProto> proto) : ID(NewEffectId()), _proto(std::move(proto)) {}

bool Effect::Begin(CharacterComponent& target, CharacterComponent* initiator)
{
    // Stamped before Apply, which measures each delay from it; an action with no delay is
    // therefore performed at once.
    _processTime = WorldNow();
    const Shared<Character> character = target.GetCharacter();
    if (!_proto || !character || RefusesGender(_proto->_genderRestriction, *character))
        return false;

    Apply(target, initiator);
    if (_proto->_addiction == EffectProto::AddictionEffect::Drug)
        character->DrugAddiction()->Bulk(*character);
    else if (_proto->_addiction == EffectProto::AddictionEffect::Alcoholic)
        character->AlcoholAddiction()->Bulk(*character);
    return true;
}

void Effect::Apply(CharacterComponent& target, CharacterComponent* initiator)
{
    // Stands before the early return, so that an effect with modifiers but no actions still raises
    // its events.
    if (const bool active = Active(); active != _isActive) {
        _isActive = active;
        (active ? OnActivate : OnDeactivate).Raise();
    }
    if (!_proto || _proto->Applyers().empty())
        return;

    const Shared<Character> character = target.GetCharacter();
    // Without an initiator the target treats itself, with its own first aid skill; an initiator
    // that has no character gives skill 0.
    const Shared<Character> healer = initiator ? initiator->GetCharacter() : character;
    if (!character)
        return;
    const int skill = healer ? healer->Stats().FirstAid() : 0;

    const std::int64_t now = WorldNow();
    bool anyDue = false;
    for (const EffectApplyer& applyer : _proto->Applyers()) {
        // With a start of 100 and a delay of 50 an action is due at 150: a call at 140 skips it,
        // one at 160 performs it and sets _applyTime to 160, and later calls see 160 >= 150 and
        // skip it. After a long gap every overdue action is performed once, in list order.
        const std::int64_t due = _processTime + applyer.Delay();
        if (now < due || _applyTime >= due)
            continue;
        anyDue = true;
        Perform(applyer, target, skill);
    }
    // Set after the loop and not inside it; otherwise the first action performed would make the
    // other due ones look done.
    if (anyDue)
        _applyTime = now;
}

// Apply has already checked that the target has a character. Health, radiation and toxic amounts
// follow the healer's skill passed in, hunger and meals the target's own Outdoorsman.
void Effect::Perform(const EffectApplyer& applyer, CharacterComponent& target, int skill)
{
    using enum EffectApplyer::ApplyerType;
    Character& character = *target.GetCharacter();
    const int outdoorsman = character.Stats().Outdoorsman();

    switch (applyer.Type()) {
    case Health:
        target.Heal(GetApplyerValue(applyer, skill), true);
        break;
    case Radiation:
        character.Radiation()->SetValue(character.Radiation()->Value() +
                                        static_cast<float>(GetApplyerValue(applyer, skill)));
        break;
    case Toxic:
        character.Toxic()->Apply(GetApplyerValue(applyer, skill));
        break;
    case Hunger: {
        const int amount = WithFoodBonus(GetApplyerValue(applyer, outdoorsman), character.HasPerk(Perk::SP_Hunger));
        character.HungerAddiction()->SetValue(character.HungerAddiction()->Value() + amount);
        break;
    }
    case AntiDrug:
        character.DrugAddiction()->Anti();
        break;
    case AntiAlco:
        character.AlcoholAddiction()->Anti();
        break;
    case JetVirus:
        // Without services the achievement alone is left out; the message and the free stat point
        // still come.
        if (const Ref<GameServices>& services = Game::World()->Services())
            services->ApplyAchievement("SUPERHUMAN_1", 1);
        Game::World()->Msg(true, "notification.jetvirus");
        character.ProtoStats().FreeStatPointsObservable.Inc(1);
        break;
    case AntiBlind:
        character.BlindLeft().Set(0);
        break;
    case Hallucinating:
        character.Hallucinating()->Bulk();
        break;
    case ZooMan:
        character.ZooMan()->Bulk();
        break;
    case Meal: {
        // Either perk is enough, and having both gives the bonus once.
        const bool bonus = character.HasPerk(Perk::SP_Hunger) || character.HasPerk(Perk::SP_DOG_Meal);
        target.Heal(WithFoodBonus(GetApplyerValue(applyer, outdoorsman), bonus), true);
        break;
    }
    case Hangover:
        character.AlcoholAddiction()->SetHangover();
        break;
    case Amnesia:
        character.Amnesia();
        break;
    default:
        break;
    }
}

// The end is excluded: a start of 100, a delay of 10 and a duration of 20 hold from 110 to 129 and
// no longer at 130. A start of -1 means not begun, so no window is open.
bool Effect::HasWindowOpen(std::int64_t delay, std::int64_t duration, std::int64_t now) const
{
    return _processTime != -1 && _processTime + delay <= now && now < _processTime + delay + duration;
}

// Looks at modifiers alone, so an effect made up of actions is never active.
bool Effect::Active() const
{
    if (!_proto)
        return false;
    const std::int64_t now = WorldNow();
    return std::ranges::any_of(_proto->Modifiers(), [&](const EffectModifier& modifier) {
        return HasWindowOpen(modifier.Delay(), modifier.Duration(), now);
    });
}

// An effect without a prototype counts as finished at once.
bool Effect::Done() const
{
    return !_proto || WorldNow() >= _processTime + _proto->Duration();
}

void Effect::CollectModifiers(Modifiers& modifiers) const
{
    if (!_proto)
        return;
    const std::int64_t now = WorldNow();
    for (const EffectModifier& modifier : _proto->Modifiers()) {
        if (HasWindowOpen(modifier.Delay(), modifier.Duration(), now))
            modifiers.Add(modifier);
    }
}

// Neither ID nor _isActive is saved: a loaded effect gets a new key, and its first Apply raises
// OnActivate again if a window is open.
void Effect::Serialize(Json& node) const
{
    node.Set("proto", _proto ? _proto->Name() : "");
    node.Set("timer", _processTime);
    node.Set("apply", _applyTime);
}

void Effect::Deserialize(const Json& node)
{
    const std::string& name = node["proto"].AsString();
    _proto = ResourceManager::Load<EffectProto>("Entities/Effect/" + name, ResourceManager::EXT_ASSET);
    // The effect stays without a prototype, so Begin refuses it, Apply performs nothing and Done
    // is true.
    if (!_proto)
        Log::ErrorOnce(R"("effects": there is no effect "Entities/Effect/{}"; it is left out)", name);
    _processTime = node["timer"].AsLong();
    _applyTime = node["apply"].AsLong();
}

} // namespace Zelk
