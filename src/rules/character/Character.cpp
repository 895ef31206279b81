/*
 * Builds a character with the parts it owns and gives access to its role, body, results and
 * conditions. The role may be missing, and some accessors check for it while ProtoStats does not.
 * The conditions sit in an array indexed by ConditionType, which the typed accessors read through
 * ConditionAs.
 */
#include "rules/character/Character.h"

#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/conditions/PerkEffect.h"
#include "rules/effects/Effect.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

// Both parts receive a character that is still being built: members declared after them, such as
// _charProto, do not exist yet, so their constructors may keep the reference but must not read
// those members.
Character::Character()
    : _inventory(std::make_unique<Inventory>(*this)), _stats(std::make_unique<CharacterFinalStats>(*this))
{
    // The order must follow ConditionType, because ConditionAs uses the enum value as the index.
    // An entry in the wrong place makes its accessor return null.
    _conditions = {
        std::make_unique<Zelk::Toxic>(),
        std::make_unique<Zelk::Radiation>(),
        std::make_unique<Zelk::AlcoholAddiction>(),
        std::make_unique<Zelk::DrugAddiction>(),
        std::make_unique<Zelk::WeightPenalty>(),
        std::make_unique<Zelk::HungerAddiction>(),
        std::make_unique<Zelk::PerkEffect>(),
        std::make_unique<Zelk::Hallucinating>(),
        std::make_unique<Zelk::ZooMan>(),
        std::make_unique<Zelk::Rolling>(),
    };
}

// Defined here because the header only forward-declares Inventory and CharacterResults, and their
// owning pointers need the full types for deletion.
Character::~Character() = default;

void Character::Invalidate()
{
    _inventory->Invalidate();
}

CharacterProtoStats* Character::GetProtoStats()
{
    return _charProto ? &_charProto->Stats : nullptr;
}

// Dereferences the role unchecked, so test IsValid first or use GetProtoStats, which returns null
// without one.
CharacterProtoStats& Character::ProtoStats() const
{
    return _charProto->Stats;
}

bool Character::HasPerk(Perk perk) const
{
    return _charProto && _charProto->Stats.PerksObservable.Contains(perk);
}

// The body lies in the inherited prototype slot, apart from the role in _charProto, so setting one
// leaves the other alone.
Shared<CreatureProto> Character::creatureProto() const
{
    return mProto.As<CreatureProto>();
}

void Character::SetCreatureProto(Shared<CreatureProto> body)
{
    mProto = std::move(body);
}

Ref<CharacterComponent> Character::GetCharacterComponent() const
{
    return dynamic_cast<CharacterComponent*>(GetEntityComponent().Get());
}

CharacterResults& Character::results() const
{
    // Created on first use, even through a const character; later calls return the same object.
    if (!_results)
        _results = std::make_unique<CharacterResults>();
    return *_results;
}

// SetAP already clamps at 0; this catches a negative value written to _ap directly, turning -3
// into 0.
void Character::DebugCheckAP()
{
    if (_ap < 0)
        _ap = 0;
}

template<class T>
T* Character::ConditionAs(ConditionType type) const
{
    return dynamic_cast<T*>(_conditions[engine::ToInt(type)].get());
}

// The class name needs its namespace here, since inside Character the plain name means this
// method.
Zelk::Toxic* Character::Toxic() const
{
    return ConditionAs<Zelk::Toxic>(ConditionType::ToxicGas);
}

Zelk::Radiation* Character::Radiation() const
{
    return ConditionAs<Zelk::Radiation>(ConditionType::Radiation);
}

Zelk::AlcoholAddiction* Character::AlcoholAddiction() const
{
    return ConditionAs<Zelk::AlcoholAddiction>(ConditionType::AlcoholAddiction);
}

Zelk::DrugAddiction* Character::DrugAddiction() const
{
    return ConditionAs<Zelk::DrugAddiction>(ConditionType::DrugAddiction);
}

Zelk::WeightPenalty* Character::WeightPenalty() const
{
    return ConditionAs<Zelk::WeightPenalty>(ConditionType::WeightPenalty);
}

Zelk::HungerAddiction* Character::HungerAddiction() const
{
    return ConditionAs<Zelk::HungerAddiction>(ConditionType::HungerAddiction);
}

Zelk::PerkEffect* Character::PerkEffect() const
{
    return ConditionAs<Zelk::PerkEffect>(ConditionType::PerkEffect);
}

Zelk::Hallucinating* Character::Hallucinating() const
{
    return ConditionAs<Zelk::Hallucinating>(ConditionType::Hallucinating);
}

Zelk::ZooMan* Character::ZooMan() const
{
    return ConditionAs<Zelk::ZooMan>(ConditionType::ZooMan);
}

Zelk::Rolling* Character::Rolling() const
{
    return ConditionAs<Zelk::Rolling>(ConditionType::Rolling);
}

} // namespace Zelk
