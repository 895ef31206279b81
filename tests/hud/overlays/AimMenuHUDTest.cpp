/*
 * Checks the menu for choosing a body part to aim at, driven by mouse input pushed into the
 * engine. The fixture builds three part buttons around the middle of the screen, two characters
 * for the hit chances, and a tap listener that stands for the world behind the menu. Answers are
 * collected in a vector, which shows both the part chosen and how often the handler ran.
 */
#include "hud/overlays/AimMenuHUD.h"
#include "combat/input/GesturesHelper.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using Aim = CharacterComponent::Aim;

/// The menu opens at the middle of the screen, with Torso on the left, Eyes above and Head on the right.
constexpr Vector2 Middle{640, 360};
// These points repeat the button positions in the fixture's JSON, so the two must change together.
// They come to (540, 360), (640, 460) and (740, 360), while Beside is (1040, 110), clear of all
// three.
constexpr Vector2 TorsoPoint = Middle + Vector2{-100, 0};
constexpr Vector2 EyesPoint = Middle + Vector2{0, 100};
constexpr Vector2 HeadPoint = Middle + Vector2{100, 0};
constexpr Vector2 Beside = Middle + Vector2{400, -250};

class AimMenuHUDTest : public GameTest {
protected:
    struct World : engine::Object {
        bool OnTap(engine::Gesture& gesture)
        {
            // Adds 1 only when the gesture has ended, so a tap that passes through several states
            // counts once.
            taps += gesture.State() == engine::GestureState::Ended;
            return true;
        }
        int taps = 0;
    };

    AimMenuHUDTest()
    {
        UI::Utils::GesturesHelper::AddTapListener({&world, &World::OnTap}, false);
        hud = Build(R"({"name": "HUD", "components": {"Canvas": {}}, "children": [
            {"name": "Aim", "active": false, "components": {"RectTransform": {"size": [0, 0]}, "Canvas": {"order": 3, "enabled": false}, "AimMenuHUD": {"_menuCanvas": "."}},
             "children": [
                {"name": "Torso", "components": {"RectTransform": {"size": [80, 52], "position": [-100, 0]}, "Image": {}, "AimItemBtnHUD": {"aimType": "Torso"}, "ContextText": {"_text": "Label"}},
                 "children": [{"name": "Label", "components": {"Label": {}}}]},
                {"name": "Eyes", "components": {"RectTransform": {"size": [80, 52], "position": [0, 100]}, "Image": {}, "AimItemBtnHUD": {"aimType": "Eyes"}, "ContextText": {"_text": "Label"}},
                 "children": [{"name": "Label", "components": {"Label": {}}}]},
                {"name": "Head", "components": {"RectTransform": {"size": [80, 52], "position": [100, 0]}, "Image": {}, "AimItemBtnHUD": {"aimType": "Head"}, "ContextText": {"_text": "Label"}},
                 "children": [{"name": "Label", "components": {"Label": {}}}]}]}]})");
        menu = hud->Find("Aim")->GetComponent<AimMenuHUD>();
        attacker = Person("Shooter");
        target = Person("Target");
    }

    Ref<CharacterComponent> Person(std::string_view name)
    {
        Ref<CharacterComponent> person =
            Build(fmt::format(R"({{"name": "{}", "components": {{"CharacterComponent": {{}}}}}})", name))
                ->GetComponent<CharacterComponent>();
        person->SetEntity(MakeCharacter());
        return person;
    }

    void Open()
    {
        // The handler appends instead of overwriting, so a second answer would be seen. The frame
        // run afterwards comes before any input is pushed.
        menu->Show(Vector3{Middle, 0}, *attacker, *target, {this, [this](Aim part) { answers.push_back(part); }});
        RunFrames(1);
    }

    void MoveTo(Vector2 point)
    {
        // Frames run after each push, so moves, presses and releases are handled one after another
        // and not as a single batch.
        engine::Input::Push(engine::MouseMoved{point});
        RunFrames(2);
    }

    void Press(Vector2 point)
    {
        MoveTo(point);
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::MouseLeft, true});
        RunFrames(2);
    }

    void Release()
    {
        // The event carries no position, so the release happens wherever the last MoveTo left the
        // pointer.
        engine::Input::Push(engine::ButtonChanged{engine::KeyCode::MouseLeft, false});
        RunFrames(2);
    }

    std::string LabelOf(std::string_view part) const
    {
        return hud->Find("Aim/" + std::string(part) + "/Label")->GetComponent<engine::Label>()->Text();
    }

    World world;
    Ref<SceneObject> hud;
    Ref<AimMenuHUD> menu;
    Ref<CharacterComponent> attacker;
    Ref<CharacterComponent> target;
    std::vector<Aim> answers;
};

TEST_F(AimMenuHUDTest, EachPartShowsItsChanceAndAReleaseOverItAnswersOnce)
{
    Open();
    ASSERT_TRUE(menu->IsShown());
    for (const auto& [name, part] : {std::pair{"Torso", Aim::Torso}, {"Eyes", Aim::Eyes}, {"Head", Aim::Head}}) {
        // Eyes and Head both count as headshots, Torso does not, and the flag goes into the
        // expected chance. A chance of 45 would read "45%".
        const bool headshot = part != Aim::Torso;
        EXPECT_EQ(LabelOf(name),
                  std::to_string(attacker->ChanceToHit(*target, CharacterComponent::GetAimAccuracy(part), headshot)) +
                      "%");
    }
    // Shown again while open. This handler records Legs, a part without a button, so its answer
    // could not be mistaken for one from the first handler.
    menu->Show(Vector3{0}, *attacker, *target, {this, [this](Aim) { answers.push_back(Aim::Legs); }});

    Press(EyesPoint);
    Release();
    EXPECT_EQ(answers, std::vector{Aim::Eyes}) << "the first handler stays";
    EXPECT_FALSE(menu->IsShown());
    // The menu has closed by now, so a late choice must not reach the handler again.
    menu->Choose(Aim::Head);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AimMenuHUDTest, AFingerSlidOntoAnotherPartAnswersWithThatOne)
{
    Open();
    Press(TorsoPoint);
    // The middle lies in the gap between the buttons, so the finger leaves Torso before it enters
    // Head. The part under the release decides, not the one pressed first.
    MoveTo(Middle);
    MoveTo(HeadPoint);
    Release();
    EXPECT_EQ(answers, std::vector{Aim::Head});
}

TEST_F(AimMenuHUDTest, ATapBesideThePartsClosesTheMenuWithoutAnAnswerAndGoesNoFurther)
{
    Open();
    Press(Beside);
    Release();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(menu->IsShown());
    // The menu keeps the tap that closes it. Otherwise the same tap would also reach the listener
    // registered for the world.
    EXPECT_EQ(world.taps, 0);
}

} // namespace

} // namespace Zelk::test
