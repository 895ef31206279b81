/*
 * Checks how the interface adapts to the screen. A step chosen from a saved preference or the
 * screen width selects the canvas scale factor, a fitter keeps a panel away from the side edges,
 * and a sliding menu stretches under a cut-out and moves in and out. Screen size, safe area, saved
 * step and time scale are shared by the whole process, so the tests set what they need and the
 * fixture resets the screen afterwards.
 */
#include "hud/uikit/UIScale.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LineLayout.h"
#include "hud/uikit/SlidingPanelHUD.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class UIScale : public GameTest {
protected:
    void TearDown() override
    {
        // Otherwise the size and safe area set by one test would carry over into the next.
        engine::Screen::Reset();
        GameTest::TearDown();
    }
};

TEST_F(UIScale, TheStepFollowsThePreferenceOrTheScreenAndTinyScreensAlwaysGetTheSmallest)
{
    struct Case {
        int width;
        std::optional<int> preference;
        int step;
    };
    // Without a preference, the change from step 0 to step 4 comes exactly at a width of 2000. A
    // width of 900 gives -1 even when a preference of 6 is stored.
    const Case cases[] = {
        {2400, std::nullopt, 4},
        {1600, std::nullopt, 0},
        {1999, std::nullopt, 0},
        {2000, std::nullopt, 4},
        {2400, 2, 2},
        {900, 6, -1},
        {900, std::nullopt, -1},
    };
    for (const Case& test : cases) {
        // The step is remembered after the first read, so it must be forgotten before each case.
        // The stored key has to go too, or the 2 from an earlier case would still count in one
        // that has no preference.
        UIScaleMultiplier::Reset();
        engine::Preferences::DeleteKey(UIScaleMultiplier::PrefKey);
        if (test.preference)
            engine::Preferences::SetInt(UIScaleMultiplier::PrefKey, *test.preference);
        engine::Screen::SetSize(test.width, 1000);
        EXPECT_EQ(UIScaleMultiplier::GetScaleMultiplier(), test.step) << test.width;
    }

    engine::Screen::SetSize(1600, 900);
    UIScaleMultiplier::SetScaleMultiplier(3);
    // Written past the setter, so the remembered 3 and the stored 5 differ and the result shows
    // which one is used.
    engine::Preferences::SetInt(UIScaleMultiplier::PrefKey, 5);
    EXPECT_EQ(UIScaleMultiplier::GetScaleMultiplier(), 3) << "the step is read once";
}

TEST_F(UIScale, ACanvasTakesTheFactorOfItsStepAndKeepsItsOwnForAStepOutOfRange)
{
    const Ref<SceneObject> hud = Build(R"({"name": "HUD", "components": {"Canvas": {},
        "CanvasScaler": {"mode": "Constant", "scaleFactor": 1.1}, "ScaleHUD": {}}})");
    auto& scaler = *hud->GetComponent<engine::CanvasScaler>();
    auto& scale = *hud->GetComponent<ScaleHUD>();
    // The order matters: steps 9 and -2 have no factor, so the scaler keeps the 2.0 it received
    // from step 4.
    const std::pair<int, float> cases[] = {{6, 2.5f}, {0, 1.0f}, {4, 2.0f}, {9, 2.0f}, {-2, 2.0f}};
    for (const auto& [step, factor] : cases) {
        UIScaleMultiplier::SetScaleMultiplier(step);
        scale.ApplyScale();
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(), factor) << step;
    }
    // The step is still -2 from the loop, so the factor of 0.75 comes from the narrow screen
    // alone.
    engine::Screen::SetSize(900, 600);
    scale.ApplyScale();
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 0.75f) << "a tiny screen";
}

TEST_F(UIScale, AFitterKeepsClearOfTheSideEdgesOfAFullSafeArea)
{
    engine::Screen::SetSize(1920, 1080);
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}},
        "children": [{"name": "Panel", "components": {"RectTransform": {}, "SafeAreaFitter": {}}}]})");
    RunFrames();
    screen->Find("Panel")->GetComponent<UI::Utils::SafeAreaFitter>()->Fit();
    const auto& rect = *screen->Find("Panel")->GetComponent<engine::RectTransform>();
    // With no safe area set, the margin is 20 of the 1920 pixels at each side, as a fraction of
    // the width. The top and bottom get none.
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 20.0f / 1920);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1 - 20.0f / 1920);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 1);
}

TEST_F(UIScale, ASlidingPanelReachesUnderALeftCutOutKeepingItsRightEdge)
{
    engine::Screen::SetSize(1560, 720);
    // The safe area begins 90 pixels from the left, which is 90 / 1.5 = 60 canvas units.
    engine::Screen::SetSafeArea({90, 0, 1470, 720});
    const Ref<SceneObject> menu = Build(R"({"name": "Menu", "components": {"Canvas": {},
            "CanvasScaler": {"mode": "Constant", "scaleFactor": 1.5}},
        "children": [{"name": "Slider", "components": {"SlidingPanelHUD": {"menuPanel": "Panel"}},
            "children": [{"name": "Panel", "components": {
                "RectTransform": {"anchor": "LeftEdge", "pivot": [0, 0.5], "size": [400, 0]},
                "ColumnLayout": {"padding": [30, 10, 20, 10]}}}]}]})");
    RunFrames();
    auto& panel = *menu->Find("Slider/Panel")->GetComponent<engine::RectTransform>();
    // The panel grows by those 60 units, from 400 to 460, and moves left by as many. With its
    // pivot on the left, its right edge remains at -60 + 460 = 400.
    EXPECT_FLOAT_EQ(panel.SizeDelta().x, 460);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -60);
    const engine::Padding padding = menu->Find("Slider/Panel")->GetComponent<engine::ColumnLayout>()->GetPadding();
    // The left padding grows by the same amount, 30 + 60 = 90, while the right one keeps its 20.
    EXPECT_FLOAT_EQ(padding.left, 90) << "the buttons stay clear of the cut-out";
    EXPECT_FLOAT_EQ(padding.right, 20);
}

} // namespace

} // namespace Zelk::test

namespace Zelk::test {

namespace {

TEST_F(UIScale, TheMenuSlidesInAndOutWhileTheGameIsPaused)
{
    const Ref<SceneObject> menu = Build(R"({"name": "Menu", "components": {"Canvas": {}},
        "children": [{"name": "Slider", "components": {"SlidingPanelHUD": {"menuPanel": "Panel"}},
            "children": [{"name": "Panel", "components": {
                "RectTransform": {"anchor": "LeftEdge", "pivot": [0, 0.5], "size": [400, 0], "position": [-400, 0]}}}]}]})");
    RunFrames();
    auto& sliding = *menu->Find("Slider")->GetComponent<SlidingPanelHUD>();
    auto& panel = *menu->Find("Slider/Panel")->GetComponent<engine::RectTransform>();
    // With game time stopped, the panel can only move if it slides by unscaled time.
    engine::Time::SetScale(0);

    sliding.Show();
    // A second Show during the slide must not disturb it; the panel still has to arrive at 0.
    sliding.Show();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, 0);
    EXPECT_FALSE(sliding.HoldsCanvas()) << "without a HUD there is no blur to hold";

    int closed = 0;
    // The callback belongs to the end of the slide: it has not run after 0.2 seconds, and after
    // 0.4 it has run exactly once.
    sliding.Hide({this, [&closed] { ++closed; }});
    RunSeconds(0.2f);
    EXPECT_EQ(closed, 0);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, -400);
    EXPECT_EQ(closed, 1);
    // The time scale is global and has to be put back. This line is reached even when a check
    // above fails, because EXPECT does not leave the test.
    engine::Time::SetScale(1);
}

} // namespace

} // namespace Zelk::test
