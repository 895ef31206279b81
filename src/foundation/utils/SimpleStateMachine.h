#pragma once

#include "foundation/Prelude.h"

#include <functional>
#include <map>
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
        for (const TState& state : states)
            _states.insert_or_assign(state.kind, state);
    }

    /// Null while no state is current.
    const TState* GetCurrentState() const { return _currentState ? &_states.at(*_currentState) : nullptr; }

    /// Switching to the current kind leaves it and enters it again. A kind that is not in the table leaves no state
    /// current and answers false.
    bool SwitchState(TStateKind kind, TData data, TAdditionalData additionalData, TData previousData)
    {
        if (const TState* const current = GetCurrentState(); current && current->onStateExit)
            current->onStateExit(previousData, additionalData, kind);

        // Read after the exit handler, which may itself have switched.
        const TStateKind previousKind = _currentState.value_or(TStateKind{});
        const auto entry = _states.find(kind);
        if (entry == _states.end()) {
            _currentState.reset();
            return false;
        }
        _currentState = kind;
        if (entry->second.onStateEnter)
            entry->second.onStateEnter(data, additionalData, previousKind);
        return true;
    }

    /// Destroys every state, without leaving the current one.
    void Clear(TData data, TAdditionalData additionalData)
    {
        _currentState.reset();
        for (const auto& [kind, state] : _states) {
            if (state.onDestroy)
                state.onDestroy(data, additionalData, kind);
        }
        _states.clear();
    }

private:
    std::map<TStateKind, TState> _states;
    std::optional<TStateKind> _currentState;
};

} // namespace Zelk::Utils
