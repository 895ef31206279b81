/*
 * Starts script nodes and polls the unfinished ones in passes until they finish or are stopped.
 * `PlayState` begins a node and lists it when it has more to do; `UpdateStates` walks that list by
 * index, and `Compact` then closes the gaps. Each listed node holds its own index in `_listedAt`,
 * which must change together with `mStates`.
 */
#include "game/scripts/ScriptRunner.h"

#include "engine/core/Log.h"
#include "scenario/runtime/Graph.h"

#include <algorithm>

namespace Zelk {

void ScriptRunner::PlayState(Shared<StateNode> state, Ref<SceneObject> owner, bool delayed)
{
    if (!state || _unwinding || (state->_graph && state->_graph->IsHalted()))
        return;
    if (_depth >= MaxDepth) {
        EndRunaway(*state);
        return;
    }

    ++_depth;
    Unlist(*state);
    state->Begin(std::move(owner));
    // `_unwinding` is read again after the step, because a start nested in it may have hit
    // `MaxDepth`; the nodes on the way out are then not listed.
    if ((delayed || !state->Poll()) && !_unwinding)
        Append(std::move(state));
    if (--_depth == 0)
        _unwinding = false;
}

void ScriptRunner::Append(Shared<StateNode> state)
{
    Unlist(*state);
    state->_listedAt = mStates.size();
    // A node started by the poll of an entry at chain 2 gets 3; one started outside a pass gets 0.
    mStates.push_back({std::move(state), _pass, _passing ? _chain + 1 : 0});
}

void ScriptRunner::Unlist(StateNode& state)
{
    // The mark may come from a runner of an earlier game, so it is trusted only when the entry agrees.
    const std::size_t at = std::exchange(state._listedAt, StateNode::NotListed);
    if (at < mStates.size() && mStates[at].state.Get() == &state)
        mStates[at].state = nullptr;
}

void ScriptRunner::Empty(Entry& entry)
{
    if (entry.state)
        entry.state->_listedAt = StateNode::NotListed;
    entry.state = nullptr;
}

void ScriptRunner::EndRunaway(StateNode& state)
{
    Log::Error("{} starts itself without end; the script is stopped", state.Whereabouts());
    _unwinding = true;
    Graph* const graph = state._graph;
    if (!graph)
        return;
    graph->Halt();
    for (Entry& running : mStates) {
        if (running.state && running.state->_graph == graph)
            Empty(running);
    }
}

void ScriptRunner::UpdateStates()
{
    ++_pass;
    _passing = true;
    _passEnded = false;
    // Entries may be added as it goes, which moves them.
    for (std::size_t i = 0; i < mStates.size() && !_passEnded; ++i) {
        // The copy keeps the node alive while its own step empties the entry or makes the vector
        // grow.
        const Shared<StateNode> state = mStates[i].state;
        // A node that started itself again within its step is listed anew, further on.
        if (state && MayPoll(mStates[i], *state) && state->Poll() && mStates[i].state == state)
            Empty(mStates[i]);
    }
    _passing = false;
    Compact();
}

bool ScriptRunner::MayPoll(const Entry& entry, StateNode& state)
{
    // An entry at chain 9 is over the limit of 8 and waits; in the next pass its `pass` is an
    // older one, so it counts as 0 and is polled.
    _chain = entry.pass == _pass ? entry.chain : 0;
    if (std::exchange(state._polledInPass, _pass) != _pass)
        state._pollsInPass = 0;
    return _chain <= MaxChainInPass && ++state._pollsInPass <= MaxPollsInPass;
}

void ScriptRunner::Compact()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        if (!mStates[i].state)
            continue;
        // With the entries A, empty, C, the last moves to index 1 and its mark follows; the order
        // of the nodes stays.
        mStates[i].state->_listedAt = kept;
        if (kept != i)
            mStates[kept] = std::move(mStates[i]);
        ++kept;
    }
    mStates.resize(kept);
}

void ScriptRunner::StopState(const SceneObject& owner)
{
    for (Entry& entry : mStates) {
        if (entry.state && entry.state->sceneObject == &owner)
            Empty(entry);
    }
}

void ScriptRunner::StopStates()
{
    for (Entry& entry : mStates)
        Empty(entry);
    _passEnded = _passing;
}

int ScriptRunner::RunningCount() const
{
    return static_cast<int>(
        std::ranges::count_if(mStates, [](const Entry& entry) { return static_cast<bool>(entry.state); }));
}

} // namespace Zelk
