#pragma once

#include "engine/core/Argument.h"
#include "engine/core/Event.h"
#include "engine/core/FieldText.h"
#include "engine/core/TypeFwd.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class OperationInfo;

/// The operations that a layout binds to an event by name.
class BoundCalls {
public:
    void Read(const FieldReader& reader);
    void Remap(const Remapping& remapping);

    bool Empty() const { return _calls.empty(); }

    /// A call without a constant of its own gets `value`. Each call is guarded; one whose target is gone is skipped.
    void Invoke(const Argument& value) const;

private:
    struct Call {
        Ref<Object> target;
        const OperationInfo* operation = nullptr;
        std::optional<Argument> constant;
    };

    static Call ReadCall(const FieldReader& reader);

    std::vector<Call> _calls;
};

/// An event that is also an authored field. A raise runs the layout's calls, then the handlers that code has added.
/// Only the layout's calls are copied with the component.
template<class... Args>
class BoundEvent : public Event<Args...> {
public:
    BoundEvent() = default;
    BoundEvent(const BoundEvent& other) : Event<Args...>(), _calls(other._calls) {}
    BoundEvent& operator=(const BoundEvent& other)
    {
        _calls = other._calls;
        return *this;
    }

    void Read(const FieldReader& reader) { _calls.Read(reader); }
    void Remap(const Remapping& remapping) { _calls.Remap(remapping); }

    bool Empty() const { return _calls.Empty() && Event<Args...>::Empty(); }

    static std::string FieldTypeText()
    {
        if constexpr (sizeof...(Args) == 1)
            return "calls, each given " + (FieldText<std::remove_cvref_t<Args>>::Type(), ...);
        else
            return "calls";
    }

    void Raise(Args... arguments) const
    {
        if constexpr (sizeof...(Args) == 1) {
            if (!_calls.Empty())
                _calls.Invoke(ToArgument(arguments...));
        } else {
            _calls.Invoke({});
        }
        Event<Args...>::Raise(arguments...);
    }

private:
    BoundCalls _calls;
};

} // namespace engine
