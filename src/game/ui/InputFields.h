#pragma once

#include "engine/ui/text/InputField.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A field that also takes characters its font cannot show, such as a name typed in another script.
class InputFieldCustom : public engine::InputField {
public:
    static void Describe(engine::Type<InputFieldCustom>& type);

    /// Not one of the control characters 3, 8, 9, 10, 13 and 127, and not in the font.
    bool IsUnhandledChar(char32_t character) const;
    /// The field's own handling of a key, and then a character that it left out for want of a glyph.
    EditState KeyPressedCustom(const engine::KeyEvent& event);

protected:
    EditState KeyPressed(const engine::KeyEvent& event) override { return KeyPressedCustom(event); }
};

/// A field that captures the name of the next key pressed, for key bindings.
class InputKeyCode : public engine::InputField {
public:
    static void Describe(engine::Type<InputKeyCode>& type);

    void OnUpdateSelected(engine::EventData& event) override;
    /// The field's own handling of a key, and then the key's name in place of the text.
    EditState KeyPressedCustom(const engine::KeyEvent& event);

protected:
    EditState KeyPressed(const engine::KeyEvent& event) override { return KeyPressedCustom(event); }

private:
    bool _keyTaken = false;
};

} // namespace Zelk
