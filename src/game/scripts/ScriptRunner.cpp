#include "game/scripts/ScriptRunner.h"

#include "engine/core/Log.h"
#include "scenario/runtime/StateNode.h"

#include <algorithm>

namespace Zelk {

void ScriptRunner::PlayState(Shared<StateNode> state, Ref<SceneObject> owner, bool delayed)
{
    if (!state || _unwinding)
        return;
    if (_depth >= MaxDepth) {
        EndRunaway(*state);
        return;
    }

    ++_depth;
    state->Begin(std::move(owner));
    if ((delayed || !state->Poll()) && !_unwinding)
        mStates.push_back(std::move(state));
    if (--_depth == 0)
        _unwinding = false;
}

void ScriptRunner::EndRunaway(const StateNode& state)
{
    Log::Error("{} starts itself without end; the script is stopped", state.Whereabouts());
    _unwinding = true;
    for (Shared<StateNode>& running : mStates) {
        if (running && running->GetGraph() == state.GetGraph())
            running = nullptr;
    }
}

void ScriptRunner::UpdateStates()
{
    ++_pass;
    const std::size_t waitingSinceEarlier = mStates.size();
    for (std::size_t i = 0; i < mStates.size(); ++i) {
        const Shared<StateNode> state = mStates[i];
        if (state && (i < waitingSinceEarlier || MayPollAgain(*state)) && state->Poll())
            mStates[i] = nullptr;
    }
    std::erase(mStates, nullptr);
}

bool ScriptRunner::MayPollAgain(StateNode& state) const
{
    if (std::exchange(state._lastPass, _pass) != _pass)
        state._pollsInPass = 0;
    return ++state._pollsInPass <= MaxPollsInPass;
}

void ScriptRunner::StopState(const SceneObject& owner)
{
    for (Shared<StateNode>& state : mStates) {
        if (state && state->sceneObject == &owner)
            state = nullptr;
    }
}

void ScriptRunner::StopStates()
{
    std::ranges::fill(mStates, nullptr);
}

int ScriptRunner::RunningCount() const
{
    return static_cast<int>(std::ssize(mStates) - std::count(mStates.begin(), mStates.end(), nullptr));
}

} // namespace Zelk
