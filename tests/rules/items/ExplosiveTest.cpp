/*
 * Checks what happens when an explosive's countdown ends, depending on where the charge is. A
 * charge in a character's hand or pockets is taken away and disarmed, one lying in the scene goes
 * off through its object, and one that nobody holds stays as it was. SetTimer starts a countdown
 * and OnTimer is what it leads to; most tests call OnTimer directly, while the last blast test
 * lets frames run so that the timers fall due by themselves.
 */
#include "rules/items/Explosive.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ExplosiveTest : public test::GameTest {
protected:
    ExplosiveTest()
    {
        // The grenade's template carries a link whose Boom names the blast template, so a charge
        // that goes off can put a blast into the scene.
        WriteContent("Entities/Explosive/Grenade.asset.json",
                     R"({"class": "ExplosiveProto", "DamageMin": 10, "DamageMax": 20, "DamageRadius": 2})");
        WriteContent("Entities/Explosive/Grenade.template.json",
                     R"({"components": {"ExplosiveComponent": {}, "ExplosiveLink": {"Boom": "Effects/Blast"}}})");
        // The blast's look is marked by a link of its own, which outlasts the charges' objects.
        WriteContent("Effects/Blast.template.json", R"({"components": {"ExplosiveLink": {}}})");
        grenade = LoadPrototype<EntityProto>("Entities/Explosive/", "Grenade")->CreateEntity().As<Explosive>();
        // The members below are built before this body runs, so the character and its carrier are
        // ready to be joined here.
        carrier->SetEntity(character);
        // Zero counts as armed; only NotArmed stands for a charge at rest.
        grenade->m_Timer = 0;
    }

    Shared<Character> character = test::MakeCharacter();
    Ref<CharacterComponent> carrier = engine::Scene::Create("Carrier")->AddComponent<CharacterComponent>();
    Shared<Explosive> grenade;
};

TEST_F(ExplosiveTest, AChargeThatGoesOffInAHandLeavesIt)
{
    // Nothing links a charge in a hand to its carrier; the live characters still know where it is.
    character->MainItem[0] = grenade;
    ASSERT_FALSE(grenade->GetEntityComponent());
    grenade->OnTimer();
    EXPECT_FALSE(character->MainItem[0]);
    EXPECT_FALSE(grenade->IsArmed());
}

TEST_F(ExplosiveTest, AChargeThatGoesOffInPocketsLeavesThem)
{
    character->GetInventory().Add(grenade);
    grenade->OnTimer();
    EXPECT_TRUE(character->GetInventory().IsEmpty());
    EXPECT_FALSE(grenade->IsArmed());
}

TEST_F(ExplosiveTest, AChargeThatNobodyHoldsDoesNothing)
{
    grenade->OnTimer();
    // With no hand, pocket or scene object to leave, the charge is not even disarmed.
    EXPECT_TRUE(grenade->IsArmed());
}

TEST_F(ExplosiveTest, AChargeArmedTwiceGoesOffOnce)
{
    // Both timers fall due in one pass, while the object of the first blast stands until the frame ends.
    const Ref<SceneObject> playerObject = engine::Scene::Create("Player");
    const Ref<PlayerControl> control = playerObject->AddComponent<PlayerControl>();
    control->SetCharacterComponent(carrier);
    Game::World()->SetPlayer(control);
    const Shared<Explosive> lyingCharge =
        LoadPrototype<EntityProto>("Entities/Explosive/", "Grenade")->CreateEntity().As<Explosive>();
    // Gives the first charge a scene object made from its template, while the second has only its
    // place in the pockets, so both ways of going off are covered in one run.
    const Ref<SceneObject> lying = engine::Instantiate(*lyingCharge->Prototype()->Template(), Vector3(), Quaternion());
    lying->GetComponent<EntityComponent>()->SetEntity(lyingCharge);
    const Shared<Explosive> carried =
        LoadPrototype<EntityProto>("Entities/Explosive/", "Grenade")->CreateEntity().As<Explosive>();
    character->GetInventory().Add(carried);

    // The fixture armed this charge; it is put to rest so that just the two charges below take
    // part.
    grenade->m_Timer = Explosive::NotArmed;
    // Four timers start for two charges. The second timer of each must find its charge already
    // spent.
    for (const Shared<Explosive>& charge : {lyingCharge, carried}) {
        charge->SetTimer(0);
        charge->SetTimer(0);
    }
    RunFrames(5);
    // Each blast leaves one link and the lying charge's own link goes with its object, so 2 means
    // one blast per charge; a repeated blast would raise the number.
    EXPECT_EQ(engine::Scene::FindAll<ExplosiveLink>().size(), 2u);
    EXPECT_FALSE(lyingCharge->IsArmed());
    EXPECT_FALSE(carried->IsArmed());
}

TEST_F(ExplosiveTest, ANegativeCountdownIsIgnored)
{
    grenade->m_Timer = Explosive::NotArmed;
    grenade->SetTimer(-5);
    EXPECT_FALSE(grenade->IsArmed());
    // The timer holds the moment of the blast in world time, not the time left: 7000 + 3 * 1000 =
    // 10000.
    test::SetWorldTime(7000);
    grenade->SetTimer(3);
    EXPECT_EQ(grenade->m_Timer, 10000);
}

} // namespace
