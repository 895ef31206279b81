#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Zelk::test {

/// What the driver throws when it cannot do or see what was asked.
class StepFailure : public std::runtime_error {
public:
    template<typename... Args>
    explicit StepFailure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)))
    {}
};

} // namespace Zelk::test
