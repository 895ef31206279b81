#include "combat/battle/Battle.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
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
/// How far, in world units, a fighter out of battle watches for an enemy. A battle ends when no side will fight on;
/// foes who still stand farther apart than this, or out of sight, have given each other up.
constexpr float WatchReach = 25;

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

TEST_P(SeededBattlesTest, BattlesBetweenAISidesEndWithNoFoesLeftFacingEachOtherAndNothingLostOrDoubled)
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

    std::vector<const CharacterComponent*> standing;
    for (const Ref<CharacterComponent>& fighter : skirmish.Fighters()) {
        ASSERT_TRUE(fighter);
        const int hp = fighter->GetCharacter()->HP();
        if (!fighter->IsDead()) {
            EXPECT_GT(hp, 0) << "alive without hit points: " << Skirmish::Describe(*fighter);
            // Who has fled the field, or is fleeing, fights no more.
            if (fighter->GetSceneObject().ActiveSelf() && !fighter->HasPanic())
                standing.push_back(fighter.Get());
        }
    }
    for (const CharacterComponent* one : standing) {
        for (const CharacterComponent* other : standing) {
            if (skirmish.SideOf(*one) >= skirmish.SideOf(*other))
                continue;
            const float apart = engine::Distance(one->GetTransform().Position(), other->GetTransform().Position());
            EXPECT_TRUE(apart > WatchReach || !one->CheckVisibility(*other))
                << "sides left fighting: " << Skirmish::Describe(*one) << " and " << Skirmish::Describe(*other) << ", "
                << apart << " apart in sight";
        }
    }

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

std::vector<std::uint32_t> Seeds()
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + BattleCount; ++seed)
        seeds.push_back(seed);
    return seeds;
}

std::string SeedName(const testing::TestParamInfo<std::uint32_t>& info)
{
    return fmt::format("Seed{}", info.param);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededBattlesTest, testing::ValuesIn(Seeds()), SeedName);

} // namespace
} // namespace Zelk::test
