#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The cursor that a gamepad moves over the game: a pointer, or a sight while it means an attack.
class ConsoleCursorHUD : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleCursorHUD>& type);

    /// A `PlayerHUD::ActionCursorMode`: all but Normal and CapturePoint show the sight.
    void SetMode(int mode);
    /// Shows the cursor over a point of the world.
    void ShowCursor(const Vector3& worldPosition);
    void Hide();

    bool IsAttack() const { return isAttack; }

private:
    void Start() override;

    Ref<SceneObject> cursorPointer;
    Ref<SceneObject> cursorAttack;
    bool isAttack = true;
};

} // namespace Zelk
