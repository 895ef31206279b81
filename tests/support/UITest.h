#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace engine::test {

/// Builds screens from JSON and works them with injected input. The screen is 1280 x 720.
class UITest : public EngineTest {
protected:
    /// Puts the objects, a JSON list without its brackets, under a new canvas with one pixel to a unit.
    Ref<SceneObject> Show(std::string_view children);

    /// By its name, in the canvas that was shown last.
    SceneObject& Named(std::string_view name) const;

    template<class T>
    T& Get(std::string_view name) const
    {
        return *Named(name).GetComponent<T>();
    }

    /// As "x y width height" in whole pixels.
    std::string PlaceOf(std::string_view name) const;
    Vector2 CenterOf(std::string_view name) const;

    // Each of these runs at least one frame.
    void MoveMouse(Vector2 position);
    void PressMouse(Vector2 position);
    void ReleaseMouse();
    void Click(Vector2 position);
    void Click(std::string_view name) { Click(CenterOf(name)); }
    void PressKey(KeyCode key);

private:
    Ref<SceneObject> _canvas;
};

} // namespace engine::test
