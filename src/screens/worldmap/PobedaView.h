#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/events/GlobalEvents.h"

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

/// The car's panel of the HUD: its content shows while the player drives. It looks again when a level switch is asked
/// for and when the panel is enabled, not in between.
class PobedaView : public engine::Component {
public:
    static void Describe(engine::Type<PobedaView>& type);

    void UpdateView();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPrepareNextLevel(const GlobalEvents::PrepareNextLevel& next);

    Ref<SceneObject> _content;
};

/// Fits the car's panel to a phone: a larger or smaller panel and labels of their own size.
class PobedaScalerPhone : public engine::Component {
public:
    static void Describe(engine::Type<PobedaScalerPhone>& type);

private:
    void OnCreate() override;

    float _corectionFactor = 1;
    Ref<engine::RectTransform> _pobedaRect;
    Ref<engine::Label> _distanceText;
    Ref<engine::Label> _petrolText;
    float _distanceFontSize = 0;
    float _petrolFontSize = 0;
};

} // namespace Zelk
