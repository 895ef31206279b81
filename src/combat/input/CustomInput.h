#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

#include <map>
#include <optional>

namespace Zelk {

/// An invisible surface that turns drags into camera moves: one pointer pans the ground along under it, two or more
/// also turn and zoom the camera.
class CustomInput : public engine::Graphic,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IDragHandler {
public:
    static void Describe(engine::Type<CustomInput>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

    /// The ground offset under a screen point, from the spot below the camera; none when the ray misses the ground.
    static std::optional<Vector3> GroundPoint(Vector2 screenPoint);

private:
    void HandleInput();
    void ResetOffsets(bool multitouchStarts);
    void ApplyChanges();

    float _distanceScale = 0.03f;
    Vector3 _startPos;
    Vector3 _startPickPos;
    Vector2 _centerPoint;
    float _distance = 0;
    float _distanceStart = 0;
    float _distanceOffset = 0;
    float _rotation = 0;
    float _rotationStart = 0;
    float _rotationOffset = 0;
    std::map<int, Vector2> _pointers;
    Vector2 _startPoint;
    int _count = 0;
};

} // namespace Zelk
