#pragma once

#include "foundation/Prelude.h"

#include <cstdint>

namespace Zelk {

class StateNode;

/// The script nodes that have started and not finished. Any of its operations may be called from inside a node's step.
class ScriptRunner {
public:
    /// A longer chain of nodes that each start the next at once is taken for a cycle.
    static constexpr int MaxDepth = 1000;
    /// How often one pass returns to a node that is started again and again within it.
    static constexpr int MaxPollsInPass = 8;

    void PlayState(Shared<StateNode> state, Ref<SceneObject> owner, bool delayed);
    /// Polls every running node, also those that start meanwhile.
    void UpdateStates();

    // Stopped nodes are not told.
    void StopState(const SceneObject& owner);
    void StopStates();

    int RunningCount() const;

private:
    bool MayPollAgain(StateNode& state) const;
    void EndRunaway(const StateNode& state);

    /// An entry is emptied when its node ends, and removed after the pass, so that indexes hold during a pass.
    std::vector<Shared<StateNode>> mStates;
    std::uint32_t _pass = 0;
    int _depth = 0;
    bool _unwinding = false;
};

} // namespace Zelk
