#include "scenario/runtime/NodeKeys.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

namespace Zelk {

NodeKeys& NodeKeys::Note(std::string_view key)
{
    if (_names.empty() || _names.back() != key)
        _names.push_back(key);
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

void NodeKeys::Mark(std::string_view key)
{
    if (_target)
        _target->Set(key, "");
}

void NodeKeys::Transfer(std::string_view key, std::string& value)
{
    if (_source)
        value = (*_source)[key].AsString();
    else if (!value.empty())
        _target->Set(key, value);
}

void NodeKeys::Transfer(std::string_view key, bool& value)
{
    if (_source)
        value = (*_source)[key].AsBool();
    else
        _target->Set(key, value);
}

void NodeKeys::Transfer(std::string_view key, int& value)
{
    if (_source)
        value = (*_source)[key].AsInt();
    else
        _target->Set(key, value);
}

void NodeKeys::Transfer(std::string_view key, std::int64_t& value)
{
    if (_source)
        value = (*_source)[key].AsLong();
    else
        _target->Set(key, value);
}

void NodeKeys::Transfer(std::string_view key, float& value)
{
    if (_source)
        value = (*_source)[key].AsFloat();
    else
        _target->Set(key, value);
}

void NodeKeys::ThrowNoMember(std::string_view key, std::string_view name)
{
    throw engine::DataError(fmt::format("key \"{}\": \"{}\" is none of its choices", key, name));
}

} // namespace Zelk
