#pragma once

#include "engine/core/TypeFwd.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layers by which cameras and queries pick objects. The content's "Layers" maps their names to numbers.
class Layers {
public:
    static constexpr int Count = 32;

    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// Empty for a layer without a name.
    static std::string NameOf(int layer);

    /// An authored layer: its name or its number.
    static int Read(const FieldReader& reader);
};

/// A set of layers. It is authored as a list of names, as "All", or as {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const FieldReader& reader);
};

} // namespace engine
