#pragma once

#include "engine/core/Math.h"
#include "engine/core/TypeFwd.h"

#include <string_view>

namespace engine {

class Component;

// A clip can drive a described field that is a truth value, a float, a vector or a colour. It sees each as four
// numbers.

/// Throws `ContentError` when the class has no such field, or one of another type.
Vector4 ReadAnimatedValue(const TypeInfo& component, std::string_view field, const FieldReader& reader);

void WriteAnimatedField(Component& component, std::string_view field, const Vector4& value);

} // namespace engine
