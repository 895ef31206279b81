/*
 * Drives a canvas built from JSON by pushing input events and running frames after each, so that
 * the screen can react before the next one. Show must come first, since lookups by name search the
 * canvas it stores.
 */
#include "support/UITest.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace engine::test {

Ref<SceneObject> UITest::Show(std::string_view children)
{
    // To fmt the doubled braces are literal ones; only the single pair takes the children.
    _canvas = Build(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
    RunFrames();
    return _canvas;
}

SceneObject& UITest::Named(std::string_view name) const
{
    return *_canvas->FindDescendant(name);
}

std::string UITest::PlaceOf(std::string_view name) const
{
    const Rect rect = RectTransform::Of(Named(name)).ScreenRect();
    return fmt::format("{} {} {} {}", RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width),
                       RoundToInt(rect.height));
}

Vector2 UITest::CenterOf(std::string_view name) const
{
    return RectTransform::Of(Named(name)).ScreenRect().Center();
}

void UITest::MoveMouse(Vector2 position)
{
    Input::Push(MouseMoved{position});
    RunFrames();
}

void UITest::PressMouse(Vector2 position)
{
    // The pointer gets frames of its own at the position before the button goes down.
    MoveMouse(position);
    Input::Push(ButtonChanged{KeyCode::MouseLeft, true});
    RunFrames();
}

void UITest::ReleaseMouse()
{
    Input::Push(ButtonChanged{KeyCode::MouseLeft, false});
    RunFrames();
}

void UITest::Click(Vector2 position)
{
    PressMouse(position);
    ReleaseMouse();
}

void UITest::PressKey(KeyCode key)
{
    // Frames run between press and release, so the two never arrive together.
    for (const bool down : {true, false}) {
        Input::Push(ButtonChanged{key, down});
        RunFrames();
    }
}

} // namespace engine::test
