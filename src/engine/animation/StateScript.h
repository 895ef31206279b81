#pragma once

#include "engine/core/Shared.h"
#include "engine/core/TypeFwd.h"

#include <string_view>

namespace engine {

class Animator;

/// Where one layer of an animator stands. The texts last as long as the controller.
struct AnimatorStateInfo {
    bool IsName(std::string_view wanted) const { return name == wanted; }
    bool IsTag(std::string_view wanted) const { return tag == wanted; }

    std::string_view name;
    std::string_view tag;
    int layer = 0;
    /// Of one pass, in seconds at the state's own speed.
    float length = 0;
    /// The passes played so far. It counts on beyond 1.
    float normalizedTime = 0;
};

/// Code that a controller attaches to a state. Register the class; each animator gets a copy with the authored fields.
///
/// In a cross-fade the new state is entered when the fade begins and the old one left when it ends. A script may do
/// anything to its animator.
class StateScript : public SharedObject {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Once a frame, but not in the frame in which the state is entered or left.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    /// For a script on a sub-machine: before its entry state is chosen.
    virtual void OnStateMachineEnter(Animator&) {}
};

} // namespace engine
