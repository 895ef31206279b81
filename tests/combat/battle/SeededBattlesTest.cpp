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

#include <map>
#include <set>

namespace Zelk::test {
namespace {

constexpr std::uint32_t BattleCount = 200;
constexpr int FramesToBegin = 200;
/// At the skirmish's battle speed, two minutes of game time.
constexpr int LongestBattle = 6000;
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

class SeededBattlesTest : public GameTest {};

// Off while turns in these battles still hang: a melee strike that stops mid-clip, and turns left to a behaviour tree,
// keep the battle from ending. A seed that hangs is named in the failure, with whose turn it is.
TEST_F(SeededBattlesTest, DISABLED_BattlesBetweenAISidesEndWithOneSideLeftAndNothingLostOrDoubled)
{
    for (std::uint32_t seed = 1; seed <= BattleCount; ++seed) {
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
            const CharacterComponent* now = battle.QueueIndex() >= 0
                                                ? battle.Queue()[static_cast<std::size_t>(battle.QueueIndex())].Get()
                                                : nullptr;
            if (now != current) {
                current = now;
                CheckQueue(skirmish, fmt::format("frame {}", frame));
            }
        }
        if (frame == LongestBattle) {
            ADD_FAILURE() << "the battle never ended; the turn is "
                          << (current ? Skirmish::Describe(*current) : "nobody's");
            continue;
        }

        std::set<int> standing;
        for (const Ref<CharacterComponent>& fighter : skirmish.Fighters()) {
            ASSERT_TRUE(fighter);
            const int hp = fighter->GetCharacter()->HP();
            if (!fighter->IsDead()) {
                EXPECT_GT(hp, 0) << "alive without hit points: " << Skirmish::Describe(*fighter);
                if (fighter->GetSceneObject().ActiveSelf())
                    standing.insert(skirmish.SideOf(*fighter));
            }
        }
        EXPECT_LE(standing.size(), 1u) << "sides left on the field";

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
}

} // namespace
} // namespace Zelk::test
