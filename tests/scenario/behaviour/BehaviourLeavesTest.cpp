/*
 * Checks single leaves of behaviour trees against characters placed on a small grid. Place builds
 * a character and sets it on a cell, Leaf wraps the text of one leaf in a tree for that character,
 * and Run ticks such a tree once and returns its outcome. Leaves that take time are kept in a tree
 * of their own and ticked again between frames. Leaves pass values to each other through the
 * character's keywords: a result is written under a key, and a target such as "$goal$" is read
 * from one.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Entity.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/behaviour/BehaviourTest.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "support/Characters.h"

using namespace Zelk;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Outcome = BehaviorStateNode::BehaviourResult;

namespace {

class BehaviourLeavesTest : public test::BehaviourTest {
protected:
    BehaviourLeavesTest()
    {
        grid = engine::Scene::Create("Grid")->AddComponent<Pathfinder>();
        // The list holds 5 * 5 = 25 nodes to match the size. Cells run from 0 to 4, so targets
        // such as "9,9" and "40,1" lie outside.
        grid->SetGrid(5, 5, std::vector<Node>(25));
    }

    // Builds a character by hand with 10 action points and returns its component, ready on the
    // given cell. The name is that of the scene object, which is how other leaves can find it as a
    // target.
    Ref<CharacterComponent> Place(int x, int y, std::string_view name = "Raider")
    {
        const Shared<Character> record = test::MakeCharacter();
        const Shared<CreatureProto> body = MakeShared<CreatureProto>();
        body->Unarmed1 = {WeaponProtoRef("Entities/Weapon/Fist")};
        body->Unarmed2 = {WeaponProtoRef("Entities/Weapon/Fist")};
        record->SetCreatureProto(body);
        record->SetAP(10);
        const Ref<SceneObject> object = engine::Scene::Create(std::string(name));
        const Vector2 centre = Pathfinder::GetPostionByCell(x, y);
        // The cell's centre is a flat point; its y becomes the z of the scene, where the second
        // value is the height.
        object->GetTransform().SetPosition({centre.x, 0, centre.y});
        Ref<CharacterComponent> character = object->AddComponent<CharacterComponent>();
        character->SetEntity(record);
        // The new component gets one frame before it is told its cell.
        RunFrames(1);
        character->SetCell(x, y, false);
        return character;
    }

    /// A tree of one leaf for the character.
    Shared<BehaviorStateNode> Leaf(std::string_view leaf, const Ref<CharacterComponent>& character)
    {
        // The tripled braces print one real pair around the leaf's keys. The node's id is "l",
        // which the log checks below look for; with no character the tree gets no object.
        return MakeTree("l", fmt::format(R"("l": {{{}}})", leaf),
                        character ? Ref<SceneObject>(character->GetSceneObject()) : nullptr);
    }

    Outcome Run(std::string_view leaf, const Ref<CharacterComponent>& character)
    {
        // Each call builds a new tree, so nothing a leaf remembers carries over. Whatever must
        // last between calls has to be stored on the character.
        const Shared<BehaviorStateNode> tree = Leaf(leaf, character);
        // A tree that fails to load gives InProgress, which no caller expects, so it cannot pass
        // for a leaf that failed as intended.
        return tree ? TickTop(*tree) : Outcome::InProgress;
    }

    static std::string Keyword(const Ref<CharacterComponent>& character, std::string_view key)
    {
        // A key that was never written reads as an empty string, which the tests use to see that a
        // leaf stored nothing.
        return character->GetCharacter()->GetValue(key);
    }

    Ref<Pathfinder> grid;
};

TEST_F(BehaviourLeavesTest, LeavesOfKeysTurnsAndHealthActOnTheTreesCharacter)
{
    const Ref<CharacterComponent> raider = Place(2, 2);
    const Shared<Character> record = raider->GetCharacter();
    // The same question is asked before and after the key is added, each time by a new tree, so
    // the answer can come only from the character.
    EXPECT_EQ(Run(R"("class": "HasKeyNode", "key": "_SEEN")", raider), Outcome::Fail);
    EXPECT_EQ(Run(R"("class": "AddKeyNode", "key": "_SEEN")", raider), Outcome::Success);
    EXPECT_EQ(Keyword(raider, "_SEEN"), "1");
    EXPECT_EQ(Run(R"("class": "HasKeyNode", "key": "_SEEN")", raider), Outcome::Success);
    EXPECT_EQ(Run(R"("class": "RemoveKeyNode", "key": "_SEEN")", raider), Outcome::Success);
    EXPECT_FALSE(record->HasKey("_SEEN"));

    EXPECT_EQ(Run(R"("class": "TurnEndNode")", raider), Outcome::Success);
    EXPECT_EQ(record->AP(), 0);

    const int most = record->Stats().HitPoints();
    // For an odd most such as 45, this sets 22, and the share becomes 22 * 100 / 45 = 48, rounded
    // down. The check then has to hold at 48 and fail at 49.
    record->SetHP(most / 2);
    // At exactly the share it holds (50 for an even most), and one above it fails.
    const int share = most / 2 * 100 / most;
    EXPECT_EQ(Run(fmt::format(R"("class": "CheckHPNode", "percent": {})", share), raider), Outcome::Success);
    EXPECT_EQ(Run(fmt::format(R"("class": "CheckHPNode", "percent": {})", share + 1), raider), Outcome::Fail);

    // Without a time to wait or a script to play, these leaves have nothing to do and succeed at
    // once.
    EXPECT_EQ(Run(R"("class": "WaitTimeNode")", raider), Outcome::Success);
    EXPECT_EQ(Run(R"("class": "PlayStateFromBehaviorNode")", raider), Outcome::Success);

    // Without a character to act on, they fail.
    for (const std::string_view leaf :
         {R"("class": "AddKeyNode", "key": "k")", R"("class": "TurnEndNode")", R"("class": "CheckHPNode")",
          R"("class": "MoveToTargetNode")", R"("class": "FindRandomFreeNodeInRangeNode", "range": 2)"})
        EXPECT_EQ(Run(leaf, nullptr), Outcome::Fail) << leaf;
}

TEST_F(BehaviourLeavesTest, AWaitForSecondsLastsThatLongInGameTime)
{
    // The tree is kept for the whole test, because the leaf has to remember when its wait began.
    const Shared<BehaviorStateNode> tree = Leaf(R"("class": "WaitTimeNode", "seconds": "0.1")", Place(1, 1));
    EXPECT_EQ(TickTop(*tree), Outcome::InProgress);
    // After 0.06 seconds the wait of 0.1 is not over; after another 0.06, making 0.12, it is.
    RunSeconds(0.06f);
    EXPECT_EQ(TickTop(*tree), Outcome::InProgress);
    RunSeconds(0.06f);
    EXPECT_EQ(TickTop(*tree), Outcome::Success);
}

TEST_F(BehaviourLeavesTest, AFreeCellInRangeIsOneThatIsWalkableAndNotTaken)
{
    const Ref<CharacterComponent> raider = Place(0, 0);
    // Without a range there is no cell to choose, so the leaf fails even on an empty grid.
    EXPECT_EQ(Run(R"("class": "FindRandomFreeNodeInRangeNode", "result": "spot")", raider), Outcome::Fail);

    // From the corner only two cells are one step away. One is made unwalkable and the other
    // taken, so range 1 has nothing left, and the diagonal cell does not count as one step.
    grid->FindNodeByCell(1, 0)->walkable = false;
    grid->FindNodeByCell(0, 1)->busyId = 99;
    EXPECT_EQ(Run(R"("class": "FindRandomFreeNodeInRangeNode", "range": 1, "result": "spot")", raider), Outcome::Fail);
    EXPECT_EQ(Keyword(raider, "spot"), "");

    EXPECT_EQ(Run(R"("class": "FindRandomFreeNodeInRangeNode", "range": 2, "result": "spot")", raider),
              Outcome::Success);
    // The choice is random, so each free cell two steps away is accepted. The character's own cell
    // is not among them, and 1,1 still is although both direct neighbours are closed.
    EXPECT_THAT(Keyword(raider, "spot"), testing::AnyOf("2,0", "1,1", "0,2"));
}

TEST_F(BehaviourLeavesTest, CellsAreReadFromTheKeywordsAndBrokenOnesFailWithALog)
{
    const Ref<CharacterComponent> raider = Place(1, 1);
    const Shared<Character> record = raider->GetCharacter();
    // One keyword for each kind of cell: the character's own, one that is not a number, one
    // outside the grid, and one that can be reached.
    record->AddKeyValue("here", "1,1");
    record->AddKeyValue("nowhere", "one,1");
    record->AddKeyValue("far", "40,1");
    record->AddKeyValue("near", "3,2");

    // Text without a comma is not a cell; the walk fails quietly, as the check for errors below
    // confirms.
    EXPECT_EQ(Run(R"("class": "MoveToTargetNode", "target": "11")", raider), Outcome::Fail);
    // The character already stands there, so the walk succeeds without making a path.
    EXPECT_EQ(Run(R"("class": "MoveToTargetNode", "target": "$here$")", raider), Outcome::Success);
    EXPECT_FALSE(raider->HasPath());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    for (const std::string_view cell : {"$nowhere$", "$far$"}) {
        EXPECT_EQ(Run(fmt::format(R"("class": "TeleportToNode", "target": "{}")", cell), raider), Outcome::Fail);
        // Exactly one error is expected for each cell, and it has to name both the class and the
        // id of the node. Taking the errors here also leaves none for the next round.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("TeleportToNode"), HasSubstr("\"l\"")))) << cell;
    }

    EXPECT_EQ(Run(R"("class": "TeleportToNode", "target": "$near$")", raider), Outcome::Success);
    EXPECT_EQ(raider->GetCell(), (PathCell{3, 2}));
}

TEST_F(BehaviourLeavesTest, AWalkToACellGoesOnWhileThePointsLast)
{
    // The character starts with 10 action points, enough to set out for a cell 3 steps away.
    const Ref<CharacterComponent> raider = Place(0, 0);
    raider->GetCharacter()->AddKeyValue("goal", "3,0");
    const Shared<BehaviorStateNode> tree = Leaf(R"("class": "MoveToTargetNode", "target": "$goal$")", raider);
    EXPECT_EQ(TickTop(*tree), Outcome::InProgress);
    ASSERT_TRUE(raider->HasPath());
    EXPECT_EQ(raider->GetDestination()->x, 3);

    // The path is still there, but without points the walk cannot go on, so the same tree now
    // fails instead of staying in progress.
    raider->GetCharacter()->SetAP(0);
    EXPECT_EQ(TickTop(*tree), Outcome::Fail);
}

TEST_F(BehaviourLeavesTest, ASpawnThatCannotBePlacedLeavesNobodyBehind)
{
    const Ref<CharacterComponent> raider = Place(1, 1);
    const std::string record = R"({"class": "Character", "proto": "BaseMale11", "character": "Wrecker"})";
    // The number of root objects shows whether a failed spawn left something in the scene.
    const std::size_t before = engine::Scene::Roots().size();
    // No point at all, a cell outside the grid, and text that holds no numbers.
    for (const std::string_view point : {"", "9,9", "a,b"}) {
        // The record goes in without quotes because it is a Json object itself, while the point is
        // a string.
        const std::string leaf =
            fmt::format(R"("class": "SpawnCharacterAtPointNode", "item": {}, "spawnPoint": "{}")", record, point);
        EXPECT_EQ(Run(leaf, raider), Outcome::Fail) << point;
        TakeErrors();
        EXPECT_EQ(engine::Scene::Roots().size(), before) << point;
    }
    const std::string good =
        fmt::format(R"("class": "SpawnCharacterAtPointNode", "item": {}, "spawnPoint": "3,3")", record);
    EXPECT_EQ(Run(good, raider), Outcome::Success);
    // This stops the test if nothing was added, because the next line takes the last root to be
    // the spawned character.
    ASSERT_EQ(engine::Scene::Roots().size(), before + 1);
    const Ref<SceneObject> spawned = engine::Scene::Roots().back();
    // The position is turned back into a cell, so the check does not depend on the size of a cell.
    EXPECT_EQ(Pathfinder::GetCell(spawned->GetTransform().Position()), (PathCell{3, 3}));
    const Ref<CharacterComponent> copy = spawned->GetComponent<CharacterComponent>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetCharacter()->CharProto());
}

TEST_F(BehaviourLeavesTest, ATemplateIsSpawnedOnceInTheNodesLifeEvenAfterAReset)
{
    const Ref<CharacterComponent> raider = Place(1, 1);
    const Shared<BehaviorStateNode> tree = Leaf(
        R"("class": "SpawnTemplateBehaviorNode", "template": "Entities/Creature/SeabedDog", "target": "")", raider);
    const std::size_t before = engine::Scene::Roots().size();
    Outcome first = TickTop(*tree);
    // The template may need some frames to load. The limit of 10 lets a load that never ends fail
    // the test instead of hanging it.
    for (int frame = 0; frame < 10 && first == Outcome::InProgress; ++frame) {
        RunFrames(1);
        first = TickTop(*tree);
    }
    EXPECT_EQ(first, Outcome::Success);
    EXPECT_EQ(engine::Scene::Roots().size(), before + 1);
    // A reset does not make the leaf forget its spawn: it succeeds again, but the number of roots
    // stays at one more than before.
    tree->Reset();
    EXPECT_EQ(TickTop(*tree), Outcome::Success);
    EXPECT_EQ(engine::Scene::Roots().size(), before + 1);

    const Shared<BehaviorStateNode> missing =
        Leaf(R"("class": "SpawnTemplateBehaviorNode", "template": "Entities/Creature/Nobody")", raider);
    Outcome answer = TickTop(*missing);
    // A template that does not exist must end in Fail within the same limit, not stay in progress.
    for (int frame = 0; frame < 10 && answer == Outcome::InProgress; ++frame) {
        RunFrames(1);
        answer = TickTop(*missing);
    }
    EXPECT_EQ(answer, Outcome::Fail);
    TakeErrors();
}

} // namespace

namespace {

TEST_F(BehaviourLeavesTest, TheHulkStalkersTreeLoadsAndEndsATurnWithNobodyToFight)
{
    const Shared<Character> record =
        Entity::LoadFromString(R"({"class": "Character", "proto": "BaseMale11", "character": "HulkStalker"})")
            .As<Character>();
    // Both are tested first because the next line reads the tree's text through them.
    ASSERT_TRUE(record && record->CharProto());
    const Shared<engine::TextAsset> text = record->CharProto()->aiBehaviorTree.Get();
    ASSERT_TRUE(text);

    // Only the text of the tree comes from the loaded record. The character that runs it is a
    // plain one from Place, alone on the grid.
    const Ref<CharacterComponent> stalker = Place(2, 2, "Stalker");
    const Shared<BehaviorStateNode> tree =
        BehaviorStateNode::LoadTree(text->Text(), stalker->GetSceneObject(), "HulkStalker");
    ASSERT_TRUE(tree);
    EXPECT_TRUE(Frame(*tree));
    // The turn ended within one frame although there was nobody to fight: the 10 points from Place
    // are gone.
    EXPECT_EQ(stalker->GetCharacter()->AP(), 0);
}

} // namespace

namespace {

TEST_F(BehaviourLeavesTest, ACharacterThatAlreadyStandsWellSeeksNoAttackPositionAndDoesNotWalk)
{
    const Ref<CharacterComponent> raider = Place(0, 0);
    Place(4, 4, "Prey");
    const Shared<Character> record = raider->GetCharacter();
    // The keyword holds the name of a scene object, so "$prey$" leads to the character placed in
    // the far corner.
    record->AddKeyValue("prey", "Prey");
    // The leaf asks about the primary slot while the other hand is selected; the check further
    // down makes sure that selection is left alone.
    record->MainItemIndex = 1;
    const std::string leaf = R"("class": "FindAttackPositionNode", "target": "$prey$", "result": "cell",
        "shotmode": "Single", "minCTH": -1, "maxFF": "0.5", "slot": "Primary")";
    // Any chance is above -1 here, so the current cell will do.
    EXPECT_EQ(Run(leaf, raider), Outcome::Fail);
    EXPECT_EQ(Keyword(raider, "cell"), "");
    EXPECT_FALSE(raider->HasPath());
    EXPECT_EQ(record->MainItemIndex, 1);

    // A target that is not in the scene fails as well, but with a warning that names it. The
    // result goes under another key to keep the two checks apart.
    const std::string missing = R"("class": "FindAttackPositionNode", "target": "Nobody", "result": "other",
        "shotmode": "Single", "minCTH": -1, "maxFF": "0.5", "slot": "Primary")";
    EXPECT_EQ(Run(missing, raider), Outcome::Fail);
    EXPECT_EQ(Keyword(raider, "other"), "");
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Nobody")));
}

} // namespace

namespace {

TEST_F(BehaviourLeavesTest, TheFirstHandIsChosenWhenItGetsMoreAttacksOutOfThePoints)
{
    struct Case {
        int ap, first, second;
        bool primary;
    };
    // The number of whole attacks decides, and a tie goes to the second hand. With 10 points,
    // costs of 4 and 5 both allow 2 attacks, so the second is chosen; with 8 points they allow 2
    // and 1, so the first is. With 4 points the second hand cannot attack at all.
    const Case cases[] = {{10, 4, 5, false}, {8, 4, 5, true}, {8, 5, 4, false}, {4, 4, 5, true}};
    const Ref<CharacterComponent> raider = Place(1, 1);
    const Shared<Character> record = raider->GetCharacter();
    for (const Case& each : cases) {
        for (int hand = 0; hand < 2; ++hand) {
            // Each weapon gets a prototype of its own, so the two hands can have different costs
            // for a single shot.
            const Shared<WeaponProto> proto = MakeShared<WeaponProto>();
            proto->Single.AP = hand == 0 ? each.first : each.second;
            record->MainItem[static_cast<std::size_t>(hand)] = proto->CreateEntity().As<Item>();
        }
        record->SetAP(each.ap);
        // The node runs its child only when the first hand is chosen, so success of the tree
        // stands for that choice.
        const Shared<BehaviorStateNode> tree = MakeTree("c", R"(
            "c": {"class": "IsRandomAttackPrimaryNode", "child": ["a"]}, "a": {"class": "ScriptedLeafNode"})",
                                                        raider->GetSceneObject());
        EXPECT_EQ(TickTop(*tree) == Outcome::Success, each.primary)
            << each.ap << " points, costs " << each.first << " and " << each.second;
        // This relies on the tick above having spent no points. With a cost of 5, the check holds
        // at 10 and 8 points and fails at 4.
        EXPECT_EQ(Run(R"("class": "HasAPForAttackNode", "slot": "Secondary", "shotmode": "Single")", raider),
                  each.ap >= each.second ? Outcome::Success : Outcome::Fail);
    }
}

} // namespace
