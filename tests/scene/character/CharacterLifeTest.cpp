/*
 * Follows a character component through its time in the scene: taking a record, starting, being
 * switched off and on, saving and loading, idling and telling its name. Most tests use the light
 * MakePerson, which is started after one frame; MakeMan builds a full creature whose start takes
 * longer, so RunUntilInited must come before anything that needs it running. Time is moved by
 * RunFrames and RunSeconds for the scene and by Ticks for the world clock.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Behavior.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterTest.h"
#include "support/AllocationCounter.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

class CharacterLifeTest : public CharacterTest {
protected:
    /// Whether a tick of the world clock reaches the character: a tick clears a debt of hit points.
    static bool Ticks(Character& character)
    {
        // Plants a debt of -5 and moves the clock on by one tick. If the value is still -5
        // afterwards, the tick did not reach this character.
        character.ReceivedDamage.Set(-5);
        Game::World()->worldTime().ScrollTime(WorldTime::TimeInMs);
        return character.ReceivedDamage.Value() == 0;
    }

    static std::string_view State(const CharacterComponent& person)
    {
        return person.GetAnimator()->CurrentState(0).name;
    }

    /// A man of the game's own creature, its template and prototype both; its start waits for the animations of its
    /// hands.
    Ref<CharacterComponent> MakeMan(const Vector3& position = {1, 0, 1})
    {
        const Ref<SceneObject> object =
            Build(fmt::format(R"({{"template": "Entities/Creature/BaseMale11", "position": [{}, {}, {}]}})", position.x,
                              position.y, position.z));
        Ref<CharacterComponent> person = object ? object->GetComponent<CharacterComponent>() : nullptr;
        // A null result lets the calling test stop at its own assertion instead of failing in
        // here.
        if (!person)
            return nullptr;
        const Shared<Character> character = MakeCharacter(Caps::None);
        character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
        person->SetEntity(character);
        return person;
    }

    void RunUntilInited(const CharacterComponent& person)
    {
        // Gives up silently after ten frames, so callers assert IsInited() afterwards.
        constexpr int FramesForALoad = 10;
        for (int frame = 0; frame < FramesForALoad && !person.IsInited(); ++frame)
            RunFrames(1);
    }
};

TEST_F(CharacterLifeTest, ItsRecordIsTheCharacterItCarriesAndAShareOfItOrNoneForAnotherKindOfEntity)
{
    const Ref<CharacterComponent> person = Build("{}")->AddComponent<CharacterComponent>();
    // Any entity may be set, but GetCharacter() answers null unless it is a character.
    person->SetEntity(MakeShared<Behavior>());
    EXPECT_EQ(person->GetCharacter(), nullptr) << "a behaviour is no character";

    Shared<Character> record = MakeCharacter(Caps::None);
    // Kept only to compare addresses; it does not hold the record.
    const Character* const carried = record.Get();
    person->SetEntity(record);
    const Shared<Character> held = person->GetCharacter();
    EXPECT_EQ(held.Get(), carried);
    // The local share goes first and the component's goes with the next SetEntity, which leaves
    // held as the last of the three.
    record = nullptr;
    person->SetEntity(MakeCharacter(Caps::None));
    EXPECT_TRUE(held.IsSoleHolder()) << "the share keeps the record that the component let go of";
    EXPECT_NE(person->GetCharacter().Get(), carried);
}

TEST_F(CharacterLifeTest, TheWorldClockReachesACharacterOnlyWhileItIsEnabled)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    Character& character = *person->GetCharacter();
    // Setting the record is not enough: the component hears the clock only from its first frame
    // on.
    EXPECT_FALSE(Ticks(character)) << "before the start";
    RunFrames(1);
    EXPECT_TRUE(Ticks(character));

    // Runs twice, because switching on must connect the character again and the next switching off
    // must cut it off once more.
    for (int round = 0; round < 2; ++round) {
        person->SetEnabled(false);
        EXPECT_FALSE(Ticks(character)) << round;
        person->SetEnabled(true);
        EXPECT_TRUE(Ticks(character)) << round;
    }
}

TEST_F(CharacterLifeTest, OnlyABloodlessOrMaimedBodySavesKeysOfItsOwn)
{
    struct Case {
        std::string_view saved;
        std::string_view written;
    };
    // Only values that differ from a whole, bleeding body are written, so "true" and "0" vanish on
    // the way back. Masks are sums of bits: 6 is 4 + 2 and 17 is 16 + 1. Numbers and flags alike
    // are saved as strings.
    const Case cases[] = {
        {"{}", "{}"},
        {R"({"bloodValue": "false"})", R"({"bloodValue": "false"})"},
        {R"({"gorePartMask": "6"})", R"({"gorePartMask": "6"})"},
        {R"({"gorePartMask": "17", "bloodValue": "false"})", R"({"bloodValue": "false", "gorePartMask": "17"})"},
        {R"({"bloodValue": "true", "gorePartMask": "0"})", "{}"},
    };
    for (const Case& test : cases) {
        const Ref<CharacterComponent> person = MakePerson(Caps::None);
        person->OnDeserialized(Json::Parse(test.saved));
        Json record = Json::Object();
        person->OnSerialize(record);
        // Compares the whole record, so an extra key would fail the test as well as a missing one.
        EXPECT_EQ(record, Json::Parse(test.written)) << test.saved;
    }
}

TEST_F(CharacterLifeTest, ASavedKeyThatCannotBeReadIsReportedAndLeavesTheBodyWhole)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"gorePartMask": "head"})", "gorePartMask"},
        {R"({"bloodValue": "dry"})", "bloodValue"},
    };
    for (const auto& [saved, key] : cases) {
        const Ref<CharacterComponent> person = MakePerson(Caps::None);
        person->OnDeserialized(Json::Parse(saved));
        // The warning has to name the key, so that a bad save can be traced.
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(std::string(key)))) << saved;
        Json record = Json::Object();
        person->OnSerialize(record);
        // An empty record means that the value fell back to its default instead of being half
        // read.
        EXPECT_EQ(record, Json::Object()) << saved;
    }
}

TEST_F(CharacterLifeTest, ACharacterTakesTheCentreOfTheCellItStandsOn)
{
    // The grid has to exist before the first frame, when the character looks for its cell.
    Grid({"...", "...", "..."});
    const Ref<CharacterComponent> person = MakePerson(Caps::None, {2.7f, 0, 3.4f});
    RunFrames(1);
    EXPECT_EQ(person->GetTransform().Position(), At(1, 1));
}

TEST_F(CharacterLifeTest, AGameBodyStartsOnceTheAnimationsForItsHandsAreInItsAnimator)
{
    Grid({"...", "...", "..."});
    const Ref<CharacterComponent> person = MakeMan({2.7f, 0, 3.4f});
    ASSERT_TRUE(person);
    RunUntilInited(*person);
    ASSERT_TRUE(person->IsInited());
    // The cast gives null for a controller that is not an override set, so this also shows that
    // the set for the hands has replaced the plain one.
    const auto hands = person->GetAnimator()->Controller().As<engine::OverrideSet>();
    ASSERT_TRUE(hands) << "the set for its bare hands";
    EXPECT_EQ(hands->Name(), "Unarmed");
    // The man is placed on his cell by the frame after the start, not necessarily by the one that
    // ends the wait.
    RunFrames(1);
    EXPECT_EQ(person->GetTransform().Position(), At(1, 1));
}

TEST_F(CharacterLifeTest, TheHeadTurnsToItsTargetAtTwiceItsWeightASecondAndOnlyWhileTheAnimationLetsIt)
{
    const Ref<CharacterComponent> person = MakeMan();
    ASSERT_TRUE(person);
    RunUntilInited(*person);
    ASSERT_TRUE(person->IsInited());

    person->BeginHeadLook(person->GetTransform().Position() + Vector3(5, 3, 5));
    // The weight grows by 2 a second, so 0.2 seconds give 0.4. Two updates a frame would give 0.8,
    // far outside the tolerance of two frames.
    RunSeconds(0.2f);
    EXPECT_NEAR(person->HeadLookEffect(), 0.4f, 2 * FrameSeconds) << "once a frame, after the frame's updates";
    person->SetHeadLookState(false);
    // It sinks at the same rate once the animation forbids it: 0.1 seconds take 0.2 off the 0.4.
    RunSeconds(0.1f);
    EXPECT_NEAR(person->HeadLookEffect(), 0.2f, 2 * FrameSeconds);
}

TEST_F(CharacterLifeTest, WithoutAGridACharacterStaysWhereItWasPut)
{
    const Vector3 placed{2.7f, 0, 3.4f};
    const Ref<CharacterComponent> person = MakePerson(Caps::None, placed);
    RunFrames(2);
    EXPECT_EQ(person->GetTransform().Position(), placed);
}

TEST_F(CharacterLifeTest, ADisabledCharacterFreesOnlyACellThatItHolds)
{
    Pathfinder& grid = Grid({"...", "..."});
    const Ref<CharacterComponent> person = MakePerson(Caps::None, At(0, 0));
    RunFrames(1);
    Node& cell = *grid.FindNodeByCell(0, 0);

    // Marks the cell by hand as held by this character, which is the condition for freeing it.
    cell.busyId = person->GetPathId();
    person->SetEnabled(false);
    EXPECT_EQ(cell.busyId, 0);

    person->SetEnabled(true);
    constexpr int Other = 3;
    // Now the cell belongs to someone else's id; freeing it here would open an occupied cell to
    // others.
    cell.busyId = Other;
    person->SetEnabled(false);
    EXPECT_EQ(cell.busyId, Other);
}

TEST_F(CharacterLifeTest, ACharacterThatStaysIdlePlaysARandomIdleTenToFortySecondsAfterItWasSeenIdle)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    person->EnableRandomIdle(true);
    ASSERT_EQ(State(*person), "Idle");
    // As an animation that played leaves it.
    person->lastRandomIdleTimer = 0;
    RunFrames(1);
    const double seen = engine::Time::RealTime();
    // The timer holds the moment when the next idle is due, not the time gone by. It was set
    // during the frame and the clock is read after it, hence the allowance of one frame.
    EXPECT_GE(person->lastRandomIdleTimer, seen + CharacterComponent::RandomIdleDelay - FrameSeconds);

    double played = 0;
    // The limit of 45 seconds lies past the latest moment allowed below, so the loop ends even if
    // no idle ever comes.
    while (played == 0 && engine::Time::RealTime() < seen + 45) {
        RunFrames(1);
        // During a blend the current state is still "Idle", so the start of a transition counts as
        // playing too.
        if (State(*person) != "Idle" || person->GetAnimator()->IsInTransition(0))
            played = engine::Time::RealTime();
    }
    ASSERT_NE(played, 0) << "no random idle played";
    EXPECT_GE(played - seen, CharacterComponent::RandomIdleDelay);
    EXPECT_LE(played - seen, CharacterComponent::RandomIdleDelay + CharacterComponent::RandomIdleSpread + 1);
    // For the same reason the name comes from the state being blended to, if there is one, and
    // otherwise from the current state.
    const std::optional<engine::AnimatorStateInfo> next = person->GetAnimator()->NextState(0);
    const std::string_view idle = next ? next->name : State(*person);
    EXPECT_THAT(std::string(idle), testing::AnyOf("Idle_LookAround", "Idle_RubNeck"));
}

TEST_F(CharacterLifeTest, HowLongOneStandsIdleHangsOnItsNameNotOnHowManyObjectsCameBefore)
{
    // The ids of a level's people move whenever the HUD gains a control; their idle poses must not, or the turns of
    // a fight would wait for other animations.
    const Ref<CharacterComponent> first = MakePerson(Caps::None, At(0, 0));
    // Forty objects made in between set the ids of the two persons well apart.
    for (int i = 0; i < 40; ++i)
        Build(R"({"name": "Filler"})");
    const Ref<CharacterComponent> second = MakePerson(Caps::None, At(3, 0));
    first->GetSceneObject().SetName("Netmender");
    second->GetSceneObject().SetName("Netmender");
    RunFrames(1);
    for (const Ref<CharacterComponent>& person : {first, second}) {
        person->EnableRandomIdle(true);
        // Both timers are cleared together so that the same frame sets them anew from the same
        // clock; only then can the due times be exactly equal.
        person->lastRandomIdleTimer = 0;
    }
    RunFrames(1);
    EXPECT_EQ(first->lastRandomIdleTimer, second->lastRandomIdleTimer);
}

TEST_F(CharacterLifeTest, ARandomIdleWaitsWhileTheCharacterDoesAnythingElse)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    person->EnableRandomIdle(true);
    person->GetAnimator()->Play("Talk");
    // Makes the idle overdue by a second, so nothing but the talk can hold it back.
    person->lastRandomIdleTimer = engine::Time::RealTime() - 1;
    RunFrames(1);
    EXPECT_GE(person->lastRandomIdleTimer,
              engine::Time::RealTime() + CharacterComponent::RandomIdleDelay - FrameSeconds)
        << "pushed back while it talks";
    // It is pushed back on every frame of the talk, and that allocates nothing, even for a name too long to keep in
    // place.
    person->GetSceneObject().SetName("The netmender of the southern shore");
    // The first frame under the new name runs before the counting starts, so work done once for
    // the change is not counted.
    RunFrames(1);
    // Counts from its construction, so it has to stand directly before the frame that is measured.
    const engine::test::AllocationCounter allocations;
    RunFrames(1);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(CharacterLifeTest, ACharacterIsNamedByItsKeywordsOrElseByItsRole)
{
    struct Case { // NOLINT(clang-analyzer-optin.performance.Padding): in the order that the table reads
        Caps caps;
        std::string_view key;
        std::string_view value;
        std::string_view name;
        bool known;
    };
    // A role whose true name differs from what it is called by sight.
    const Case cases[] = {
        {Caps::None, "", "", "Gate guard", false},
        {Caps::TeamMate, "", "", "Gate guard", true},
        {Caps::Player, "", "", "Ada", false},
        // The texts' table has no such key, so the lower-cased key shows that it was looked up.
        {Caps::None, "__SHOWALIASNAME", "#Alias.Tam", "alias.tam", true},
        {Caps::None, "__SHOWALIASNAME", "Old Tam", "Old Tam", true},
        {Caps::None, "__SHOWNAME", "1", "Tayo", true},
    };
    Game::World()->SetPlayerName("Ada");
    const Shared<CharacterProto> guide =
        ResourceManager::Load<CharacterProto>("Entities/Character/CampGuide", ".asset");
    ASSERT_TRUE(guide);
    for (const Case& test : cases) {
        const Ref<CharacterComponent> person = MakePerson(test.caps);
        const Shared<Character> character = person->GetCharacter();
        character->SetCharProto(guide);
        // An empty key in the table means that the character gets no keyword at all.
        if (!test.key.empty())
            character->AddKeyValue(test.key, std::string(test.value));
        EXPECT_EQ(person->GetShortName(), test.name) << test.key << test.value;
        EXPECT_EQ(person->HasKnownName(), test.known) << test.key << test.value;
        // GetKnownName() is empty whenever the name is not known, even for the player, whose short
        // name is "Ada".
        EXPECT_EQ(person->GetKnownName().empty(), !test.known) << test.key << test.value;
    }
}

TEST_F(CharacterLifeTest, GridDistancesRoundToTheNearerCellAndIgnoreHeight)
{
    // The steps at 1.5 and 3.5 lie two units apart. The last row has 3 and 4 on the ground, a
    // distance of 5 and so 2 cells; with its height of 4 it would be about 6.4, beyond the next
    // step at 5.5.
    const std::pair<Vector3, unsigned> cases[] = {
        {{0, 0, 0}, 0}, {{1.4f, 0, 0}, 0}, {{1.5f, 0, 0}, 1}, {{0, 0, 3.4f}, 1}, {{0, 0, 3.5f}, 2}, {{3, 4, 4}, 2},
    };
    for (const auto& [to, cells] : cases) {
        // The start lies off the origin and at height 7, so the result must come from the
        // difference of the two points.
        EXPECT_EQ(CharacterComponent::GetTargetDistance({1, 7, 1}, Vector3(1, 7, 1) + to), cells)
            << to.x << " " << to.y << " " << to.z;
    }
}

} // namespace
} // namespace Zelk::test
