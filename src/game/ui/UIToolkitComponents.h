#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

class LocalizedText;

/// Cycles the "..." of its localized text through one, two and three visible dots, 30 frames each.
class LoadingDots : public engine::Component {
public:
    static constexpr int FramesPerDot = 30;

    static void Describe(engine::Type<LoadingDots>& type);

    /// The text shown at that frame count, for a text that holds "...".
    static std::string Dotted(std::string text, int frame);

private:
    void Start() override;
    void Update() override;

    Ref<LocalizedText> _text;
    Ref<engine::Label> _uiText;
    int index = 0;
};

/// A gauge needle: turns about z between two angles as its progress runs from 0 to 1.
class ProgressArrow : public engine::Component {
public:
    static void Describe(engine::Type<ProgressArrow>& type);

    /// Beyond 0 and 1 the needle turns past its ends.
    void SetProgress(float value);

private:
    float _startAngle = 0;
    float _finishAngle = 0;
};

/// Puts the scroll view on its object at a set place, when enabled or when started.
class RestScrollPosOnEnable : public engine::Component {
public:
    NESTED_NAMED_ENUM(UpdateMode, UpdateOnEnable, UpdateOnStart);

    static void Describe(engine::Type<RestScrollPosOnEnable>& type);

    void Invalidate();

private:
    void OnEnable() override;
    void Start() override;

    float Value = 0;
    UpdateMode updateMode = UpdateMode::UpdateOnEnable;
};

/// Lets UI events lay rectangles out at once.
class LayoutRebuildProxy : public engine::Component {
public:
    /// The nudge to the spacing that makes a line layout arrange again.
    static constexpr float SpacingNudge = 0.0001f;

    static void Describe(engine::Type<LayoutRebuildProxy>& type);

    void RebuildLayouts();
    void UpdateChildLayouts();

private:
    std::vector<Ref<engine::RectTransform>> _layouts;
};

/// Sizes a rectangle to hold every rectangle below its object.
class ScaleToRect : public engine::Component {
public:
    static void Describe(engine::Type<ScaleToRect>& type);

    void Invalidate();

private:
    Ref<engine::RectTransform> _rect;
};

/// Removes its object a second after it has left the screen entirely.
class RectRemoveOutScreen : public engine::Component {
public:
    static constexpr float RemoveDelaySeconds = 1;

    static void Describe(engine::Type<RectRemoveOutScreen>& type);

private:
    void Update() override;

    bool _removing = false;
};

/// Shows an image once its own object is pressed; it never hides it.
class ImageEnabler : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::Type<ImageEnabler>& type);

    void OnPointerDown(engine::PointerEventData& event) override;

private:
    Ref<engine::Image> _panel;
};

} // namespace Zelk
