/*
 * Covers what the player's control does on its own: picking people with a ray, aiming by hand, and
 * its duties when a turn begins, a battle ends or a level is left. StartPlayer lays the grid,
 * places the player and hands back its control, and nearly every test begins with it. Bystander
 * adds people, living or dead, for the ray to find. No battle is started; the tests call the
 * battle's events on the control directly.
 */
#include "combat/control/PlayerControl.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

class PlayerControlTest : public CharacterTest {
protected:
    // The stone is the plainest item there is: it serves as loot on a body and as something in
    // hand that cannot be aimed.
    PlayerControlTest()
    {
        WriteContent("Entities/Item/Stone.asset.json", R"({"class": "ItemProto"})");
        WriteContent("Entities/Item/Stone.template.json", R"({"components": {"ItemComponent": {}}})");
    }

    Ref<PlayerControl> StartPlayer(const Vector3& position = {1, 0, 1})
    {
        Grid(std::vector<std::string>(9, std::string(12, '.')));
        const Ref<CharacterComponent> person = MakePerson(Caps::Player, position);
        // The controller is asked for only after a frame has run.
        RunFrames(1);
        return person->GetController().As<PlayerControl>();
    }

    Ref<CharacterComponent> Bystander(const Vector3& position, bool dead, bool loot)
    {
        Ref<CharacterComponent> person = MakePerson(Caps::None, position);
        const Shared<Character> record = person->GetCharacter();
        // Death takes both the health of 0 and the flag, so the two are always set to agree.
        record->SetHP(dead ? 0 : 20);
        record->SetInDead(dead);
        if (loot)
            record->GetInventory().Add(
                LoadPrototype<EntityProto>("Entities/Item/", "Stone")->CreateEntity().As<Item>());
        return person;
    }

    /// Along the row z = 1 at the height of a man's waist, from the west.
    static engine::Ray AlongTheRow() { return {{-10, 0.5f, 1}, {1, 0, 0}}; }
};

TEST_F(PlayerControlTest, StartingMakesItThePlayerAndReadiesTheChanceLine)
{
    const Ref<PlayerControl> player = StartPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(Game::World()->Player(), player);
    EXPECT_TRUE(player->CameraSnap);
    EXPECT_NE(player->AimPatternShort().find("{0}"), std::string::npos);
    EXPECT_FALSE(player->HasManualTarget());
}

TEST_F(PlayerControlTest, TheRayPicksTheLivingOverBodiesAndTheNearerOfTheLiving)
{
    struct Person {
        float x;
        bool dead;
        bool loot;
    };
    struct Case {
        const char* name;
        std::vector<Person> people;
        int picked;
    };
    // The living come first, then bodies with loot, then empty bodies; distance decides only
    // between equals. From the ray's start at -10, the person at 5 is 15 units away and the one at
    // 11 is 21, yet in the second case the farther one wins because it is alive. The last field is
    // an index into the people of the case.
    const Case cases[] = {
        {"the nearer of two living", {{5, false, false}, {11, false, false}}, 0},
        {"a body with loot in front of the living", {{5, true, true}, {11, false, false}}, 1},
        {"an empty body in front of a body with loot", {{5, true, false}, {11, true, true}}, 1},
        {"a body with loot in front of an empty one", {{5, true, true}, {11, true, false}}, 0},
    };
    // The player stands off the row, so that it is no hit.
    const Ref<PlayerControl> player = StartPlayer({1, 0, 15});
    for (const Case& test : cases) {
        std::vector<Ref<CharacterComponent>> people;
        people.reserve(test.people.size());
        for (const Person& person : test.people)
            people.push_back(Bystander({person.x, 0, 1}, person.dead, person.loot));
        RunFrames(2);
        float hitDist = 999.0f;
        const Ref<EntityComponent> picked = player->RayCast(AlongTheRow(), hitDist, true);
        EXPECT_EQ(picked, people[static_cast<std::size_t>(test.picked)]) << test.name;
        // The people of one case are removed, and a frame is run, before the next case puts others
        // on the same spots.
        for (const Ref<CharacterComponent>& person : people)
            engine::Destroy(person->GetSceneObject());
        RunFrames(1);
    }
}

TEST_F(PlayerControlTest, TheRaySkipsThePlayerOnlyWhenAsked)
{
    const Ref<PlayerControl> player = StartPlayer();
    RunFrames(1);
    float hitDist = 999.0f;
    EXPECT_FALSE(player->RayCast(AlongTheRow(), hitDist, true));
    // The cast takes the distance by reference, so it is set back to keep the first cast from
    // influencing the second.
    hitDist = 999.0f;
    EXPECT_EQ(player->RayCast(AlongTheRow(), hitDist, false), player->GetCharacterComponent());
}

TEST_F(PlayerControlTest, AimingByHandTogglesAndEndsWithTheBattle)
{
    const Ref<PlayerControl> player = StartPlayer();
    player->SwitchManualTarget();
    ASSERT_TRUE(player->HasManualTarget());
    // The aim point starts where the player stands, not at some earlier target.
    EXPECT_EQ(player->GetManualTarget()->TargetPosition(), player->GetCharacterComponent()->GetTransform().Position());
    player->SwitchManualTarget();
    EXPECT_FALSE(player->HasManualTarget());

    // Aiming is switched on once more so that the end of the battle has something to clear.
    player->SwitchManualTarget();
    player->OnEndBattle();
    EXPECT_FALSE(player->HasManualTarget());

    // A held consumable is aimed too; a held stone is neither weapon nor consumable.
    player->GetCharacterComponent()->GetCharacter()->MainItem[0] =
        LoadPrototype<EntityProto>("Entities/Item/", "Stone")->CreateEntity().As<Item>();
    player->SwitchManualTarget();
    // The switch is refused rather than merely turned off: aiming was already off before the call.
    EXPECT_FALSE(player->HasManualTarget());
    EXPECT_EQ(player->MakeStringCTH(*player->GetCharacterComponent()), "");
}

TEST_F(PlayerControlTest, AnAimPointStampsTheTimeOnlyWhenItMoves)
{
    ManualTarget target({3, 0, 5});
    // Time has to pass first; otherwise a wrongly renewed stamp would equal the old one and go
    // unnoticed.
    RunFrames(5);
    const float before = target.LastUpdateTime();
    target.SetTargetPosition({3, 0, 5});
    EXPECT_EQ(target.LastUpdateTime(), before);
    target.SetTargetPosition({7, 0, 5});
    // The stamp is held as a float, so the clock is narrowed in the same way to make an exact
    // comparison possible.
    EXPECT_EQ(target.LastUpdateTime(), static_cast<float>(engine::Time::Now()));
    EXPECT_EQ(target.TargetCell(), Pathfinder::GetCell({7, 0, 5}));
    EXPECT_FALSE(target.CanTargetable());
    EXPECT_TRUE(target.ProxyDamage(10));
}

TEST_F(PlayerControlTest, LeavingTheLevelTellsItsListenersOnce)
{
    const Ref<PlayerControl> player = StartPlayer();
    int told = 0;
    player->onLevelOut.Add(&*player, [&told] { ++told; });
    player->LevelOut();
    // The second call is the point of the test: leaving may be asked for twice, but the listener
    // must hear of it once.
    player->LevelOut();
    EXPECT_EQ(told, 1);
}

TEST_F(PlayerControlTest, ATurnBeginsWithNoTargetsAndTheCameraOnThePlayer)
{
    const Ref<PlayerControl> player = StartPlayer();
    const Ref<CharacterComponent> body = player->GetCharacterComponent();
    // A leftover target and a camera that may not follow are set up first, so that both resets
    // have something to undo.
    body->GetCharacter()->battleTargets.Add("Raider");
    body->SetCanFollowThis(false);
    player->OnTurnBegin();
    EXPECT_EQ(body->GetCharacter()->battleTargets.Count(), 0);
    EXPECT_TRUE(body->CanFollowThis());
}

TEST_F(PlayerControlTest, OutOfBattleEveryUseIsAllowed)
{
    const Ref<PlayerControl> player = StartPlayer();
    // No battle has begun, so having no points left must not stand in the way of using things.
    player->GetCharacterComponent()->GetCharacter()->SetAP(0);
    EXPECT_TRUE(player->UseAllowed());
}

} // namespace
} // namespace Zelk::test
