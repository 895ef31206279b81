#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

/// Bends chains of bones, on top of their animation, so that a body looks at a point.
class HeadLookSolver {
public:
    /// A chain from `first` down to `last`. Angles are in degrees.
    struct Segment {
        Ref<Transform> first;
        Ref<Transform> last;
        /// How quickly it follows the target; the share of the way that it covers in a second.
        float responsiveness = 1;
        /// It leaves this much of any angle to the segments after it.
        float thresholdAngleDifference = 0;
        /// The share of the rest that it takes on.
        float bendingMultiplier = 1;
        /// It takes on more where it would otherwise leave more than this.
        float maxAngleDifference = 0;
        float maxBendingAngle = 0;
    };

    /// The segments come in order from the trunk to the head. `root` faces the way the body does.
    HeadLookSolver(Transform& root, const std::vector<Segment>& segments);

    /// Once a frame, after the animator: the effect moves towards `weight` at 2 a second, and the bones bend only
    /// while it is above 0.01.
    void Drive(const Vector3& lookAt, float weight, float deltaTime);
    /// To be called once a frame, after the animator.
    void Solve(float deltaTime);
    /// The next `Solve` starts from a straight body.
    void Relax();

    Vector3 target{0};
    float effect = 0;

private:
    struct Chain {
        Segment settings;
        /// From `first` to `last`.
        std::vector<Ref<Transform>> bones;
        /// Yaw and pitch.
        Vector2 bend{0};
    };

    Ref<Transform> _root;
    std::vector<Chain> _chains;
};

} // namespace Zelk
