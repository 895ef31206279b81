/*
 * Checks small interface components: loading dots, a gauge needle, the message box and the removal
 * of elements that left the screen. Most tests build a layout, drive one component through its
 * methods or through time, and read the visible result from the scene. The message box is tried
 * twice, once in a bare layout and once in the game's own template with its real button.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "game/ui/InfoMessage.h"
#include "game/ui/UIToolkitComponents.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class UIToolkit : public GameTest {};

TEST_F(UIToolkit, LoadingDotsShowOneTwoAndThreeDotsThirtyFramesEach)
{
    // Dots not yet shown stay in the text inside a colour tag, so the string holds three dots in
    // each phase.
    const std::string one = "Wait.<color=#000000>..</color>";
    const std::string two = "Wait..<color=#000000>.</color>";
    // The cases sit on both sides of each change: 30 and 60 begin a new phase, and 90 starts over
    // with one dot.
    const std::pair<int, std::string> cases[] = {{1, one},        {29, one},       {30, two}, {59, two},
                                                 {60, "Wait..."}, {89, "Wait..."}, {90, one}};
    for (const auto& [frame, shown] : cases)
        EXPECT_EQ(LoadingDots::Dotted("Wait...", frame), shown) << frame;
}

TEST_F(UIToolkit, ANeedleTurnsBetweenItsAnglesAndBeyond)
{
    const Ref<SceneObject> gauge =
        Build(R"({"name": "Needle", "components": {"ProgressArrow": {"_startAngle": 90, "_finishAngle": -90}}})");
    gauge->GetTransform().SetLocalEulerAngles({10, 20, 0});
    auto& arrow = *gauge->GetComponent<ProgressArrow>();
    // The angle runs from 90 towards -90, so it is 90 - 180 * progress: 0.75 gives -45. Progress
    // is not clamped, and 1.5 turns on to -180.
    const std::pair<float, float> cases[] = {{0.5f, 0}, {0, 90}, {0.75f, -45}, {1.5f, -180}};
    for (const auto& [progress, degrees] : cases) {
        arrow.SetProgress(progress);
        const Vector3 angles = gauge->GetTransform().LocalEulerAngles();
        // The transform may report the same direction as another angle, such as 315 for -45. The
        // remainder by 360 makes both count as equal.
        EXPECT_NEAR(std::remainder(angles.z - degrees, 360.0f), 0, 1e-3f) << progress;
        // Only the turn about z belongs to the needle; the other two angles must survive.
        EXPECT_NEAR(angles.x, 10, 1e-3f);
        EXPECT_NEAR(angles.y, 20, 1e-3f);
    }
}

TEST_F(UIToolkit, TheInfoBoxHidesOnItsButtonAndCallsBackEachTime)
{
    const Ref<SceneObject> box = Build(R"({"name": "Info", "active": false, "components": {
            "InfoMessage": {"_desc": "Text:Label"}},
        "children": [{"name": "Text", "components": {"Label": {}}}]})");
    auto& message = *box->GetComponent<InfoMessage>();

    message.Show(InfoMessage::MessageType::Warn, "ignored", "The well is dry.", {});
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(box->Find("Text")->GetComponent<engine::Label>()->Text(), "The well is dry.");
    message.OnOk();
    EXPECT_FALSE(box->ActiveSelf()) << "with no callback it only hides";

    int calls = 0;
    message.Show(InfoMessage::MessageType::Info, "", "Rested.", {this, [&calls] { ++calls; }});
    message.OnOk();
    // The second call comes without another Show, and the callback set before runs again.
    message.OnOk();
    EXPECT_EQ(calls, 2) << "the callback stays";
}

TEST_F(UIToolkit, TheHUDsInfoBoxClosesFromItsOwnButton)
{
    const auto layout = ResourceManager::Load<engine::Template>("UI/HUD/InfoMessage", ResourceManager::EXT_TEMPLATE);
    ASSERT_TRUE(layout);
    const Ref<SceneObject> box = engine::Instantiate(*layout);
    RunFrames();
    box->GetComponent<InfoMessage>()->Show(InfoMessage::MessageType::Info, "", "Rested.", {});
    RunFrames();
    EXPECT_EQ(box->Find("Safe/Box/Message")->GetComponent<engine::Label>()->Text(), "Rested.");
    box->Find("Safe/Box/Ok")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(UIToolkit, AnElementIsRemovedASecondAfterAllItsCornersLeftTheScreen)
{
    // Corner reaches from -99 to 1 and keeps a sliver on the screen, while Away ends at -100.
    // Around is so large that all four of its corners lie outside, though it covers everything.
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Corner", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100, "position": [-99, -99]},
                                          "RectRemoveOutScreen": {}}},
        {"name": "Away", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100, "position": [-200, 0]},
                                        "RectRemoveOutScreen": {}}},
        {"name": "Around", "components": {"RectTransform": {"anchor": "Center", "size": [3000, 2000]},
                                          "RectRemoveOutScreen": {}}}]})");
    RunSeconds(0.5f);
    EXPECT_TRUE(screen->Find("Away")) << "not at once";
    // This brings the total to 1.1 seconds, just past the second that an element may stay outside.
    RunSeconds(0.6f);
    EXPECT_TRUE(screen->Find("Corner"));
    EXPECT_FALSE(screen->Find("Away"));
    EXPECT_FALSE(screen->Find("Around")) << "covering the screen is not being on it";
}

} // namespace

} // namespace Zelk::test
