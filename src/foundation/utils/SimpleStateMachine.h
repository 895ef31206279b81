#pragma once

#include "foundation/Prelude.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

namespace Zelk::Utils {

/// One state of a `SimpleStateMachine`, filled by its owner. Each handler gets the data, the additional data and the
/// kind of the other state: the next one on exit, the previous one on enter, its own on destroy.
template<class TData, class TAdditionalData, class TStateKind>
struct State {
    using Handler = std::function<void(TData, TAdditionalData, TStateKind)>;

    TStateKind kind{};
    Handler onStateEnter;
    Handler onStateExit;
    Handler onDestroy;
};

/// A table of states of which at most one is current.
template<class TState, class TData, class TAdditionalData, class TStateKind>
class SimpleStateMachine {
public:
    /// A later state of a kind replaces an earlier one. No state is current.
    explicit SimpleStateMachine(std::span<const TState> states)
    {
        for (const TState& state : states) {
            if (TState* const known = Find(state.kind))
                *known = state;
            else
                _states.push_back(state);
        }
    }

    /// Null while no state is current.
    const TState* GetCurrentState() const { return _currentState ? Find(*_currentState) : nullptr; }

    /// Switching to the current kind leaves it and enters it again. A kind that is not in the table leaves no state
    /// current and answers false.
    bool SwitchState(TStateKind kind, TData data, TAdditionalData additionalData, TData previousData)
    {
        if (const TState* const current = GetCurrentState(); current && current->onStateExit)
            current->onStateExit(previousData, additionalData, kind);

        // Read after the exit handler, which may itself have switched.
        const TStateKind previousKind = _currentState.value_or(TStateKind{});
        const TState* const entered = Find(kind);
        if (!entered) {
            _currentState.reset();
            return false;
        }
        _currentState = kind;
        if (entered->onStateEnter)
            entered->onStateEnter(data, additionalData, previousKind);
        return true;
    }

    /// Destroys every state, without leaving the current one.
    void Clear(TData data, TAdditionalData additionalData)
    {
        _currentState.reset();
        for (const TState& state : _states) {
            if (state.onDestroy)
                state.onDestroy(data, additionalData, state.kind);
        }
        _states.clear();
    }

private:
    const TState* Find(TStateKind kind) const
    {
        const auto found = std::ranges::find(_states, kind, &TState::kind);
        return found == _states.end() ? nullptr : &*found;
    }

    TState* Find(TStateKind kind) { return const_cast<TState*>(std::as_const(*this).Find(kind)); }

    /// In the order in which the kinds first came.
    std::vector<TState> _states;
    std::optional<TStateKind> _currentState;
};

} // namespace Zelk::Utils
