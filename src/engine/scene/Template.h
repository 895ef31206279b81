#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A tree of scene objects outside the scene, to be copied into it. Its components get no callbacks.
class Template : public Asset {
public:
    /// Starts as one empty object. A loader adds to it with `Scene::Create(name, parent)` and `AddComponent`.
    explicit Template(std::string name);
    ~Template() override;

    SceneObject& Root() const;

private:
    void DropLinks() override;

    std::unique_ptr<SceneObject> _holder;
};

} // namespace engine
