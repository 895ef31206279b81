/*
 * Decides which encounters can happen now and draws one of them. GetAvailableEncounters filters
 * the table, first by playable levels, then through IsAvailable by notebook, weather, time of day
 * and the player's character. ChooseEncounter takes such a list and returns an index into it, so
 * the list must stay unchanged until the index is used. Its weights come from
 * GetEncounterZoneChance, which reads the shared EncounterMapZone::activeZones and a player
 * keyword at the moment of the draw.
 */
#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"
#include "game/encounters/Encounter.h"
#include "game/encounters/EncounterMapZone.h"
#include "game/levels/LevelNames.h"
#include "game/quests/Notebook.h"
#include "game/weather/Weather.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <map>

namespace Zelk {

namespace {

using Period = EncountersProto::Period;
using WeatherCondition = EncountersProto::WeatherCondition;
using ExternalRequirement = EncountersProto::ExternalRequirement;

constexpr int NoLuckBonusBelow = 5;
constexpr int HighestChance = 99;

// The defaults stand in when the game has no weather object: a dry, clear day, so OnlySun and
// OnlyDay entries pass while OnlyRain, OnlyFog and OnlyNight entries do not.
struct WorldState {
    bool day = true;
    bool rain = false;
    bool fog = false;
};

// Fog does not block OnlySun, which tests rain alone. A condition without a case here sets no
// limit, the opposite of PassesExternal, where an unhandled type bars the entry.
bool PassesWeather(WeatherCondition condition, const WorldState& world)
{
    switch (condition) {
    case WeatherCondition::OnlySun:
        return !world.rain;
    case WeatherCondition::OnlyRain:
        return world.rain;
    case WeatherCondition::OnlyFog:
        return world.fog;
    case WeatherCondition::OnlyRainOrFog:
        return world.rain || world.fog;
    default:
        return true;
    }
}

bool PassesPeriod(Period period, const WorldState& world)
{
    if (period == Period::OnlyDay)
        return world.day;
    if (period == Period::OnlyNight)
        return !world.day;
    return true;
}

bool PassesExternal(const EncountersProto::EncounterExternalRequirement& requirement, const Character& player,
                    const Game& game, const EncountersProto::EncounterData& data)
{
    switch (requirement._type) {
    case ExternalRequirement::ItemExits:
        return player.HasItemByName(requirement.value);
    case ExternalRequirement::HasPerk: {
        const std::optional<CharacterStats::Perk> perk = engine::ParseEnum<CharacterStats::Perk>(requirement.value);
        if (!perk) {
            Log::Warning(R"(The encounter "{}" asks for the perk "{}", which does not exist; it is left out)",
                         data._type, requirement.value);
            return false;
        }
        return player.HasPerk(*perk);
    }
    case ExternalRequirement::HasPublicEvent: {
        const std::optional<Game::PublicEvent> event = engine::ParseEnum<Game::PublicEvent>(requirement.value);
        if (!event) {
            Log::Warning(R"(The encounter "{}" asks for the event "{}", which does not exist; it is left out)",
                         data._type, requirement.value);
            return false;
        }
        return game.HasPublicEvent(*event);
    }
    }
    return false;
}

WorldState ReadWorld(const Game& game)
{
    WorldState world;
    if (const Ref<Weather>& weather = game.GetWeather()) {
        world.day = weather->IsDay();
        world.rain = weather->HasRain();
        world.fog = weather->HasFog();
    }
    return world;
}

} // namespace

// The order of steps matters: luck, then difficulty, then driving, with the clamp last. Skill 60
// and luck 8 give 63; Expert takes off 63 / 5 = 12 for 51, while Casual adds 36 / 3 + 5 = 17 for
// 80. Driving turns 51 into 152, clamped to 99. Luck below 5 costs nothing.
int EncounterSkillChance(int skill, int luck, int difficulty, bool drivingOutdoors)
{
    int chance = skill;
    if (luck >= NoLuckBonusBelow)
        chance += luck - NoLuckBonusBelow;
    if (difficulty == static_cast<int>(Game::GameDifficult::Expert))
        chance -= chance / 5;
    else if (difficulty == static_cast<int>(Game::GameDifficult::Casual))
        chance += (HighestChance - chance) / 3 + 5;
    if (drivingOutdoors)
        chance = chance * 2 + 50;
    return engine::Clamp(chance, 0, HighestChance);
}

bool Encounter::IsAvailable(const EncounterData& data, const Game& game) const
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (!character)
        return false;
    const Notebook& notebook = game.GetNotebook();
    // The note is keyed by type, so once it exists it bars each once-only entry that shares the
    // type.
    if (data._once && notebook.HasNote(std::string(ShownOnceNote) + data._type))
        return false;
    const WorldState world = ReadWorld(game);
    if (!PassesWeather(data._weatherCondition, world) || !PassesPeriod(data._period, world))
        return false;
    // Without the invert flag the note must exist; with it the note must be absent. An empty
    // trigger skips the test.
    if (!data._trigger.empty() && notebook.HasNote(data._trigger) == data._triggerInvert)
        return false;
    for (const EncountersProto::EncounterRequirement& requirement : data._requirements) {
        if (character->Stats().GetFinalValue(requirement._type) < requirement._value)
            return false;
    }
    for (const EncountersProto::EncounterExternalRequirement& requirement : data._requirementsEx) {
        if (!PassesExternal(requirement, *character, game, data))
            return false;
    }
    return true;
}

std::vector<Encounter::EncounterData> Encounter::GetAvailableEncounters() const
{
    std::vector<EncounterData> available;
    const Ref<Game>& game = Game::World();
    const Shared<EncountersProto> table = Prototype.Get();
    if (!game || !table)
        return available;
    for (const EncounterData& data : table->encounters) {
        // Levels are checked before availability, so a bad level name is logged even while
        // weather, notes or skills would bar the entry anyway.
        std::vector<std::string> levels = PlayableLevels(data._levels, data._type);
        if (levels.empty()) {
            Log::Warning("The encounter \"{}\" of {} has no level to play; it is left out", data._type, Prototype.path);
            continue;
        }
        if (!IsAvailable(data, *game))
            continue;
        available.push_back(data);
        // The filtered levels go into the copy, so the shared table keeps its full list.
        available.back()._levels = std::move(levels);
    }
    return available;
}

std::vector<std::string> Encounter::PlayableLevels(const std::vector<std::string>& levels, std::string_view owner) const
{
    std::vector<std::string> playable;
    for (const std::string& level : levels) {
        if (IsKnownLevel(level))
            playable.push_back(level);
        else
            Log::Warning(R"(The level "{}" of "{}" in {} is no level of the game; it is left out)", level, owner,
                         Prototype.path);
    }
    return playable;
}

bool Encounter::IsKnownAnswer(const EncounterChance& chance)
{
    return engine::IsDefined(chance._skill) && engine::IsDefined(chance._condition._type) &&
           chance._condition._value >= 0;
}

bool Encounter::IsPlayableAnswer(const EncounterChance& chance, const EncounterData& data) const
{
    if (IsKnownAnswer(chance))
        return true;
    Log::Warning("An answer \"{}\" of the encounter \"{}\" in {} tests no skill or asks no price that the game "
                 "knows; it is left out",
                 chance._description, data._type, Prototype.path);
    return false;
}

int Encounter::GetEncounterZoneChance(const std::string& type, int chance) const
{
    int weight = chance;
    // Overlapping pieces of one area share an id and count once, with their largest weight.
    std::map<std::string, int> largestById;
    for (const Ref<EncounterMapZone>& zone : EncounterMapZone::activeZones) {
        if (!zone)
            continue;
        const int zoneChance = zone->GetZoneChance(type);
        if (zone->zoneId.empty()) {
            weight += zoneChance;
            continue;
        }
        // try_emplace leaves an existing entry alone, hence the max afterwards. With a base chance
        // of 10, two zones of id "a" worth 5 and 20 and one zone without id worth 3, the weight is
        // 10 + 3 + 20 = 33.
        const auto [entry, added] = largestById.try_emplace(zone->zoneId, zoneChance);
        if (!added)
            entry->second = std::max(entry->second, zoneChance);
    }
    for (const auto& [id, zoneChance] : largestById)
        weight += zoneChance;

    int percent = 0;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (const Shared<Character> character = player ? player->GetCharacter() : nullptr) {
        const std::string key = std::string(WeightKeyword) + engine::Text::ToUpper(type);
        const std::string text = character->GetValueOrZero(key);
        if (const std::optional<int> parsed = engine::Text::ParseInt(text))
            percent = *parsed;
        else
            Log::Warning("The player's keyword {} is \"{}\", no whole number; the weight of {} is left as it is", key,
                         text, type);
    }
    // The keyword is a percentage change, not a factor: 50 turns 33 into 33 + 16 = 49, the
    // division dropping the fraction. At -100 or lower the result is 0, never negative.
    return std::max(0, weight + weight * percent / 100);
}

int Encounter::ChooseEncounter(const std::vector<EncounterData>& list) const
{
    if (list.empty())
        return -1;
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const EncounterData& data : list)
        weights.push_back(GetEncounterZoneChance(data._type, data._chance));
    // Weights 10 and 30 give a threshold from 0 to 29. Values 0 to 10 admit both entries and 11 to
    // 29 only the second, so the first wins 11/30 * 1/2, about 18 percent, where a proportional
    // draw would give it 25.
    const int largest = std::max(0, *std::max_element(weights.begin(), weights.end()));
    // Not a proportional draw: every entry that reaches the threshold has the same chance.
    const int threshold = engine::Random::Range(0, largest);
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        if (weights[i] >= threshold)
            candidates.push_back(i);
    }
    // The threshold does not exceed the largest weight, so the heaviest entry is a candidate and
    // the list is not empty here. Range leaves out its upper bound, which keeps the index valid.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace Zelk
