/*
 * Turns, relocates and puts to sleep a character without walking it anywhere. Turning only writes
 * _destinationOrientation, the field that ToSleep also fills and a forced Wakeup applies as the
 * rotation. Teleport places the character by the Pathfinder grid; with no grid or node it has
 * still cleared the path, stopped the motion and dropped the head look, but the position stays.
 * Sleep is a small state machine in _sleep, which ToSleep and Wakeup keep in step with a key on
 * the Character record.
 */
#include "combat/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

void CharacterComponent::LookAt(const Vector3& point, bool forceRotate)
{
    LookDir(engine::Flat(point - GetTransform().Position()), forceRotate);
}

void CharacterComponent::LookDir(const Vector3& direction, bool forceRotate)
{
    // A zero vector has no heading to normalise, so a look at the character's own spot keeps the
    // old orientation.
    if (IsDead() || engine::SqrMagnitude(direction) == 0)
        return;
    _destinationOrientation = engine::LookRotation(engine::Normalized(direction));
    if (forceRotate)
        _turnHelper.SetForceRotation();
}

float CharacterComponent::SignedAngle(const Vector3& a, const Vector3& b)
{
    const float angle = engine::Angle(a, b);
    // The sign follows the vertical part of the cross product: from (0, 0, 1) to (1, 0, 0) its y
    // is 1 and the angle is positive; with the two swapped it is negative.
    return engine::Cross(a, b).y < 0 ? -angle : angle;
}

void CharacterComponent::Teleport(const Vector3& point, bool align, bool checkForObstacles)
{
    _path.clear();
    Stop(false);
    if (InputManager::inputType != InputType::KeyMouse)
        _path.clear();

    _headLookTargetWeight = 0;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    const int pathId = GetPathId();
    const Node* node = nullptr;
    if (checkForObstacles) {
        node = grid->FindClosestNode(point, pathId, true, 1, false);
        if (!node)
            node = grid->FindClosestNode(point, pathId, true, 2, false);
    }
    // Reached without an obstacle check, or when neither radius 1 nor 2 offers a node; the cell
    // under the point then serves with no further test.
    if (!node)
        node = grid->FindNode(point);
    if (!node)
        return;
    const Node cell = *node;
    // Unaligned, the point keeps its x and z and takes only the cell's height: (3.2, 9, 4.7) over
    // a cell with yCoord 1 becomes (3.2, 1, 4.7).
    GetTransform().SetPosition(align ? cell.GetPosition() : Vector3(point.x, cell.yCoord, point.z));
    SetCell(cell.x, cell.y, false);
}

CharacterComponent::FixedPosition CharacterComponent::FixPositionIfInObstacle(int radius)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return {};
    const Vector3 position = GetTransform().Position();
    const Node* node = grid->FindClosestNode(position, GetPathId(), true, radius, false);
    if (!node)
        return {};
    // Nothing is moved here; the second value tells the caller whether the node found differs from
    // the one underfoot, compared by address.
    return {true, node != grid->FindNode(position), node->GetPosition()};
}

void CharacterComponent::InvalidateDestination()
{
    _destinationPosition = GetTransform().Position();
    _destinationOrientation = GetTransform().Rotation();
}

namespace {

void PlayAtEndOnFirstLayer(engine::Animator& animator, const std::string& state)
{
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        if (animator.HasState(layer, state)) {
            animator.Play(state, layer, 1.0f);
            return;
        }
    }
}

constexpr std::string_view SleepingKey = "_SLEEPING";

} // namespace

void CharacterComponent::ToSleep(const Quaternion& facing, bool force, bool mirror)
{
    const SleepMode target = force ? SleepMode::Force : SleepMode::Regular;
    // Regular sleep can be raised to Force, but Force gives way only to Wakeup.
    if (_sleep == target || _sleep == SleepMode::Force)
        return;
    _destinationOrientation = facing;
    const std::string suffix = mirror ? "2" : "";
    if (force) {
        if (const Ref<engine::Animator> animator = GetAnimator()) {
            animator->ResetTrigger("ToBed" + suffix);
            animator->ResetTrigger("Wakeup");
            GetTransform().SetRotation(facing);
            PlayAtEndOnFirstLayer(*animator, "Bed" + suffix);
        } else {
            GetTransform().SetRotation(facing);
        }
    } else {
        SetAnimTrigger("ToBed" + suffix);
    }
    if (const Shared<Character> character = GetCharacter())
        character->AddKey(SleepingKey);
    _sleep = target;
}

void CharacterComponent::Wakeup(bool force)
{
    if (_sleep == SleepMode::None)
        return;
    if (force) {
        GetTransform().SetRotation(_destinationOrientation);
        if (const Ref<engine::Animator> animator = GetAnimator()) {
            // Both ToBed triggers are cleared because _sleep does not record which mirror variant
            // ToSleep used.
            animator->ResetTrigger("ToBed");
            animator->ResetTrigger("ToBed2");
            animator->ResetTrigger("Wakeup");
            PlayAtEndOnFirstLayer(*animator, "FromBed");
        }
    } else {
        SetAnimTrigger("Wakeup");
    }
    if (const Shared<Character> character = GetCharacter())
        character->RemoveKey(SleepingKey);
    _sleep = SleepMode::None;
}

void CharacterComponent::SetDetectCollision(bool on)
{
    for (const Ref<engine::Rigidbody>& body :
         GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(engine::Search::IncludeInactive))
        body->SetDetectCollisions(on);
}

} // namespace Zelk
