/*
 * Checks a mixed set of interface helpers and widgets: percentage text, placing markers for points
 * in the world, a fuel lamp, an edit box and two kinds of button. The pure functions are run
 * through tables of inputs and results. The widgets are built from JSON and given frames so that
 * they can react to the game state or to a forced button state. What counts is the visible
 * outcome, such as an active flag, a text or a tint.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Game.h"
#include "game/ui/InputFields.h"
#include "game/vehicle/VehicleData.h"
#include "hud/uikit/HUDUtils.h"
#include "hud/uikit/SmallWidgets.h"
#include "hud/uikit/UIControls.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class UIKit : public GameTest {};

TEST_F(UIKit, ASliderShowsTheNearestWholePercentWithHalvesToTheEvenOne)
{
    struct Case {
        float value;
        int offset;
        std::string_view shown;
    };
    // The value is scaled to percent, rounded, and then the offset is added. 12.5 goes down to 12
    // and 37.5 up to 38, because a half goes to the even neighbour; 0.5 with an offset of -50
    // gives 0.
    const Case cases[] = {{0.125f, 0, "12%"}, {0.375f, 0, "38%"}, {0.5f, -50, "0%"}, {1, 0, "100%"}};
    for (const Case& test : cases)
        EXPECT_EQ(UISliderHUD::ValueText("{0}%", test.value, test.offset), test.shown) << test.value;
    EXPECT_EQ(UISliderHUD::ValueText("x{0}", 0.25f, 0), "x25");
}

TEST_F(UIKit, AnOffScreenMarkerLandsOnTheBorderTowardsItsPoint)
{
    struct Case {
        Vector2 point;
        float buffer;
        Vector2 clamped;
    };
    // Points are fractions of the screen and are moved along the line from its centre. {0.9, 0.5}
    // lies 0.4 to the right of the centre and is stretched to 0.5, which gives x = 1 even though
    // the point was on screen already. A buffer of 0.1 shortens the reach to 0.4 on each side, so
    // the same point stays at 0.9.
    const Case cases[] = {
        {{0.9f, 0.5f}, 0, {1, 0.5f}},     {{0.9f, 0.5f}, 0.1f, {0.9f, 0.5f}}, {{3, 0.5f}, 0, {1, 0.5f}},
        {{0.5f, -2}, 0.1f, {0.5f, 0.1f}}, {{1.5f, 1.5f}, 0, {1, 1}},
    };
    for (const Case& test : cases) {
        const Vector3 clamped = HUDUtils::ScreenPointEdgeClamp(nullptr, test.point, test.buffer);
        EXPECT_NEAR(clamped.x, test.clamped.x, 1e-5f) << test.point.x << " " << test.point.y;
        EXPECT_NEAR(clamped.y, test.clamped.y, 1e-5f) << test.point.x << " " << test.point.y;
    }

    const Ref<SceneObject> hud = Build(R"({"name": "HUD", "components": {"Canvas": {}}})");
    // The canvas needs its size before positions on it can be worked out.
    RunFrames();
    engine::Canvas& canvas = *hud->GetComponent<engine::Canvas>();
    EXPECT_EQ(HUDUtils::WorldPointOnHUD(canvas, {3, 4, 5}, nullptr), Vector2(0, 0)) << "no camera at all";
    // HUD positions are measured from the centre of a 1280 by 720 canvas: (0.75 - 0.5) * 1280 =
    // 320 and (0 - 0.5) * 720 = -360.
    EXPECT_EQ(HUDUtils::ToHUDPosition(canvas, {0.75f, 0}), Vector3(320, -360, 0));

    const Ref<SceneObject> eye = Build(R"({"name": "Eye", "components": {"Camera": {}}})");
    const engine::Camera* camera = eye->GetComponent<engine::Camera>().Get();
    const Vector3 ahead = HUDUtils::ReconstructWorldPointOnHUD(canvas, {0, 0, 10}, camera);
    EXPECT_NEAR(ahead.x, 0, 1e-3f);
    EXPECT_NEAR(ahead.y, 0, 1e-3f) << "a point dead ahead has no side to go to";
    // A plain perspective projection mirrors points behind the camera, which would send this one
    // to the left. The positive 640, half the canvas width, shows that the side is kept.
    const Vector3 behind = HUDUtils::ReconstructWorldPointOnHUD(canvas, {1, 0, -10}, camera);
    EXPECT_NEAR(behind.x, 640, 1e-2f) << "behind and to the right lands on the right edge";
    EXPECT_NEAR(behind.y, 0, 1e-2f);
}

TEST_F(UIKit, TheFuelLampIsSteadyWhenNearlyEmptyBlinksWhenLowAndIsOffOtherwise)
{
    const Ref<SceneObject> gauge = Build(R"({"name": "Fuel", "components": {"FuelArrowHUD": {
            "_arrow": "Needle:ProgressArrow", "_lamp": "Lamp"}},
        "children": [{"name": "Needle", "components": {"ProgressArrow": {}}}, {"name": "Lamp", "active": false}]})");
    const Ref<SceneObject> lamp = gauge->Find("Lamp");
    Game& game = *Game::World();
    RunFrames();
    EXPECT_FALSE(lamp->ActiveSelf()) << "no vehicle, no change";

    // The game takes ownership, so the vehicle is fetched back by reference to change its fuel.
    game.SetVehicle(std::make_unique<VehicleData>());
    VehicleData& vehicle = *game.Vehicle();
    vehicle.fuel = vehicle.maxFuel * 0.04f;
    // The lamp is checked after each of 40 steps, because a blinking lamp could happen to be lit
    // at a single look.
    for (int i = 0; i < 40; ++i) {
        RunFrames();
        ASSERT_TRUE(lamp->ActiveSelf()) << "steady at 4 %";
    }
    vehicle.fuel = vehicle.maxFuel * 0.2f;
    RunFrames();
    EXPECT_FALSE(lamp->ActiveSelf()) << "off at 20 %";

    vehicle.fuel = vehicle.maxFuel * 0.1f;
    // Switching the gauge off and on restarts the blinking, so the samples below begin at a known
    // point of the cycle.
    gauge->SetActive(false);
    gauge->SetActive(true);
    std::string seen;
    // The quarter second puts each sample in the middle of a half-second phase: 0.25 is on, 0.75
    // off, 1.25 on and 1.75 off. Sampling at the moment of change would depend on frame timing.
    RunSeconds(0.25f);
    for (int i = 0; i < 4; ++i) {
        seen += lamp->ActiveSelf() ? "1" : "0";
        RunSeconds(0.5f);
    }
    EXPECT_EQ(seen, "1010") << "half a second on, half off, starting on";
}

TEST_F(UIKit, AnEditBoxFillsTheFieldsItHasTextsFor)
{
    const Ref<SceneObject> box = Build(R"({"name": "Rename", "components": {"EditBoxHUD": {
            "m_EditFields": ["Name:InputFieldCustom", "Bio:InputFieldCustom"]}},
        "children": [{"name": "Name", "components": {"InputFieldCustom": {}}},
                     {"name": "Bio", "components": {"InputFieldCustom": {}}}]})");
    // Filled in beforehand to show that a field without a text in Show is left as it was and not
    // cleared.
    box->Find("Bio")->GetComponent<InputFieldCustom>()->SetText("Kept");
    auto& edit = *box->GetComponent<EditBoxHUD>();
    edit.Show({"Ilse"}, {}, {});
    EXPECT_EQ(edit.GetEditText(0), "Ilse");
    EXPECT_EQ(edit.GetEditText(1), "Kept");
    // There are only two fields, so index 2 is out of range and must still return.
    EXPECT_EQ(edit.GetEditText(2), "");
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test

namespace Zelk::test {

namespace {

/// Shows the states that the toolkit would show.
template<class Button>
struct StateProbe : Button {
    using Button::DoStateTransition;
};

TEST_F(UIKit, AButtonTintsItsLabelAsItsImageAndTheSelectedStateBlack)
{
    const Ref<SceneObject> button = Build(R"({"name": "Go", "components": {"Image": {}},
        "children": [{"name": "Label", "components": {"Label": {}}}]})");
    auto& probe = *button->AddComponent<StateProbe<UIButtonEx>>();
    engine::ColorBlock colors;
    colors.pressed = Color::Red;
    // Without a fade the tint is final at once and can be compared exactly.
    colors.fadeDuration = 0;
    probe.SetColors(colors);
    const auto& image = *button->GetComponent<engine::Graphic>();
    const auto& label = *button->Find("Label")->GetComponent<engine::Graphic>();
    // Only the pressed colour was set. The black of the selected state therefore comes from the
    // button itself, and the white of the normal state from the default colours.
    const std::pair<engine::SelectionState, Color> cases[] = {{engine::SelectionState::Pressed, Color::Red},
                                                              {engine::SelectionState::Selected, Color::Black},
                                                              {engine::SelectionState::Normal, Color::White}};
    for (const auto& [state, tint] : cases) {
        probe.DoStateTransition(state, true);
        RunFrames();
        EXPECT_EQ(image.Tint(), tint) << engine::EnumName(state);
        EXPECT_EQ(label.Tint(), tint) << engine::EnumName(state);
    }
}

TEST_F(UIKit, AnAnswerButtonKeepsItsPressedLookUntilUnlocked)
{
    const Ref<SceneObject> button = Build(R"({"name": "Answer", "components": {"Image": {}}})");
    auto& probe = *button->AddComponent<StateProbe<FreezeStateButton>>();
    engine::ColorBlock colors;
    colors.highlighted = Color::Green;
    colors.pressed = Color::Red;
    colors.fadeDuration = 0;
    probe.SetColors(colors);
    const auto& image = *button->GetComponent<engine::Graphic>();
    // Forces a state, lets frames pass and returns the resulting tint. Calls build on one another,
    // since the frozen look depends on the states that came before.
    const auto show = [&](engine::SelectionState state) {
        probe.DoStateTransition(state, true);
        RunFrames();
        return image.Tint();
    };
    // Green is set for this state, yet the image stays white: the button ignores highlighting
    // instead of lacking a colour for it.
    EXPECT_EQ(show(engine::SelectionState::Highlighted), Color::White) << "no hover highlight";
    EXPECT_EQ(show(engine::SelectionState::Pressed), Color::Red);
    EXPECT_EQ(show(engine::SelectionState::Normal), Color::Red) << "released, it still looks pressed";
    EXPECT_EQ(show(engine::SelectionState::Pressed), Color::Red);
    // Unlocking lets the next change to Normal through, which was ignored while the button was
    // frozen.
    probe.UnlockState();
    EXPECT_EQ(show(engine::SelectionState::Normal), Color::White);
}

} // namespace

} // namespace Zelk::test
