/*
 * Gets a number out of an Argument that holds a truth value, an int or a float, and throws
 * std::invalid_argument for other contents.
 */
#include "engine/core/Argument.h"

namespace engine::detail {

double NumberIn(const Argument& argument)
{
    if (const auto* truth = std::get_if<bool>(&argument))
        return *truth ? 1 : 0;
    if (const auto* whole = std::get_if<int>(&argument))
        return *whole;
    // A double holds ints and floats exactly, so FromArgument can cast back without loss.
    if (const auto* real = std::get_if<float>(&argument))
        return *real;
    throw std::invalid_argument("the argument is no number");
}

void ThrowWrongArgument(const std::type_info& wanted)
{
    throw std::invalid_argument("the argument is no " + PlainTypeName(wanted));
}

} // namespace engine::detail
