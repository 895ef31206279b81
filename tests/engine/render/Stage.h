#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/DrawingTest.h"

namespace engine::test {

/// A camera ten units in front of the origin that looks at it, over black.
class Stage : public DrawingTest {
protected:
    Stage() { camera->GetTransform().SetPosition({0, 0, -10}); }

    static Shared<Material> Tinted(Color color, std::string_view path = "Materials/Unlit")
    {
        Shared<Material> material = Assets::Load<Material>(path)->Copy();
        material->SetMainColor(color);
        return material;
    }

    static Ref<MeshRenderer> Place(MeshShape shape, Shared<Material> material, Vector3 position = {},
                                   Vector3 size = Vector3(2))
    {
        auto renderer = Scene::Create("Shape")->AddComponent<MeshRenderer>();
        renderer->SetShape(shape);
        renderer->SetSharedMaterial(std::move(material));
        renderer->GetTransform().SetLocalPlacement(position, NoRotation, size);
        return renderer;
    }

    /// Draws a frame and answers the pixel that shows a place in the world.
    Color32 Seen(Vector3 place) const
    {
        const Vector3 point = camera->WorldToViewportPoint(place);
        return PixelAt(DrawnFrame(), point.x, point.y);
    }

    const Ref<Camera> camera = Scene::Create("Camera")->AddComponent<Camera>();
};

} // namespace engine::test
