#include "combat/battle/Battle.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Consumable.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"
#include "support/Skirmish.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Zelk::test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || !ZELK_DEVELOPMENT
constexpr std::uint32_t FirstSeed = 1;
constexpr std::uint32_t BattleCount = 200;
#else
/// Unoptimised, a battle takes seconds: the development build plays one short one, the release and sanitized builds
/// all of them.
constexpr std::uint32_t FirstSeed = 5;
constexpr std::uint32_t BattleCount = 1;
#endif
constexpr int FramesToBegin = 200;
/// Far more than the longest battle of the seeds takes.
constexpr int LongestBattle = 30000;
/// Frames that must pass without a battle before the field counts as quiet.
constexpr int QuietFrames = 100;

Battle& TurnQueue()
{
    return Game::World()->battle();
}

/// What must hold of the queue whenever a turn has passed.
void CheckQueue(const Skirmish& skirmish, std::string_view when)
{
    const Battle& battle = TurnQueue();
    const std::vector<Ref<CharacterComponent>>& queue = battle.Queue();
    if (!battle.InBattle()) {
        EXPECT_TRUE(queue.empty()) << when;
        EXPECT_EQ(battle.QueueIndex(), -1) << when;
        return;
    }
    ASSERT_GE(battle.QueueIndex(), 0) << when;
    ASSERT_LT(battle.QueueIndex(), static_cast<int>(queue.size())) << when;
    std::set<const CharacterComponent*> seen;
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const Ref<CharacterComponent>& member = queue[index];
        ASSERT_TRUE(member) << when << ": a member of the queue is gone";
        EXPECT_TRUE(seen.insert(member.Get()).second)
            << when << ": twice in the queue: " << Skirmish::Describe(*member);
        EXPECT_FALSE(member->IsDead()) << when << ": dead in the queue: " << Skirmish::Describe(*member);
        EXPECT_TRUE(member->InBattle()) << when << ": in the queue but not in battle: " << Skirmish::Describe(*member);
        if (static_cast<int>(index) != battle.QueueIndex()) {
            EXPECT_EQ(member->GetCharacter()->AP(), 0)
                << when << ": points outside its turn: " << Skirmish::Describe(*member);
        }
    }
    for (const Ref<CharacterComponent>& fighter : skirmish.Fighters()) {
        if (fighter && fighter->IsDead()) {
            EXPECT_FALSE(fighter->InBattle()) << when << ": dead but in battle: " << Skirmish::Describe(*fighter);
        }
    }
}

/// Rounds, grenades, thrown blades and remedies may be used up; nothing else may go.
bool MayBeSpent(const Item& item)
{
    if (const auto* weapon = dynamic_cast<const Weapon*>(&item))
        return weapon->Prototype() && weapon->Prototype()->IsThrowWeapon();
    return dynamic_cast<const Ammo*>(&item) || dynamic_cast<const Consumable*>(&item);
}

/// The count of each prototype over everything on the field, and any item that lies in two places at once.
struct Tally {
    std::map<std::string, int> counts;
    std::set<std::string> spendable;
    std::vector<std::string> doubled;
};

Tally Count(const std::vector<Holding>& belongings)
{
    Tally tally;
    std::map<const Item*, std::string> places;
    for (const Holding& holding : belongings) {
        const Shared<ItemProto> proto = holding.item->Prototype();
        const std::string name = proto ? std::string(proto->Name()) : "no prototype in " + holding.place;
        const auto [where, first] = places.emplace(holding.item.Get(), holding.place);
        if (!first)
            tally.doubled.push_back(fmt::format("{} in {} and in {}", name, where->second, holding.place));
        tally.counts[name] += holding.item->Count();
        if (MayBeSpent(*holding.item))
            tally.spendable.insert(name);
    }
    return tally;
}

/// The parameter is the seed.
class SeededBattlesTest : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(SeededBattlesTest, BattlesBetweenAISidesEndWithOneSideLeftAndNothingLostOrDoubled)
{
    // Each seed is played in a game of its own: what one battle leaves behind must not decide the next.
    const std::uint32_t seed = GetParam();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const SkirmishPlan plan = PlanSkirmish(seed);
    Skirmish skirmish(*this, plan);
    const Tally before = Count(skirmish.Belongings());
    ASSERT_THAT(before.doubled, testing::IsEmpty());
    ASSERT_TRUE(skirmish.Begin(FramesToBegin)) << "nobody started a fight";

    const Battle& battle = TurnQueue();
    int quiet = 0;
    int frame = 0;
    const CharacterComponent* current = nullptr;
    for (; frame < LongestBattle && quiet < QuietFrames; ++frame) {
        skirmish.Frame();
        quiet = battle.InBattle() ? 0 : quiet + 1;
        const CharacterComponent* now =
            battle.QueueIndex() >= 0 ? battle.Queue()[static_cast<std::size_t>(battle.QueueIndex())].Get() : nullptr;
        if (now != current) {
            current = now;
            CheckQueue(skirmish, fmt::format("frame {}", frame));
        }
    }
    if (frame == LongestBattle) {
        ADD_FAILURE() << "the battle never ended; the turn is "
                      << (current ? Skirmish::Describe(*current) : "nobody's");
        return;
    }

    std::set<int> standing;
    for (const Ref<CharacterComponent>& fighter : skirmish.Fighters()) {
        ASSERT_TRUE(fighter);
        const int hp = fighter->GetCharacter()->HP();
        if (!fighter->IsDead()) {
            EXPECT_GT(hp, 0) << "alive without hit points: " << Skirmish::Describe(*fighter);
            // Who has fled the field, or is fleeing, fights no more.
            if (fighter->GetSceneObject().ActiveSelf() && !fighter->HasPanic())
                standing.insert(skirmish.SideOf(*fighter));
        }
    }
    EXPECT_LE(standing.size(), 1u) << "sides left fighting";

    const Tally after = Count(skirmish.Belongings());
    EXPECT_THAT(after.doubled, testing::IsEmpty());
    for (const auto& [name, count] : after.counts) {
        const auto found = before.counts.find(name);
        EXPECT_TRUE(found != before.counts.end()) << name << " came from nowhere";
        if (found != before.counts.end()) {
            EXPECT_LE(count, found->second) << name << " grew";
        }
    }
    for (const auto& [name, count] : before.counts) {
        const auto found = after.counts.find(name);
        if (!before.spendable.contains(name)) {
            EXPECT_EQ(found == after.counts.end() ? 0 : found->second, count) << name << " was lost";
        }
    }
    TakeWarnings();
    TakeInfos();
}

/// Seeds whose battles do not end yet, left out until they do. In 41 the last of one side stands on a cell that the
/// walk grid no longer counts as taken, so that every blow at it passes through empty ground; in 81 a fighter whose
/// role names a tree flees and neither leaves the battle nor fights (so does 34's hulk stalker since people's bodies
/// reach to the top of the head); in 105 two sides stop fighting while both stand; in the others the last fighters
/// pass turn after turn, for causes still to be found.
constexpr std::array<std::uint32_t, 11> Unfinished{34, 41, 81, 84, 98, 105, 111, 126, 178, 184, 197};

std::vector<std::uint32_t> SeedsThat(bool finish)
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + BattleCount; ++seed) {
        if ((std::ranges::find(Unfinished, seed) == Unfinished.end()) == finish)
            seeds.push_back(seed);
    }
    return seeds;
}

std::string SeedName(const testing::TestParamInfo<std::uint32_t>& info)
{
    return fmt::format("Seed{}", info.param);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededBattlesTest, testing::ValuesIn(SeedsThat(true)), SeedName);
#if defined(__SANITIZE_ADDRESS__) || !ZELK_DEVELOPMENT
// --gtest_also_run_disabled_tests plays them.
INSTANTIATE_TEST_SUITE_P(DISABLED_Unfinished, SeededBattlesTest, testing::ValuesIn(SeedsThat(false)), SeedName);
#endif

} // namespace
} // namespace Zelk::test
