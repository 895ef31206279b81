/*
 * Checks that a guard whose prototype sends it back to its position records where it stood and
 * returns there when led away. The post is kept as text in the character's key values, which lets
 * the second test spoil it.
 */
#include "combat/control/AIControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

class AIPostTest : public CharacterTest {
protected:
    AIPostTest()
    {
        Grid({"........", "........", "........"});
        const Ref<CharacterComponent> hero = MakePerson(Caps::Player, At(7, 2));
        guard = MakePerson(Caps::None, At(1, 1));
        guard->GetTransform().SetEulerAngles({0, 90, 0});
        // The flag is set before the first frame runs, so it is in force when the guard's control
        // begins its work.
        guard->GetCharacter()->CharProto()->BackToPosition = true;
        RunFrames(1);
        Game::World()->SetPlayer(hero->GetController().As<PlayerControl>());
        EXPECT_TRUE(guard->GetController().As<AIControl>());
    }

    Ref<CharacterComponent> guard;
};

TEST_F(AIPostTest, AGuardRemembersItsPostAndWalksBackToItOutOfBattle)
{
    RunFrames(1);
    const Shared<Character> record = guard->GetCharacter();
    EXPECT_EQ(record->GetValue("_INIT_X"), "1");
    EXPECT_EQ(record->GetValue("_INIT_Y"), "1");
    EXPECT_EQ(record->GetValue("_INIT_R"), "90");

    guard->MoveTo(At(5, 1), 0, false);
    // The frame limit keeps a stuck guard from hanging the test; the check after the loop then
    // fails instead.
    for (int frame = 0; frame < 600 && guard->GetCell() != PathCell{5, 1}; ++frame)
        RunFrames(1);
    ASSERT_EQ(guard->GetCell(), (PathCell{5, 1}));
    // No order is given for the way back: the guard has to set out by itself.
    for (int frame = 0; frame < 900 && guard->GetCell() != PathCell{1, 1}; ++frame)
        RunFrames(1);
    EXPECT_EQ(guard->GetCell(), (PathCell{1, 1}));
}

TEST_F(AIPostTest, APostThatIsNoCellIsReportedAndNotWalkedTo)
{
    // One coordinate stays valid, so the warning has to come from the word that is no number.
    guard->GetCharacter()->AddKeyValue("_INIT_X", "west");
    guard->GetCharacter()->AddKeyValue("_INIT_Y", "1");
    RunFrames(2);
    EXPECT_FALSE(guard->HasPath());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("west")));
}

} // namespace
} // namespace Zelk::test
