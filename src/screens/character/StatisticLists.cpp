/*
 * Fills the statistics lists from a character's result counters each time a list is enabled. Both
 * lists are cleared first and then built line by line through AddLine, in the order of the calls
 * and of the tables here. Nothing is refreshed while a list stays open, so counters that change
 * meanwhile show at the next opening.
 */
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "rules/character/Character.h"
#include "rules/items/WeaponProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatisticsHUD.h"
#include "screens/pda/PdaStatisticView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Zelk {

namespace {

using ResultData = CharacterResults::Data;

/// A line of the list: its localized pattern and the counter that fills it.
struct CounterLine {
    // The key must name a pattern that can take one value, as AddCounters passes the counter
    // straight to AddLine.
    std::string_view key;
    ResultData counter;
};

// A line holding just a blank, used as a gap between groups.
constexpr std::string_view Spacer = " ";
constexpr std::string_view KillKindPrefix = "statistics.kills.type_";
constexpr float Percent = 100.0f;

constexpr CounterLine HabitLines[] = {
    {"statistics.stun", ResultData::Stun},   {"statistics.alcohol", ResultData::Alcohol},
    {"statistics.drugs", ResultData::Drugs}, {"statistics.ciggy", ResultData::Ciggy},
    {"statistics.ganja", ResultData::Ganja}, {"statistics.svekla", ResultData::Svekla},
};

constexpr CounterLine DamageLines[] = {
    {"statistics.damagetaken", ResultData::DamageTaken},
    {"statistics.damagereceived", ResultData::DamageReceived},
    {"statistics.damagemax", ResultData::DamageMax},
    {"statistics.crits", ResultData::Crits},
};

constexpr CounterLine DeedLines[] = {
    {"statistics.money", ResultData::CollectMoney},
    {"statistics.items", ResultData::Items},
    {"statistics.ammo", ResultData::CollectAmmo},
    {"statistics.unlock", ResultData::Unlock},
    {"statistics.recipes", ResultData::Recipes},
    {"statistics.craft", ResultData::Craft},
    {"statistics.locations", ResultData::Locations},
    {"statistics.catchFish", ResultData::CatchFish},
    {"statistics.sex", ResultData::Sex},
};

void AddCounters(StatisticBaseHUD& list, const CharacterResults& results, std::span<const CounterLine> lines)
{
    for (const CounterLine& line : lines)
        list.AddLine(line.key, results.GetData(line.counter));
}

} // namespace

// ----- StatisticGeneralHUD

void StatisticGeneralHUD::OnEnable()
{
    // Cleared before the player is looked up, so that without a player or record the list is empty
    // and does not keep old lines.
    Clear();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (player && player->GetCharacter())
        Fill(*player, true);
}

// The character must have a record, since it is used here without a check; OnEnable tests for it
// before the call.
void StatisticGeneralHUD::Fill(const CharacterComponent& character, bool isPlayer)
{
    const CharacterResults& results = character.GetCharacter()->results();
    AddLine(isPlayer ? "statistics.timeingame" : "statistics.timeinparty", PdaStatisticView::TimeInGame(results));
    const Shared<WeaponProto> weapon = PdaStatisticView::FavouriteWeapon(results);
    AddLine("statistics.weapon", weapon ? weapon->Caption() : std::string(PdaStatisticView::EmpltyValue));
    AddLine("statistics.ammocount", results.GetData(ResultData::AmmoCount));

    const std::int64_t attacks = results.GetData(ResultData::TargetAttack);
    const std::int64_t hits = results.GetData(ResultData::TargetHit);
    AddLine("statistics.attacktarget", attacks);
    AddLine("statistics.hittarget", hits);
    // The share is turned into percent for display, so 0.75 shows as 75.
    AddLine("statistics.attackaccuracy", PdaStatisticView::Share(hits, attacks) * Percent);
    AddCounters(*this, results, DamageLines);

    AddElement(std::string(Spacer));
    AddCounters(*this, results, HabitLines);
    // The list of a party member ends here; battles, quests and deeds are for the player alone.
    if (!isPlayer)
        return;

    AddElement(std::string(Spacer));
    AddLine("statistics.battles", results.GetData(ResultData::Battles));
    // Both counts stay 0 without a running game, so the two quest lines still appear.
    int quests = 0;
    int questsDone = 0;
    if (const Ref<Game>& game = Game::World()) {
        quests = game->GetQuest().Quests.Count();
        questsDone = game->GetQuest().GetDoneCount();
    }
    AddLine("statistics.joball", quests);
    AddLine("statistics.jobisdone", questsDone);
    AddCounters(*this, results, DeedLines);
}

// ----- StatisticKillsHUD

void StatisticKillsHUD::OnEnable()
{
    Clear();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player || !player->GetCharacter())
        return;
    const CharacterResults& results = player->GetCharacter()->results();
    // Copied out so that the kinds can be sorted by count, while the same pass sums the total,
    // which has to be known before the first line is added.
    std::vector<std::pair<std::string, int>> kinds;
    std::int64_t total = 0;
    for (const auto& [kind, count] : results.kills) {
        kinds.emplace_back(kind, count);
        total += count;
    }
    AddLine("statistics.kills.count", total);
    // Largest count first. The stable sort keeps kinds with equal counts in the order of the
    // results: counts of 3, 7 and 3 become 7, 3, 3 with the earlier 3 still ahead.
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [kind, count] : kinds)
        AddLine(std::string(KillKindPrefix) + kind, count);
}

} // namespace Zelk
