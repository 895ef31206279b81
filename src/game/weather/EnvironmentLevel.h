#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "game/weather/Weather.h"

namespace Zelk {

/// On a level's root: tells the weather what the level is like when the level starts.
class EnvironmentLevel final : public engine::Component {
public:
    static constexpr std::string_view GrassBenderTemplate = "GrassBender/BendingGrassVolume";

    static void Describe(engine::Type<EnvironmentLevel>& type);

    bool EnableSun = true;
    bool EnableFog = false;
    bool EnableGrassBender = true;
    WeatherMode weatherMode = WeatherMode::Auto;
    WeatherModeMask weatherMask = WeatherModeMask::All;
    /// The footstep surface of characters that stand on no surface of their own.
    std::string Ground = "Default";

    /// The developer console's switch.
    void ApplyFog(bool fog);

private:
    void Start() override;
    void ApplyToWeather();

    Shared<engine::Material> m_Skybox;
    Color _skyBoxColor = Color::Gray;
    float _windScale = 1;
};

} // namespace Zelk
