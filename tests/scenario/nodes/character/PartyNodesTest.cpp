/*
 * Plays the nodes that spawn, replace, hide and remove characters and those that manage the party,
 * and checks which scene objects and records are left. Much here depends on lifetime: a Ref
 * becomes false once its object is destroyed, which happens at once for some nodes and at the end
 * of the frame for others, so RunFrames(1) stands between the order and the check. Records are
 * tested by putting a key into one and looking for it in another.
 */
#include "rules/factions/Relationship.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/character/CharacterNodeTest.h"
#include "support/Characters.h"

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using testing::Contains;
using testing::HasSubstr;

// A whole record as a JSON object, put into a node's "item" without quotes. Its "character" is the
// name that CharProto() reports after a reset.
constexpr std::string_view Wrecker = R"({"class": "Character", "proto": "BaseMale11", "character": "Wrecker"})";

class PartyNodesTest : public test::CharacterNodeTest {
protected:
    // The extra keys follow the item directly, so they must begin with a comma.
    void Spawn(std::string_view more)
    {
        Act(fmt::format(R"("class": "SpawnCharacterNode", "item": {}{})", Wrecker, more), owner);
    }

    // Looks at root objects alone and keeps their order in the scene, so callers can rely on an
    // earlier object having the lower index. Children of a group are not found.
    static std::vector<std::string> NamesStartingWith(std::string_view stem)
    {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
            if (root->Name().starts_with(stem))
                names.push_back(root->Name());
        }
        return names;
    }

    Ref<CharacterComponent> mate = Placed("Mate", 1, 1, Caps::TeamMate);
};

TEST_F(PartyNodesTest, SpawnedCharactersTakeThePointsPlaceAndNameAndTheirOwnRecord)
{
    const Ref<SceneObject> gate = Point("Gate", At(4, 2));
    Spawn(R"(, "spawnPoint": "Gate", "randomName": "true")");
    Spawn(R"(, "spawnPoint": "Gate", "randomName": "true")");
    EXPECT_EQ(test::trail, "a");
    const std::vector<std::string> names = NamesStartingWith("Gate");
    // The point itself is a root called "Gate", so it comes first and the two spawned characters
    // follow at 1 and 2.
    ASSERT_EQ(names.size(), 3u);
    const Ref<SceneObject> first = engine::Scene::Find(names[1]);
    const Ref<SceneObject> second = engine::Scene::Find(names[2]);
    // The four letters of "Gate" are skipped and the rest is read as a number. That number must
    // grow from one spawn to the next, and std::stoll would throw if the rest were no number.
    EXPECT_LT(std::stoll(names[1].substr(4)), std::stoll(names[2].substr(4)));
    EXPECT_EQ(first->GetTransform().Position(), At(4, 2));

    const Shared<Character> a = first->GetComponent<CharacterComponent>()->GetCharacter();
    const Shared<Character> b = second->GetComponent<CharacterComponent>()->GetCharacter();
    ASSERT_TRUE(a && b);
    // If both spawns shared one record, this key would show up in the other as well.
    a->AddKeyValue("scar", "1");
    EXPECT_FALSE(b->HasKey("scar")) << "each spawn has a copy of its own";

    // Without its point the spawn fails before anything is created, and the script stops.
    Spawn(R"(, "spawnPoint": "Nowhere")");
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nowhere: spawnpoint is null")));
    EXPECT_TRUE(NamesStartingWith("Nowhere").empty());
}

TEST_F(PartyNodesTest, ASpawnAtAGroupTakesOneOfItsPointsAtRandom)
{
    const Ref<SceneObject> group = engine::Scene::Create("Camp");
    Point("North", At(2, 0), group);
    Point("South", At(2, 6), group);
    std::set<std::string> places;
    // The leading "~" asks for one of the group's children, whose name the spawned character
    // takes. With even chances, 24 spawns miss one of the two points about once in eight million
    // runs.
    for (int i = 0; i < 24; ++i) {
        Spawn(R"(, "spawnPoint": "~Camp")");
        // The newest spawn is the last root. North and South are children of the group and so
        // cannot be mistaken for it.
        const Ref<SceneObject> last = engine::Scene::Roots().back();
        places.insert(last->Name());
    }
    EXPECT_EQ(places, (std::set<std::string>{"North", "South"}));
}

TEST_F(PartyNodesTest, ResettingACharacterGivesItAFreshCopyOfTheRecord)
{
    const Ref<SceneObject> dummy = &Placed("Dummy", 5, 5)->GetSceneObject();
    dummy->GetComponent<CharacterComponent>()->GetCharacter()->AddKeyValue("old", "1");
    Act(fmt::format(R"("class": "ResetCharacterNode", "objectName": "Dummy", "item": {})", Wrecker), owner);
    // The record is fetched again after the reset, because the component now holds a different
    // one; the object and its component remain.
    const Shared<Character> now = dummy->GetComponent<CharacterComponent>()->GetCharacter();
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(now->HasKey("old"));
    EXPECT_EQ(now->CharProto()->Name(), "Wrecker");
}

TEST_F(PartyNodesTest, ANewBodyKeepsTheCharactersNameRoleAndSavedValues)
{
    const Ref<CharacterComponent> man = Placed("Man", 5, 5);
    man->GetCharacter()->AddKeyValue("quest", "7");
    // Taken before the change of body, to be compared with the role of the new one.
    const Shared<CharacterProto> role = man->GetCharacter()->CharProto();
    // A script that would run for ever on the old body, so that a count of 0 afterwards proves it
    // was dropped.
    Play(R"({"h": {"class": "ActorNode", "act": "Hang"}})", &man->GetSceneObject());
    Act(R"("class": "ResetCharacterCreatureNode", "objectName": "Man", "protoName": "SeabedDog")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Running(), 0) << "the old body's scripts are dropped";

    const Ref<SceneObject> found = engine::Scene::Find("Man");
    ASSERT_TRUE(found);
    // Until the frame ends both bodies exist. The old one is renamed with a prefix, so a search
    // for "Man" already finds the new one.
    EXPECT_NE(found.Get(), &man->GetSceneObject());
    EXPECT_EQ(man->GetSceneObject().Name(), "___TO_DEL_Man");
    const Shared<Character> record = found->GetComponent<CharacterComponent>()->GetCharacter();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetValue("quest"), "7");
    EXPECT_EQ(record->CharProto(), role);
    EXPECT_EQ(record->creatureProto()->Name(), "SeabedDog");
    EXPECT_EQ(found->GetTransform().Position(), At(5, 5));
    RunFrames(1);
    EXPECT_FALSE(man) << "the old body is gone at the end of the frame";

    // The unknown prototype is noticed before the old body is touched: the same object is still
    // found by name, and the script stops with an error.
    Act(R"("class": "ResetCharacterCreatureNode", "objectName": "Man", "protoName": "NoSuchBeast")", owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NoSuchBeast")));
    EXPECT_EQ(engine::Scene::Find("Man"), found) << "without a prototype the character stays as it is";
}

TEST_F(PartyNodesTest, AFactionIsHiddenShownAndRemovedTogether)
{
    const Ref<CharacterComponent> a = Placed("RaiderA", 4, 4);
    const Ref<CharacterComponent> b = Placed("RaiderB", 5, 4);
    const Ref<CharacterComponent> loner = Placed("Loner", 6, 6);
    a->GetCharacter()->SetFraction("raiders");
    b->GetCharacter()->SetFraction("raiders");
    loner->GetCharacter()->SetFraction("");

    // Without "active" the node hides, and with "true" it shows again.
    Act(R"("class": "CharactersActiveNode", "fraction": "raiders")", owner);
    EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(loner->GetSceneObject().ActiveSelf());
    Act(R"("class": "CharactersActiveNode", "fraction": "raiders", "active": "true")", owner);
    EXPECT_TRUE(a->GetSceneObject().ActiveSelf()) << "hidden characters are found again";

    // A missing "fraction" does not mean everyone: it matches the empty faction, so the loner goes
    // and the raiders stay.
    Act(R"("class": "CharactersRemoveNode")", owner);
    EXPECT_EQ(test::trail, "a");
    RunFrames(1);
    EXPECT_FALSE(loner) << "no faction removes those without one";
    EXPECT_TRUE(a);

    Act(R"("class": "CharactersRemoveNode", "fraction": "raiders")", owner);
    EXPECT_TRUE(a) << "removed only at the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // The party member outlives both removals.
    EXPECT_TRUE(mate);
}

TEST_F(PartyNodesTest, RemovingOneCharacterIsAtOnceAndSparesOtherObjects)
{
    Point("Crate", At(3, 3));
    // The crate has no character on it, so the node leaves it alone and does not treat that as an
    // error.
    Act(R"("class": "CharacterRemoveNode", "objName": "Crate")", owner);
    EXPECT_TRUE(engine::Scene::Find("Crate"));
    Act(R"("class": "CharacterRemoveNode", "objName": "Mate")", owner);
    // No frame is run in between: unlike the removal of a faction, this one takes effect inside
    // the node.
    EXPECT_FALSE(mate);
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PartyNodesTest, JoiningThePartyIsDatedOnceAndTeamMatesAreFoundByExactName)
{
    EXPECT_EQ(Ask(R"("class": "HasTeamMateNode", "teammate": "Mate")", owner), "y");
    // The name is compared with its case, so "mate" does not find "Mate".
    EXPECT_EQ(Ask(R"("class": "HasTeamMateNode", "teammate": "mate")", owner), "n");

    const Ref<CharacterComponent> newcomer = Placed("Newcomer", 4, 4);
    // The join time is taken from the world's clock, so the clock must be set before the node
    // runs.
    test::SetWorldTime(5000);
    Act(R"("class": "CharacterCapsNode", "objectName": "Newcomer", "caps": "TeamMate")", owner);
    CharacterResults& results = newcomer->GetCharacter()->results();
    EXPECT_TRUE(newcomer->IsTeamMate());
    EXPECT_EQ(results.GetData(CharacterResults::Data::JoinTime), 5000);
    EXPECT_EQ(Ask(R"("class": "HasTeamMateNode", "teammate": "Newcomer")", owner), "y");

    // Leaves the party and rejoins at 9000. The time of 5000 must survive both steps, since a date
    // already stored is not overwritten.
    Act(R"("class": "CharacterCapsNode", "objectName": "Newcomer", "caps": "None")", owner);
    test::SetWorldTime(9000);
    Act(R"("class": "CharacterCapsNode", "objectName": "Newcomer", "caps": "TeamMate")", owner);
    EXPECT_EQ(results.GetData(CharacterResults::Data::JoinTime), 5000) << "one who joined before keeps the date";
}

} // namespace
} // namespace Zelk
