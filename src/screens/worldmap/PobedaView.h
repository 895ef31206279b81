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
/// for, when the new level has loaded (the car that drove in is parked there by then) and when the panel is enabled,
/// not in between.
class PobedaView : public engine::Component {
public:
    static void Describe(engine::Type<PobedaView>& type);

    void UpdateView();
    /// The party leaves the car where it stands and steps out beside it; nothing while nobody drives.
    void GetOut();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPrepareNextLevel(const GlobalEvents::PrepareNextLevel& next);
    void OnLevelLoaded(const GlobalEvents::LevelLoaded& loaded);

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

/// The car panel's petrol line: the fuel left in the tank, against the tank's size.
class VehicleFuelLabel : public engine::Component {
public:
    static void Describe(engine::Type<VehicleFuelLabel>& type);

    /// "12.5 / 55".
    static std::string Text(float fuel, float maxFuel);

private:
    void OnEnable() override;
    void Update() override;

    Ref<engine::Label> _label;
    std::string _shown;
};

} // namespace Zelk
