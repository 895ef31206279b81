/*
 * Checks that the log's toasts and its kept messages follow separate rules. The fixture loads the
 * log's layout under a screen, and the tests feed it messages and let frames pass. A toast goes
 * through a waiting queue and one shown place, while the message is entered in the list, so a
 * toast can be dropped or hidden without its entry being lost.
 */
#include "screens/dialog/GameLog.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/resources/ResourceManager.h"
#include "support/GameTest.h"

namespace Zelk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The log of the HUD's layout, under a canvas of its own.
class GameLogTest : public test::GameTest {
protected:
    GameLogTest()
    {
        const Ref<SceneObject> screen = Build(R"({"name": "Screen", "template": "UI/Controls/Screen"})");
        const Shared<engine::Template> layout =
            ResourceManager::Load<engine::Template>("UI/HUD/GameLog", ResourceManager::EXT_TEMPLATE);
        log = engine::Instantiate(*layout, screen)->GetComponent<GameLog>();
        RunFrames(1);
    }

    /// The toasts shown, each once, over that many seconds.
    std::vector<std::string> ToastsWithin(float seconds)
    {
        std::vector<std::string> shown;
        // A toast already on display counts as the first. After that one is noted when the text
        // changes, so two equal toasts in direct succession would count once.
        std::string last = log->ShownToast();
        if (!last.empty())
            shown.push_back(last);
        for (float passed = 0; passed < seconds; passed += FrameSeconds) {
            RunFrames(1);
            const std::string toast = log->ShownToast();
            if (toast != last && !toast.empty())
                shown.push_back(toast);
            last = toast;
        }
        return shown;
    }

    Ref<GameLog> log;
};

TEST_F(GameLogTest, ToastsWaitTheirTurnAndAnEqualWaitingOneIsDropped)
{
    // A is shown at once and leaves the queue, so the second A has no waiting equal and is kept.
    // Three toasts of 3.5 seconds take 10.5, within the 12 sampled.
    for (const char* text : {"A", "B", "A"})
        log->Log(text);
    EXPECT_EQ(log->ShownToast(), "A");
    EXPECT_THAT(log->WaitingToasts(), ElementsAre("B", "A"));
    EXPECT_THAT(ToastsWithin(12), ElementsAre("A", "B", "A"));
    EXPECT_EQ(log->ShownToast(), "");

    // D already waits when the second D comes, so that toast is dropped, yet its message still
    // makes the sixth entry.
    for (const char* text : {"C", "D", "D"})
        log->Log(text);
    EXPECT_THAT(ToastsWithin(12), ElementsAre("C", "D"));
    EXPECT_EQ(log->Entries().size(), 6u) << "the log keeps every message";
}

TEST_F(GameLogTest, AToastStaysThreeAndAHalfSeconds)
{
    log->Log("A");
    log->Log("B");
    RunSeconds(3.4f);
    EXPECT_EQ(log->ShownToast(), "A");
    // 3.4 seconds fell just short of the limit; 0.2 more makes 3.6, just past it.
    RunSeconds(0.2f);
    EXPECT_EQ(log->ShownToast(), "B");
}

TEST_F(GameLogTest, WhileExpandedMessagesOnlyGoToTheLog)
{
    log->Log("A");
    log->Log("B");
    log->SetExpanded(true);
    EXPECT_EQ(log->ShownToast(), "");
    EXPECT_THAT(log->WaitingToasts(), IsEmpty());
    log->Log("C");
    log->SetExpanded(false);
    EXPECT_THAT(ToastsWithin(5), IsEmpty());
    EXPECT_THAT(log->Entries(), ElementsAre("\u2022 A", "\u2022 B", "\u2022 C"));
}

TEST_F(GameLogTest, TheLogSettlesAtThirtyOneEntries)
{
    for (int message = 1; message <= 31; ++message)
        log->Log(std::to_string(message));
    EXPECT_EQ(log->Entries().size(), 31u);
    log->Log("32");
    // The 32nd message pushes out the oldest, so the list runs from 2 to 32.
    const std::vector<std::string> entries = log->Entries();
    ASSERT_EQ(entries.size(), 31u);
    EXPECT_EQ(entries.front(), "\u2022 2");
    EXPECT_EQ(entries.back(), "\u2022 32");
    RunFrames(1);
    EXPECT_EQ(log->Entries().size(), 31u);
}

TEST_F(GameLogTest, ClearHidesTheToastButAWaitingOneStillFollows)
{
    log->Log("A");
    log->Log("B");
    log->Clear();
    EXPECT_EQ(log->ShownToast(), "");
    RunFrames(1);
    EXPECT_THAT(log->Entries(), IsEmpty());
    // B may already be up after the frame above; ToastsWithin counts it either way.
    EXPECT_THAT(ToastsWithin(4), ElementsAre("B"));
}

} // namespace
} // namespace Zelk
