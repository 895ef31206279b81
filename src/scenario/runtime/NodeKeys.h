#pragma once

#include "foundation/Prelude.h"

#include <cstdint>
#include <optional>

namespace Zelk {

/// A node names its keys to this, once, in `StateNode::DescribeKeys`; the same list then reads them and writes them.
/// A value is a text, a flag, an `int`, a 64-bit integer, a `float` or a named enumeration.
class NodeKeys {
public:
    static NodeKeys ReadFrom(const Json& state) { return {&state, nullptr}; }
    /// It keeps a pointer to the state.
    static NodeKeys ReadFrom(const Json&& state) = delete;
    static NodeKeys WriteTo(Json& state) { return {nullptr, &state}; }

    /// When the key is absent the value stays as the constructor left it.
    template<class T>
    NodeKeys& WhenPresent(std::string_view key, T& value)
    {
        if (_target || Has(key))
            Always(key, value);
        return Note(key);
    }

    /// When the key is absent the value becomes 0, false or "". An enumeration must be there, or the graph fails to
    /// load.
    template<class T>
    NodeKeys& Always(std::string_view key, T& value)
    {
        if constexpr (engine::NamedEnum<T>) {
            std::string name = engine::EnumName(value);
            Transfer(key, name);
            const std::optional<T> member = engine::ParseEnum<T>(name);
            if (!member)
                ThrowNoMember(key, name);
            value = *member;
        } else {
            Transfer(key, value);
        }
        return Note(key);
    }

    /// A key whose very presence selects a mode, and which is written only in that mode.
    template<class T, class Mode>
    NodeKeys& Selects(std::string_view key, T& value, Mode& mode, Mode whenAbsent, Mode whenPresent)
    {
        if (_source)
            mode = Has(key) ? whenPresent : whenAbsent;
        if (mode == whenPresent) {
            Mark(key);
            Always(key, value);
        }
        return Note(key);
    }

    /// For a key of any other shape. Exactly one of the two is not null.
    const Json* Source() const { return _source; }
    Json* Target() const { return _target; }
    /// Counts a key among the node's own, for the check of content and for the reference.
    NodeKeys& Note(std::string_view key);

    const std::vector<std::string_view>& Names() const { return _names; }

private:
    NodeKeys(const Json* source, Json* target) : _source(source), _target(target) {}

    bool Has(std::string_view key) const;
    void Mark(std::string_view key);
    void Transfer(std::string_view key, std::string& value);
    void Transfer(std::string_view key, bool& value);
    void Transfer(std::string_view key, int& value);
    void Transfer(std::string_view key, std::int64_t& value);
    void Transfer(std::string_view key, float& value);
    [[noreturn]] static void ThrowNoMember(std::string_view key, std::string_view name);

    const Json* _source;
    Json* _target;
    std::vector<std::string_view> _names;
};

} // namespace Zelk
