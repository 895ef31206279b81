/*
 * Turns the pointers held on the surface into camera moves. Each event updates the map of pointers
 * by id, then `HandleInput` works out their centre and spread. When the number of pointers
 * changes, the camera's state and the current gesture are stored as a new starting point;
 * `ApplyChanges` then sets the camera from that start plus the whole change since, so rounding
 * errors do not build up from event to event.
 */
#include "combat/input/CustomInput.h"

#include "combat/camera/CameraControl.h"
#include "engine/core/Geometry.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"

#include <cmath>

namespace Zelk {

void CustomInput::Describe(engine::Type<CustomInput>& type)
{
    type.Extends<engine::Graphic>().Field("_distanceScale", &CustomInput::_distanceScale);
}

void CustomInput::OnPointerDown(engine::PointerEventData& event)
{
    _pointers[event.pointerId] = event.position;
    HandleInput();
}

void CustomInput::OnDrag(engine::PointerEventData& event)
{
    _pointers[event.pointerId] = event.position;
    HandleInput();
}

void CustomInput::OnPointerUp(engine::PointerEventData& event)
{
    _pointers.erase(event.pointerId);
    HandleInput();
}

// Leaving the surface counts as lifting the pointer. An up event that follows finds no such id,
// and erasing it again does nothing.
void CustomInput::OnPointerExit(engine::PointerEventData& event)
{
    _pointers.erase(event.pointerId);
    OnPointerUp(event);
}

void CustomInput::HandleInput()
{
    if (_pointers.empty()) {
        // A count of 0 makes the next press differ from it, and so take a fresh starting point.
        _count = 0;
        return;
    }
    Vector2 sum{0, 0};
    for (const auto& [id, position] : _pointers)
        sum += position;
    const auto count = static_cast<float>(_pointers.size());
    _centerPoint = sum / count;
    if (_pointers.size() > 1) {
        float distances = 0;
        float angles = 0;
        // A pointer exactly on the centre has no direction; the length test keeps it from dividing
        // by zero. The clamp keeps rounding from pushing the cosine outside what `acos` accepts.
        for (const auto& [id, position] : _pointers) {
            const Vector2 offset = position - _centerPoint;
            const float length = engine::Magnitude(offset);
            distances += length;
            // The unsigned angle to the screen's x axis, 0 to 180 degrees.
            angles +=
                length > 0 ? std::acos(engine::Clamp(offset.x / length, -1.0f, 1.0f)) * engine::RadiansToDegrees : 0.0f;
        }
        _distance = distances / count;
        _rotation = angles / count;
    }
    const int pointers = static_cast<int>(_pointers.size());
    // Adding or lifting a pointer makes the centre jump. Storing the start anew before
    // `ApplyChanges` keeps the camera from jumping with it.
    if (pointers != _count) {
        ResetOffsets(pointers > 1 && _count < 2);
        _count = pointers;
    }
    ApplyChanges();
}

void CustomInput::ResetOffsets(bool multitouchStarts)
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (!camera)
        return;
    _startPos = camera->Position();
    if (const std::optional<Vector3> pick = GroundPoint(_centerPoint))
        _startPickPos = *pick;
    if (multitouchStarts) {
        _distanceStart = _distance;
        _distanceOffset = camera->Distance();
        _rotationStart = _rotation;
        _rotationOffset = camera->Rotation();
    }
    _startPoint = _centerPoint;
}

void CustomInput::ApplyChanges()
{
    const Ref<CameraControl>& camera = CameraControl::Instance();
    if (!camera)
        return;
    if (const std::optional<Vector3> pick = GroundPoint(_centerPoint)) {
        // The camera moves against the drag, so the ground stays under the pointer: if the pick
        // goes from x 2 to x 5, a camera that started at x 10 goes to x 7.
        const Vector3 moved = _startPos - (*pick - _startPickPos);
        camera->SetPosition(moved);
    }
    if (_pointers.size() > 1) {
        camera->SetRotation(_rotationOffset + (_rotation - _rotationStart));
        // Two pointers 100 apart have a mean distance of 50 from their centre; spread to 200 it is
        // 100, and a scale of 0.03 adds 1.5 to the starting distance.
        camera->SetDistance(_distanceOffset + _distanceScale * (_distance - _distanceStart));
    }
}

std::optional<Vector3> CustomInput::GroundPoint(Vector2 screenPoint)
{
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // The spot below the camera stands for the origin, so that two points differ by the drag on the ground while the
    // camera moves along.
    ray.origin = {0, ray.origin.y, 0};
    const engine::Plane ground;
    const std::optional<float> along = ground.Raycast(ray);
    if (!along)
        return std::nullopt;
    return ray.GetPoint(*along);
}

} // namespace Zelk
