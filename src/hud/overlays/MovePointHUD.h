#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace Zelk {

/// A ring on the ground where the player's character is about to go, or goes: four arrows swing out from it, and a
/// text lying flat says what the walk costs.
class MovePointHUD : public engine::Component {
public:
    static void Describe(engine::Type<MovePointHUD>& type);

    static constexpr Vector3 offset{0, 0.1f, 0};
    /// The arrows' nearest and farthest distance from the middle.
    static constexpr float ARROW_DIST_MIN = 0.5f;
    static constexpr float ARROW_DIST_MAX = 0.65f;

    /// Always hidden while the camera plays a scene.
    void SetActive(bool active);
    void SetPosition(const Vector3& position);
    void StartBlinking();
    void StopBlinking();
    void Reset();
    /// Where the cost of the walk is written.
    const Ref<engine::Label>& apText() const { return m_TextMesh; }

private:
    void Update() override;
    void UpdateArrows();
    static float WorldScale();

    Ref<engine::Label> m_TextMesh;
    Ref<SceneObject> _circle;
    Ref<SceneObject> m_Text;
    Ref<SceneObject> m_ArrowLeft;
    Ref<SceneObject> m_ArrowRight;
    Ref<SceneObject> m_ArrowUp;
    Ref<SceneObject> m_ArrowDown;
    bool _arrowAnim = false;
};

} // namespace Zelk
