#include "scene/body/HeadLookSolver.h"

#include "engine/core/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Zelk {
namespace {

/// How fast the effect fades in and out, per second.
constexpr float EffectPerSecond = 2;
/// Below this the bones are left as the animation put them.
constexpr float MinEffect = 0.01f;

/// The bones from `first` down to `last`; empty when `last` does not lie below `first`.
std::vector<Ref<Transform>> BonesBetween(Transform& first, Transform& last)
{
    std::vector<Ref<Transform>> bones;
    for (SceneObject* object = &last.GetSceneObject(); object; object = object->Parent()) {
        bones.emplace_back(object->GetTransform());
        if (object == &first.GetSceneObject()) {
            std::ranges::reverse(bones);
            return bones;
        }
    }
    return {};
}

/// Of a bend: keeps the part beyond the threshold, takes on the multiplier's share of it, and never leaves more
/// than the greatest difference behind.
float BendFor(float wanted, const HeadLookSolver::Segment& settings)
{
    const float sign = wanted < 0 ? -1.0f : 1.0f;
    const float size = std::abs(wanted);
    const float beyondThreshold = std::max(0.0f, size - settings.thresholdAngleDifference);
    const float taken =
        std::max(beyondThreshold * std::abs(settings.bendingMultiplier), size - settings.maxAngleDifference);
    const float signedTaken = taken * sign * (settings.bendingMultiplier < 0 ? -1.0f : 1.0f);
    return engine::Clamp(signedTaken, -settings.maxBendingAngle, settings.maxBendingAngle);
}

} // namespace

HeadLookSolver::HeadLookSolver(Transform& root, const std::vector<Segment>& segments) : _root(root)
{
    for (const Segment& segment : segments) {
        if (!segment.first || !segment.last)
            continue;
        std::vector<Ref<Transform>> bones = BonesBetween(*segment.first, *segment.last);
        if (!bones.empty())
            _chains.push_back({segment, std::move(bones)});
    }
}

void HeadLookSolver::Drive(const Vector3& lookAt, float weight, float deltaTime)
{
    target = lookAt;
    effect = engine::MoveTowards(effect, weight, EffectPerSecond * deltaTime);
    if (effect > MinEffect)
        Solve(deltaTime);
}

void HeadLookSolver::Solve(float deltaTime)
{
    if (!_root)
        return;
    const Quaternion facing = _root->Rotation();
    const Quaternion toBody = engine::Inverse(facing);
    // What the segments before have bent already, as yaw and pitch about the body's axes.
    Vector2 bentSoFar{0};
    for (Chain& chain : _chains) {
        if (std::ranges::any_of(chain.bones, [](const Ref<Transform>& bone) { return !bone; }))
            continue;
        const Vector3 toTarget = toBody * (target - chain.bones.front()->Position());
        const float flat = std::sqrt(toTarget.x * toTarget.x + toTarget.z * toTarget.z);
        if (flat <= 0 && toTarget.y == 0)
            continue;
        const Vector2 wanted{std::atan2(toTarget.x, toTarget.z) * engine::RadiansToDegrees,
                             -std::atan2(toTarget.y, flat) * engine::RadiansToDegrees};
        const Vector2 bend{BendFor(wanted.x - bentSoFar.x, chain.settings),
                           BendFor(wanted.y - bentSoFar.y, chain.settings)};
        chain.bend = engine::Lerp(chain.bend, bend, deltaTime * chain.settings.responsiveness);
        bentSoFar += chain.bend;

        const Vector2 shown = chain.bend * effect;
        const Quaternion whole = facing * engine::AngleAxis(shown.x, engine::Axis::Up) *
                                 engine::AngleAxis(shown.y, engine::Axis::Right) * toBody;
        // Each bone takes an equal share; as the later bones hang below the earlier, the last one carries it all.
        const Quaternion share =
            engine::Slerp(engine::NoRotation, whole, 1.0f / static_cast<float>(chain.bones.size()));
        for (const Ref<Transform>& bone : chain.bones)
            bone->SetRotation(share * bone->Rotation());
    }
}

void HeadLookSolver::Relax()
{
    for (Chain& chain : _chains)
        chain.bend = Vector2{0};
}

} // namespace Zelk
