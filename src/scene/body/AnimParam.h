#pragma once

#include "engine/animation/AnimatorParameter.h"

#include <algorithm>
#include <span>

namespace Zelk {

/// An animator parameter with the value last written to it, so that an unchanged value need not be written again.
template<class T>
struct AnimParam {
    AnimParam() = default;

    AnimParam(std::string_view name, T initial, std::span<const engine::AnimatorParameter> parameters) : value(initial)
    {
        const int id = engine::AnimatorId(name);
        if (std::ranges::find(parameters, id, &engine::AnimatorParameter::id) != parameters.end())
            hash = id;
    }

    /// Whether the animator has the parameter.
    bool IsValid() const { return hash != 0; }

    int hash = 0;
    T value{};
};

} // namespace Zelk
