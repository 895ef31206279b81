/*
 * Plays one clip of a second forwards, then backwards, then forwards again at double speed, and
 * checks the bone, the state's clock and the event at 0.5 on each way.
 */
#include "engine/animation/ClipAnimation.h"

#include "AnimationTest.h"

namespace engine::test {
namespace {

using ClipAnimationTest = AnimationTest;

TEST_F(ClipAnimationTest, PlaysBothWaysAndTurnsRoundMidway)
{
    WriteContent("Open.clip.json", R"({"events": [{"time": 0.5, "name": "Note", "argument": "creak"}],
        "tracks": [{"object": "Leg", "property": "position", "keys": [[0, 0], [1, [10, 0, 0]]]}]})");
    const Ref<ClipAnimation> door = BuildBody(R"("ClipAnimation": {"clips": ["Open"]})")->GetComponent<ClipAnimation>();
    const Shared<ClipState> state = door->State("Open");
    EXPECT_FALSE(door->Play("Shut"));

    // After the end the bone keeps the last pose while the state's time goes back to 0.
    door->Play("Open");
    RunSeconds(1.1f);
    EXPECT_FALSE(door->IsPlaying("Open"));
    EXPECT_EQ(Bone("Leg").LocalPosition().x, 10);
    EXPECT_EQ(state->time, 0);

    // At a negative speed, playing from time 0 starts at the end: 0.75 s later the clip stands at
    // 0.25, so x is 2.5.
    state->speed = -1;
    door->Play("Open");
    door->Advance(0.75f);
    EXPECT_NEAR(Bone("Leg").LocalPosition().x, 2.5f, 1e-4f);

    // Turned round without a new Play, it goes from 0.25 to 0.25 + 2 * 0.25 = 0.75. The event has
    // now been crossed three times.
    state->speed = 2;
    door->Advance(0.25f);
    EXPECT_NEAR(Bone("Leg").LocalPosition().x, 7.5f, 1e-4f);
    EXPECT_THAT(diary->Take(), testing::ElementsAre("creak", "creak", "creak"));
}

} // namespace
} // namespace engine::test
