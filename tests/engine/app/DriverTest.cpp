/*
 * Drives a whole engine with short text scripts and checks that steps pass, or fail with a message
 * that names the script line and the reason. Most of the tests build a small scene from JSON, run
 * steps on it through Failure and compare the message, where an empty one means success. The
 * others look at included files, expected errors, quitting, and how an English text in a script is
 * matched with a translated label.
 */
#include "support/driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "frontend/device/DeviceMetrics.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Needles.h"
#include "support/driver/Script.h"
#include "support/driver/StepFailure.h"

#include <fmt/format.h>

#include <sstream>

namespace Zelk::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Placed so that each kind of target occurs. Eye looks along +z from z -10, so Behind is out of
// view, and its line to Barrel crosses z 0 at x -4, the middle of Wall. Over shares its centre
// with the smaller Under and comes later, so it covers it. Two objects are called Twin, and Faded
// has an alpha of 0.
constexpr const char* Stage = R"({"children": [
    {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
    {"name": "Crate", "position": [4, 0, 0], "components": {"BoxCollider": {}}},
    {"name": "Wall", "position": [-4, 0, 0], "scale": 4, "components": {"BoxCollider": {}}},
    {"name": "Barrel", "position": [-6, 0, 5], "components": {"BoxCollider": {}}},
    {"name": "Behind", "position": [0, 0, -20], "components": {"BoxCollider": {}}},
    {"name": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Under", "components": {"RectTransform": {"size": [50, 50]}, "HitArea": {}}},
        {"name": "Over", "components": {"RectTransform": {"size": [60, 60]}, "HitArea": {}}},
        {"name": "Twin", "components": {"RectTransform": {"size": [50, 50], "position": [0, 100]}, "HitArea": {}}},
        {"name": "Box", "components": {"RectTransform": {"size": [50, 50], "position": [0, 200]}},
         "children": [{"name": "Twin", "components": {"RectTransform": {"size": [50, 50]}, "HitArea": {}}}]},
        {"name": "Faded", "components": {"RectTransform": {"size": [50, 50]}, "CanvasGroup": {"alpha": 0}}}]}]})";

/// The message of the step that fails; empty when none does.
std::string Failure(Driver& driver, const std::string& text)
{
    std::ostringstream output;
    std::istringstream lines(text);
    try {
        // The given name appears in the messages before the line number, as in "test.drive:2".
        Script(driver, output).Run(lines, "test.drive");
        return "";
    } catch (const StepFailure& failure) {
        return failure.what();
    }
}

TEST(DriverTest, AStepThatCannotBeDoneSaysWhy)
{
    Driver driver({.scene = ""});
    ASSERT_TRUE(driver.Engine().Build(Stage));
    // A path settles which Twin is meant: UI/Twin is the direct child, although Box/Twin also lies
    // below UI. What follows "#" is ignored, and Faded counts as not visible.
    EXPECT_EQ(Failure(driver, "tap Crate\ntap Over # a comment\ntap Box/Twin\ntap UI/Twin\nexpect-no Faded"), "");

    const std::pair<const char*, const char*> cases[] = {
        {"\njump", "test.drive:2: jump\nThere is no such step"},
        {"tap Under", "is covered by"},
        {"tap Barrel", "Wall"},
        {"tap Twin", "Twin is ambiguous"},
        {"tap ver", "No visible object"},
        {"tap Behind", "No visible object"},
        {"tap-at 5000 10", "outside the screen"},
        {"frames many", "\"many\" is not a number"},
        {"frames 1 2", "\"2\" is more than frames takes"},
        {"key 27", "No key is named 27"},
        {"expect Over selected", "is not \"selected\""},
        {"wait-text Nothing here within 2", "Waited 2 seconds in vain for the text \"Nothing here\""},
        {"scene Nowhere", "The game logged an error"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(Failure(driver, script), HasSubstr(message));
}

// A file's "only" line names the layout it is for. On the other layout the file ends there without
// a failure, and whoever included it carries on.
TEST(DriverTest, AFileForTheOtherLayoutEndsWhereItSaysSoAndItsIncluderGoesOn)
{
    Driver driver({.scene = ""});
    ASSERT_TRUE(driver.Engine().Build(Stage));
    // Taken from the device at run time, so the test holds on a tablet as well as on a phone.
    const std::string other = DeviceMetrics::IsDevicePhone() ? "tablet" : "phone";
    const std::string same = DeviceMetrics::IsDevicePhone() ? "phone" : "tablet";
    const engine::test::TemporaryFolder folder;
    // Were the file to go on past "only", the unknown step jump would fail.
    folder.Write("other.drive", "tap Over\nonly " + other + "\njump\n");
    folder.Write("same.drive", "only " + same + "\njump\n");
    // Needs a real file, unlike Failure, because include finds the others by bare name in the same
    // folder. Each call overwrites main.drive.
    const auto run = [&](const std::string& text) {
        const auto main = folder.Write("main.drive", text);
        std::ostringstream output;
        try {
            Script(driver, output).RunFile(main);
            return std::string();
        } catch (const StepFailure& failure) {
            return std::string(failure.what());
        }
    };

    EXPECT_EQ(run("include other.drive\ntap Crate\n"), "");
    // The failure must be counted in the includer's own lines, not in those of the file that ended
    // early.
    EXPECT_THAT(run("include other.drive\ntap Missing\n"), HasSubstr("main.drive:2: tap Missing"));
    EXPECT_THAT(run("include same.drive\n"), HasSubstr("same.drive:2: jump"));
    EXPECT_THAT(run("only sideways\n"), HasSubstr("The layout is \"tablet\" or \"phone\""));
}

// An expectation matches a part of the message, "rust" in "rusty", and covers one error: the same
// message a second time fails the next frame. One that is never met fails at Finish.
TEST(DriverTest, AnExpectedErrorPassesOnceAndMustCome)
{
    Driver driver({.scene = ""});
    driver.ExpectError("rust");
    engine::Log::Error("The pump is rusty");
    EXPECT_NO_THROW(driver.Frames(1));
    engine::Log::Error("The pump is rusty");
    EXPECT_THROW(driver.Frames(1), StepFailure);

    driver.ExpectError("salt");
    EXPECT_THROW(driver.Finish(), StepFailure);
}

TEST(DriverTest, WhatIsSetWhileQuittingIsThereAtTheNextStart)
{
    // Declared outside the block, so that the folder outlives the first driver and the second one
    // can read it.
    const engine::test::TemporaryFolder data;
    {
        Driver driver({.dataFolder = data.Path(), .scene = ""});
        // Set only while the game is quitting, so the value must still be stored after the
        // handlers have run. wait-quit accepts the end of the game; the frames step after it has
        // no game left to run.
        engine::Application::Quitting().Add([] { engine::Preferences::SetInt("Goodbyes", 1); });
        engine::Application::Quit();
        EXPECT_THAT(Failure(driver, "wait-quit\nframes 1"), HasSubstr(":2: frames 1\nThe game has quit"));
    }
    // The first driver is gone by now, so the value can only come from the folder.
    const Driver driver({.dataFolder = data.Path(), .scene = ""});
    EXPECT_EQ(engine::Preferences::GetInt("Goodbyes"), 1);
}

// One step gathers the faults of all labels into a single message. Fits is sound and must not
// appear in it.
TEST(DriverTest, EachStepFailsOnAWrongTextNamingTheLabelAndTheFault)
{
    Driver driver({.scene = ""});
    ASSERT_TRUE(driver.Engine().Build(R"({"children": [{"name": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Fits", "components": {"RectTransform": {"size": [300, 40], "position": [0, 300]},
            "Label": {"text": "Salt"}}},
        {"name": "Key", "components": {"RectTransform": {"size": [300, 40], "position": [0, 220]},
            "Label": {"text": ""}, "LocalizedText": {"_locText": "no.such.text"}}},
        {"name": "Glyph", "components": {"RectTransform": {"size": [300, 40], "position": [0, 140]},
            "Label": {"text": "Salt \uDBFF\uDFFD"}}},
        {"name": "Truncated", "components": {"RectTransform": {"size": [60, 30], "position": [0, 60]},
            "Label": {"text": "The salt pans of the marsh", "wrap": false, "overflow": "Truncate"}}},
        {"name": "Elided", "components": {"RectTransform": {"size": [60, 30], "position": [0, -20]},
            "Label": {"text": "The salt pans of the marsh", "overflow": "Ellipsis"}}},
        {"name": "Beyond", "components": {"RectTransform": {"size": [60, 30], "position": [0, -100]},
            "Label": {"text": "The salt pans of the marsh", "wrap": false}}},
        {"name": "Under", "components": {"RectTransform": {"size": [300, 40], "position": [0, -200]},
            "Label": {"text": "Brine"}}},
        {"name": "Over", "components": {"RectTransform": {"size": [300, 40], "position": [0, -200]},
            "Label": {"text": "Brine"}}}]}]})"));

    const std::string failure = Failure(driver, "frames 1");
    for (const char* fault : {"UI/Key: \"no.such.text\": shows the key", "UI/Glyph: \"Salt \U0010FFFD\": no face",
                              "UI/Truncated: \"The salt pans of the marsh\": is cut short",
                              "UI/Elided: \"The salt pans of the marsh\": an ellipsis", "UI/Beyond",
                              "reaches out of its box of 60 x 30", "UI/Under: \"Brine\": is drawn over"})
        EXPECT_THAT(failure, HasSubstr(fault)) << fault;
    EXPECT_THAT(failure, Not(HasSubstr("UI/Fits")));
}

// The same shortened label fails a plain step but passes once the script has typed exactly its
// text, since a player's own words may be of any length.
TEST(DriverTest, AnEllipsisMayShortenOnlyWhatWasTyped)
{
    Driver driver({.scene = ""});
    ASSERT_TRUE(driver.Engine().Build(R"({"children": [{"name": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Name", "components": {"RectTransform": {"size": [60, 30]},
            "Label": {"text": "Ilse of the salt pans", "overflow": "Ellipsis"}}}]}]})"));
    EXPECT_THAT(Failure(driver, "frames 1"), HasSubstr("an ellipsis"));
    EXPECT_EQ(Failure(driver, "type Ilse of the salt pans"), "");
}

/// The tables and credits of the content: "Let's go." is "走吧。" in Chinese, inside "I have. Come with me.", which is
/// "报到了。跟我走吧。"; the credits' "MADE BY" is "制作".
TEST(DriverTest, AnEnglishNeedleFindsItsOwnTranslationAndNotAPieceOfAnother)
{
    struct Case {
        const char* shown;
        const char* step;
        bool passes;
    };
    // A plain search would find "走吧。" at the end of the longer line, and so pass the first case
    // and fail the fourth. The third shows both lines, so the short one does stand there by
    // itself. "Come with me." passes as a piece of the English line whose translation is on show.
    const Case cases[] = {
        {"报到了。跟我走吧。", "expect-text Let's go.", false},
        {"走吧。", "expect-text Let's go.", true},
        {"报到了。跟我走吧。 走吧。", "expect-text Let's go.", true},
        {"报到了。跟我走吧。", "expect-no-text Let's go.", true},
        {"报到了。跟我走吧。", "expect-text Come with me.", true},
        {"制作", "expect-text \"MADE BY\"", true},
    };
    // The language outlives the driver, so it is set back at the end for the tests that follow.
    Needles::SetLanguage("zh");
    for (const Case& c : cases) {
        Driver driver({.scene = ""});
        // Doubled braces come out of the format as single ones; only the text is filled in.
        ASSERT_TRUE(
            driver.Engine().Build(fmt::format(R"({{"children": [{{"name": "UI", "components": {{"Canvas": {{}}}},
            "children": [{{"name": "Line", "components": {{"RectTransform": {{"size": [600, 40]}},
            "Label": {{"text": "{}"}}}}}}]}}]}})",
                                              c.shown)));
        // Only success or failure is compared, so the label must have no other fault: a text too
        // long for its box would fail the step as well.
        EXPECT_EQ(Failure(driver, c.step).empty(), c.passes) << c.shown << " / " << c.step;
    }
    Needles::SetLanguage("en");
}

/// A quest's line reads "[Group] Description" in the journal's list, and only the description under its group's header
/// in the journal grouped by tags: in Russian both show the English needle taken from the description.
TEST(DriverTest, AQuestNeedleShowsWithOrWithoutItsGroup)
{
    const std::string description = "Трое сборщиков лома из Солонца ушли вверх по берегу к Затопленным промыслам, "
                                    "старой насосной станции, и не вернулись. Староста Хеспер просит сходить туда и "
                                    "узнать, что с ними стало.";
    struct Case {
        std::string shown;
        const char* step;
        bool passes;
    };
    // The needle is only the beginning of the description. The bullet and the group before it must
    // not hide it, but the group's name alone must not count as the quest.
    const Case cases[] = {
        {"• [Солонец] " + description, "expect-text Three salvagers of Saltmarsh went up the coast", true},
        {description, "expect-text Three salvagers of Saltmarsh went up the coast", true},
        {description, "expect-no-text Three salvagers of Saltmarsh went up the coast", false},
        {"Солонец", "expect-text Three salvagers of Saltmarsh went up the coast", false},
    };
    Needles::SetLanguage("ru");
    for (const Case& c : cases) {
        Driver driver({.scene = ""});
        // The box is 6000 wide to give the long description room, as a label that is cut short or
        // overflows fails a step by itself.
        ASSERT_TRUE(
            driver.Engine().Build(fmt::format(R"({{"children": [{{"name": "UI", "components": {{"Canvas": {{}}}},
            "children": [{{"name": "Line", "components": {{"RectTransform": {{"size": [6000, 40]}},
            "Label": {{"text": "{}"}}}}}}]}}]}})",
                                              c.shown)));
        EXPECT_EQ(Failure(driver, c.step).empty(), c.passes) << c.shown << " / " << c.step;
    }
    Needles::SetLanguage("en");
}

} // namespace
} // namespace Zelk::test
