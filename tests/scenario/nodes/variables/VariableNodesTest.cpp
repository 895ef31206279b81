/*
 * Runs the nodes that read and change an owner's keywords, which are texts stored by key. Ask
 * plays a condition and gives "y" or "n"; Act plays an action whose child adds an "a" to the
 * shared trail, so the trail's length tells how many actions let the script go on. A value written
 * as $key$ is replaced by that keyword before most of these nodes use it. The trail is not cleared
 * between two calls of Act, and the tests count on that.
 */
#include "engine/core/Preferences.h"
#include "scenario/nodes/NodeTest.h"

namespace Zelk {
namespace {

using test::trail;
using testing::ElementsAre;

class VariableNodesTest : public test::NodeTest {};

TEST_F(VariableNodesTest, ConditionsTestTheOwnersKeywords)
{
    Keywords().AddKeyValue("count", "12");
    Keywords().AddKeyValue("limit", "12");
    Keywords().AddKeyValue("code", "4071");
    Keywords().AddKeyValue("empty", "");
    // CompareKeyValueNode treats a missing key like an empty text, while HasKeyValueNode tells the
    // two apart and takes "$limit$" literally: 12 would have matched. Without "opp" the comparison
    // is for equality. A digit position is compared alone, so 4071 and 9079 agree at 2 but not at
    // 0. Position 9 lies beyond both copies of 4071 and counts as no match, though two empty texts
    // do match at 0. Keys are case-sensitive.
    const std::pair<std::string, std::string> cases[] = {
        {R"("class": "CompareKeyValueNode", "key": "count", "value": "12")", "y"},
        {R"("class": "CompareKeyValueNode", "key": "count", "value": "$limit$", "opp": "GreaterEqual")", "y"},
        {R"("class": "CompareKeyValueNode", "key": "count", "value": "13", "opp": "Less")", "y"},
        {R"("class": "CompareKeyValueNode", "key": "count", "value": 12, "opp": "NotEqual")", "n"},
        {R"("class": "CompareKeyValueNode", "key": "absent", "value": "")", "y"},
        {R"("class": "CompareKeyValueNode", "key": "absent", "value": "$nothing$", "opp": "LessEqual")", "y"},
        {R"("class": "CompareDigitValueNode", "key": "code", "value": "9079", "digit": 2)", "y"},
        {R"("class": "CompareDigitValueNode", "key": "code", "value": "9079", "digit": 0)", "n"},
        {R"("class": "CompareDigitValueNode", "key": "code", "value": "40", "digit": 3)", "n"},
        {R"("class": "CompareDigitValueNode", "key": "code", "value": "4071", "digit": 9)", "n"},
        {R"("class": "CompareDigitValueNode", "key": "absent", "value": "", "digit": 0)", "y"},
        {R"("class": "HasKeyValueNode", "key": "empty", "value": "")", "y"},
        {R"("class": "HasKeyValueNode", "key": "absent", "value": "")", "n"},
        {R"("class": "HasKeyValueNode", "key": "count", "value": "$limit$")", "n"},
        {R"("class": "HasKeywordNode", "key": "empty")", "y"},
        {R"("class": "HasKeywordNode", "key": "Empty")", "n"},
    };
    for (const auto& [keys, answer] : cases)
        EXPECT_EQ(Ask(keys), answer) << keys;
}

TEST_F(VariableNodesTest, AKeywordThatIsNoNumberIsLoggedAndAnswersNo)
{
    // The condition still answers, with "n", so the script is not stuck; ElementsAre demands that
    // exactly one error is logged.
    Keywords().AddKeyValue("count", "many");
    EXPECT_EQ(Ask(R"("class": "CompareKeyValueNode", "key": "count", "value": "1")"), "n");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(testing::HasSubstr("CompareKeyValueNode \"t\""),
                                                         testing::HasSubstr("\"many\" is no whole number"))));
}

TEST_F(VariableNodesTest, ArithmeticIsThatOf32BitNumbersThatWrap)
{
    // An empty first text stands for a missing key, which counts as 0: 0 - 3 = -3. Results wrap at
    // 32 bits: 65536 * 65536 is 2^32 and leaves 0. Division drops the fraction towards zero, so -7
    // / 2 is -3. Dividing by 0, and the lowest number by -1, is undefined for C++ integers, so the
    // node has to settle both itself: as 0 and as the lowest number again.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"5", "Add", "-7", "-2"},
        {"", "Sub", "3", "-3"},
        {"2147483647", "Add", "1", "-2147483648"},
        {"65536", "Mul", "65536", "0"},
        {"-7", "Div", "2", "-3"},
        {"9", "Div", "0", "0"},
        {"-2147483648", "Div", "-1", "-2147483648"},
    };
    for (const auto& [held, opp, value, result] : cases) {
        // Removed first, so that no case starts from the result of the one before.
        Keywords().RemoveKey("n");
        if (!held.empty())
            Keywords().AddKeyValue("n", held);
        Act(fmt::format(R"("class": "MathKeyValueNode", "key": "n", "opp": "{}", "value": "{}")", opp, value));
        EXPECT_EQ(Keywords().GetValue("n"), result) << held << " " << opp << " " << value;
    }
    // One "a" for each of the seven cases: even the division by zero lets the script go on.
    EXPECT_EQ(std::exchange(trail, ""), "aaaaaaa");
}

TEST_F(VariableNodesTest, TextsAreSetFormattedAndShortened)
{
    Keywords().AddKeyValue("name", "Ada");
    Act(R"("class": "AddKeyValueNode", "key": "greeting", "value": "Hello, $name$")");
    // {0} is the key's name and {1} its old value, read before it is overwritten; doubled braces
    // come out as single ones.
    Act(R"("class": "FormatKeyValueNode", "key": "greeting", "value": "{1}! ({0}) {{x}}")");
    EXPECT_EQ(Keywords().GetValue("greeting"), "Hello, Ada! (greeting) {x}");

    // In UTF-8 the last letter takes two bytes. The node must remove it whole, since cutting one
    // byte would leave a broken text. On a missing key it creates the key instead of failing.
    Keywords().AddKeyValue("word", "caf\u00e9");
    Act(R"("class": "OppKeyValueNode", "key": "word")");
    Act(R"("class": "OppKeyValueNode", "key": "fresh")");
    EXPECT_EQ(Keywords().GetValue("word"), "caf");
    EXPECT_TRUE(Keywords().HasKey("fresh"));

    Act(R"("class": "AddKeywordNode", "key": "met")");
    EXPECT_EQ(Keywords().GetValue("met"), "1");
    Act(R"("class": "RemoveKeywordNode", "key": "met")");
    // Removing a key that is already gone does no harm: the seventh "a" below comes from this
    // call.
    Act(R"("class": "RemoveKeywordNode", "key": "met")");
    EXPECT_FALSE(Keywords().HasKey("met"));
    EXPECT_EQ(std::exchange(trail, ""), "aaaaaaa");
}

TEST_F(VariableNodesTest, AUniqueBranchRunsOncePerOwner)
{
    Act(R"("class": "UniqueNode", "key": "_ONCE")");
    // The trail is kept from the first run, so a second start of the child would show as "aa".
    Act(R"("class": "UniqueNode", "key": "_ONCE")");
    EXPECT_EQ(trail, "a");
}

TEST_F(VariableNodesTest, ALoopStartsItsChildrenOnceForEachNumber)
{
    Keywords().AddKeyValue("times", "3");
    // FOR_ID is set before each start of the child, and the child finishes before the next: "seen"
    // grows from nothing to ",0", ",0,1" and ",0,1,2". The last number stays behind in FOR_ID.
    Play(R"({"loop": {"class": "MathForEachNode", "value": "$times$", "child": ["seen"]},
             "seen": {"class": "AddKeyValueNode", "key": "seen", "value": "$seen$,$FOR_ID$"}})",
         owner);
    EXPECT_EQ(Keywords().GetValue("seen"), ",0,1,2");
    EXPECT_EQ(Keywords().GetValue("FOR_ID"), "2");

    Act(R"("class": "MathForEachNode", "value": "0")");
    EXPECT_EQ(trail, "");
}

TEST_F(VariableNodesTest, APreferenceFlagOutlivesTheGame)
{
    // The flag goes to the preferences as the number 1, not to the owner's keywords.
    Act(R"("class": "AddPlayerPrefNode", "key": "SeenTheCamp")");
    EXPECT_EQ(engine::Preferences::GetInt("SeenTheCamp"), 1);
}

} // namespace
} // namespace Zelk
