/*
 * Runs text fields from the control templates through typing, clicks and key chords, and checks
 * their text, caret and events. Open builds a field and logs its three callbacks into one list,
 * which makes their relative order visible. TypeText sends characters, while Press sends keys;
 * both run frames so that the field has handled the input before anything is checked.
 */
#include "engine/ui/text/InputField.h"

#include "engine/core/Type.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/EditableLabel.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum KeyCode;

/// Shows the name of the last key in place of what it types.
class KeyNameField final : public InputField {
    EditState KeyPressed(const KeyEvent& event) override
    {
        // The base class handles the key first. Only while the edit continues does the key's name
        // replace the text, so Return, which ends it, leaves the last name standing. Events
        // without a key change nothing.
        const EditState state = InputField::KeyPressed(event);
        if (state == EditState::Continue && event.key != None)
            SetText(EnumName(event.key));
        return state;
    }
};

class InputFieldTest : public test::EngineTest {
protected:
    void Open(std::string_view control = "InputField")
    {
        // Doubled braces are literal ones for the formatter; only the last pair takes the
        // control's name.
        const Ref<SceneObject> screen = Build(fmt::format(
            R"({{"template": "UI/Controls/Screen", "children": [{{"template": "UI/Controls/{}"}}]}})", control));
        field = screen->GetComponentInChildren<InputField>();
        label = screen->GetComponentInChildren<EditableLabel>();
        field->onValueChanged.Add(this, [this](const std::string& text) { events.push_back("change " + text); });
        field->onEndEdit.Add(this, [this](const std::string& text) { events.push_back("end " + text); });
        field->onSubmit.Add(this, [this](const std::string& text) { events.push_back("submit " + text); });
        RunFrames();
    }

    void TypeText(const std::string& text)
    {
        Input::Push(TextTyped{text});
        RunFrames();
    }

    // All keys go down in the order given and come up together after the frames have run, so
    // modifiers must be listed first.
    void Press(std::initializer_list<KeyCode> chord)
    {
        for (const bool down : {true, false}) {
            for (const KeyCode key : chord)
                Input::Push(ButtonChanged{key, down});
            RunFrames();
        }
    }

    Ref<InputField> field;
    Ref<EditableLabel> label;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, ReportsEachChangeAndHowTheEditEnded)
{
    Open();
    field->SetTextWithoutNotify("old");
    // Setting the text it already has reports no change.
    field->SetText("old");
    field->ActivateInputField();
    // Activation selects the whole text, so the letter replaces the old one instead of joining it.
    TypeText("я");
    Press({Return});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("change я", "end я", "submit я"));
    EXPECT_FALSE(field->IsFocused());

    // Return reopens the field, which is still selected. Escape then restores the text from before
    // the edit, reported as a change, and ends without a submit.
    Press({Return});
    TypeText("x");
    Press({Escape});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("change x", "change я", "end я"));

    field->ActivateInputField();
    EventSystem::SetSelected(nullptr);
    // Deselecting has ended the edit, so this letter goes nowhere.
    TypeText("x");
    EXPECT_THAT(events, ElementsAre("end я"));
}

TEST_F(InputFieldTest, APressPlacesTheCaret)
{
    Open();
    field->SetText("mmmm");
    const Rect box = label->GetRectTransform().ScreenRect();
    // Half the width of four equal letters is the gap after the second one.
    Input::Push(MouseMoved{{box.x + label->PreferredWidth() / 2, box.Center().y}});
    Press({MouseLeft});
    TypeText("<b>");
    // Typed tags are shown as plain characters, not applied as markup.
    EXPECT_EQ(label->ShownText(), "mm<b>mm");
}

TEST_F(InputFieldTest, CutsAndPastesButKeepsAPasswordToItself)
{
    Open();
    field->ActivateInputField();
    TypeText("salt pan");
    // Selects the last word, so the cut leaves "salt " with its space, and pasting at the start
    // gives "pansalt ".
    Press({LeftControl, LeftShift, LeftArrow});
    Press({LeftControl, X});
    Press({Home});
    Press({LeftControl, V});
    EXPECT_EQ(field->Text(), "pansalt ");

    field->SetContentType(ContentType::Password);
    Press({LeftControl, A});
    Press({LeftControl, C});
    // Copying from a password is refused, so the clipboard still holds the earlier cut. The label
    // shows one dot for each of the eight characters.
    EXPECT_EQ(Clipboard::Text(), "pan");
    EXPECT_EQ(label->Text(), "••••••••");
}

TEST_F(InputFieldTest, MovesBetweenTheLinesOfATextArea)
{
    Open("TextArea");
    field->ActivateInputField();
    TypeText("aaaa");
    Press({Return});
    TypeText("aa");
    // From the end of "aa" the caret goes up to the same column, after the second letter of
    // "aaaa". In a text area Return alone breaks the line, and with Control it submits.
    Press({UpArrow});
    TypeText("-");
    Press({End});
    TypeText("!");
    Press({LeftControl, Return});
    EXPECT_EQ(events.back(), "submit aa-aa!\naa");
}

TEST_F(InputFieldTest, ASubclassCanTakeOverTheKeys)
{
    // The type must be registered before the layout can name it. The null entry removes the
    // template's own InputField, and the lookup by base class then finds the subclass.
    Types::Register<KeyNameField>();
    field = Build(R"({"template": "UI/Controls/InputField",
                      "components": {"InputField": null, "KeyNameField": {"style": "Field", "readOnly": true}}})")
                ->GetComponent<InputField>();
    field->ActivateInputField();
    Press({Q});
    TypeText("q");
    Press({Return});
    EXPECT_EQ(field->Text(), "Q");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, ScrollsALongTextToTheCaret)
{
    Open();
    field->ActivateInputField();
    TypeText(std::string(80, 'm'));
    // The caret is the last quad of the mesh; it must stay at the right edge however long the text
    // grows.
    const float caret = label->GetMesh().quads.back()[0].position.x;
    EXPECT_NEAR(caret, label->GetRectTransform().GetRect().XMax(), 1);
}

} // namespace
} // namespace engine
