/*
 * Checks how witnesses react to theft, and how two characters open, use and lose a conversation.
 * Theft tests place members of a faction near the thief and follow both the personal regard of a
 * witness and the relation between the factions. Conversation tests rest on a link that both
 * partners store as a key with the other's name. The fixture listens to the communication event,
 * so heardCommands records what was sent, and accepting decides which character agrees to connect.
 */
#include "engine/scene/Scene.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/actions/ActionTest.h"

#include <tuple>

using namespace Zelk;

namespace {

using Command = GameEvents::CommunicationEventType;
constexpr std::string_view LinkKey = "__COMMUNICATIONOBJ";

class TheftAndTalkTest : public test::ActionTest {
protected:
    TheftAndTalkTest()
    {
        // The members the handler uses are initialized before the constructor body runs, so they
        // are ready when it is added.
        Game::World()->gameEvents().onCharacterCommunicationCommandEvent.Add(
            this, [this](Command command, const Ref<CharacterComponent>& target, const Ref<CharacterComponent>& from) {
                // A dash stands for a missing target or sender, so commands sent without one can
                // be compared as well.
                heardCommands.emplace_back(command, target ? target->GetSceneObject().Name() : "-",
                                           from ? from->GetSceneObject().Name() : "-");
                // The answer is true just for a Connect to the character named in accepting. Any
                // other command, or a Connect without a target, is recorded and answered with
                // false.
                return command == Command::Connect && target != nullptr && target->GetSceneObject().Name() == accepting;
            });
    }

    // The offset is counted from the thief's own place at At(3, 3).
    Ref<CharacterComponent> Owner(std::string_view name, Vector3 offset)
    {
        Ref<CharacterComponent> owner = Person(name, Character::CharacterCaps::None, At(3, 3) + offset);
        owner->GetCharacter()->SetFraction("Saltmen");
        return owner;
    }

    // Writes both halves, since a link needs each side to name the other. The names are those of
    // the scene objects and must be distinct.
    static void Link(CharacterComponent& a, CharacterComponent& b)
    {
        a.GetCharacter()->AddKeyValue(LinkKey, b.GetSceneObject().Name());
        b.GetCharacter()->AddKeyValue(LinkKey, a.GetSceneObject().Name());
    }

    Ref<CharacterComponent> thief = Person("Thief", Character::CharacterCaps::Player, At(3, 3));
    std::vector<std::tuple<Command, std::string, std::string>> heardCommands;
    std::string accepting;
};

TEST_F(TheftAndTalkTest, OnlyAHumanOfTheOwnersWhoIsNoEnemyCatchesTheThief)
{
    const Ref<CharacterComponent> dog = Owner("Dog", Vector3(1, 0, 0));
    const Shared<CreatureProto> animal = BodyOf(CreatureProto::CreatureType::SmallCreature);
    dog->GetCharacter()->SetCreatureProto(animal);
    Relationship& relations = Game::World()->relationship();
    relations.Set("player", "Saltmen", 50);
    RunFrames(1);

    EXPECT_TRUE(thief->TrySteal("")) << "what nobody owns";
    EXPECT_TRUE(thief->TrySteal("Saltmen")) << "a dog is no witness";

    const Ref<CharacterComponent> guard = Owner("Guard", Vector3(0, 0, 1.5f));
    // Lets the new guard start before anybody looks for witnesses.
    RunFrames(1);
    EXPECT_TRUE(thief->TrySteal("Rivermen")) << "nobody of that faction about";
    // CanSteal names the witness and costs nothing: the first theft below still brings the regard
    // down from 100 to 75.
    EXPECT_EQ(thief->CanSteal("Saltmen"), guard);

    // Each theft it sees costs 25 of its regard; when that is gone the factions fall out, and it sees no more.
    for (const int regard : {75, 50, 25}) {
        EXPECT_FALSE(thief->TrySteal("Saltmen"));
        EXPECT_EQ(guard->GetCharacter()->GetRelationshipToPlayer(), regard);
        EXPECT_EQ(relations.Get("player", "Saltmen"), 50);
    }
    // The fourth theft takes the last 25. It is still refused, but now the relation between the
    // factions drops from 50 to 0, so the fifth goes unhindered.
    EXPECT_FALSE(thief->TrySteal("Saltmen"));
    EXPECT_EQ(relations.Get("player", "Saltmen"), 0);
    EXPECT_TRUE(thief->TrySteal("Saltmen")) << "an enemy does not care";
}

TEST_F(TheftAndTalkTest, AnOwnedItemPickedUpInSightStaysWhereItLies)
{
    WriteContent("Entities/Item/Salt.asset.json", R"({"class": "ItemProto"})");
    // The taker stands by the salt, and a guard of its owners beside it.
    const Ref<CharacterComponent> taker = Person("Taker", Character::CharacterCaps::Player);
    const Ref<CharacterComponent> guard = Person("Guard", Character::CharacterCaps::None, Vector3(1.5f, 0, 0));
    guard->GetCharacter()->SetFraction("Saltmen");
    Game::World()->relationship().Set("player", "Saltmen", 50);
    RunFrames(1);
    const Ref<SceneObject> lying = engine::Scene::Create("Salt");
    // The component is added and given its item by hand, so this prototype needs no template.
    const Ref<ItemComponent> component = lying->AddComponent<ItemComponent>();
    const Shared<Item> salt = LoadPrototype<EntityProto>("Entities/Item/", "Salt")->CreateEntity().As<Item>();
    salt->fraction = "Saltmen";
    component->SetEntity(salt);

    component->Use(*taker);
    taker->DoAction();
    taker->OnUse();
    // The refused item stays visible in the level and keeps its owners, while the taker loses 2
    // points and 25 of the guard's regard.
    EXPECT_TRUE(lying->ActiveSelf());
    EXPECT_EQ(salt->fraction, "Saltmen");
    EXPECT_EQ(AP(*taker), StartAP - 2) << "the try is paid for";
    EXPECT_EQ(guard->GetCharacter()->GetRelationshipToPlayer(), 75);

    // Unseen, it changes hands and belongs to nobody.
    engine::DestroyImmediate(Ref<SceneObject>(&guard->GetSceneObject()));
    RunFrames(1);
    // Ends the animation of the first use, so that the taker is free to act again.
    taker->AnimReady();
    component->Use(*taker);
    taker->DoAction();
    taker->OnUse();
    EXPECT_TRUE(taker->GetCharacter()->GetInventory().ContainsByRef(salt));
    EXPECT_EQ(salt->fraction, "");
}

TEST_F(TheftAndTalkTest, ALinkHoldsWhileBothNameEachOtherAndBreaksWhenThePartnerGoes)
{
    const Ref<CharacterComponent> a = Person("Anna");
    const Ref<CharacterComponent> b = Person("Boris");
    Link(*a, *b);
    EXPECT_TRUE(a->HasCommunication());
    EXPECT_TRUE(b->HasCommunication());

    // Destroyed at once, because the next line asks about the link without a frame in between.
    engine::DestroyImmediate(Ref<SceneObject>(&b->GetSceneObject()));
    EXPECT_FALSE(a->HasCommunication());
    // The survivor's half of the link is removed too, not just ignored.
    EXPECT_FALSE(a->GetCharacter()->HasKey(LinkKey));
    EXPECT_TRUE(heardCommands.empty()) << "a broken link goes silently";
}

TEST_F(TheftAndTalkTest, CommandsGoOverTheLinkAndAConnectOnlyWithoutOne)
{
    const Ref<CharacterComponent> a = Person("Anna");
    const Ref<CharacterComponent> b = Person("Boris");
    // Without a link Talk is not sent at all, whereas Connect is sent without a target. Once the
    // link exists it is the other way round: Connect is held back and Talk reaches the partner.
    EXPECT_FALSE(a->SendCommunicatioCommand(Command::Talk));
    EXPECT_FALSE(a->SendCommunicatioCommand(Command::Connect));
    Link(*a, *b);
    EXPECT_FALSE(a->SendCommunicatioCommand(Command::Connect));
    a->SendCommunicatioCommand(Command::Talk);

    // Closing from one side clears both keys and sends a Close to each partner, the other one
    // first.
    a->CloseCommunication();
    EXPECT_FALSE(a->GetCharacter()->HasKey(LinkKey));
    EXPECT_FALSE(b->GetCharacter()->HasKey(LinkKey));
    using Heard = std::tuple<Command, std::string, std::string>;
    EXPECT_THAT(heardCommands,
                testing::ElementsAre(Heard{Command::Connect, "-", "Anna"}, Heard{Command::Talk, "Boris", "Anna"},
                                     Heard{Command::Close, "Boris", "-"}, Heard{Command::Close, "Anna", "-"}));
}

TEST_F(TheftAndTalkTest, AConversationGoesToTheFirstIdleNeighbourThatAccepts)
{
    const Ref<CharacterComponent> busy = Person("Busy", Character::CharacterCaps::None, At(3, 3) + Vector3(1, 0, 0));
    const Ref<CharacterComponent> idle = Person("Idle", Character::CharacterCaps::None, At(3, 3) + Vector3(0, 0, 2));
    // Busy is nearer than Idle, so being passed over is due to its dialog and not to distance.
    busy->InDialog = true;
    RunFrames(1);
    accepting = "Idle";
    EXPECT_TRUE(thief->TryToBeginCommunication(4));
    EXPECT_EQ(heardCommands.size(), 1u) << "the one in a dialog is not asked";

    accepting.clear();
    heardCommands.clear();
    EXPECT_FALSE(thief->TryToBeginCommunication(4));
    // Idle is asked once and declines, and there is nobody else to ask.
    EXPECT_EQ(heardCommands.size(), 1u);
}

TEST_F(TheftAndTalkTest, TheInattentiveSearchLessFar)
{
    const int alertness = std::clamp(thief->GetCharacter()->Stats().Alertness(), 0, 30);
    // The distance lost to inattention: 10 at an alertness of 0, 5 at 15, and nothing at 30 or
    // more.
    const float shortfall = 10.0f - static_cast<float>(alertness) / 3.0f;
    // The full range below is then more than 3, enough to reach the person placed 3 units away.
    ASSERT_GT(shortfall, 1.0f);
    const Ref<CharacterComponent> near = Person("Near", Character::CharacterCaps::None, At(3, 3) + Vector3(3, 0, 0));
    RunFrames(1);

    std::vector<Ref<CharacterComponent>> found;
    // Its body reaches half a unit toward the searcher.
    thief->GetCharactersInRange(At(3, 3), shortfall + 2, false, found);
    EXPECT_THAT(found, testing::ElementsAre(near)) << "never itself";
    // With the shortfall taken off the range is 2, short of the body's edge at 2.5. The list still
    // held the person from the first call, so the method must also clear what it is given.
    thief->GetCharactersInRange(At(3, 3), shortfall + 2, true, found);
    EXPECT_TRUE(found.empty());
}

} // namespace
