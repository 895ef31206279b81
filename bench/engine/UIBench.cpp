/*
 * Builds a full screen of scrolling lists and checks that a frame in which nothing changes does no
 * layout, allocates nothing and needs few draw calls, then that changing one label costs a small
 * part of laying out the whole. The screen is described once with a single row in a single view,
 * and copies fill it up. Painting goes to a painter that merely counts, so no graphics device
 * takes part. The layout figures are differences of a running total, so what is read before and
 * after a frame matters.
 */
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/text/Label.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/Goal.h"

using namespace bench;
using namespace engine;

namespace {

constexpr int Columns = 5;
constexpr int Rows = 25;
// 5 columns of 25 rows with 4 elements give the 500 elements, 250 of them labels, that the goals
// name.
constexpr int ElementsInARow = 4;

/// Each row shows four things: its background, an icon and two labels.
constexpr std::string_view ScreenText = R"({
  "components": {"Canvas": {}, "RowLayout": {"expand": true, "stretch": true}},
  "children": [{
    "name": "View",
    "components": {"Mask": {}, "ScrollView": {"content": "Rows"}},
    "children": [{
      "name": "Rows",
      "components": {"RectTransform": {"anchor": "TopEdge"}, "ColumnLayout": {}, "SizeFitter": {"height": true}},
      "children": [{
        "name": "Row",
        "components": {"Image": {"color": "Panel"}, "Button": {}, "RowLayout": {"padding": 2, "spacing": 4}},
        "children": [
          {"components": {"RectTransform": {"size": 20}, "Image": {"sprite": "Icon"}}},
          {"components": {"Label": {"text": "Rusty pump valve", "fontSize": 16}, "LayoutElement": {"flexibleWidth": 1}}},
          {"name": "Count", "components": {"Label": {"text": "12", "fontSize": 16}}}]}]}]}]})";

// Stands in for the device: it gives the UI a size to fill and counts the batches it is handed.
class CountingPainter final : public Painter {
public:
    Vector2 Size() const override { return {1280, 720}; }
    void Draw(const PaintBatch&) override { ++drawCalls; }

    int drawCalls = 0;
};

class FullScreen : public test::FreshEngine {
public:
    FullScreen()
    {
        // Written before the screen is built, since the rows' images name this sprite.
        WriteContent("Icon.png", Picture::Filled(32, 32, {200, 120, 40}).EncodePng());
        canvas = Build(ScreenText);
        // Rows come first: the view is then copied with its 25 rows inside. The other way round,
        // the new views would keep a single row.
        Repeat("Row", Rows);
        Repeat("View", Columns);
        Input::Push(MouseMoved{{300, 300}});
        // Settles the screen, and the painted frame after it takes the first painting's costs out
        // of what the goals measure.
        RunSeconds(1);
        Frame();
    }

    /// Answers the draw calls.
    int Frame()
    {
        // A new painter for each frame, so that its count starts at zero.
        CountingPainter painter;
        RunFrames();
        PaintUI(painter);
        return painter.drawCalls;
    }

    Ref<SceneObject> canvas;

private:
    void Repeat(std::string_view name, int count)
    {
        const Ref<SceneObject> original = canvas->FindDescendant(name);
        // Starts at 1 because the original counts as one of them: 25 rows take 24 copies.
        for (int i = 1; i < count; ++i)
            Instantiate(*original, original->Parent());
    }
};

} // namespace

GOALS(UnchangedScreen)
{
    // Starts before the screen is made, to take in its construction and first frames.
    const test::AllocationCounter building;
    FullScreen screen;
    const auto buildingAllocations = static_cast<double>(building.Count());
    const std::int64_t workBefore = Layout::WorkDone();
    // Nothing but the idle frame may come between this counter and its reading below; the goals
    // come later because their own strings could allocate.
    const test::AllocationCounter counter;
    const int drawCalls = screen.Frame();
    const auto allocations = static_cast<double>(counter.Count());

    Goal("Layout steps in an idle frame of 500 elements")
        .Count(static_cast<double>(Layout::WorkDone() - workBefore))
        .Beside("laying the screen out", static_cast<double>(workBefore))
        .AtMost(0);
    Goal("Allocations in that frame")
        .Count(allocations)
        .Beside("building the screen and its first frames", buildingAllocations)
        .AtMost(0);
    Goal("Draw calls in that frame")
        .Count(drawCalls)
        .Beside("one for each element", Columns * Rows * ElementsInARow)
        .AtMost(20);
    Goal("That frame, without the device").Seconds(Measure([&] { screen.Frame(); })).Show();
}

GOALS(OneLabelChanges)
{
    FullScreen screen;
    const auto wholeScreen = static_cast<double>(Layout::WorkDone());
    const Ref<Label> label = screen.canvas->FindDescendant("Count")->GetComponent<Label>();
    int count = 1000;
    const auto change = [&] {
        // Counts up from 1001, so the label gets a different text each time and no change is an
        // empty one.
        label->SetText(std::to_string(++count));
        screen.Frame();
    };

    // Called once by hand, so that the layout steps below belong to one change; Measure comes
    // after they are read.
    change();
    Goal("Layout steps when one of 250 labels changes")
        .Count(static_cast<double>(Layout::WorkDone()) - wholeScreen)
        .AtMostTimes(0.02, "laying the screen out", wholeScreen);
    Goal("That frame, without the device").Seconds(Measure(change)).Show();
}
