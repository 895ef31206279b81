/*
 * Checks which party member the team screens are showing and whether that member can carry an
 * item. The fixture adds two mates and then resets the selector, because its choice is static and
 * would otherwise carry over from one test to the next. Index 0 is the player and 1 and 2 are the
 * mates, which is the numbering the weight checks take as their second argument.
 */
#include "hud/barter/BarterTest.h"
#include "hud/inventory/BaseTeamHUD.h"

namespace Zelk::test {

namespace {

class TeamScreensTest : public BarterTest {
protected:
    TeamScreensTest()
    {
        AddTeamMate();
        AddTeamMate();
        CharacterSelectorHUD::Reset();
    }
};

TEST_F(TeamScreensTest, TheIndexNamesThePlayerThenTheMatesInPartyOrder)
{
    EXPECT_EQ(CharacterSelectorHUD::GetCurrent(), player);
    const Ref<CharacterComponent> expected[] = {player, mates[0], mates[1], nullptr};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(CharacterSelectorHUD::GetCharacterByIndex(index), expected[index]) << index;
    EXPECT_FALSE(CharacterSelectorHUD::GetCharacterByIndex(-1));

    std::vector<int> walked;
    for (int step = 0; step < 3; ++step) {
        CharacterSelectorHUD::SwapCharacter();
        walked.push_back(CharacterSelectorHUD::GetCharacterIndex());
    }
    // Three swaps starting from index 0 visit both mates and wrap round to the player.
    EXPECT_THAT(walked, testing::ElementsAre(1, 2, 0));

    // A mate who leaves the party takes the index with him: the screens fall back to the player.
    EXPECT_TRUE(CharacterSelectorHUD::SetCharacter(mates[1]));
    // Deactivating the scene object is enough to drop the mate, with no further call to the
    // selector.
    mates[1]->GetSceneObject().SetActive(false);
    EXPECT_EQ(CharacterSelectorHUD::GetCurrent(), player);
    EXPECT_FALSE(BaseTeamHUD::CheckTeammateOverweight(Make("Pipe")));
}

TEST_F(TeamScreensTest, SettingAMemberAnswersWhetherTheChoiceChanged)
{
    const struct {
        Ref<CharacterComponent> before;
        Ref<CharacterComponent> next;
        bool changed;
    } cases[] = {
        {mates[0], mates[0], false}, {mates[0], mates[1], true}, {mates[0], player, true},
        {player, player, false},     {player, nullptr, false},
    };
    for (const auto& c : cases) {
        CharacterSelectorHUD::SetCharacter(c.before);
        // Null stands for the player, so passing it while the player is already chosen changes
        // nothing and gives false.
        EXPECT_EQ(CharacterSelectorHUD::SetCharacter(c.next), c.changed);
        EXPECT_EQ(CharacterSelectorHUD::GetCurrent(), c.next ? c.next : player);
    }
}

TEST_F(TeamScreensTest, AMateTakesWhatFitsExactlyAndNothingMore)
{
    const int room = Room(*mates[0]);
    // With no room the exact-fit case would be a stack of zero bricks and prove nothing.
    ASSERT_GT(room, 0);
    EXPECT_FALSE(BaseTeamHUD::CheckTeammateOverweight(Make("Brick", room), 1));
    EXPECT_TRUE(BaseTeamHUD::CheckTeammateOverweight(Make("Brick", room + 1), 1));
    // The player is never refused.
    EXPECT_FALSE(BaseTeamHUD::CheckTeammateOverweight(Make("Brick", room + 1), 0));
    EXPECT_FALSE(BaseTeamHUD::CheckTeammateOverweight(nullptr, 1));
}

} // namespace

} // namespace Zelk::test
