/*
 * Builds the pieces of text that FieldText.h puts together: type names without their namespaces,
 * quoted text and bracketed lists of numbers.
 */
#include "engine/core/FieldText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string ScopedTypeName(const std::type_info& type)
{
    // The demangler allocates its result with malloc, so free has to release it; null means
    // failure, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Erased wherever they occur, so template arguments lose them too.
    for (const std::string_view scope : {"(anonymous namespace)::", "Zelk::", "engine::"}) {
        for (std::size_t at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    }
    return name;
}

std::string QuotedText(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string NumbersText(const float* numbers, std::size_t count)
{
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ", ";
        text += Text::FromFloat(numbers[i]);
    }
    return text + "]";
}

} // namespace engine::detail
