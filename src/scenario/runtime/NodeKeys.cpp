/*
 * Carries out a node's key calls in the direction chosen when the object was made. With a source,
 * values are read from it and no names are gathered; with a target, values are written and names
 * noted, along with details when describing. The templates in the header choose among the `Read`
 * and `Put` overloads by the type of the value.
 */
#include "scenario/runtime/NodeKeys.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Zelk {

NodeKeys& NodeKeys::Note(std::string_view key)
{
    if (_source)
        return *this;
    // Comparing with the last name is enough for nested calls: `Selects` and the `Always` inside
    // it note the same key back to back.
    if (_names.empty() || _names.back() != key)
        _names.push_back(key);
    // A key noted on its own has no details yet, so it gets an entry with an empty kind.
    if (_describing && (_details.empty() || _details.back().name != key))
        _details.push_back({key, "", KeyDetails::Absence::Value, "", std::nullopt});
    return *this;
}

void NodeKeys::NoteDetails(KeyDetails details)
{
    if (!_details.empty() && _details.back().name == details.name)
        _details.back() = std::move(details);
    else
        _details.push_back(std::move(details));
}

bool NodeKeys::Has(std::string_view key) const
{
    return _source->Has(key);
}

const Json* NodeKeys::Find(std::string_view key) const
{
    return _source->Find(key);
}

const Json& NodeKeys::Get(std::string_view key) const
{
    return (*_source)[key];
}

void NodeKeys::Mark(std::string_view key)
{
    if (_target)
        _target->Set(key, "");
}

void NodeKeys::Read(const Json& found, std::string& value)
{
    value = found.AsString();
}

void NodeKeys::Read(const Json& found, bool& value)
{
    value = found.AsBool();
}

void NodeKeys::Read(const Json& found, int& value)
{
    value = found.AsInt();
}

void NodeKeys::Read(const Json& found, std::int64_t& value)
{
    value = found.AsLong();
}

void NodeKeys::Read(const Json& found, float& value)
{
    value = found.AsFloat();
}

void NodeKeys::Put(std::string_view key, const std::string& value)
{
    // An empty text leaves the key out, unless `Mark` has already put "" there because its
    // presence selects a mode.
    if (!value.empty())
        _target->Set(key, value);
}

void NodeKeys::Put(std::string_view key, bool value)
{
    _target->Set(key, value);
}

void NodeKeys::Put(std::string_view key, int value)
{
    _target->Set(key, value);
}

void NodeKeys::Put(std::string_view key, std::int64_t value)
{
    _target->Set(key, value);
}

void NodeKeys::Put(std::string_view key, float value)
{
    _target->Set(key, value);
}

void NodeKeys::ThrowNoMember(std::string_view key, std::string_view name)
{
    throw engine::DataError(fmt::format(R"(key "{}": "{}" is none of its choices)", key, name));
}

} // namespace Zelk
