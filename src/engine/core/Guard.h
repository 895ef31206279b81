#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Object;

namespace detail {
void ReportFailure(const Object* subject, std::string_view operation, const std::exception& error);
}

/// The edge of a callback into game code: a failure is logged with the subject, which may be null, and goes no further.
/// Answers whether the call went through.
template<class Function>
bool Guarded(const Object* subject, std::string_view operation, Function&& function)
{
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        detail::ReportFailure(subject, operation, error);
        return false;
    }
}

} // namespace engine
