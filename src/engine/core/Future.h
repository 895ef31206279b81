#pragma once

#include "engine/core/Event.h"
#include "engine/core/Guard.h"

#include <optional>

namespace engine {

/// A result that arrives on the main loop, now or on a later frame. Copies share it. A routine can `co_await` it.
template<class T>
class Future {
public:
    static Future Ready(T value)
    {
        Future future;
        future.Complete(std::move(value));
        return future;
    }

    bool IsDone() const { return _state->value.has_value(); }

    /// Throws until the result is there.
    const T& Result() const { return _state->value.value(); } // NOLINT(bugprone-unchecked-optional-access)

    /// Calls back when the result arrives, or at once when it has.
    void Then(const Action<const T&>& callback) const
    {
        if (IsDone())
            callback(Result());
        else
            _state->waiting.push_back(callback);
    }

    /// For whoever produces the result.
    void Complete(T value) const
    {
        const std::shared_ptr<State> state = _state;
        state->value = std::move(value);
        for (const Action<const T&>& callback : std::exchange(state->waiting, {}))
            Guarded(nullptr, "A completion callback", [&] { callback(*state->value); });
    }

private:
    struct State {
        std::optional<T> value;
        std::vector<Action<const T&>> waiting;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
