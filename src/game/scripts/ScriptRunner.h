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
    // A pass polls the nodes that start while it runs, and those that these start, and so on, so that a loop with
    // short waits could hold up the frame. So it polls one node no more than this often, and nodes that were started
    // within the pass only this many links down such a chain; the others wait for the next pass.
    static constexpr int MaxPollsInPass = 8;
    static constexpr int MaxChainInPass = 8;

    void PlayState(Shared<StateNode> state, Ref<SceneObject> owner, bool delayed);
    /// Polls every running node, also those that start meanwhile.
    void UpdateStates();

    // Stopped nodes are not told.
    void StopState(const SceneObject& owner);
    /// Also ends a pass under way there. The nodes started after it, as by the step that called it, run from the next
    /// pass on.
    void StopStates();

    int RunningCount() const;

private:
    struct Entry {
        Shared<StateNode> state;
        /// The pass in which it was added, and how many starts within that pass led to it.
        std::uint32_t pass = 0;
        int chain = 0;
    };

    bool MayPoll(const Entry& entry, StateNode& state);
    /// A node is listed once: starting it again while it waits ends its earlier run, so that one finish never starts
    /// its children twice.
    void Append(Shared<StateNode> state);
    void Unlist(StateNode& state);
    void Empty(Entry& entry);
    void Compact();
    void EndRunaway(StateNode& state);

    /// An entry is emptied when its node ends, and removed after the pass, so that indexes hold during a pass.
    std::vector<Entry> mStates;
    std::uint32_t _pass = 0;
    bool _passing = false;
    bool _passEnded = false;
    /// That of the entry that the pass polls.
    int _chain = 0;
    int _depth = 0;
    bool _unwinding = false;
};

} // namespace Zelk
