/*
 * Checks that content loaded by name gives usable bodies, characters and faction relations, and
 * that a role's level gives the right bounds of experience. Each test loads or builds what it
 * needs, so none relies on another having run. The loops attach the name or level being tried to
 * their checks, so a failure tells which entry broke.
 */
#include "engine/core/Json.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

using CharacterContentTest = test::GameTest;

TEST_F(CharacterContentTest, ThePlayerHasABodyForEveryBackgroundAndBothGenders)
{
    for (const auto& [base, gender] : {std::pair{"BaseMale11", CreatureProto::GenderType::Male},
                                       std::pair{"BaseFemale6", CreatureProto::GenderType::Female}}) {
        // The empty suffix stands for the plain body, so the names run from "BaseMale11" to
        // "BaseFemale6_Spec", 2 bases with 6 suffixes each.
        for (const std::string suffix : {"", "_Stalker", "_Ranger", "_Veteran", "_Op", "_Spec"}) {
            const std::string name = base + suffix;
            const auto body = ResourceManager::Load<CreatureProto>("Entities/Creature/" + name, ".asset");
            // This stops the test on a missing body, because the next check reads through the
            // pointer.
            ASSERT_TRUE(body) << name;
            EXPECT_EQ(body->genderType, gender) << name;
        }
    }
}

TEST_F(CharacterContentTest, EveryRoleMakesAPlayableCharacter)
{
    for (const std::string role : {"Player", "Wrecker", "SaltGuard", "Drifter", "Trader", "SeabedDog"}) {
        const Shared<Character> character =
            Entity::LoadFromString(R"({"class": "Character", "proto": "BaseMale11", "character": ")" + role + R"("})")
                .As<Character>();
        // The cast may give null, so this has to come before the tick and the getters.
        ASSERT_TRUE(character && character->IsValid()) << role;
        character->Tick(0);
        EXPECT_GT(character->HP(), 0) << role;
        EXPECT_GT(character->Stats().ActionPoints(), 0) << role;
    }
}

TEST_F(CharacterContentTest, TheFactionsOfTheSeabedKnowWhereTheyStand)
{
    Relationship& relations = Game::World()->relationship();
    relations.Reset();
    // Only the sign is checked, so the content may change the exact amounts as long as enemies
    // stay at 0 or below and traders above it.
    EXPECT_LE(relations.Get("wreckers", "player"), 0);
    EXPECT_LE(relations.Get("player", "beasts"), 0);
    EXPECT_GT(relations.Get("traders", "player"), 0);
}

} // namespace

namespace {

using RoleLevelTest = test::GameTest;

TEST_F(RoleLevelTest, ARoleKnowsTheExperienceOfItsLevelAndTheNext)
{
    // Level, child prodigy, experience at which it began, experience of the next level.
    const std::tuple<int, bool, int, int> cases[] = {{1, false, 0, 500}, {2, false, 500, 1500}, {3, true, 2250, 4500}};
    for (const auto& [level, prodigy, offset, next] : cases) {
        // A new role for each case keeps the perk of one case out of the next.
        CharacterProto role;
        role.Stats.GetBaseObservable(Stat::Level).Set(level);
        if (prodigy)
            role.Stats.PerksObservable.Add(Perk::ChildProdigy);
        EXPECT_EQ(role.GetExperienceOffset(), offset) << level;
        EXPECT_EQ(role.GetNextLevelExp(), next) << level;
    }
}

} // namespace
