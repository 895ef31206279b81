#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The top of a menu canvas: tells the main menu where its sliding panel and its credits are.
class MainMenuScreen final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenuScreen>& type);

    const Ref<SceneObject>& Hud() const { return _hud; }
    const Ref<SceneObject>& Canvas() const { return _canvas; }
    const Ref<SceneObject>& Credits() const { return _credits; }

private:
    Ref<SceneObject> _hud;
    Ref<SceneObject> _canvas;
    Ref<SceneObject> _credits;
};

} // namespace Zelk
