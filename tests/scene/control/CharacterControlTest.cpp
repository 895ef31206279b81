/*
 * Checks how a character and its controller belong together, and which point an action sends its
 * walker to. The control tests make a character with given caps, run a frame and only then ask for
 * its controller, whose calls they judge by the character's points and results. The target tests
 * draw a small grid, put a chest and a walker on it, and read the point that choosing a target
 * leaves in the action.
 */
#include "combat/control/AIControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "rules/results/CharacterResults.h"
#include "scene/actions/CharacterAction.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;
using Data = CharacterResults::Data;

/// Shows where the action would walk to.
class ProbeAction : public CharacterAction {
public:
    const Vector3& ActivationPoint() const { return _activationPoint; }
};

class CharacterControlTest : public CharacterTest {};

TEST_F(CharacterControlTest, ThePlayerGetsThePlayersControllerAndEveryoneElseTheAIs)
{
    struct Case {
        Caps caps;
        bool player;
        EntityComponent::SaveMask file;
    };
    const Case cases[] = {
        {Caps::None, false, EntityComponent::SaveMask::Level},
        {Caps::TeamMate, false, EntityComponent::SaveMask::Player},
        {Caps::Player, true, EntityComponent::SaveMask::Player},
    };
    for (const Case& test : cases) {
        const Ref<CharacterComponent> person = MakePerson(test.caps);
        RunFrames(1);
        const Ref<CharacterControl> controller = person->GetController();
        // An assertion, not an expectation: the lines below reach through the controller.
        ASSERT_TRUE(controller) << engine::EnumName(test.caps);
        EXPECT_EQ(controller.As<PlayerControl>() != nullptr, test.player) << engine::EnumName(test.caps);
        EXPECT_EQ(controller.As<AIControl>() != nullptr, !test.player) << engine::EnumName(test.caps);
        EXPECT_EQ(controller->GetCharacterComponent(), person) << engine::EnumName(test.caps);
        EXPECT_EQ(&controller->GetSceneObject(), &person->GetSceneObject()) << engine::EnumName(test.caps);
        EXPECT_EQ(person->IsAi(), !test.player) << engine::EnumName(test.caps);
        EXPECT_EQ(person->GetMask(), test.file) << engine::EnumName(test.caps);
    }
}

TEST_F(CharacterControlTest, TheControllerGoesWithItsCharacter)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::None);
    RunFrames(1);
    const Ref<CharacterControl> controller = person->GetController();
    // Only the character is handed over, and the controller has to go with it. Both Refs are still
    // held here and yet read as empty a frame later, so holding a Ref keeps neither of them alive.
    engine::Destroy(person);
    RunFrames(1);
    EXPECT_FALSE(person);
    EXPECT_FALSE(controller);
}

TEST_F(CharacterControlTest, SkippingATurnSpendsThePointsAndKeepsThemOnlyWhenAsked)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::TeamMate);
    RunFrames(1);
    Character& character = *person->GetCharacter();
    // Both passes use the same character, so both numbers are set anew each time. From 7 points
    // and 2 saved, a plain skip leaves 0 and 2, and a saving skip leaves 0 and 7: the saved points
    // are replaced, not added up to 9.
    for (const bool saveAP : {false, true}) {
        character.SetAP(7);
        character.SetSaveAP(2);
        person->GetController()->SkipTurn(saveAP);
        EXPECT_EQ(character.AP(), 0) << saveAP;
        EXPECT_EQ(character.SaveAP(), saveAP ? 7 : 2) << saveAP;
    }
}

TEST_F(CharacterControlTest, AControllerWithoutACharacterDoesNothing)
{
    // An object with a controller and no character on it. The four calls below have to return
    // without reaching through the missing character.
    const Ref<AIControl> loose = engine::Scene::Create("Loose")->AddComponent<AIControl>();
    loose->Stop(false);
    loose->SkipTurn(true);
    loose->OnAttackFinished(true);
    loose->OnTurnBegin();
    EXPECT_FALSE(loose->GetCharacterComponent());
}

TEST_F(CharacterControlTest, OnlyThePartysAttacksCountInItsStatistics)
{
    struct Case {
        Caps caps;
        bool hit;
        std::int64_t attacks;
        std::int64_t hits;
    };
    // An attack counts whether or not it hits: the team mate's miss gives 1 and 0, the player's
    // hit 1 and 1. The hit by someone outside the party leaves both at 0.
    const Case cases[] = {
        {Caps::None, true, 0, 0},
        {Caps::TeamMate, false, 1, 0},
        {Caps::Player, true, 1, 1},
    };
    for (const Case& test : cases) {
        const Ref<CharacterComponent> person = MakePerson(test.caps);
        RunFrames(1);
        person->GetController()->OnAttackFinished(test.hit);
        const CharacterResults& results = person->GetCharacter()->results();
        EXPECT_EQ(results.GetData(Data::TargetAttack), test.attacks) << engine::EnumName(test.caps);
        EXPECT_EQ(results.GetData(Data::TargetHit), test.hits) << engine::EnumName(test.caps);
    }
}

/// A chest on cell (2, 2) of `rows`, and a walker on cell (0, 0).
class ActionTargetTest : public CharacterControlTest {
protected:
    Vector3 ActivationPoint(const std::vector<std::string>& rows)
    {
        Grid(rows);
        const Vector3 centre = At(2, 2);
        const Ref<EntityComponent> chest =
            Build(fmt::format(R"({{"name": "Chest", "position": [{}, 0.5, {}], "components": {{"EntityComponent": {{}},
                "BoxCollider": {{"size": [1, 1, 1]}}}}}})",
                              centre.x, centre.z))
                ->GetComponent<EntityComponent>();
        const Ref<CharacterComponent> walker = MakePerson(Caps::None, At(0, 0));
        ProbeAction action;
        // Choosing the target is enough to work out the point; the action is never started.
        action.SetTarget(*walker, *chest);
        return action.ActivationPoint();
    }
};

TEST_F(ActionTargetTest, TheActionWalksToTheNearestCellBesideItsTarget)
{
    // On open ground the corner neighbour (1, 1) is nearest to the walker. In the second map
    // column 1 is blocked from row 1 down, so the way leads along row 0 and (2, 1) is reached
    // first.
    EXPECT_EQ(ActivationPoint({".....", ".....", ".....", "....."}), At(1, 1));
    EXPECT_EQ(ActivationPoint({".....", ".#...", ".#...", ".#..."}), At(2, 1));
}

TEST_F(ActionTargetTest, ATargetWalledInLeavesTheActivationPointAtZero)
{
    // The chest's own cell is open, but all eight around it are blocked. Zero is the corner of
    // cell (0, 0), whose centre is at (1, 0, 1), so it cannot be mistaken for a cell that was
    // found.
    EXPECT_EQ(ActivationPoint({".....", ".###.", ".#.#.", ".###.", "....."}), Vector3(0));
}

} // namespace
} // namespace Zelk::test
