/*
 * Converts a console word to a typed value and back, choosing the conversion by T at compile time.
 * SetValue parses into a temporary and assigns only on success, while GetValue writes the stored
 * value as text.
 */
#include "frontend/console/ConsoleVariable.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zelk {

namespace {

template<class T>
std::optional<T> ParseConsoleValue(std::string_view text)
{
    // A flag is trimmed before parsing, whereas a text is kept exactly as given, spaces included.
    if constexpr (std::is_same_v<T, bool>)
        return engine::Text::ParseBool(engine::Text::Trim(text));
    else if constexpr (std::is_same_v<T, int>)
        return engine::Text::ParseInt(text);
    else if constexpr (std::is_same_v<T, float>)
        return engine::Text::ParseFloat(text);
    else
        return std::string(text);
}

} // namespace

template<class T>
void ConsoleVariable<T>::SetValue(std::string_view text)
{
    std::optional<T> parsed = ParseConsoleValue<T>(text);
    if (!parsed)
        throw std::invalid_argument(fmt::format("\"{}\" is no value of this variable", text));
    _value = std::move(*parsed);
}

template<class T>
std::string ConsoleVariable<T>::GetValue() const
{
    if constexpr (std::is_same_v<T, bool>)
        return _value ? "True" : "False";
    else if constexpr (std::is_same_v<T, float>)
        return engine::Text::FromFloat(_value);
    else if constexpr (std::is_same_v<T, int>)
        return std::to_string(_value);
    else
        return _value;
}

// The member bodies are visible only here, so a further value type needs its own instantiation or
// it fails to link.
template class ConsoleVariable<bool>;
template class ConsoleVariable<int>;
template class ConsoleVariable<float>;
template class ConsoleVariable<std::string>;

} // namespace Zelk
