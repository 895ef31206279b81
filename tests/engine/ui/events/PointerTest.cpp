/*
 * Feeds mouse and finger input to the UI and checks which objects receive which events, and in
 * what order. Most tests show a pair of squares under a common panel, attach recording callbacks
 * to them, play a gesture and compare the collected text. Others make handlers redirect, destroy
 * or throw in the middle of a gesture. The last two ask the raycast directly which object lies
 * under a point, on the screen and in the world.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "support/UITest.h"

using namespace engine;
using enum EventKind;

namespace {

class UIPointer : public test::UITest {
protected:
    /// Two squares side by side: Left from x 0 to 100, and Right from 100 to 200.
    void ShowPair()
    {
        Show(R"({"name": "Panel", "children": [
            {"name": "Left", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}, "Image": {}}},
            {"name": "Right", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100,
                                                               "position": [100, 0]}, "Image": {}}}]})");
    }

    // The EventTrigger is added only on first use, so later calls for the same object add
    // callbacks to the same component.
    EventTrigger::Callbacks& On(std::string_view name, EventKind kind)
    {
        if (!Named(name).GetComponent<EventTrigger>())
            Named(name).AddComponent<EventTrigger>();
        return Get<EventTrigger>(name).On(kind);
    }

    void Record(const std::string& name, std::initializer_list<EventKind> kinds)
    {
        // Name and kind are captured by value because the callbacks outlive this call. Each entry
        // ends with a space, which is why the expected strings do too.
        for (const EventKind kind : kinds)
            On(name, kind).Add(this, [=, this] { _heard += name + "." + EnumName(kind) + " "; });
    }

    // Empties the record as it returns it, so each expectation sees only what was heard since the
    // previous call.
    std::string TakeHeard() { return std::exchange(_heard, {}); }

    // Runs frames after each change, so down, move and up are handled one after another. A gesture
    // must keep the same finger number throughout.
    void Finger(FingerAction action, Vector2 position, int finger = 7)
    {
        Input::Push(FingerChanged{finger, action, position});
        RunFrames();
    }

    // An empty string means that nothing was hit.
    std::string HitAt(Vector2 point) { return EventSystem::Raycast(point) ? EventSystem::Raycast(point)->Name() : ""; }

private:
    std::string _heard;
};

TEST_F(UIPointer, TheReleaseGoesToThePressedObjectAndOnlyOnItIsAClick)
{
    ShowPair();
    Record("Panel", {PointerEnter, PointerExit});
    Record("Left", {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick});
    Record("Right", {PointerUp, PointerClick});

    Click({50, 50});
    EXPECT_EQ(TakeHeard(), "Left.PointerEnter Panel.PointerEnter Left.PointerDown Left.PointerUp Left.PointerClick ");

    // The mouse already rests on Left, so no new enter is heard. Released over Right, the press
    // still ends on Left, and neither square gets a click. Panel is left only at (500, 500),
    // because Right is its child too.
    PressMouse({50, 50});
    MoveMouse({150, 50});
    ReleaseMouse();
    MoveMouse({500, 500});
    EXPECT_EQ(TakeHeard(), "Left.PointerDown Left.PointerExit Left.PointerUp Panel.PointerExit ");
}

TEST_F(UIPointer, ADragOfAnOuterObjectStartsPastTheThresholdAndEndsThePress)
{
    ShowPair();
    Record("Panel", {BeginDrag, Drag, EndDrag});
    Record("Left", {PointerDown, PointerUp, PointerClick});
    Record("Right", {Drop});

    Finger(FingerAction::Down, {50, 50});
    // Four pixels stay within the drag threshold, so nothing happens yet.
    Finger(FingerAction::Move, {54, 50});
    EXPECT_EQ(TakeHeard(), "Left.PointerDown ");
    // Now the drag begins on Panel, the ancestor that listens for it. Left loses its press with a
    // PointerUp and gets no click later. On release the Drop goes to the object under the finger,
    // Right, before Panel hears EndDrag.
    Finger(FingerAction::Move, {150, 50});
    Finger(FingerAction::Up, {150, 50});
    EXPECT_EQ(TakeHeard(), "Panel.BeginDrag Left.PointerUp Panel.Drag Right.Drop Panel.EndDrag ");
}

TEST_F(UIPointer, HandlersMayRewriteTheTargets)
{
    ShowPair();
    Record("Left", {PointerDown, PointerUp, Drag, EndDrag});
    Record("Right", {PointerUp, Drag, EndDrag});
    // Without the threshold, the single pixel from 98 to 99 is already a drag.
    On("Left", PointerDown).Add(this, [](const Ref<EventData>& event) {
        event.As<PointerEventData>()->useDragThreshold = false;
    });
    // The move to 101 enters Right before the drag event is sent, so that move's Drag, and later
    // the release and EndDrag, reach Right. Left hears neither PointerUp nor EndDrag.
    On("Right", PointerEnter).Add(this, [this](const Ref<EventData>& event) {
        event.As<PointerEventData>()->pointerPress = Named("Right");
        event.As<PointerEventData>()->pointerDrag = Named("Right");
    });

    PressMouse({98, 50});
    MoveMouse({99, 50});
    MoveMouse({101, 50});
    ReleaseMouse();
    EXPECT_EQ(TakeHeard(), "Left.PointerDown Left.Drag Right.Drag Right.PointerUp Right.EndDrag ");
}

TEST_F(UIPointer, FingersAreIndependentAndALostFocusIsNoClick)
{
    ShowPair();
    Record("Left", {PointerUp, PointerClick});
    Record("Right", {PointerUp, PointerClick});

    // Finger 2 completes its click while finger 1 is still held. Losing focus then releases finger
    // 1 with a PointerUp but without a click, and the mouse below behaves likewise.
    Finger(FingerAction::Down, {50, 50}, 1);
    Finger(FingerAction::Down, {150, 50}, 2);
    Finger(FingerAction::Up, {150, 50}, 2);
    Input::Push(FocusLost{});
    RunFrames(2);
    EXPECT_EQ(TakeHeard(), "Right.PointerUp Right.PointerClick Left.PointerUp ");

    PressMouse({50, 50});
    Input::Push(FocusLost{});
    RunFrames(2);
    EXPECT_EQ(TakeHeard(), "Left.PointerUp ");
}

TEST_F(UIPointer, ATapThatClosesItsPanelStillCountsAsOnTheUI)
{
    ShowPair();
    On("Left", PointerClick).Add(this, [this] { Named("Panel").SetActive(false); });
    Finger(FingerAction::Down, {50, 50});
    Finger(FingerAction::Up, {50, 50});
    EXPECT_FALSE(Named("Panel").ActiveSelf());
    // The panel is already gone, but for the frame of the release the tap still counts as on the
    // UI, so a game can tell it from a tap on the world.
    EXPECT_TRUE(EventSystem::IsPointerOverObject(0));
    RunFrames();
    EXPECT_FALSE(EventSystem::IsPointerOverObject(0));
}

TEST_F(UIPointer, AHandlerMayDestroyEverythingOrFail)
{
    for (const EventKind fatal :
         {PointerEnter, PointerDown, Select, BeginDrag, Drag, PointerUp, PointerClick, EndDrag}) {
        // Moves the mouse off the place where the previous pass left it, so that the new Left is
        // entered afresh.
        MoveMouse({500, 500});
        ShowPair();
        const Ref<SceneObject> canvas = Named("Panel").Parent();
        Named("Left").AddComponent<Button>();
        // Gives Left a drag listener in every pass. As the dragged object is also the pressed one,
        // its click still comes after the drag, unlike when an outer object is dragged.
        Record("Left", {Drag});
        On("Left", fatal).Add(this, [canvas] { DestroyImmediate(canvas); });
        PressMouse({20, 50});
        MoveMouse({60, 50});
        ReleaseMouse();
        // The reference turns false once its object is destroyed, which proves that the chosen
        // event really arrived.
        EXPECT_FALSE(canvas) << EnumName(fatal);
    }

    ShowPair();
    // Drops the Drag entries that the passes above left behind.
    TakeHeard();
    On("Left", PointerDown).Add(this, [] { throw std::runtime_error("broken"); });
    Record("Left", {PointerClick});
    Click({50, 50});
    // The exception is logged under the handler's name, and the gesture goes on to its click.
    EXPECT_EQ(TakeHeard(), "Left.PointerClick ");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnPointerDown")));
}

TEST_F(UIPointer, RayCastsFollowOrderMasksGroupsAndCanvases)
{
    Show(R"({"name": "Front", "components": {"RectTransform": {"size": 20}, "Canvas": {"order": 1}, "Image": {}}},
            {"name": "Back", "components": {"Image": {}}},
            {"name": "Window", "components": {"RectTransform": {"size": 200}, "Mask": {"shape": "Ellipse"},
                                              "CanvasGroup": {}},
             "children": [{"name": "Inside", "components": {"RectTransform": {"size": 600}, "HitArea": {}}}]},
            {"name": "Deaf", "components": {"Image": {"raycastTarget": false}}})");
    // Deaf is the last sibling but takes no raycasts, and Front's canvas has the higher order.
    EXPECT_EQ(HitAt({640, 360}), "Front");
    EXPECT_EQ(HitAt({730, 360}), "Inside");
    // Window spans 540 to 740 by 260 to 460, with an ellipse of radius 100 as its mask. The point
    // (730, 360) is 90 from the centre and hits; (730, 450) is about 127 away, so the corner falls
    // through to Back although Inside is 600 wide.
    EXPECT_EQ(HitAt({730, 450}), "Back");
    EXPECT_EQ(Named("Inside").Layer(), Layers::Find("UI"));

    Get<Canvas>("Front").SetEnabled(false);
    EXPECT_EQ(HitAt({640, 360}), "Inside");
    Get<CanvasGroup>("Window").SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({640, 360}), "Back");
}

TEST_F(UIPointer, ACanvasInTheWorldIsHitThroughTheCamera)
{
    Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    // Size 100 at scale 0.01 is one world unit, so the sign reaches 0.5 above its centre: 0.4 hits
    // and 0.6 misses.
    Build(R"({"name": "Sign", "position": [3, 0, 0], "rotation": [0, 30, 0], "scale": 0.01,
              "components": {"RectTransform": {"size": 100}, "Canvas": {"space": "World"}, "Image": {}}})");
    EXPECT_EQ(HitAt(Camera::Main()->WorldToScreenPoint({3, 0.4f, 0})), "Sign");
    EXPECT_EQ(HitAt(Camera::Main()->WorldToScreenPoint({3, 0.6f, 0})), "");
}

} // namespace
