#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <utility>

namespace engine {
class Camera;
class Canvas;
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

/// One floating text on the layer of `WhoopHUD`: pinned to a world point, or following a transform at an offset.
class WhoopText : public engine::Component {
public:
    static void Describe(engine::Type<WhoopText>& type);

    using EndHandler = Action<const Ref<WhoopText>&>;

    static constexpr float DEFAULT_TIME = 5;
    static constexpr float LONG_TIME = 7;
    /// Texts longer than this, in UTF-16 units, stay `LONG_TIME`.
    static constexpr int SHORT_TEXT_LENGTH = 30;

    /// Seconds left.
    float time = DEFAULT_TIME;

    /// With a `tracking` transform `pos` is an offset from it.
    void Setup(const std::string& msg, const Vector3& pos, const Ref<Transform>& tracking, const Color& textColor,
               const EndHandler& onEnd, const Ref<engine::Canvas>& canvas,
               const Ref<engine::RectTransform>& parentTransform, const Ref<engine::Camera>& camera);
    /// Moves towards its point by `lerpFactor` of the way: 1 jumps there.
    void Invalidate(const Ref<engine::Camera>& camera, float lerpFactor);
    /// Shows the text while it overlaps `area`, and hides it outside.
    bool UpdateVisibility(engine::RectTransform& area);
    /// Calls the end handler once; a handler may add a new text at once.
    void EndWhoop();
    /// The end handler, which the text forgets.
    EndHandler TakeEndHandler() { return std::exchange(_onEnd, nullptr); }
    void ResetWhoop();
    void UpdateTransform();

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    Color GetColor() const;
    void SetColor(const Color& color);
    /// The colour it was set up with, whether or not it shows yet.
    Color SetupColor() const { return _hasCached ? _cachedColor : GetColor(); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    /// What the label shows, or will show once the text comes into view.
    std::string Message() const;

    const Ref<Transform>& GetTracking() const { return _tracking; }
    const Ref<engine::RectTransform>& GetRectTransform() const { return _transform; }

private:
    void OnCreate() override { UpdateTransform(); }

    Ref<engine::Label> _text;
    Vector2 _offset{0};
    Vector3 _snapPoint{0};
    Ref<Transform> _tracking;
    EndHandler _onEnd;
    Ref<engine::Canvas> _canvas;
    Ref<engine::RectTransform> _transform;
    std::string _cachedMsg;
    Color _cachedColor = Color::White;
    bool _hasCached = false;
};

} // namespace Zelk
