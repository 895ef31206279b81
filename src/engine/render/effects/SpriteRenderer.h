#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture in the world. It stands in its object's x and y, with the sprite's pivot at the origin.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    static void Describe(Type<SpriteRenderer>& type);

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    Shared<Sprite> sprite;
    Color color = Color::White;
    /// Turns to the camera, whatever the object's rotation.
    bool facesCamera = false;

private:
    Rect LocalRect() const;
    void UpdateMesh();

    Mesh _mesh;
};

} // namespace engine
