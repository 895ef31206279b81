#pragma once

#include <string>
#include <string_view>

namespace Zelk {

/// Custom events of the game for the platform's analytics service.
class Analytics {
public:
    /// One event with exactly one parameter.
    void CustomEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    void Transaction(std::string_view, int, std::string_view) {}
};

} // namespace Zelk
