#include "rules/items/Explosive.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class ExplosiveTest : public test::GameTest {
protected:
    ExplosiveTest()
    {
        WriteContent("Entities/Explosive/Grenade.asset.json",
                     R"({"class": "ExplosiveProto", "DamageMin": 10, "DamageMax": 20, "DamageRadius": 2})");
        WriteContent("Entities/Explosive/Grenade.template.json",
                     R"({"components": {"ExplosiveComponent": {}, "ExplosiveLink": {}}})");
        grenade = LoadPrototype<EntityProto>("Entities/Explosive/", "Grenade")->CreateEntity().As<Explosive>();
        carrier->SetEntity(character);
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
    EXPECT_TRUE(grenade->IsArmed());
}

TEST_F(ExplosiveTest, ANegativeCountdownIsIgnored)
{
    grenade->m_Timer = Explosive::NotArmed;
    grenade->SetTimer(-5);
    EXPECT_FALSE(grenade->IsArmed());
    test::SetWorldTime(7000);
    grenade->SetTimer(3);
    EXPECT_EQ(grenade->m_Timer, 10000);
}

} // namespace
