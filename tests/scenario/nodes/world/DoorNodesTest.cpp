/*
 * Checks the nodes that open, close, lock and query doors, chests and other openables, and the
 * repair roll. The fixture writes prototypes and a clip, then builds a gate from them whose
 * doorway is a cell of the path grid, so a test can see both the door's state and whether its cell
 * follows. Run plays one action for the owner and Ask one condition; the results are read from the
 * gate, its Door entity, the grid and the trail. Open state and lock level are separate values,
 * and much of what is tested is when a node changes one without the other.
 */
#include "engine/animation/ClipAnimation.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/stats/CharacterProtoStats.h"
#include "rules/stats/CharacterStats.h"
#include "scenario/nodes/character/CharacterNodeTest.h"
#include "scene/path/Node.h"

namespace Zelk {
namespace {

using Skill = CharacterStats::Skill;
using testing::Contains;
using testing::HasSubstr;

class DoorNodesTest : public test::CharacterNodeTest {
protected:
    /// Before the gate is built.
    bool WriteContent()
    {
        // Qualified because this class's own WriteContent hides the base's function of the same
        // name.
        test::CharacterNodeTest::WriteContent("Entities/Door/Gate.asset.json",
                                              R"({"class": "DoorProto", "HitPoints": 40})");
        test::CharacterNodeTest::WriteContent("Entities/Chest/Box.asset.json", R"({"class": "ChestProto"})");
        test::CharacterNodeTest::WriteContent("Open.clip.json",
                                              R"({"tracks": [{"object": "Leaf", "property": "position",
                "keys": [[0, 0], [1, [0, 0, 1]]]}]})");
        return true;
    }

    /// A gate whose doorway is the cell (5, 5).
    Ref<DoorComponent> BuildGate()
    {
        // The position goes into the JSON through fmt, which is why the literal braces are
        // doubled. The child "Sill" is the path point that ties the gate to its cell, and "Leaf"
        // is the part that the clip moves.
        const Vector3 sill = At(5, 5);
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "Gate", "components": {{"ClipAnimation": {{"clips": ["Open"]}}, "Openable": {{}},
                "PathPoints": {{"Points": ["Sill"]}}}},
                "children": [{{"name": "Sill", "position": [{}, {}, {}]}}, {{"name": "Leaf"}}]}})",
            sill.x, sill.y, sill.z));
        object->SetName("Gate");
        Ref<DoorComponent> component = object->AddComponent<DoorComponent>();
        component->SetEntity(LoadPrototype<EntityProto>("Entities/Door/", "Gate")->CreateEntity());
        RunFrames(1);
        return component;
    }

    // The trail holds the result of the latest run alone, so a test may compare it with "a" after
    // each call without clearing it.
    void Run(const std::string& keys) { Act(keys, owner); }

    // The bonus is zeroed before the base is read, or an old bonus would be counted twice. With a
    // base of 35, a wanted 80 gives a bonus of 45; the assertion catches a skill that does not
    // come out as asked.
    void SetPlayerScience(int skill)
    {
        CharacterProtoStats& stats = player->GetCharacter()->ProtoStats();
        stats.SetSkillBonus(Skill::Science, 0);
        const int base = player->GetCharacter()->Stats().Science();
        stats.SetSkillBonus(Skill::Science, skill - base);
        ASSERT_EQ(player->GetCharacter()->Stats().Science(), skill);
    }

    // Members are initialised in the order they are declared, and these three depend on it: the
    // files must exist before the gate loads its prototype, and the gate before its door can be
    // referred to.
    bool written = WriteContent();
    Ref<DoorComponent> gate = BuildGate();
    Door& door = *gate->door();
};

TEST_F(DoorNodesTest, OpeningUnlocksAndClosingLocksOnlyADoorThatChangesState)
{
    struct Case {
        bool open;
        int lockBefore;
        const char* keys;
        bool openAfter;
        int lockAfter;
    };
    // In order: a lock of 0 with "openOrClose" false unlocks without opening; no keys open the
    // door and clear its lock of 4; a lock of 3 shuts an open door and locks it. The last two
    // doors are already as wanted, so neither state nor lock changes, and the open one keeps its
    // 2.
    const Case cases[] = {
        {false, 4, R"("lockLevel": "0", "openOrClose": "false")", false, 0},
        {false, 4, "", true, 0},
        {true, 0, R"("lockLevel": "3")", false, 3},
        {false, 0, R"("lockLevel": "3")", false, 0},
        {true, 2, "", true, 2},
    };
    for (const Case& c : cases) {
        // OpenOrClose toggles, so it is called only when the last case left the door in the other
        // state. The lock is set after it, so that the toggle cannot disturb it.
        if (gate->IsOpen() != c.open)
            gate->OpenOrClose();
        door.lockLevel = c.lockBefore;
        // The comma is added only when there are keys, or the JSON would be malformed.
        Run(fmt::format(R"("class": "OpenDoorNode", "objectName": "Gate"{}{})", *c.keys ? ", " : "", c.keys));
        EXPECT_EQ(test::trail, "a") << c.keys;
        EXPECT_EQ(gate->IsOpen(), c.openAfter) << c.keys;
        EXPECT_EQ(door.lockLevel, c.lockAfter) << c.keys;
    }
}

TEST_F(DoorNodesTest, ALockIsSetEvenWhenSomeoneInTheDoorwayKeepsTheDoorOpen)
{
    gate->OpenOrClose();
    ASSERT_TRUE(gate->IsOpen());
    // Someone with id 99 occupies the doorway, so the door cannot shut, yet OpenDoorNode still
    // sets the lock to 3. LockDoorLockerNode differs: it leaves an open door's lock alone.
    grid.FindNodeByCell(5, 5)->busyId = 99;
    Run(R"("class": "OpenDoorNode", "objectName": "Gate", "lockLevel": "3")");
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(door.lockLevel, 3);

    Run(R"("class": "LockDoorLockerNode", "objectName": "Gate", "lockLevel": "7")");
    EXPECT_EQ(door.lockLevel, 3) << "an open door is not locked";
    EXPECT_EQ(Ask(R"("class": "DoorIsOpenNode", "objectName": "Gate")", owner), "y");
    EXPECT_EQ(Ask(R"("class": "LockerIsOpenNode", "objectName": "Gate")", owner), "n");

    // With the doorway free the door shuts and its cell turns lockable; now the same lock node
    // takes effect.
    grid.FindNodeByCell(5, 5)->busyId = 0;
    Run(R"("class": "CloseDoorNode", "objectName": "Gate")");
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(grid.FindNodeByCell(5, 5)->lockable);
    Run(R"("class": "LockDoorLockerNode", "objectName": "Gate", "lockLevel": "7")");
    EXPECT_EQ(door.lockLevel, 7);
    EXPECT_EQ(Ask(R"("class": "DoorIsOpenNode", "objectName": "Gate")", owner), "n");

    gate->OpenOrClose();
    Run(R"("class": "CloseIfOpenNode", "objectName": "Gate")");
    EXPECT_FALSE(gate->IsOpen());

    // A missing object is simply not open, and the condition answers "n"; for the action below, an
    // object without a door is an error, and the child does not start.
    EXPECT_EQ(Ask(R"("class": "DoorIsOpenNode", "objectName": "Nowhere")", owner), "n");
    Run(R"("class": "CloseDoorNode", "objectName": "Owner")");
    EXPECT_EQ(test::trail, "") << "an object without a door stops the script";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("DoorComponent")));
}

TEST_F(DoorNodesTest, AChestIsLockedOnlyWhileItIsShut)
{
    const Ref<SceneObject> object = engine::Scene::Create("Box");
    object->AddComponent<Openable>();
    const Ref<ChestComponent> box = object->AddComponent<ChestComponent>();
    box->SetEntity(LoadPrototype<EntityProto>("Entities/Chest/", "Box")->CreateEntity());
    RunFrames(1);
    Run(R"("class": "LockChestLockerNode", "objectName": "Box", "lockLevel": "5")");
    EXPECT_EQ(box->chest()->lockLevel, 5);
    // Back to 0, so that the 0 found later proves that the node left the open chest alone.
    box->chest()->lockLevel = 0;
    box->Open();
    ASSERT_TRUE(box->CanClose());
    Run(R"("class": "LockChestLockerNode", "objectName": "Box", "lockLevel": "5")");
    EXPECT_EQ(box->chest()->lockLevel, 0);
    Run(R"("class": "CloseIfOpenNode", "objectName": "Box")");
    EXPECT_FALSE(box->CanClose());
}

TEST_F(DoorNodesTest, LockersSharingAKeywordShareOnePin)
{
    const Ref<DoorComponent> second = BuildGate();
    // Both gates are built as "Gate"; the second needs its own name before the nodes look them up.
    second->GetSceneObject().SetName("Hatch");
    // The first run draws a pin and stores it as a keyword of the player's character; the second
    // finds it there and reuses it.
    Run(R"("class": "GenPinLockerNode", "objectName": "Gate", "key": "VAULT_PIN")");
    Run(R"("class": "GenPinLockerNode", "objectName": "Hatch", "key": "VAULT_PIN")");
    const int pin = door.pinCode;
    EXPECT_GE(pin, 1111);
    EXPECT_LE(pin, 9998);
    EXPECT_EQ(second->door()->pinCode, pin);
    EXPECT_EQ(player->GetCharacter()->GetValue("VAULT_PIN"), std::to_string(pin));

    player->GetCharacter()->AddKeyValue("CELL_PIN", "4321");
    Run(R"("class": "GenPinLockerNode", "objectName": "Gate", "key": "CELL_PIN")");
    EXPECT_EQ(door.pinCode, 4321);
    // A stored text that is no number stops the script with an error, and the door keeps its
    // earlier pin instead of getting a new one.
    player->GetCharacter()->AddKeyValue("CELL_PIN", "four");
    Run(R"("class": "GenPinLockerNode", "objectName": "Gate", "key": "CELL_PIN")");
    EXPECT_EQ(test::trail, "");
    EXPECT_EQ(door.pinCode, 4321);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("four")));
}

TEST_F(DoorNodesTest, AnOpenableInItsWantedStateStaysButItsPassageFollows)
{
    const Ref<Openable> leaf = gate->GetSceneObject().GetComponent<Openable>();
    Node& sill = *grid.FindNodeByCell(5, 5);
    // Leaf and cell are made to disagree on purpose: the leaf is open while its cell is marked as
    // if shut. The node has nothing to move but must still correct the cell.
    leaf->Init(true);
    sill.lockable = true;
    Run(R"("class": "OpenableNode", "objectName": "Gate")");
    EXPECT_TRUE(leaf->IsOpen());
    EXPECT_FALSE(sill.lockable);
    EXPECT_EQ(Ask(R"("class": "OpenableIsOpenNode", "objectName": "Gate")", owner), "y");

    Run(R"("class": "OpenableNode", "objectName": "Gate", "locked": "true")");
    EXPECT_FALSE(leaf->IsOpen());
    EXPECT_TRUE(sill.lockable);
    Run(R"("class": "OpenableNode", "objectName": "Gate", "force": "true")");
    EXPECT_TRUE(leaf->IsOpen());
    Run(R"("class": "CloseOpenableNode", "objectName": "Gate")");
    EXPECT_EQ(Ask(R"("class": "OpenableIsOpenNode", "objectName": "Gate")", owner), "n");
}

TEST_F(DoorNodesTest, TheRepairRollSucceedsForSureWhenTheSkillFarExceedsTheDifficulty)
{
    SetPlayerScience(80);
    const auto successes = [this](int difficulty) {
        int yes = 0;
        for (int i = 0; i < 200; ++i) {
            if (Ask(fmt::format(R"("class": "TryRepairNode", "value": "{}")", difficulty), owner) == "y")
                ++yes;
        }
        return yes;
    };
    EXPECT_EQ(successes(20), 200) << "a top below 50";
    EXPECT_EQ(successes(-100), 200) << "a top below 0 is no reversed range";
    // With the skill just one above the difficulty about half the rolls succeed, some 100 of 200.
    // The spread of such a count is about 7, so limits 40 away on either side practically never
    // fail by chance.
    const int half = successes(79);
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 140);
}

} // namespace
} // namespace Zelk
