#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Rigidbody;

/// Hangs the body of its object on another by a ball joint with hard limits, as a limb hangs on a trunk.
class CharacterJoint final : public Component {
public:
    /// Angles are in degrees from the rest pose, and turn the way of `AngleAxis`.
    struct Setup {
        static void Describe(Type<Setup>& type);

        /// The pivot in this object's space.
        Vector3 anchor;
        /// The pivot in the connected body's space. Without one, it is where `anchor` lies in the rest pose.
        std::optional<Vector3> connectedAnchor;
        /// Twist turns about this axis, swing 1 about `swingAxis`, and swing 2 about the third.
        Vector3 axis = Axis::Right;
        Vector3 swingAxis = Axis::Up;
        float lowTwistLimit = -20;
        float highTwistLimit = 70;
        float swing1Limit = 40;
        float swing2Limit = 40;
    };

    static void Describe(Type<CharacterJoint>& type);

    /// The way the two objects stand at this call is the rest pose. It holds only while both bodies are simulated.
    void Connect(Ref<Rigidbody> body, const Setup& setup);

    const Ref<Rigidbody>& ConnectedBody() const { return _connectedBody; }
    const Setup& GetSetup() const { return _setup; }

private:
    friend class SimulatedJoint;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void NoteRestPose();

    Ref<Rigidbody> _connectedBody;
    Setup _setup;

    /// In the connected body's space.
    Quaternion _restRotation = NoRotation;
    Vector3 _restAnchor;
};

} // namespace engine
