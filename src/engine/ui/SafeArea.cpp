/*
 * Turns the screen's safe area into anchors, as shares of the parent's rectangle, with no offsets.
 * Each late update compares the recorded safe area and parent rectangle with the current ones and
 * fits again only on a difference.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Describe(Type<SafeArea>& type)
{
    type.Extends<Component>().Operation("Fit", &SafeArea::Fit);
}

void SafeArea::Fit()
{
    RectTransform& rect = GetRectTransform();
    RectTransform* const parent = rect.ParentRect();
    // Recorded before the early return, so a failed conversion is tried again only once one of the
    // two changes or the component is enabled anew.
    _fittedArea = Screen::SafeArea();
    _fittedRoom = parent ? parent->ScreenRect() : Rect();
    const std::optional<Vector2> low = parent ? parent->ScreenToLocal(_fittedArea.Min()) : std::nullopt;
    const std::optional<Vector2> high = parent ? parent->ScreenToLocal(_fittedArea.Max()) : std::nullopt;
    if (!low || !high)
        return;

    const Rect& room = parent->GetRect();
    const auto share = [&room](Vector2 point) {
        // With a parent from 100 to 500, the point 200 becomes (200 - 100) / 400 = 0.25. The floor
        // of 1 keeps an empty parent from dividing by zero.
        return glm::clamp((point - room.Min()) / glm::max(room.Size(), Vector2(1)), Vector2(0), Vector2(1));
    };
    rect.SetAnchors(share(*low), share(*high));
    rect.SetOffsets({}, {});
}

void SafeArea::OnEnable()
{
    UIComponent::OnEnable();
    Fit();
}

void SafeArea::LateUpdate()
{
    RectTransform* const parent = GetRectTransform().ParentRect();
    if (_fittedArea != Screen::SafeArea() || (parent && _fittedRoom != parent->ScreenRect()))
        Fit();
}

} // namespace engine
