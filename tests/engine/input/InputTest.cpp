/*
 * Feeds raw input events to the input state and checks what a frame then sees of them. Push only
 * queues an event; Update takes queued events and sets the keys, touches, axes and pointer for one
 * frame, and may leave some for the next. Key events are also read one by one with PopKeyEvent, or
 * reach components through OnGUI when whole frames run.
 */
#include "engine/input/Input.h"

#include "engine/input/GuiEvent.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

using InputTest = test::EngineTest;

TEST_F(InputTest, KeysKeepTheNamesAndNumbersThatPreferencesStore)
{
    const std::pair<const char*, int> keys[] = {
        {"None", 0},      {"Tab", 9},         {"Slash", 47},     {"W", 119},           {"KeypadEnter", 271},
        {"UpArrow", 273}, {"Home", 278},      {"PageDown", 281}, {"F5", 286},          {"F9", 290},
        {"LeftAlt", 308}, {"LeftShift", 304}, {"RightAlt", 307}, {"LeftControl", 306}, {"Delete", 127}};
    // Going from number to name fails if either changes, and with it what a stored preference
    // means.
    for (const auto& [name, number] : keys)
        EXPECT_EQ(EnumName(static_cast<KeyCode>(number)), name);
}

TEST_F(InputTest, AKeyGoesDownOnceButRepeatsForTextFields)
{
    Input::Push(ButtonChanged{KeyCode::LeftShift, true});
    Input::Push(ButtonChanged{KeyCode::A, true});
    Input::Push(TextTyped{"Ж"});
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown("a"));
    EXPECT_EQ(Input::PopKeyEvent()->key, KeyCode::LeftShift);
    // Shift was pushed first, so the event for A already carries it.
    EXPECT_TRUE(Input::PopKeyEvent()->shift);
    EXPECT_EQ(Input::PopKeyEvent()->character, U'Ж');
    // An emptied queue gives an empty result, which tests as false.
    EXPECT_FALSE(Input::PopKeyEvent());

    // A second press without a release between them is the system's key repeat: a new event for
    // text fields, but no new GetKeyDown.
    Input::Push(ButtonChanged{KeyCode::A, true});
    Input::Update();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::PopKeyEvent()->repeat);
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, AClickWithinOneFrameIsATouchOfTwoFramesWhereItHappened)
{
    // Press and release are queued before a single Update. Applied together they would cancel out,
    // and code that polls once a frame would miss the click.
    for (const InputEvent& event :
         std::vector<InputEvent>{MouseMoved{{10, 20}}, ButtonChanged{KeyCode::MouseLeft, true}, MouseMoved{{12, 20}},
                                 ButtonChanged{KeyCode::MouseLeft, false}, MouseMoved{{300, 300}}})
        Input::Push(event);

    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 20));

    // The release waited for this frame and holds back the move queued after it, so the pointer is
    // still at (12, 20).
    Input::Update();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::MousePosition(), Vector2(12, 20));

    Input::Update();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(300, 300));
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdUnlessMultiTouchIsOff)
{
    // The first Update shows the change; the second lets a lifted finger leave the list.
    const auto change = [](std::int64_t finger, FingerAction action) {
        Input::Push(FingerChanged{finger, action, {}});
        Input::Update();
        Input::Update();
    };
    change(700, FingerAction::Down);
    change(800, FingerAction::Down);
    change(700, FingerAction::Up);
    change(900, FingerAction::Down);
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 700 took id 0 and 800 took 1; lifting 700 freed 0 for 900. The list runs by age, so
    // id 1 comes first.
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::Touches()[1].fingerId, 0);

    Input::SetMultiTouchEnabled(false);
    change(1000, FingerAction::Down);
    // The move of a finger whose press was ignored must not bring it in as a third touch.
    change(1000, FingerAction::Move);
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything)
{
    Input::Push(ButtonChanged{KeyCode::W, true});
    Input::Push(ButtonChanged{KeyCode::MouseLeft, true});
    Input::Push(AxisMoved{InputAxis::LeftStickX, 1});
    Input::Update();
    // No release is pushed, so the loss of focus alone must end the key, the touch and the axis.
    // The touch is Canceled, not Ended, so it does not pass for a click.
    Input::Push(FocusLost{});
    Input::Update();

    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetAxis("LeftStickX"), 0);
}

class KeyEater : public Component {
public:
    std::vector<GuiEventType> seen;

private:
    // The type is noted before Use changes it, so the eater itself records KeyUp while a component
    // called later records Used.
    void OnGUI() override
    {
        seen.push_back(GuiEvent::Current().type);
        if (GuiEvent::Current().type == GuiEventType::KeyUp)
            GuiEvent::Current().Use();
    }
};

TEST_F(InputTest, TheGuiPassRunsForEachKeyAndAUsedEventReachesNobodyElse)
{
    const auto first = Scene::Create("First")->AddComponent<KeyEater>();
    const auto second = Scene::Create("Second")->AddComponent<KeyEater>();
    Input::Push(ButtonChanged{KeyCode::I, true});
    Input::Push(ButtonChanged{KeyCode::I, false});
    RunFrames();

    EXPECT_THAT(first->seen, ElementsAre(GuiEventType::KeyDown, GuiEventType::KeyUp, GuiEventType::Repaint));
    EXPECT_THAT(second->seen, ElementsAre(GuiEventType::KeyDown, GuiEventType::Used, GuiEventType::Repaint));
}

} // namespace
} // namespace engine
