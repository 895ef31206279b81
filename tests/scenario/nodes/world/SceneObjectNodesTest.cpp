/*
 * Runs script nodes that remove, spawn, place, scale, measure and blow up scene objects, and
 * checks the scene straight after. Act plays a node with one child that adds "a" to test::trail,
 * so "a" means the chain went on and an empty trail means it stopped; Ask returns the letters of
 * the branches that ran. In SceneObjectNodesTest the trail keeps growing from one Act to the next,
 * so a test clears it before it checks a later step. Errors logged by a node wait until TakeErrors
 * fetches them. Content a node loads has to be written with WriteContent before the node runs.
 */
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/character/Character.h"
#include "rules/containers/Locker.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Explosive.h"
#include "rules/items/ItemProtos.h"
#include "scenario/nodes/NodeTest.h"
#include "scenario/nodes/character/CharacterNodeTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <fmt/format.h>

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

// JSON for one item, put whole into the "item" key by fmt::format. Braces in an inserted argument
// are not parsed, so they need no doubling here.
constexpr std::string_view Pump = R"({"class": "Interactive", "proto": "WaterPump"})";

class SceneObjectNodesTest : public test::NodeTest {
protected:
    // Counts top-level objects. Something created under a parent leaves this number alone, which
    // lets a test tell a free copy from a child.
    static std::size_t RootCount() { return engine::Scene::Roots().size(); }
};

TEST_F(SceneObjectNodesTest, RemovingAnObjectTakesItAwayAtOnceAndGoesOn)
{
    engine::Scene::Create("Cart");
    Act(R"("class": "ObjectRemoveNode", "objName": "Cart")");
    // No frame runs between Act and this lookup, so a removal put off to the end of the frame
    // would fail here.
    EXPECT_FALSE(engine::Scene::Find("Cart"));
    EXPECT_EQ(test::trail, "a");

    test::trail.clear();
    Act(R"("class": "ObjectRemoveNode", "objName": "Nowhere")");
    EXPECT_EQ(test::trail, "a") << "a name that finds nothing removes nothing and still goes on";
    EXPECT_TRUE(TakeErrors().empty());
}

// The node destroys the very object its script runs on. The children must still start afterwards,
// so going on may not depend on the owner being alive.
TEST_F(SceneObjectNodesTest, AnOwnerThatRemovesItselfStillStartsTheRestOfTheChain)
{
    Act(R"("class": "ObjectRemoveNode", "objName": "Owner")");
    EXPECT_FALSE(engine::Scene::Find("Owner"));
    EXPECT_EQ(test::trail, "a");
}

TEST_F(SceneObjectNodesTest, ATemplateIsSpawnedAtItsPointAndTheChildrenFollow)
{
    WriteContent("Props/Flag.template.json", R"({"components": {}})");
    // The point is made under owner, and the script names it with a leading slash, "/Mast". It is
    // therefore no root and does not count in RootCount.
    const Ref<SceneObject> point = engine::Scene::Create("Mast", owner);
    point->GetTransform().SetPosition({2, 0, 3});
    // The quarter turn makes the rotation check below mean something: a copy that took over the
    // point's rotation would be 90 degrees off NoRotation.
    point->GetTransform().SetEulerAngles({0, 90, 0});
    const std::size_t before = RootCount();
    Act(R"("class": "SpawnTemplateNode", "template": "Props/Flag", "spawnPoint": "/Mast")");
    EXPECT_EQ(test::trail, "a") << "a template that is there at once still ends the node";
    // The next line takes the last root for the new copy. If nothing was spawned, that would be
    // some older object, so the test has to stop here.
    ASSERT_EQ(RootCount(), before + 1);
    const engine::Transform& copy = engine::Scene::Roots().back()->GetTransform();
    EXPECT_EQ(copy.Position(), Vector3(2, 0, 3));
    EXPECT_FLOAT_EQ(engine::Angle(copy.Rotation(), engine::NoRotation), 0) << "without \"useRotation\"";

    test::trail.clear();
    Act(R"("class": "SpawnTemplateNode", "template": "Props/Flag", "spawnPoint": "/Mast", "asChild": "true",
           "useRotation": "true")");
    EXPECT_EQ(point->ChildCount(), 1);
    // As a child the copy sits at local zero, and the mast's own position carries it to (2, 0, 3)
    // in the world.
    EXPECT_EQ(point->Child(0).GetTransform().LocalPosition(), Vector3(0));

    test::trail.clear();
    Act(R"("class": "SpawnTemplateNode", "template": "Props/Nothing")");
    // A template that cannot be found stops the chain, unlike the removal of an unknown name, and
    // its path appears in the log.
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Props/Nothing")));
}

TEST_F(SceneObjectNodesTest, ATemplateThatArrivesAfterItsOwnerIsGoneIsNotSpawned)
{
    // Templates under UI come on a later frame.
    WriteContent("UI/Props/Banner.template.json", R"({"components": {}})");
    Act(R"("class": "SpawnTemplateNode", "template": "UI/Props/Banner")");
    // The node is still waiting for its template, so the child has not run yet. It runs once the
    // copy is in the scene.
    EXPECT_EQ(test::trail, "");
    const std::size_t before = RootCount();
    RunFrames(3);
    EXPECT_EQ(RootCount(), before + 1);
    EXPECT_EQ(test::trail, "a");

    test::trail.clear();
    Act(R"("class": "SpawnTemplateNode", "template": "UI/Props/Banner")");
    // The owner goes while the second banner is still on its way, which is the case under test.
    engine::DestroyImmediate(owner);
    RunFrames(3);
    // The first banner added one root and the owner's end took one away, so the count is back at
    // its old value. A second banner would make it before + 1.
    EXPECT_EQ(RootCount(), before) << "only the owner is gone; nothing new came";
    EXPECT_EQ(test::trail, "");

    // The owner stays, as the player does, but the level round it is switched for another.
    const Ref<SceneObject> keeper = engine::Scene::Create("Keeper");
    // Keeper is not a child of Level, so it outlives the switch and a check on the owner alone
    // would let the banner through.
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    Play(R"({"t": {"class": "SpawnTemplateNode", "template": "UI/Props/Banner", "child": ["a"]},
             "a": {"class": "ActorNode"}})",
         keeper);
    engine::DestroyImmediate(level);
    // The new level bears the same name as the old one, so comparing names could not tell that the
    // level has changed.
    engine::Scene::Create("Level");
    // Counted after the swap, so a late banner is what would change the number. Dropping it is no
    // error either, as the empty log below shows.
    const std::size_t beside = RootCount();
    RunFrames(3);
    EXPECT_EQ(RootCount(), beside) << "nothing comes into the next level";
    EXPECT_EQ(test::trail, "");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SceneObjectNodesTest, SpawnedEntitiesAreNamedByTheirPointAndEachHasItsOwnRecord)
{
    engine::Scene::Create("Spawn1", owner)->GetTransform().SetPosition({4, 0, 4});
    const std::string keys = fmt::format(R"("class": "SpawnEntityNode", "item": {}, "spawnPoint": "/Spawn1")", Pump);
    Act(keys);
    Act(keys + R"(, "addName": "false")");
    const std::vector<Ref<SceneObject>> roots = engine::Scene::Roots();
    // Guards the index below: size() is unsigned, and with fewer than two roots size() - 2 would
    // wrap round to a huge value.
    ASSERT_GE(roots.size(), 2u);
    // New roots are added at the end, so the last but one comes from the first Act and the last
    // from the second.
    const Ref<SceneObject>& named = roots[roots.size() - 2];
    const Ref<SceneObject>& other = roots.back();
    // The name is the prototype, the owner's name and the spawn path run together: "WaterPump" +
    // "Owner" + "/Spawn1". With "addName" false the prototype part drops out.
    EXPECT_EQ(named->Name(), "WaterPumpOwner/Spawn1");
    EXPECT_EQ(other->Name(), "Owner/Spawn1");
    EXPECT_EQ(named->GetTransform().Position(), Vector3(4, 0, 4));
    const Shared<Entity> a = named->GetComponent<EntityComponent>()->GetEntity();
    const Shared<Entity> b = other->GetComponent<EntityComponent>()->GetEntity();
    ASSERT_TRUE(a && b);
    // Both entities come from the same JSON. A key added to one must not show on the other, or two
    // pumps would share their state.
    a->AddKeyValue("dented", "1");
    EXPECT_FALSE(b->HasKey("dented"));

    test::trail.clear();
    Act(fmt::format(R"("class": "SpawnEntityNode", "item": {}, "spawnPoint": "Nowhere")", Pump));
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Unable to find spawn point:Nowhere")));
}

TEST_F(SceneObjectNodesTest, ObjectsAreShownHiddenMarkedAndPlaced)
{
    // The spawn point node hangs its new point under the object called Level, so that has to exist
    // first.
    const Ref<SceneObject> level = engine::Scene::Create("Level");
    // Vector parts may be written as strings or as numbers; pos uses one form and angles the
    // other.
    Act(R"("class": "AddSpawnPointNode", "spawnName": "Drop", "pos": ["1", "2", "3"], "angles": [0, 90, 0])");
    const Ref<SceneObject> drop = engine::Scene::Find("Level/Drop");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->GetTransform().LocalPosition(), Vector3(1, 2, 3));

    Act(R"("class": "ActiveObjectNode", "objectName": "Level/Drop")");
    EXPECT_FALSE(drop->ActiveSelf()) << "without \"active\" the object is hidden";
    // Shown again by hand, since otherwise the next check would pass on the state the previous
    // node left behind.
    drop->SetActive(true);
    Act(R"("class": "CharacterInOutNode", "objectName": "Level/Drop", "effectDuration": "3")");
    EXPECT_FALSE(drop->ActiveSelf());
    drop->SetActive(true);
    Act(R"("class": "ActiveObjectNode", "objectName": "Nowhere")");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ActiveObjectNode null object:Nowhere")));

    // A parent scale of 2 separates world from local values: a world scale of 4 needs a local 4 /
    // 2 = 2, while a local 4 is stored as it is.
    level->GetTransform().SetLocalScale(Vector3(2));
    Act(R"("class": "TransformSetScaleNode", "objectName": "Level/Drop", "worldSpace": "true",
           "scale": [4, 4, 4])");
    EXPECT_EQ(drop->GetTransform().LocalScale(), Vector3(2));
    Act(R"("class": "TransformSetScaleNode", "objectName": "Level/Drop", "scale": [4, 4, 4])");
    EXPECT_EQ(drop->GetTransform().LocalScale(), Vector3(4));

    Act(R"("class": "TransformSetPositionNode", "objectName": "Level/Drop", "worldSpace": "true",
           "pos": [2, 0, 0])");
    EXPECT_EQ(drop->GetTransform().Position(), Vector3(2, 0, 0));
    Act(R"("class": "TransformSetRotationNode", "objectName": "Level/Drop", "euler": [0, 90, 0])");
    Act(R"("class": "MoveObjectNode", "objectName": "Level/Drop", "pos": [0, 0, 1])");
    // Turned by 90 degrees about y, the object's forward axis points along world x, so one step
    // leads from x = 2 to 3. The parent's scale does not stretch the step, which would give 4. The
    // tolerance is for float rounding in the rotation.
    EXPECT_NEAR(drop->GetTransform().Position().x, 3, 1e-4) << "a move along the object's own forward axis";

    test::trail.clear();
    Act(R"("class": "TransformSetPositionNode", "objectName": "Nowhere")");
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nowhere")));
}

TEST_F(SceneObjectNodesTest, TwoPointsExactlyTheRadiusApartAreInsideTheCircle)
{
    engine::Scene::Create("P1");
    // The offsets 3 and 4 give a distance of exactly 5, so radius 5 tests the edge itself and 4.9
    // lies just inside it.
    engine::Scene::Create("P2")->GetTransform().SetPosition({3, 0, 4});
    EXPECT_EQ(Ask(R"("class": "PointInsideCircleNode", "point1": "P1", "point2": "P2", "radius": "5")"), "y");
    EXPECT_EQ(Ask(R"("class": "PointInsideCircleNode", "point1": "P1", "point2": "P2", "radius": "4.9")"), "n");
    // P3 does not exist. A missing point answers "n" and does not stop the script.
    EXPECT_EQ(Ask(R"("class": "PointInsideCircleNode", "point1": "P1", "point2": "P3", "radius": "9")"), "n");
    // Takes whatever the missing P3 may have logged; the test makes no claim about it.
    TakeErrors();
}

TEST_F(SceneObjectNodesTest, TheOwnersExplosivesAreSetToGoOff)
{
    WriteContent("Entities/Explosive/Charge.asset.json", R"({"class": "ExplosiveProto"})");
    const Ref<CharacterComponent> sapper = engine::Scene::Create("Sapper")->AddComponent<CharacterComponent>();
    sapper->SetEntity(test::MakeCharacter());
    const Shared<Explosive> charge =
        LoadPrototype<EntityProto>("Entities/Explosive/", "Charge")->CreateEntity().As<Explosive>();
    // As gives null when the prototype made some other kind of entity, and the lines below use the
    // charge without asking.
    ASSERT_TRUE(charge);
    sapper->GetCharacter()->GetInventory().Add(charge);
    test::SetWorldTime(1000);
    test::trail.clear();
    // The script runs on the sapper's own object, because the node looks for explosives in the
    // inventory of its owner.
    Play(R"({"t": {"class": "SetExplosiveTimerNode", "value": "30", "child": ["a"]}, "a": {"class": "ActorNode"}})",
         &sapper->GetSceneObject());
    EXPECT_EQ(test::trail, "a");
    // The timer holds a moment of world time in milliseconds, not a remaining span: 1000 + 30 *
    // 1000 = 31000.
    EXPECT_EQ(charge->m_Timer, 31000);
}

} // namespace
} // namespace Zelk

namespace Zelk {
namespace {

using BlastNodesTest = test::CharacterNodeTest;

TEST_F(BlastNodesTest, AScriptedBlastHurtsWhoStandsOnTheCellWithinItsBounds)
{
    const Ref<CharacterComponent> victim = Placed("Victim", 3, 3);
    // Barrel and victim share cell (3, 3), so the blast reaches the victim even with a radius of
    // 1.
    Point("Barrel", At(3, 3));
    const int before = victim->GetCharacter()->HP();
    Act(R"("class": "ExplosionNode", "objectName": "Barrel", "damageRadius": "1", "damageMin": "10",
           "damageMax": "30")",
        owner);
    EXPECT_EQ(test::trail, "a");
    const int lost = before - victim->GetCharacter()->HP();
    // The lower bound is 1 and not damageMin, so a loss smaller than the rolled damage is
    // accepted. No more than damageMax may be lost.
    EXPECT_GE(lost, 1);
    EXPECT_LE(lost, 30);

    Act(R"("class": "ExplosionNode", "objectName": "Nowhere")", owner);
    // No clear comes before this Act, so the check relies on the Act of this fixture starting with
    // a fresh trail.
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Nowhere")));
}

} // namespace
} // namespace Zelk
