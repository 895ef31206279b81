#pragma once

#include "engine/core/Future.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct RunningRoutine;
}

/// A coroutine that a component runs over several frames; see `Component::StartRoutine`. It can `co_await` the waits
/// below, a `Future`, or another `Routine`. Write it as a member function with by-value parameters, never as a
/// capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        detail::RunningRoutine* run = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    bool await_ready() const { return !_handle; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct detail::RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine. It may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> run) : _run(std::move(run)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Routines;

    std::weak_ptr<detail::RunningRoutine> _run;
};

/// The base of all waits. Every wait but `EndOfFrame` ends in the routine step of a later frame.
class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

protected:
    Wait() = default;
    ~Wait() = default;

private:
    friend struct detail::RunningRoutine;

    virtual bool IsOver() const { return true; }
    virtual bool EndsWithTheFrame() const { return false; }
};

class NextFrame final : public Wait {};

/// Ends after this frame is drawn.
class EndOfFrame final : public Wait {
    bool EndsWithTheFrame() const override { return true; }
};

/// Scaled time: it stands still while the game is paused.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);

private:
    bool IsOver() const override;

    double _end;
};

class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);

private:
    bool IsOver() const override;

    double _end;
};

/// Does not wait at all when the result is there already.
template<class T>
auto operator co_await(const Future<T>& future)
{
    class Arrival final : public Wait {
    public:
        explicit Arrival(const Future<T>& future) : _future(future) {}

        bool await_ready() const { return IsOver(); }
        T await_resume() const { return _future.Result(); }

    private:
        bool IsOver() const override { return _future.IsDone(); }

        Future<T> _future;
    };
    return Arrival(future);
}

class Component;

/// The frame's steps for routines.
class Routines {
public:
    static void Resume();
    static void ResumeAtEndOfFrame();

private:
    friend class Component;

    static RoutineHandle Add(Component& owner, Routine routine);
    static void RunFirstStep(const RoutineHandle& routine);
};

} // namespace engine
