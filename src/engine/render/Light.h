#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

NAMED_ENUM(LightType, Spot, Directional, Point);
NAMED_ENUM(LightShadows, None, Hard, Soft);
/// The quality level says how many lamps may be worked out for each pixel; the others light only vertices.
NAMED_ENUM(LightRenderMode, Auto, ForcePixel, ForceVertex);

/// Shines along its object's forward axis. The brightest directional light is the sun, and only it casts shadows.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    static ActiveList<Light>& Active();

    LightType type = LightType::Point;
    Color color = Color::White;
    float intensity = 1;
    float range = 10;
    /// Across the whole cone, in degrees.
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    LightRenderMode renderMode = LightRenderMode::Auto;
    LayerMask cullingMask = LayerMask::All();

private:
    void OnEnable() override;
    void OnDisable() override;

    ListSlot _slot;
};

} // namespace engine
