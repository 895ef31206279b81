#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"
#include "foundation/Prelude.h"

namespace engine {
class CanvasScaler;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

class StatInfoHUD;

/// A help bubble that its button shows for a while.
class HintBubble : public engine::Component {
public:
    static void Describe(engine::Type<HintBubble>& type);

    /// Shows the bubble; pressed again, it stays its full time from now.
    void Show();

    Ref<SceneObject> _hint;
    /// In seconds of game time.
    float _timeout = 3.0f;

private:
    void OnDisable() override;
    Routine HideLater(float seconds);

    engine::RoutineHandle _timeoutRoutine;
};

/// An info spot: while it is held, the tooltip explains what it stands beside.
class HintHUD : public engine::UIComponent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    /// Stands for the specialization points that each level brings on the current difficulty.
    static constexpr std::string_view SpecPointsMarker = "$SPEC_LVLP$";

    static void Describe(engine::Type<HintHUD>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    /// The localized text, its marker replaced.
    std::string HintText() const;

    Ref<StatInfoHUD> _info;
    std::string _localizationId;
    Vector2 _offset;
};

/// On a phone, fits a hint picture to the height of the screen's safe area and shows the phone's version of it.
class HintScalerPhone : public engine::Component {
public:
    static void Describe(engine::Type<HintScalerPhone>& type);

    /// The share of the safe area's height that the picture fills.
    float _corectionFactor = 1.0f;
    Ref<engine::CanvasScaler> _canvasScaler;
    Ref<engine::RectTransform> _hintRect;
    Ref<engine::Image> _image;
    Ref<engine::Image> _imagePhone;
    Ref<engine::Label> _text;

    /// What creation does on a phone; the screen size and safe-area height are in pixels.
    void FitTo(Vector2 screen, float safeHeight);

private:
    void OnCreate() override;
};

} // namespace Zelk
