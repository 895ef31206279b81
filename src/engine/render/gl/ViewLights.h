#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderValues.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// The lights that reach what one camera sees.
class ViewLights {
public:
    /// As many as the shaders have room for.
    static constexpr int MaxPixelLamps = 4;
    static constexpr int MaxVertexLamps = 6;

    explicit ViewLights(const Camera& camera);

    /// Null when there is no directional light.
    const Light* Sun() const { return _sun.Get(); }

    bool HasPixelLampNear(const Bounds& bounds) const;

    /// Sets the lamps that matter most among those that reach a box.
    void SetLamps(ShaderValues& values, const Bounds& bounds, int layer) const;

private:
    struct Lamp {
        /// Its place and 1 / range squared; its colour and how fast the cone's edge fades; its aim and that edge.
        std::array<Vector4, 3> numbers;
        Bounds reach;
        LayerMask layers;
        LightRenderMode mode;
        float importance;
        bool perPixel = false;
    };

    static Lamp LampOf(const Light& light, const Ray& lineOfSight);
    void ChoosePixelLamps();

    Ref<Light> _sun;
    std::vector<Lamp> _lamps;
};

} // namespace engine::gl
