/*
 * Lets the player swipe through a ring of pages. A drag shifts the container within one page width
 * and reorders the pages behind it, so the ring has no end. Letting go starts a tween to the
 * nearer page, and OnSnapped then makes that page the first one with the container back at 0. The
 * active page is the first in order, while the visible page is the one whose indicator is lit, and
 * the two can differ during a drag.
 */
#include "screens/minimap/MinimapNavigate.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Zelk {

void MinimapNavigate::Describe(engine::Type<MinimapNavigate>& type)
{
    type.Field("_pages", &MinimapNavigate::_pages)
        .Field("_indicators", &MinimapNavigate::_indicators)
        .Field("_container", &MinimapNavigate::_container)
        .Field("_activeIndication", &MinimapNavigate::_activeIndication)
        .Field("_inactiveIndication", &MinimapNavigate::_inactiveIndication)
        .Field("_onClick", &MinimapNavigate::_onClick)
        .Field("_activePage", &MinimapNavigate::_activePage);
}

void MinimapNavigate::OnEnable()
{
    if (!CanSwipe() || !_pages.front())
        return;
    // The stored page may lie outside the list, and SortPages and the indicators use it as an
    // index.
    _activePage = Wrap(_activePage);
    const Vector2 size = _pages.front()->SizeDelta();
    // The drag reckons with the first page's width alone, so all pages have to share it.
    for (const Ref<engine::RectTransform>& page : _pages) {
        if (page)
            page->SetSizeDelta(size);
    }
    SortPages();
    _visiblePage = _activePage;
    FadeIndicator(_activePage, _activeIndication);
}

void MinimapNavigate::SortPages()
{
    const int count = PageCount();
    for (int index = 0; index < count; ++index) {
        // The active page comes first and the others follow round the ring: with three pages and
        // page 2 active the order is 2, 0, 1.
        if (const Ref<engine::RectTransform>& page = _pages[static_cast<std::size_t>((index + _activePage) % count)])
            page->GetSceneObject().SetSiblingIndex(index);
    }
}

void MinimapNavigate::OnPointerClick(engine::PointerEventData& event)
{
    if (event.dragging || _activePage < 0 || _activePage >= static_cast<int>(_onClick.size()))
        return;
    _onClick[static_cast<std::size_t>(_activePage)].Raise();
}

void MinimapNavigate::OnBeginDrag(engine::PointerEventData& event)
{
    if (!CanSwipe())
        return;
    event.Use();
    engine::EventSystem::SetSelected(&GetSceneObject(), &event);
    _startDragPos = {PointerX(event), 0};
    _startPage = _activePage;
    // A snap still running would go on moving the container against the new drag.
    if (_snapTween.IsPlaying())
        _snapTween.Complete();
    _snapTween = {};
}

void MinimapNavigate::OnDrag(engine::PointerEventData& event)
{
    if (!CanSwipe())
        return;
    event.Use();
    const float w = PageWidth();
    if (w <= 0)
        return;
    const float d = PointerX(event) - _startDragPos.x;
    // With w = 100 and start page 1, a drag of 30 gives floor(0.7) = page 0 with the container at
    // -70, and a drag of -30 stays on page 1 at -30.
    _activePage = Wrap(static_cast<int>(std::floor((w * static_cast<float>(_startPage) - d) / w)));
    // The remainder keeps the sign of d, so the container always lies in (-w, 0].
    const float x = d > 0 ? -(w - std::fmod(d, w)) : std::fmod(d, w);
    SetContainerX(x);
    SortPages();
    // The page that fills more of the view counts as visible: at -70 it is the one after the
    // active page, at -30 the active page itself.
    const int visible = Wrap(static_cast<int>(std::nearbyint(-x / w)) + _activePage);
    if (visible == _visiblePage)
        return;
    FadeIndicator(_visiblePage, _inactiveIndication);
    FadeIndicator(visible, _activeIndication);
    _visiblePage = visible;
}

void MinimapNavigate::OnEndDrag(engine::PointerEventData& event)
{
    if (!CanSwipe())
        return;
    event.Use();
    const float w = PageWidth();
    if (w <= 0)
        return;
    const float x = ContainerX();
    // A container back at its start (x = 0) stays on its page.
    const int advance = static_cast<int>(std::nearbyint((w - std::abs(w + x)) / w));
    _activePage = Wrap(_activePage + advance);
    _snapTween = engine::Tween::Start(this, x, -static_cast<float>(advance) * w, SnapSeconds,
                                      {this, [this](float at) { SetContainerX(at); }})
                     .WithEase(engine::Ease::OutBounce)
                     .OnComplete({this, &MinimapNavigate::OnSnapped});
}

void MinimapNavigate::OnSnapped()
{
    _snapTween = {};
    // Reordering moves the page by one width and the reset to 0 takes that width back, so the two
    // belong together; either alone would make the view jump.
    SortPages();
    SetContainerX(0);
}

void MinimapNavigate::FadeIndicator(int page, Color colour)
{
    // Pages without an indicator are passed over, so the list may be shorter than the pages.
    if (page >= 0 && page < static_cast<int>(_indicators.size()) && _indicators[static_cast<std::size_t>(page)])
        _indicators[static_cast<std::size_t>(page)]->CrossFadeColor(colour, IndicatorFadeSeconds, false, true);
}

float MinimapNavigate::PageWidth() const
{
    // front() needs a filled list, so callers test CanSwipe first.
    return _pages.front() ? _pages.front()->Width() : 0;
}

float MinimapNavigate::PointerX(const engine::PointerEventData& event) const
{
    // Pages are measured in canvas units, and the pointer in pixels.
    if (const std::optional<Vector2> local = engine::RectTransform::Of(GetSceneObject()).ScreenToLocal(event.position))
        return local->x;
    return event.position.x;
}

float MinimapNavigate::ContainerX() const
{
    return _container ? _container->AnchoredPosition().x : 0;
}

void MinimapNavigate::SetContainerX(float x)
{
    if (_container)
        _container->SetAnchoredPosition({x, _container->AnchoredPosition().y});
}

int MinimapNavigate::Wrap(int page) const
{
    const int count = std::max(1, PageCount());
    // The remainder of a negative number is negative in C++, hence the added count: -1 of 3 pages
    // gives (-1 + 3) % 3 = 2, the last page.
    return ((page % count) + count) % count;
}

} // namespace Zelk
