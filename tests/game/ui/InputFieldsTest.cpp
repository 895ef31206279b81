/*
 * Checks two kinds of input field by feeding typed text and key presses through the engine's input
 * queue and reading the field's text afterwards. Open builds and focuses a field of the wanted
 * type, and input has to come after it.
 */
#include "game/ui/InputFields.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using enum engine::KeyCode;

class InputFields : public GameTest {
protected:
    // Puts the wanted type in place of the template's plain InputField. Frames run before and
    // after the activation, so the field is ready and focused on return.
    template<class Field>
    Field& Open(std::string_view type)
    {
        const Ref<SceneObject> screen = Build(fmt::format(R"({{"template": "UI/Controls/Screen", "children": [
            {{"template": "UI/Controls/InputField", "components": {{"InputField": null, "{}": {{"style": "Field"}}}}}}]}})",
                                                          type));
        Field& field = *screen->GetComponentInChildren<Field>();
        RunFrames();
        field.ActivateInputField();
        RunFrames();
        return field;
    }

    void Press(engine::KeyCode key)
    {
        // Press and release each get their own frames, so they are never handled together.
        for (const bool down : {true, false}) {
            engine::Input::Push(engine::ButtonChanged{key, down});
            RunFrames();
        }
    }
};

TEST_F(InputFields, AFieldTakesCharactersItsFontLacksOnceAndTheRestAsUsual)
{
    auto& field = Open<InputFieldCustom>("InputFieldCustom");
    const std::string lacking = "\uE000";
    ASSERT_TRUE(field.IsUnhandledChar(0xE000)) << "the test needs a character that no font has";
    EXPECT_FALSE(field.IsUnhandledChar(U'a'));
    EXPECT_FALSE(field.IsUnhandledChar(8));
    // The lacking character stands between two ordinary ones, so a lost, doubled or misplaced
    // character would show in the text.
    engine::Input::Push(engine::TextTyped{"a" + lacking + "b"});
    RunFrames();
    EXPECT_EQ(field.Text(), "a" + lacking + "b");
}

TEST_F(InputFields, AKeyFieldShowsTheNameOfTheKeyPressed)
{
    auto& field = Open<InputKeyCode>("InputKeyCode");
    Press(A);
    EXPECT_EQ(field.Text(), "A");
    Press(F5);
    EXPECT_EQ(field.Text(), "F5");
    Press(Backspace);
    // Backspace clears the field instead of showing its own name.
    EXPECT_EQ(field.Text(), "");
    Press(LeftShift);
    EXPECT_EQ(field.Text(), "Left Shift");
    Press(RightShift);
    EXPECT_EQ(field.Text(), "Right Shift");
    EXPECT_TRUE(field.IsFocused());
}

} // namespace

} // namespace Zelk::test
