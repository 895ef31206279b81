#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/input/KeyCode.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class Template;
} // namespace engine

namespace Zelk {

/// A glyph of a gamepad layout: the index into its pictures.
NAMED_ENUM(ConsoleButton, A, B, X, Y, DpadLeft, DpadRight, DpadUp, DpadDown, RB, LB, RT, LT, Menu, LeftJoyButton,
           RightJoyButton, LBRB, LTRT, Back, LeftAxis, LeftAxisV, RightAxis, RightAxisV, DpadH, DpadV);

/// One model of gamepad: which key code each of its buttons sends, how its axes read, the pictures of its buttons and
/// the hints that screens show for it.
class GamepadLayout : public engine::Asset {
public:
    /// What a hint of a screen's help row tells the player to do.
    NESTED_NAMED_ENUM(HelpType, Help, Nav_LV, Nav_RV, Select, Accept, Portrait, ChangeValue, Nav_L, Nav_V, Nav_LH,
                      Nav_VH, Back, SwitchToPlayer, SwitchToCamera, CameraRotation, CameraZoom, SwitchCharacter,
                      SwitchPage, Hint, Context, Ingredients, Time, Count, Use, Take, Unload, NextName, SwitchMap);

    /// One hint: the button's glyph and the key of its text.
    struct HelpBind {
        static void Describe(engine::Type<HelpBind>& type);

        HelpType type = HelpType::Help;
        ConsoleButton button = ConsoleButton::A;
        std::string locale;
    };

    static void Describe(engine::Type<GamepadLayout>& type);

    /// The first bind of the type; the first of all when none has it, and an empty one when there are none.
    const HelpBind& GetBind(HelpType type) const;
    /// Null for a button that the layout has no picture of.
    Shared<engine::Sprite> GetSprite(ConsoleButton button) const;

    /// A hint's glyph: an object with an image.
    Shared<engine::Template> helpIcon;
    /// A hint's text: an object with a label.
    Shared<engine::Template> helpText;
    /// By `ConsoleButton`.
    std::vector<Shared<engine::Sprite>> spriteImage;
    /// By gamepad button, beginning with `A`.
    std::vector<engine::KeyCode> actionKeyCode;
    /// By gamepad axis: the name the input layer reads it by.
    std::vector<std::string> axisName;
    /// By gamepad axis: the range it reports (min, max) and the range the game wants it in.
    std::vector<Vector2> axisRangeIn;
    std::vector<Vector2> axisRangeOut;
    std::vector<HelpBind> helpBinds;
};

} // namespace Zelk
