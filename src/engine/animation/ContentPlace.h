#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <string_view>

namespace engine {

/// Runs a step of reading, and puts `place` in front of the mistake that it finds.
template<class Function>
decltype(auto) ReadingAt(std::string_view place, Function&& function)
{
    try {
        return function();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

} // namespace engine
