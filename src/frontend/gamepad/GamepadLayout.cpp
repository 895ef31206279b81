/*
 * Describes a gamepad layout's data to the engine and answers two lookups on it, the hint for a
 * help type and the picture for a button. Both accept a layout that is only partly filled in, so
 * callers get a fallback or null rather than an error.
 */
#include "frontend/gamepad/GamepadLayout.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Zelk {

void GamepadLayout::HelpBind::Describe(engine::Type<HelpBind>& type)
{
    type.Field("type", &HelpBind::type).Field("button", &HelpBind::button).Field("locale", &HelpBind::locale);
}

void GamepadLayout::Describe(engine::Type<GamepadLayout>& type)
{
    type.Field("helpIcon", &GamepadLayout::helpIcon)
        .Field("helpText", &GamepadLayout::helpText)
        .Field("spriteImage", &GamepadLayout::spriteImage)
        .Field("actionKeyCode", &GamepadLayout::actionKeyCode)
        .Field("axisName", &GamepadLayout::axisName)
        .Field("axisRangeIn", &GamepadLayout::axisRangeIn)
        .Field("axisRangeOut", &GamepadLayout::axisRangeOut)
        .Field("helpBinds", &GamepadLayout::helpBinds);
}

const GamepadLayout::HelpBind& GamepadLayout::GetBind(HelpType type) const
{
    // Static, so that the reference returned for an empty list stays valid after the call. Other
    // answers point into `helpBinds` and last only until that list changes.
    static const HelpBind none;
    for (const HelpBind& bind : helpBinds) {
        if (bind.type == type)
            return bind;
    }
    return helpBinds.empty() ? none : helpBinds.front();
}

Shared<engine::Sprite> GamepadLayout::GetSprite(ConsoleButton button) const
{
    // Negative values turn into huge indexes, so the one comparison covers both ends. With four
    // pictures, 3 gives the last and 4 gives null.
    const auto index = static_cast<std::size_t>(engine::ToInt(button));
    return index < spriteImage.size() ? spriteImage[index] : nullptr;
}

} // namespace Zelk
