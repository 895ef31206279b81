/*
 * Runs coroutines in steps spread over frames. A started routine becomes an entry in one list;
 * `Resume` and `ResumeAtEndOfFrame` walk that list, step the entries whose wait is over and then
 * drop the stopped ones. Awaiting a wait notes it in the entry, while awaiting another routine
 * makes that one the innermost, which is what the next step resumes. A finished inner routine
 * hands control straight back to its caller within the same step.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A started routine, together with the routines that it is awaiting.
struct detail::RunningRoutine {
    // The body does not run yet, as a coroutine begins suspended. Its promise points back at this
    // object, which must therefore stay at one address. An empty routine counts as stopped from
    // the start.
    RunningRoutine(Component& component, Routine routine) : owner(component), root(std::move(routine))
    {
        innermost = root._handle;
        stopped = !innermost;
        if (innermost)
            innermost.promise().run = this;
    }

    // Before the first step `wait` is null, so a routine just added is not due. Except at the end
    // of the frame, a wait begun in frame 10 is first looked at in frame 11, even when it is over
    // sooner.
    bool IsDue(bool atEndOfFrame) const
    {
        if (stopped || executing || !wait || wait->EndsWithTheFrame() != atEndOfFrame)
            return false;
        return atEndOfFrame || (Time::FrameCount() > waitingSince && wait->IsOver());
    }

    void Step()
    {
        if (stopped)
            return;
        const Component* const component = owner.Get();
        // The wait lies in a coroutine frame that may end on resuming, so the pointer is dropped
        // first; the next wait sets it again.
        wait = nullptr;
        executing = true;
        innermost.resume();
        executing = false;

        if (root._handle.done())
            Guarded(component, "A routine", [this] { root.await_resume(); });
        if (stopped || root._handle.done())
            Stop();
    }

    void Stop()
    {
        stopped = true;
        // A running coroutine must not be destroyed, so one that stops itself is only marked here;
        // `Step` calls `Stop` again once control is back.
        if (!executing)
            root = {};
    }

    Ref<Component> owner;
    Routine root;
    Routine::Handle innermost;
    /// Lives in the innermost routine's frame.
    const Wait* wait = nullptr;
    std::int64_t waitingSince = 0;
    bool executing = false;
    bool stopped = false;
};

namespace {

/// Rounding in the sum of frame times must not cost a wait one more frame.
constexpr double TimeSlack = 1e-5;

std::vector<std::shared_ptr<detail::RunningRoutine>>& Running()
{
    static auto& routines = *new std::vector<std::shared_ptr<detail::RunningRoutine>>();
    return routines;
}

void ResumeDue(bool atEndOfFrame)
{
    // By index, and only over those that were running before: a step may start others, which moves the list.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Refers to the routine itself, not to its slot in the list, and so stays valid when the
        // list grows during the step.
        if (detail::RunningRoutine& routine = *Running()[i]; routine.IsDue(atEndOfFrame))
            routine.Step();
    }
    std::erase_if(Running(), [](const auto& routine) { return routine->stopped; });
}

} // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept
{
    const promise_type& promise = finished.promise();
    if (!promise.caller)
        return std::noop_coroutine();
    promise.run->innermost = promise.caller;
    return promise.caller;
}

Routine& Routine::operator=(Routine other) noexcept
{
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller)
{
    promise_type& promise = _handle.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    promise.run->innermost = _handle;
    return _handle;
}

// Awaiting an empty routine does not suspend and comes straight here, hence the check of the
// handle.
void Routine::await_resume() const
{
    if (_handle && _handle.promise().failure)
        std::rethrow_exception(_handle.promise().failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop()
{
    if (const auto run = _run.lock())
        run->Stop();
}

void Wait::await_suspend(Routine::Handle routine)
{
    detail::RunningRoutine& run = *routine.promise().run;
    run.wait = this;
    run.waitingSince = Time::FrameCount();
}

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds - TimeSlack) {}

bool Seconds::IsOver() const
{
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Time::RealTime() + seconds - TimeSlack) {}

bool RealSeconds::IsOver() const
{
    return Time::RealTime() >= _end;
}

RoutineHandle Routines::Add(Component& owner, Routine routine)
{
    return RoutineHandle(Running().emplace_back(std::make_shared<detail::RunningRoutine>(owner, std::move(routine))));
}

void Routines::RunFirstStep(const RoutineHandle& routine)
{
    routine._run.lock()->Step();
}

void Routines::Resume()
{
    ResumeDue(false);
}

void Routines::ResumeAtEndOfFrame()
{
    ResumeDue(true);
}

} // namespace engine
