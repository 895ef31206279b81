#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The sun's light through the day, one entry an hour.
class WeatherSettings final : public engine::Asset {
public:
    static constexpr int HoursOfDay = 24;

    struct LightSettings {
        static void Describe(engine::Type<LightSettings>& type);

        /// Euler angles of the sun.
        Vector3 dir;
        Color color = Color::White;
        float intensity = 1;
        /// Thickness of the sky's atmosphere.
        float atmosphere = 1;
        /// Tints the sky and lights the ambient.
        Color skyColor = Color::Gray;
        Color groundColor = Color::Gray;
    };

    static void Describe(engine::Type<WeatherSettings>& type);

    /// Index 0 is 00:00. A table of another length is refused when it is read.
    std::vector<LightSettings> LightHours;

    /// The light of the moment of world time `time`, blended between its hour and the next.
    LightSettings GetMixSettings(std::int64_t time) const;
    LightSettings GetMixSettings() const;
};

} // namespace Zelk
