/*
 * Opens the page of all controls at several screen sizes, brings it into different states and
 * checks after each that the labels are on the screen. Every state is also drawn to a frame named
 * after the state and the size. The steps build on one another, so text and selections from
 * earlier ones remain in later frames.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

class ThemeTest : public test::EngineTest, public testing::WithParamInterface<Vector2Int> {
protected:
    template<class T>
    static Ref<T> Find(std::string_view name)
    {
        // Nothing is checked on the way: Screen and the named object must exist.
        return Scene::Find("Screen")->FindDescendant(name)->GetComponent<T>();
    }

    void ExpectAllOnScreen(std::string_view picture)
    {
        // Gives what was just opened or pressed a moment to settle before the frame is drawn.
        RunSeconds(0.2f);
        test::DrawnFrame(fmt::format("{}-{}x{}", picture, GetParam().x, GetParam().y));
        const Rect screen = Rect::FromMinMax({}, GetParam());
        for (const Ref<Label>& label : Scene::FindAll<Label>()) {
            // Labels in a scroll view may rightly lie outside the screen. For the others the
            // centre must be inside, not the whole rectangle.
            const bool scrolls = label->GetComponentInParent<ScrollView>() != nullptr;
            EXPECT_TRUE(scrolls || screen.Contains(label->GetRectTransform().ScreenRect().Center()))
                << label->Whereabouts();
        }
    }

private:
    // Created before the test body runs, so the scene loads at the size under test.
    test::OffScreenDevice _device{GetParam().x, GetParam().y};
};

TEST_P(ThemeTest, ThePageOfControlsFitsTheScreen)
{
    Scene::Load("Tests/Controls");
    RunFrames(2);
    ExpectAllOnScreen("Controls");

    Find<InputField>("NameField")->SetText("Marta of the salt pans");
    Find<InputField>("NameField")->ActivateInputField();
    Find<Button>("OpenWindow")->Press();
    ExpectAllOnScreen("Window");
    Find<Button>("Agree")->Press();

    Find<InputField>("PasswordField")->SetText("brine");
    Find<InputField>("NotesField")->SetText("Salt, mostly.\nAnd a dog that ran off towards the pump house.");
    Find<Label>("Result")->GetSceneObject().Parent()->FindDescendant("Tooltip")->SetActive(true);
    Find<Dropdown>("Dropdown")->Show();
    ExpectAllOnScreen("Dropdown");
    Find<Dropdown>("Dropdown")->Hide();
    Find<InputField>("NameField")->ActivateInputField();
    ExpectAllOnScreen("Field");

    Find<Toggle>("TypeTab")->SetIsOn(true);
    ExpectAllOnScreen("Type");
}

// The first two sizes are 16:9, the third is 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, ThemeTest,
                         testing::Values(Vector2Int(1280, 720), Vector2Int(1920, 1080), Vector2Int(2400, 1080)));

} // namespace
} // namespace engine
