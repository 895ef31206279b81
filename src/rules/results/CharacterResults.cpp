/*
 * Keeps a character's running totals and turns them to and from JSON. Numbered counters live in a
 * fixed array behind a range check, while kills and attacks are maps keyed by prototype name.
 * Picking up items feeds the counters through CheckMoney, and saved data replaces the whole sheet
 * when read.
 */
#include "rules/results/CharacterResults.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"

#include <algorithm>

namespace Zelk {

namespace {

/// A counter from data is checked, as it indexes the array.
bool IsCounter(CharacterResults::Data type)
{
    // `MAX` is the array's size, not a counter, so it is refused too.
    if (type >= CharacterResults::Data{0} && type < CharacterResults::Data::MAX)
        return true;
    Log::ErrorOnce("There is no counter {} of a character's results", engine::ToInt(type));
    return false;
}

void WriteCounts(Json& node, std::string_view key, const engine::OrderedMap<std::string, int>& counts)
{
    // An empty map writes no key at all.
    if (counts.Count() == 0)
        return;
    Json& object = node.Set(key, Json::Object());
    for (const auto& [name, count] : counts)
        object.Set(name, count);
}

void ReadCounts(const Json& node, engine::OrderedMap<std::string, int>& counts)
{
    for (const Json::Member& member : node.Members())
        counts[member.key] = member.value.AsInt();
}

} // namespace

void CharacterResults::AddData(Data type, std::int64_t value)
{
    if (IsCounter(type))
        data[engine::ToInt(type)] += value;
}

void CharacterResults::AddDataMax(Data type, std::int64_t value)
{
    // A counter starts at 0, so a negative value cannot lower a fresh one.
    if (IsCounter(type))
        data[engine::ToInt(type)] = std::max(data[engine::ToInt(type)], value);
}

std::int64_t CharacterResults::GetData(Data type) const
{
    return IsCounter(type) ? data[engine::ToInt(type)] : 0;
}

void CharacterResults::Attack(const std::string& proto, int value)
{
    weapons[proto] += value;
}

void CharacterResults::Kill(const std::string& proto, int value)
{
    kills[proto] += value;
}

void CharacterResults::CheckMoney(const Item& item)
{
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> money = game ? game->m_MoneyProto.Get() : nullptr;
    // The null test matters: without it, an item with no prototype would count as money when no
    // money prototype is available.
    if (money && item.Prototype() == money)
        AddData(Data::CollectMoney, item.Count());
    else if (dynamic_cast<const Ammo*>(&item))
        AddData(Data::CollectAmmo, item.Count());
    else
        AddData(Data::Items, item.Count());
}

void CharacterResults::CheckMoney(const Inventory& inventory)
{
    // Entries are dereferenced unchecked, so the inventory must hold no null items.
    for (const Shared<Item>& item : inventory.GetItems())
        CheckMoney(*item);
}

std::optional<std::string> CharacterResults::GetBestWeapon() const
{
    std::optional<std::string> best;
    int most = 0;
    for (const auto& [name, count] : weapons) {
        // The first entry is taken whatever its count. With counts 3, 5, 5 in map order, the
        // result moves to the second and then to the third.
        if (!best || count >= most) {
            best = name;
            most = count;
        }
    }
    return best;
}

void CharacterResults::Serialize(Json& node) const
{
    WriteCounts(node, "results_kills", kills);
    WriteCounts(node, "results_weapons", weapons);
    Json& counters = node.Set("results_data", Json::Array());
    // Counters are saved by position, so reordering `Data` would change what existing saves mean.
    for (const std::int64_t counter : data)
        counters.Add(counter);
}

void CharacterResults::Deserialize(const Json& node)
{
    // Clearing comes first because the reads below only overwrite what they find; old names and
    // counters would otherwise remain.
    kills = {};
    weapons = {};
    data = {};
    ReadCounts(node["results_weapons"], weapons);
    ReadCounts(node["results_kills"], kills);
    const std::vector<Json>& counters = node["results_data"].Items();
    // Both bounds are needed: a saved array of 3 fills the first three counters and leaves the
    // rest at 0, and surplus values are ignored.
    for (std::size_t index = 0; index < counters.size() && index < data.size(); ++index)
        data[index] = counters[index].AsLong();
}

} // namespace Zelk
