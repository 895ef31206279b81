/*
 * Places a label on the canvas over a world point and controls when it gets its message. `Setup`
 * caches message and colour, and they reach the label once the text overlaps the layer's area.
 * Until then `Message` and `SetupColor` answer from the cache. The remaining time is only set
 * here; the layer counts it down.
 */
#include "hud/overlays/WhoopText.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "hud/hub/CanvasHelper.h"
#include "hud/uikit/RectTransformHelper.h"

namespace Zelk {

void WhoopText::Describe(engine::Type<WhoopText>& type)
{
    type.Field("_text", &WhoopText::_text);
}

void WhoopText::Setup(const std::string& msg, const Vector3& pos, const Ref<Transform>& tracking,
                      const Color& textColor, const EndHandler& onEnd, const Ref<engine::Canvas>& canvas,
                      const Ref<engine::RectTransform>& parentTransform, const Ref<engine::Camera>& camera)
{
    _onEnd = onEnd;
    UpdateTransform();
    GetTransform().SetLocalPosition(Vector3{0});
    _transform->SetAnchoredPosition(Vector2{0});
    // A message of 30 units stays 5 seconds, one of 31 stays 7.
    time = engine::Text::Length(msg) <= SHORT_TEXT_LENGTH ? DEFAULT_TIME : LONG_TIME;
    _tracking = tracking;
    _canvas = canvas;
    _snapPoint = pos;
    _offset = Vector2{0};
    // Reads the tracking, canvas, point and offset set above, so it must follow them. The factor 1
    // keeps a reused text from sliding in from its old place.
    Invalidate(camera, 1);
    _cachedMsg = msg;
    _cachedColor = textColor;
    _hasCached = true;
    // A text born outside the layer's area keeps its message until it comes into view.
    if (parentTransform && UpdateVisibility(*parentTransform) && _hasCached && _text) {
        // Reached only if the label was already enabled; otherwise `UpdateVisibility` has just
        // written the message and cleared the flag.
        _text->SetText(msg);
        _text->SetColor(textColor);
        _hasCached = false;
        _cachedMsg.clear();
    }
}

void WhoopText::Invalidate(const Ref<engine::Camera>& camera, float lerpFactor)
{
    if (!_canvas || !_transform)
        return;
    const Vector3 point = _tracking ? _tracking->Position() + _snapPoint : _snapPoint;
    // The offset is added after the projection, so it is in canvas units and doesn't depend on the
    // camera's distance.
    const Vector2 place = UI::Utils::CanvasHelper::WorldToCanvas(*_canvas, point, camera) + _offset;
    _transform->SetAnchoredPosition(engine::Lerp(_transform->AnchoredPosition(), place, lerpFactor));
}

bool WhoopText::UpdateVisibility(engine::RectTransform& area)
{
    const bool visible = _transform && UI::Utils::RectTransformHelper::IsOverlapInWorld(*_transform, area);
    // Only a change goes further, so the label isn't written to every frame.
    if (!_text || visible == _text->Enabled())
        return visible;
    if (visible && _hasCached) {
        _text->SetText(_cachedMsg);
        _text->SetColor(_cachedColor);
        _cachedMsg.clear();
        _hasCached = false;
    }
    _text->SetEnabled(visible);
    return visible;
}

void WhoopText::EndWhoop()
{
    // Taken out first: the handler may set this very text up again.
    const EndHandler onEnd = std::exchange(_onEnd, nullptr);
    if (onEnd)
        onEnd(Ref<WhoopText>(this));
}

// Drops the end handler uncalled; a caller that owes the call takes it out first.
void WhoopText::ResetWhoop()
{
    _tracking = nullptr;
    _onEnd = nullptr;
    time = DEFAULT_TIME;
}

void WhoopText::UpdateTransform()
{
    // Looked up once, by whichever of creation, the factory or `Setup` comes first.
    if (!_transform)
        _transform = Ref<engine::RectTransform>(&engine::RectTransform::Of(GetSceneObject()));
}

Color WhoopText::GetColor() const
{
    return _text ? _text->GetColor() : Color::White;
}

void WhoopText::SetColor(const Color& color)
{
    if (_text)
        _text->SetColor(color);
}

bool WhoopText::Enabled() const
{
    return _text && _text->Enabled();
}

void WhoopText::SetEnabled(bool enabled)
{
    if (_text && _text->Enabled() != enabled)
        _text->SetEnabled(enabled);
}

std::string WhoopText::Message() const
{
    if (_hasCached)
        return _cachedMsg;
    return _text ? _text->Text() : std::string();
}

} // namespace Zelk
