#pragma once

#include "engine/core/FieldText.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zelk {

/// A node names its keys to this, once, in `StateNode::DescribeKeys`; the same list then reads them and writes them.
/// A value is a text, a flag, an `int`, a 64-bit integer, a `float` or a named enumeration.
class NodeKeys {
public:
    static NodeKeys ReadFrom(const Json& state) { return {&state, nullptr}; }
    /// It keeps a pointer to the state.
    static NodeKeys ReadFrom(const Json&& state) = delete;
    static NodeKeys WriteTo(Json& state) { return {nullptr, &state}; }
    /// Writes, and notes for the reference of content what each key is and what it counts as when it is absent.
    static NodeKeys Describing(Json& state)
    {
        NodeKeys keys(nullptr, &state);
        keys._describing = true;
        return keys;
    }

    /// What `Describing` noted of one key. `kind` is empty for a key of a shape of its own. `whenAbsent` is the
    /// value that an absent key leaves, as content writes it.
    struct KeyDetails {
        enum class Absence { Value, Required, OtherMode };

        std::string_view name;
        std::string kind;
        Absence absence = Absence::Value;
        std::string whenAbsent;
        std::optional<engine::ChoiceList> choices;
    };

    /// When the key is absent the value stays as the constructor left it.
    template<class T>
    NodeKeys& WhenPresent(std::string_view key, T& value)
    {
        if (_source) {
            if (const Json* const found = Find(key))
                Take(key, *found, value);
            return *this;
        }
        const std::string before = _describing ? Shown(value) : std::string();
        Always(key, value);
        if (_describing)
            Detail<T>(key, KeyDetails::Absence::Value, before);
        return Note(key);
    }

    /// When the key is absent the value becomes 0, false or "". An enumeration must be there, or the graph fails to
    /// load.
    template<class T>
    NodeKeys& Always(std::string_view key, T& value)
    {
        if (_source) {
            Take(key, Get(key), value);
            return *this;
        }
        if constexpr (engine::NamedEnum<T>)
            Put(key, std::string(engine::EnumName(value)));
        else
            Put(key, value);
        if (_describing) {
            if constexpr (engine::NamedEnum<T>)
                Detail<T>(key, KeyDetails::Absence::Required, "");
            else
                Detail<T>(key, KeyDetails::Absence::Value, Shown(T{}));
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
        if (_describing)
            Detail<T>(key, KeyDetails::Absence::OtherMode, "");
        return Note(key);
    }

    /// For a key of any other shape. Exactly one of the two is not null.
    const Json* Source() const { return _source; }
    Json* Target() const { return _target; }
    /// Counts a key among the node's own, for the check of content and for the reference.
    NodeKeys& Note(std::string_view key);

    /// Filled when writing; a graph that is read has no use for them.
    const std::vector<std::string_view>& Names() const { return _names; }
    /// One for each of `Names()`; filled only by `Describing`.
    const std::vector<KeyDetails>& Details() const { return _details; }

private:
    NodeKeys(const Json* source, Json* target) : _source(source), _target(target) {}

    bool Has(std::string_view key) const;
    /// In the state that is read: null, or the missing value, when the key is absent.
    const Json* Find(std::string_view key) const;
    const Json& Get(std::string_view key) const;
    void Mark(std::string_view key);

    /// Reads the value of `key`, which is `found` (the missing value when the key is absent).
    template<class T>
    static void Take(std::string_view key, const Json& found, T& value)
    {
        if constexpr (engine::NamedEnum<T>) {
            std::string name;
            Read(found, name);
            const std::optional<T> member = engine::ParseEnum<T>(name);
            if (!member)
                ThrowNoMember(key, name);
            value = *member;
        } else {
            Read(found, value);
        }
    }
    static void Read(const Json& found, std::string& value);
    static void Read(const Json& found, bool& value);
    static void Read(const Json& found, int& value);
    static void Read(const Json& found, std::int64_t& value);
    static void Read(const Json& found, float& value);
    void Put(std::string_view key, const std::string& value);
    void Put(std::string_view key, bool value);
    void Put(std::string_view key, int value);
    void Put(std::string_view key, std::int64_t value);
    void Put(std::string_view key, float value);
    [[noreturn]] static void ThrowNoMember(std::string_view key, std::string_view name);

    template<class T>
    static std::string Shown(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return value.empty() ? "\"\"" : engine::FieldText<T>::Value(value);
        else
            return engine::FieldText<T>::Value(value);
    }

    /// A later note of the same key replaces an earlier one, so that the outer of two calls says how it is read.
    template<class T>
    void Detail(std::string_view key, KeyDetails::Absence absence, std::string whenAbsent)
    {
        NoteDetails(
            {key, engine::FieldText<T>::Type(), absence, std::move(whenAbsent), engine::FieldText<T>::Choices()});
    }
    void NoteDetails(KeyDetails details);

    const Json* _source;
    Json* _target;
    bool _describing = false;
    std::vector<std::string_view> _names;
    std::vector<KeyDetails> _details;
};

} // namespace Zelk
