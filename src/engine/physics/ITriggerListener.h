#pragma once

namespace engine {

class Collider;

/// For a component on the object of a trigger collider: is told, once for each collider, what comes and goes.
///
/// The trigger or the other collider must have a `Rigidbody`, usually a kinematic one, so that scenery does not set
/// triggers off. An exit follows every enter, also when either side was switched off and even if the listener is
/// inactive by then; only a collider that is destroyed leaves without one.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~ITriggerListener() = default;
};

} // namespace engine
