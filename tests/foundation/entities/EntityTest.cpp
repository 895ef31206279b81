/*
 * Exercises entities as data: keywords are written and read, records are saved, loaded, copied and
 * cloned, and prototypes are looked up by folder and name. Saving and loading pass through a JSON
 * record whose class member decides which type is made, and copying follows the same rule about
 * keywords that saving does: an empty store is not part of the record. The prototype tests write
 * or omit asset files and then compare both the prototype found and the errors logged.
 */
#include "foundation/entities/Entity.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using testing::HasSubstr;

// Keeps the order of the record, so that a test can check where a member stands and not just that
// it exists.
std::vector<std::string> MemberNames(const Json& record)
{
    std::vector<std::string> names;
    for (const auto& member : record.Members())
        names.push_back(member.key);
    return names;
}

class EntityTest : public GameTest {};

TEST_F(EntityTest, KeywordsAreCaseSensitiveAndMadeOnFirstWrite)
{
    Entity fresh;
    EXPECT_FALSE(fresh.HasKey("Met"));
    EXPECT_EQ(fresh.GetValue("Met"), "");
    EXPECT_EQ(fresh.GetValueOrZero("Met"), "0");
    fresh.RemoveKey("Met");
    // Neither the reads of a missing key nor its removal left a trace here, and an entity without
    // keywords saves no keywords member at all.
    EXPECT_EQ(Entity::SaveToString(MakeShared<Entity>()), R"({"class":"Entity"})");

    Entity entity;
    // A key added without a value is stored as "1", which is what the read below returns.
    entity.AddKey("Met");
    entity.AddKeyValue("Count", "3");
    entity.AddKeyValue("Count", "4");
    EXPECT_EQ(entity.GetValue("Met"), "1");
    EXPECT_EQ(entity.GetValue("met"), "");
    EXPECT_EQ(entity.GetValueOrZero("Count"), "4");
    // Met and Count make two; the second write to Count replaced "3" with "4" and added no entry.
    EXPECT_EQ(entity.GetKeywords().Count(), 2);
}

TEST_F(EntityTest, RecordBeginsWithItsClassAndEndsWithItsKeywords)
{
    const Shared<Behavior> behavior = MakeShared<Behavior>();
    behavior->BehaviorID = "Fisher";
    behavior->AddKeyValue("Mood", "7");
    const Json record = Entity::Save(behavior);
    EXPECT_THAT(MemberNames(record), testing::ElementsAre("class", "behavior", "keywords"));
    EXPECT_EQ(record["class"].AsString(), "Behavior");
    // Values stay text in the record even when they look like numbers.
    EXPECT_TRUE(record["keywords"]["Mood"].IsString());

    // An empty id is saved, no id is not; a store that was emptied writes nothing.
    behavior->BehaviorID = "";
    behavior->RemoveKey("Mood");
    EXPECT_EQ(Entity::SaveToString(behavior), R"({"class":"Behavior","behavior":""})");
    behavior->BehaviorID.reset();
    EXPECT_EQ(Entity::SaveToString(behavior), R"({"class":"Behavior"})");
}

TEST_F(EntityTest, LoadReadsTheRecordBackAsItsClass)
{
    const Shared<Entity> loaded =
        Entity::LoadFromString(R"({"class": "Behavior", "behavior": "Guard", "keywords": {"Seen": 2}})");
    ASSERT_TRUE(loaded.Is<Behavior>());
    // The path is made of the behavior folder and the id.
    EXPECT_EQ(loaded.As<Behavior>()->BehaviorPath(), "Entities/Behavior/Guard");
    // The record holds the number 2, and loading turns it into text.
    EXPECT_EQ(loaded->GetValue("Seen"), "2");

    // A record without a class, like an empty one, gives null and does not throw; only a class
    // that is named but unsuitable throws.
    EXPECT_FALSE(Entity::LoadFromString(R"({"keywords": {"Seen": "1"}})"));
    EXPECT_FALSE(Entity::Load(Json()));
}

// A record names the class to make, so only entities may be made from it: not script nodes, components or whatever
// else the program knows by name.
TEST_F(EntityTest, ClassThatIsNoEntityIsRefusedEveryTime)
{
    for (const char* name : {"Treasure", "DummyNode", "EntityComponent", "Game", "std::string", "Zelk::Entity"}) {
        SCOPED_TRACE(name);
        const std::string record = fmt::format(R"({{"class": "{}"}})", name);
        EXPECT_THROW(Entity::LoadFromString(record), engine::DataError);
        // The second attempt shows that the refusal does not depend on the name being looked up
        // for the first time.
        EXPECT_THROW(Entity::LoadFromString(record), engine::DataError);
    }
}

TEST_F(EntityTest, CopyKeepsTheDestinationsClassLinkAndOwnKeywords)
{
    Behavior source;
    source.BehaviorID = "Ferry";
    Behavior destination;
    destination.AddKey("Paid");
    // The source has no keywords, so its record says nothing about them and the destination keeps
    // Paid.
    Entity::Copy(source, destination);
    EXPECT_EQ(destination.BehaviorID, "Ferry");
    EXPECT_EQ(destination.GetValue("Paid"), "1");

    // A record that has keywords replaces them all.
    source.AddKey("Late");
    Entity::Copy(source, destination);
    EXPECT_FALSE(destination.HasKey("Paid"));
    EXPECT_TRUE(destination.HasKey("Late"));
}

TEST_F(EntityTest, CloneOfAShownEntityIsDataOnly)
{
    const Ref<EntityComponent> component = engine::Scene::Create("Post")->AddComponent<EntityComponent>();
    const Shared<Behavior> shown = MakeShared<Behavior>();
    shown->BehaviorID = "Watch";
    shown->AddKey("Lit");
    component->SetEntity(shown);
    // The link must exist on the original, or its absence on the clone would prove nothing.
    ASSERT_EQ(shown->GetEntityComponent(), component);

    const Shared<Entity> clone = Entity::Clone(shown);
    ASSERT_TRUE(clone.Is<Behavior>());
    EXPECT_NE(clone, shown);
    EXPECT_FALSE(clone->GetEntityComponent());
    // Equal records show that the id and the keyword were both carried over, although the
    // component was not.
    EXPECT_EQ(Entity::Save(clone), Entity::Save(shown));
}

// Every load of a missing prototype gave a copy of its own, so two items of one name never matched.
TEST_F(EntityTest, MissingPrototypeIsOneNamedCopyOfTheFallback)
{
    Entity first;
    first.LoadProto<ChestProto>("Entities/Chest/", "SunkenChest");
    Entity second;
    second.LoadProto<ChestProto>("Entities/Chest/", "SunkenChest");

    ASSERT_TRUE(first.Prototype());
    EXPECT_EQ(first.Prototype(), second.Prototype());
    EXPECT_EQ(first.Prototype()->Name(), "SunkenChest");
    EXPECT_NE(first.Prototype(), (LoadPrototype<ChestProto>("Entities/Chest/", "Fallback")));
    // Two loads of the missing name log a single error.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Fallback Proto: Entities/Chest/SunkenChest")));

    Entity without;
    without.LoadProto<ChestProto>("Entities/Chest/", "SunkenChest", "");
    EXPECT_FALSE(without.Prototype());
    // This folder has no fallback to copy either, so the result is null.
    without.LoadProto<ChestProto>("Entities/Nowhere/", "SunkenChest");
    EXPECT_FALSE(without.Prototype());
    TakeErrors();
}

// A name that reached a chest by a part of its file ("Fallback#") or a folder gave a prototype of another name, and a
// save then wrote that other name.
TEST_F(EntityTest, ANameThatReachesAnotherPrototypeIsMissing)
{
    // The crate really exists under the subfolder, so the last name below would load if a path
    // were accepted as a name.
    WriteContent("Entities/Chest/Sub/Crate.asset.json", R"({"class": "ChestProto"})");
    for (const std::string_view name : {"Fallback#", "Fallback#Fallback", "Sub/Crate"}) {
        Entity entity;
        entity.LoadProto<ChestProto>("Entities/Chest/", name);
        ASSERT_TRUE(entity.Prototype()) << name;
        EXPECT_EQ(entity.Prototype()->Name(), name);
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(HasSubstr("Fallback Proto: Entities/Chest/" + std::string(name))));
    }
}

} // namespace
} // namespace Zelk::test
