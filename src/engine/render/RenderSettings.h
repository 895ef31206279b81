#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// `Skybox` blends the ambient colours with those of the sky; `Flat` is the sky colour from every side.
NAMED_ENUM(AmbientMode, Skybox, Trilight, Flat);

/// Patches of shade that drift over the land.
struct CloudShadows {
    static void Describe(Type<CloudShadows>& type);

    bool visible = false;
    /// Of three ever finer layers, and of the whole.
    Vector4 opacity{1, 0, 0, 1};
    float speed = 1;
    /// How far the pattern runs before it repeats.
    float worldSize = 256;
};

/// The colours of the sky above, around and below.
struct SkyColors {
    Color above;
    Color around;
    Color below;
};

/// The air and light of the running scene.
struct RenderSettings {
    static void Describe(Type<RenderSettings>& type);

    static RenderSettings& Current();

    /// Takes the sky material's colours as they are now for the ambient light of `AmbientMode::Skybox`.
    void UpdateEnvironment();

    SkyColors AmbientLight() const;

    bool fog = false;
    Color fogColor = Color::Gray;
    float fogStartDistance = 14;
    float fogEndDistance = 90;
    /// How many times faster than its distances say the fog closes in; thick weather raises it.
    float fogDensity = 1;

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.50f, 0.57f, 0.65f};
    /// The light from the sides and from below is the sky colour times these, so it dims with the sky.
    Color ambientEquatorTint{1.0f, 0.88f, 0.78f};
    Color ambientGroundTint{0.76f, 0.58f, 0.44f};

    Shared<Material> skybox;
    CloudShadows cloudShadows;

    /// What `UpdateEnvironment` took; nothing without a sky.
    std::optional<SkyColors> environment;
    /// What glossy surfaces mirror; the ambient light until a `ReflectionProbe` has rendered.
    std::optional<SkyColors> reflection;
};

/// Makes its authored settings the current ones when it is enabled.
class SceneLighting : public Component {
public:
    static void Describe(Type<SceneLighting>& type);

private:
    void OnEnable() override;

    RenderSettings _settings;
};

/// Gives glossy surfaces the sky to mirror, as three colours.
class ReflectionProbe : public Component {
public:
    /// Does nothing while the quality settings have real-time probes off.
    void RenderProbe();
};

} // namespace engine
