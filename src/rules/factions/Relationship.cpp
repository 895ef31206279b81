/*
 * Holds the relations between factions at two levels: content defaults keyed by pairs of names,
 * and the running game's table keyed by pairs of numbers. `Relationship::Reset` copies the
 * defaults into the table by name, and new names are numbered on the way. A number is a position
 * in `_fractions` and holds only until the next reset, which is why saved games store names.
 */
#include "rules/factions/Relationship.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "foundation/resources/ResourceManager.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr int NoFraction = -1;

// Filled by the first request and shared from then on. While it is null, each request tries the
// load again.
Shared<RelationshipSettings> settingsInstance;

} // namespace

void RelationshipSettings::FractionRelationKey::Describe(engine::Type<FractionRelationKey>& type)
{
    type.Field("_fractionA", &FractionRelationKey::_fractionA)
        .Field("_fractionB", &FractionRelationKey::_fractionB)
        .Field("_relation", &FractionRelationKey::_relation);
}

bool RelationshipSettings::FractionRelationKey::Equals(std::string_view a, std::string_view b) const
{
    return (_fractionA == a && _fractionB == b) || (_fractionA == b && _fractionB == a);
}

void RelationshipSettings::Describe(engine::Type<RelationshipSettings>& type)
{
    type.Field("_relationMap", &RelationshipSettings::_relationMap);
}

const Shared<RelationshipSettings>& RelationshipSettings::Instance()
{
    if (!settingsInstance)
        settingsInstance = ResourceManager::Load<RelationshipSettings>(SettingsAssetName, ResourceManager::EXT_ASSET);
    return settingsInstance;
}

// Makes the next `Instance` call load the asset again. A `Relationship` that was already filled
// keeps its numbers until its own `Reset`.
void RelationshipSettings::Reset()
{
    settingsInstance = nullptr;
}

int RelationshipSettings::Get(std::string_view a, std::string_view b) const
{
    const auto found = std::ranges::find_if(_relationMap, [&](const auto& key) { return key.Equals(a, b); });
    return found == _relationMap.end() ? DefaultRelation : found->_relation;
}

void RelationshipSettings::Set(std::string_view a, std::string_view b, int relation)
{
    const auto found = std::ranges::find_if(_relationMap, [&](const auto& key) { return key.Equals(a, b); });
    // The whole entry is replaced, so the names take the order of this call, which `Equals`
    // ignores.
    if (found != _relationMap.end())
        *found = {std::string(a), std::string(b), relation};
    else
        _relationMap.push_back({std::string(a), std::string(b), relation});
}

Relationship::Relationship() : _fractions{std::string(_playerFraction)} {}

// Gives each unordered pair of non-negative numbers a key of its own: the sum picks a block and
// the higher number the place in it. For 1 and 2 that is 2 + 3 * 4 / 2 = 8, for 0 and 3 it is 3 +
// 6 = 9. The product fits a 32-bit int while the sum is at most 46340.
int Relationship::FractionsHash(int a, int b)
{
    const int high = std::max(a, b);
    const int low = std::min(a, b);
    const int sum = high + low;
    return high + sum * (sum + 1) / 2;
}

int Relationship::GetFractionIndex(std::string_view name)
{
    if (name.empty())
        return NoFraction;
    const auto found = std::ranges::find(_fractions, name);
    if (found != _fractions.end())
        return static_cast<int>(found - _fractions.begin());
    // Names are only ever appended here, so numbers given out earlier stay valid.
    _fractions.emplace_back(name);
    return static_cast<int>(_fractions.size()) - 1;
}

int Relationship::Get(int fr1, int fr2) const
{
    // Without this check -1 would reach the hash, where the pair -1 and 0 gives 0, the same key as
    // 0 and 0.
    if (fr1 == NoFraction || fr2 == NoFraction)
        return RelationshipSettings::DefaultRelation;
    const FractionRelationData* const pair = _relationMap.Find(FractionsHash(fr1, fr2));
    return pair ? pair->relation : RelationshipSettings::DefaultRelation;
}

int Relationship::Get(std::string_view fr1, std::string_view fr2)
{
    if (fr1.empty() || fr2.empty())
        return RelationshipSettings::DefaultRelation;
    // The first name is looked up in a statement of its own because C++ leaves the order of
    // arguments open; two new names are thus numbered from left to right. Even a query can add
    // names, so this overload is not const.
    const int first = GetFractionIndex(fr1);
    return Get(first, GetFractionIndex(fr2));
}

void Relationship::Set(int fr1, int fr2, int relation)
{
    if (fr1 == NoFraction || fr2 == NoFraction)
        return;
    _relationMap[FractionsHash(fr1, fr2)] = {relation, fr1, fr2};
}

void Relationship::Set(std::string_view fr1, std::string_view fr2, int relation)
{
    if (fr1.empty() || fr2.empty())
        return;
    const int first = GetFractionIndex(fr1);
    Set(first, GetFractionIndex(fr2), relation);
}

void Relationship::Set(const CharacterComponent& cc1, const CharacterComponent& cc2, int relation)
{
    const Shared<Character> first = cc1.GetCharacter();
    const Shared<Character> second = cc2.GetCharacter();
    if (first && second)
        Set(first->FractionIdx, second->FractionIdx, relation);
}

// The constructor knows only the player's faction, so the content defaults arrive with this call.
// Numbers taken before it may stand for other factions afterwards, except the player's 0.
void Relationship::Reset()
{
    _fractions = {std::string(_playerFraction)};
    _relationMap = engine::OrderedMap<int, FractionRelationData>();
    const Shared<RelationshipSettings>& settings = RelationshipSettings::Instance();
    if (!settings) {
        Log::ErrorOnce("There are no relation settings \"{}\": every faction starts friendly",
                       RelationshipSettings::SettingsAssetName);
        return;
    }
    for (const RelationshipSettings::FractionRelationKey& key : settings->Relations())
        Set(key._fractionA, key._fractionB, key._relation);
}

void Relationship::Serialize(Json& node) const
{
    Json& pairs = node.Set("relationMap", Json::Array());
    for (const auto& [key, pair] : _relationMap) {
        Json& entry = pairs.Add(Json::Object());
        // `at` throws for a number that has no name, so numbers passed to `Set` must come from
        // `GetFractionIndex`.
        entry.Set("fractionA", _fractions.at(pair.fractionA));
        entry.Set("fractionB", _fractions.at(pair.fractionB));
        entry.Set("value", pair.relation);
    }
}

void Relationship::Deserialize(const Json& node)
{
    if (node.IsNull())
        return;
    // Saved pairs are laid over the table as it stands: they overwrite equal pairs and leave the
    // others alone.
    for (const Json& entry : node["relationMap"].Items())
        Set(entry["fractionA"].AsString(), entry["fractionB"].AsString(), entry["value"].AsInt());
}

} // namespace Zelk
