#pragma once

#include "engine/core/Wanted.h"

#include <string_view>

namespace engine {

class Component;
class SceneObject;
class TypeInfo;

// References as docs/content/scenes.md describes them. `from` is the object on which the reference is written and `top`
// the top object of its file; both are null outside a scene or template. What leads nowhere throws `ContentError`.

SceneObject& ResolveObjectPath(std::string_view path, SceneObject* from, SceneObject* top);
Object& ResolveReference(std::string_view reference, Wanted wanted, SceneObject* from, SceneObject* top);

/// "Class" or "Class#2": one of an object's components.
class ComponentSelector {
public:
    explicit ComponentSelector(std::string_view text);

    const TypeInfo& Class() const { return *_type; }
    /// Null when the object has too few components of exactly that class.
    Component* FindOn(const SceneObject& object) const;

private:
    const TypeInfo* _type;
    int _ordinal = 1;
};

} // namespace engine
