#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Batcher;

/// Shows the world canvas on its object to cameras. The canvas adds one by itself; a layout names one only to choose
/// the material.
class CanvasRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

private:
    void OnCreate() override;

    /// Null while the canvas does not show in the world.
    const Batcher* CanvasPicture() const;

    std::vector<PropertyBlock> _textures;
};

} // namespace engine
