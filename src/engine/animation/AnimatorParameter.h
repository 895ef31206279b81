#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The id of a parameter's name. It is never 0, and the same in every controller.
constexpr int AnimatorId(std::string_view name)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

/// A parameter, by its name or by its id.
struct ParameterKey {
    constexpr ParameterKey(int nameId) : id(nameId) {}
    constexpr ParameterKey(const char* name) : id(AnimatorId(name)) {}
    constexpr ParameterKey(std::string_view name) : id(AnimatorId(name)) {}
    ParameterKey(const std::string& name) : id(AnimatorId(name)) {}

    int id;
};

struct AnimatorParameter {
    enum class Kind { Float, Int, Bool, Trigger };

    std::string name;
    int id = 0;
    Kind kind = Kind::Float;
    double initialValue = 0;
};

} // namespace engine
