/*
 * Lays out small trees of rectangles and compares the places they get, mostly as the text "x y
 * width height" in pixels from the bottom left of the screen. Show builds the tree on a canvas and
 * PlaceOf reads a rectangle back by name; unless a test sets another size the screen is 1280 x
 * 720. After a change, tests either run frames so that layout catches up, or leave them out on
 * purpose to show that the result is there at once.
 */
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using UILayout = test::UITest;

TEST_F(UILayout, AnchorsMarginsAndSizesPlaceARectangle)
{
    // A margin of four numbers runs left, top, right, bottom: 1, 2, 3, 4 leaves 1280 - 1 - 3 =
    // 1276 by 720 - 2 - 4 = 714, starting at 1, 4. An anchor of four numbers gives the low corner
    // and then the high one as fractions, so 0.25 to 0.5 across is 320 to 640. Without an anchor
    // the rectangle is centred: 640 + 10 - 50 = 600.
    const std::pair<const char*, const char*> cases[] = {
        {R"("size": [100, 50], "position": [10, 0])", "600 335 100 50"},
        {R"("anchor": "Fill", "margin": [1, 2, 3, 4])", "1 4 1276 714"},
        {R"("anchor": "TopEdge", "size": [0, 48], "margin": 8)", "8 664 1264 48"},
        {R"("anchor": "BottomRight", "size": 40, "margin": [10, 20])", "1230 20 40 40"},
        {R"("anchor": [0.25, 0, 0.5, 0.5])", "320 0 320 360"},
    };
    for (const auto& [fields, place] : cases) {
        // Doubled braces are literal ones to fmt; the single pair in the middle takes the fields.
        Show(fmt::format(R"({{"children": [{{"name": "It", "components": {{"RectTransform": {{{}}}}}}}]}})", fields));
        EXPECT_EQ(PlaceOf("It"), place) << fields;
    }

    EXPECT_FALSE(Build(R"({"components": {"RectTransform": {"anchor": "Middle"}}})"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("anchor")));
}

TEST_F(UILayout, RectanglesFollowTheScreenAndItsScaleEvenWhileInactive)
{
    const Ref<SceneObject> canvas = Show(R"(
        {"name": "Shown", "components": {"RectTransform": {"anchor": "TopRight", "size": 100}}},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {"anchor": "RightEdge", "size": [10, 0]}}})");
    CanvasScaler& scaler = *canvas->AddComponent<CanvasScaler>();
    Screen::SetSize(2400, 1080);
    RunFrames();
    // The scale comes to 1.5, so 100 becomes 150 and the corner lies at 2400 - 150 = 2250 and 1080
    // - 150 = 930. Hidden is inactive and must follow all the same.
    EXPECT_EQ(PlaceOf("Shown"), "2250 930 150 150");
    EXPECT_EQ(PlaceOf("Hidden"), "2385 0 15 1080");

    scaler.SetMode(CanvasScaler::Mode::Constant);
    scaler.SetScaleFactor(2);
    // No frame runs after the setters, so the new scale has to count at once: 2 x 100 = 200, and
    // 2400 - 200 = 2200.
    EXPECT_EQ(PlaceOf("Shown"), "2200 880 200 200");
}

TEST_F(UILayout, TheSafeAreaKeepsItsContentClearOfANotchAndFollowsIt)
{
    Screen::SetSize(1560, 720);
    Screen::SetSafeArea(Rect::FromMinMax({62, 0}, {1560, 700}));
    Show(R"({"name": "Safe", "components": {"SafeArea": {}},
             "children": [{"name": "Header", "components": {"RectTransform": {"anchor": "TopEdge", "size": [0, 50]}}}]})");
    RunFrames();
    EXPECT_EQ(PlaceOf("Safe"), "62 0 1498 700");
    // The header hangs from the top of the safe area, not of the screen: 700 - 50 = 650.
    EXPECT_EQ(PlaceOf("Header"), "62 650 1498 50");

    // The phone turns round: the notch is now on the right.
    Screen::SetSafeArea(Rect::FromMinMax({0, 0}, {1498, 720}));
    RunFrames();
    EXPECT_EQ(PlaceOf("Header"), "0 670 1498 50");

    // Only the screen size is set here. The old safe area, 1498 wide, would reach past the new
    // edge, so the whole screen is expected to count as safe again.
    Screen::SetSize(1280, 720);
    RunFrames(2);
    EXPECT_EQ(PlaceOf("Safe"), "0 0 1280 720");
}

TEST_F(UILayout, MovesOfTheTransformAndNewParentsAreFollowed)
{
    Show(R"({"name": "Box", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 200}}},
            {"name": "It", "components": {"RectTransform": {"anchor": "TopRight", "size": 10}}})");
    auto& rect = Get<RectTransform>("It");
    rect.GetTransform().SetPosition({1000, 700, 0});
    // Anchored positions count from the anchor in the parent, here its top right corner: 1000 -
    // 1280 = -280 and 700 - 720 = -20.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-280, -20));

    // A copy keeps its anchored position under the new parent, and so lands elsewhere on the
    // screen.
    const Ref<SceneObject> copy = Instantiate(Named("It"), Named("Box"));
    EXPECT_EQ(copy->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-280, -20));
    DestroyImmediate(copy);

    // Keep::WorldPlacement does the opposite: the place on screen stays and the anchored position
    // is worked out anew. The top right corner of Box is at 200, 200, which gives 800, 500.
    Named("It").SetParent(Named("Box"), Keep::WorldPlacement);
    EXPECT_EQ(PlaceOf("It"), "990 690 10 10");
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(800, 500));
}

TEST_F(UILayout, ARowGivesMinimumsThenPreferredSizesThenShares)
{
    Show(R"({"name": "Row", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [500, 60]},
                                           "RowLayout": {"padding": 10, "spacing": 5}},
             "children": [
               {"name": "Fixed", "components": {"RectTransform": {"size": [70, 20]}}},
               {"name": "Soft", "components": {"LayoutElement": {"minWidth": 50, "width": 100, "flexibleWidth": 1}}},
               {"name": "Apart", "components": {"LayoutElement": {"ignoreLayout": true}}},
               {"name": "Spring", "components": {"LayoutElement": {"flexibleWidth": 2, "flexibleHeight": 1}}}]})");
    // Of 500, padding takes 20, two gaps 10, Fixed 70 and the preferred width of Soft 100. The 300
    // left are shared 1 to 2, so Soft gets 100 + 100 and Spring 0 + 200. Across the row, Fixed is
    // centred in the inner height of 40, while Spring fills it because of its flexible height.
    EXPECT_EQ(PlaceOf("Fixed"), "10 20 70 20");
    EXPECT_EQ(PlaceOf("Soft"), "85 30 200 0");
    EXPECT_EQ(PlaceOf("Spring"), "290 10 200 40");
    EXPECT_EQ(PlaceOf("Apart"), "0 0 500 60");

    // Now 175 - 20 - 10 - 70 leaves 75 for Soft, between its minimum of 50 and its preferred 100,
    // and nothing to share out.
    Get<RectTransform>("Row").SetSize(Horizontal, 175);
    RunFrames();
    EXPECT_EQ(PlaceOf("Soft"), "85 30 75 0");

    Named("Fixed").SetActive(false);
    Named("Spring").SetAsFirstSibling();
    RunFrames();
    // An inactive child takes neither width nor a gap. 150 are left, 50 beyond the preferred 100
    // of Soft, shared 2 to 1: Spring gets 33.3 and Soft 116.7, starting at 10 + 33.3 + 5. PlaceOf
    // shows these rounded.
    EXPECT_EQ(PlaceOf("Soft"), "48 30 117 0");
}

TEST_F(UILayout, AGridFillsRowsAndGrowsWithThem)
{
    Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "TopLeft", "size": [110, 0]},
                                            "GridLayout": {"cellSize": [50, 20], "spacing": 10},
                                            "SizeFitter": {"height": true}},
             "children": [{"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
                          {"name": "C", "components": {"Image": {}}}]},
            {"name": "Film", "components": {"AspectFitter": {"ratio": 1}}})");
    // Two cells of 50 and a gap of 10 just fit into 110, so three children need two rows: 20 + 10
    // + 20 = 50 high. The grid hangs from the top, so its low edge is at 720 - 50 = 670.
    EXPECT_EQ(PlaceOf("Grid"), "0 670 110 50");
    EXPECT_EQ(PlaceOf("B"), "60 700 50 20");
    EXPECT_EQ(PlaceOf("C"), "0 670 50 20");
    EXPECT_EQ(PlaceOf("Film"), "280 0 720 720");

    Destroy(Named("A"));
    RunFrames(2);
    EXPECT_EQ(PlaceOf("Grid"), "0 700 110 20");
    EXPECT_EQ(PlaceOf("C"), "60 700 50 20");
}

TEST_F(UILayout, AWrappingLabelGrowsItsColumnAtOnceAndLeavesOthersAlone)
{
    const std::string column = R"("components": {"RectTransform": {"anchor": "TopLeft", "size": [150, 0]},
                                                 "ColumnLayout": {}, "SizeFitter": {"height": true}})";
    Show(fmt::format(R"({{"name": "Column", {0}, "children": [
                            {{"name": "Text", "components": {{"Label": {{"text": "Salt"}}}}}},
                            {{"name": "Below", "components": {{"RectTransform": {{"size": [0, 30]}}}}}}]}},
                        {{"name": "Other", {0}}})",
                     column));
    auto& label = Get<Label>("Text");
    const float oneLine = label.PreferredHeight();
    // Returns how much layout work one change of text costs, with the rebuild asked for directly
    // and no frame run.
    const auto rewrite = [&](const char* text) {
        const std::int64_t before = Layout::WorkDone();
        label.SetText(text);
        Layout::Rebuild(Get<RectTransform>("Column"));
        return Layout::WorkDone() - before;
    };

    const std::int64_t work = rewrite("Salt, reeds and rust, as far as anyone has walked");
    EXPECT_GT(label.PreferredHeight(), 2 * oneLine);
    EXPECT_FLOAT_EQ(Get<RectTransform>("Column").Height(), label.PreferredHeight() + 30);
    EXPECT_NEAR(Get<RectTransform>("Below").ScreenRect().YMax(), 720 - label.PreferredHeight(), 0.01);

    for (int i = 0; i < 50; ++i)
        Instantiate(Named("Text"), Named("Other"));
    // Lets the fifty new labels settle first, or their own layout could be counted in the next
    // measurement.
    RunFrames();
    // The same count as before, although the other column now holds fifty labels: work must not
    // grow with unrelated parts of the canvas.
    EXPECT_EQ(rewrite("Salt"), work);

    // Once nothing changes, frames must cost no layout work at all.
    const std::int64_t settled = Layout::WorkDone();
    RunFrames(3);
    EXPECT_EQ(Layout::WorkDone(), settled);
}

TEST_F(UILayout, AnInactiveTreeCanBeRebuilt)
{
    Show(R"({"name": "Tip", "active": false,
             "components": {"RectTransform": {}, "RowLayout": {"padding": 4}, "SizeFitter": {"width": true, "height": true}},
             "children": [{"components": {"RectTransform": {"size": [30, 10]}}}]})");
    Layout::Rebuild(Get<RectTransform>("Tip"));
    // The child of 30 x 10 plus a padding of 4 on each side gives 38 x 18.
    EXPECT_EQ(Get<RectTransform>("Tip").Size(), Vector2(38, 18));
}

} // namespace
