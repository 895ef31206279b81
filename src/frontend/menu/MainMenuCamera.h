#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// Swings the main camera slowly to and fro around a point of the menu's backdrop, while nobody plays. It lives on the
/// backdrop, so it goes when the first level comes.
class MainMenuCamera final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenuCamera>& type);

    /// Where the camera stands after `seconds`: on a circle round the pivot, swinging by `_swing` degrees either side
    /// of
    /// `_heading` once every `_period` seconds.
    Vector3 PlaceAt(double seconds) const;

private:
    void LateUpdate() override;

    Ref<Transform> _pivot;
    float _distance = 30;
    float _height = 14;
    /// The direction the camera looks in at the middle of its swing, in degrees about y.
    float _heading = 0;
    float _swing = 12;
    float _period = 60;
    double _seconds = 0;
};

} // namespace Zelk
