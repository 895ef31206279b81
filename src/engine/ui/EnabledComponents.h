#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Visits the object's enabled components that are a `T`. The visitor may add and destroy components.
template<class T, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor&& visit)
{
    // By index: the list grows when the visitor adds a component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) { // NOLINT(modernize-loop-convert)
        Component& component = *object.Components()[i];
        if (!component.Enabled() || component.IsDestroyed())
            continue;
        if (T* const match = ObjectCast<T>(&component))
            visit(*match);
    }
}

template<class T>
T* FindEnabled(const SceneObject& object)
{
    T* first = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

} // namespace engine
