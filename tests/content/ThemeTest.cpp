/*
 * Draws a page of controls at several screen sizes and checks that its labels have room for their
 * text and lie on the screen. The test brings up one view after another, and ExpectEverythingFits
 * lets time pass, draws a picture and measures every label found in the scene. A separate test
 * counts pixels to show that a label in the world is drawn at all.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "hud/HudModule.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

class ThemeTest : public test::EngineTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // The controls carry the HUD's sound components.
    ThemeTest() { Zelk::RegisterHudClasses(); }

    template<class T>
    static Ref<T> Find(std::string_view name)
    {
        // Needs a loaded scene with an object called "Screen" and the named control somewhere
        // below it.
        return Scene::Find("Screen")->FindDescendant(name)->GetComponent<T>();
    }

    void ExpectEverythingFits(std::string_view picture)
    {
        // Gives the change just made time to take effect before anything is drawn or measured.
        RunSeconds(0.2f);
        // The size is part of the name, as in "Controls-1280x720", so the screens do not share a
        // picture.
        test::DrawnFrame(fmt::format("{}-{}x{}", picture, GetParam().x, GetParam().y));

        const Rect screen = Rect::FromMinMax({}, GetParam());
        for (const Ref<Label>& label : Scene::FindAll<Label>()) {
            SCOPED_TRACE(label->Whereabouts());
            RectTransform& rect = label->GetRectTransform();
            // Only text that may run over its box is measured against it, with one unit to spare.
            if (label->Overflow() == TextOverflow::Overflow) {
                EXPECT_LE(label->PreferredHeight(), rect.Height() + 1);
            }
            // What lies in a scroll view may be off the screen until it is scrolled to.
            if (!label->GetComponentInParent<ScrollView>()) {
                EXPECT_TRUE(screen.Contains(rect.ScreenRect().Min()) && screen.Contains(rect.ScreenRect().Max()));
            }
        }
    }

private:
    // Made with the fixture, so it has the parameter's size before the test loads its scene.
    test::OffScreenDevice _device{GetParam().x, GetParam().y};
};

TEST_P(ThemeTest, ThePageOfControlsFitsTheScreen)
{
    Scene::Load("Tests/Controls");
    RunFrames(2);
    Find<InputField>("NameField")->SetText("Marta of the salt pans");
    Find<InputField>("NameField")->ActivateInputField();
    Scene::Find("Screen")->FindDescendant("Tooltip")->SetActive(true);
    ExpectEverythingFits("Controls");

    Find<Toggle>("TouchTab")->SetIsOn(true);
    ExpectEverythingFits("Touch");

    Find<Toggle>("TypeTab")->SetIsOn(true);
    Scene::Find("Screen")->FindDescendant("Modal")->SetActive(true);
    ExpectEverythingFits("Window");
}

INSTANTIATE_TEST_SUITE_P(Screens, ThemeTest,
                         testing::Values(Vector2Int(1280, 720), Vector2Int(1920, 1080), Vector2Int(2400, 1080)));

using WorldLabelTest = test::DrawingTest;

TEST_F(WorldLabelTest, ACameraSeesIt)
{
    Build(
        R"({"position": [0, 0, -1.5], "components": {"Camera": {"clearFlags": "SolidColor", "backgroundColor": "Sand"}}})");
    Build(
        R"({"template": "UI/Controls/WorldLabel", "overrides": {"Label": {"components": {"Label": {"text": "7 AP", "color": "White"}}}}})");
    // The background is sand-coloured, so white pixels in this number must come from the label's
    // text.
    EXPECT_GT(test::CountPixels(test::DrawnFrame("WorldLabel"), Color::White), 100);
}

} // namespace
} // namespace engine
