#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace engine {

/// What a layout, a control or a clip event hands to an operation that it calls by name.
using Argument =
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Ref<Object>, Shared<SharedObject>>;

/// A value of a type that no operation can take becomes no argument.
template<class T>
Argument ToArgument([[maybe_unused]] const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (requires { value.IsSoleHolder(); })
        return value.template As<SharedObject>();
    else if constexpr (requires { value.template As<Object>(); })
        return value.template As<Object>();
    else if constexpr (std::is_constructible_v<Argument, T>)
        return value;
    else
        return {};
}

namespace detail {
double NumberIn(const Argument& argument);
[[noreturn]] void ThrowWrongArgument(const std::type_info& wanted);
} // namespace detail

/// Numbers, truth values and enumerations convert into each other; no argument gives the type's default.
template<class T>
T FromArgument(const Argument& argument)
{
    if (std::holds_alternative<std::monostate>(argument))
        return T{};
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromArgument<int>(argument));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(detail::NumberIn(argument));
    } else if constexpr (requires(T pointer) { pointer.IsSoleHolder(); }) {
        if (const auto* shared = std::get_if<Shared<SharedObject>>(&argument))
            return shared->template As<std::remove_pointer_t<decltype(T().Get())>>();
    } else if constexpr (requires(T pointer) { pointer.Get(); }) {
        if (const auto* ref = std::get_if<Ref<Object>>(&argument))
            return ref->template As<std::remove_pointer_t<decltype(T().Get())>>();
    } else if (const auto* value = std::get_if<T>(&argument)) {
        return *value;
    }
    detail::ThrowWrongArgument(typeid(T));
}

} // namespace engine
