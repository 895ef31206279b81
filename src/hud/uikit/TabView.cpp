/*
 * Slides a strip of pages under the finger, reordering the pages as it goes so that the strip
 * never has to move by more than one page width. During a drag `_activePage` names the strip's
 * first child, while `_visiblePage` names the page mostly in view and drives the indicators. A
 * drag records its start, works out both from the total distance on each move, and on release
 * tweens to the nearer page; `Snap` then puts order and strip back to rest.
 */
#include "hud/uikit/TabView.h"

#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Zelk::UI {

void TabView::Describe(engine::Type<TabView>& type)
{
    type.Field("_pages", &TabView::_pages)
        .Field("_indicators", &TabView::_indicators)
        .Field("_container", &TabView::_container)
        .Field("_viewport", &TabView::_viewport)
        .Field("_activeIndication", &TabView::_activeIndication)
        .Field("_inactiveIndication", &TabView::_inactiveIndication)
        .Field("_onClick", &TabView::_onClick)
        .Operation("Invalidate", &TabView::Invalidate);
}

void TabView::OnEnable()
{
    Invalidate();
}

void TabView::Activate(int index, int count)
{
    _activePage = index;
    _visiblePage = index;
    _activeTabsCount = count;
    Invalidate();
}

void TabView::Invalidate()
{
    // Done before the early return, so the indicators are right even with no pages to lay out.
    InvalidateTabsIndicator();
    if (_pages.empty() || _activeTabsCount <= 0 || !_pages.front())
        return;
    const Vector2 size = _pages.front()->SizeDelta();
    for (const Ref<engine::RectTransform>& page : _pages) {
        if (page)
            page->SetSizeDelta(size);
    }
    SortItems();
    _visiblePage = _activePage;
}

void TabView::InvalidateTabsIndicator()
{
    for (std::size_t i = 0; i < _indicators.size(); ++i) {
        const Ref<engine::Image>& indicator = _indicators[i];
        if (!indicator)
            continue;
        const int index = static_cast<int>(i);
        const bool shown = _activeTabsCount > 1 && index < _activeTabsCount;
        indicator->GetSceneObject().SetActive(shown);
        if (shown)
            indicator->SetColor(index == _activePage ? _activeIndication : _inactiveIndication);
    }
}

void TabView::SortItems()
{
    const int count = std::min(_activeTabsCount, static_cast<int>(_pages.size()));
    for (int index = 0; index < count; ++index) {
        // With three tabs and page 2 active, the children become 2, 0, 1.
        if (const Ref<engine::RectTransform>& page = _pages[static_cast<std::size_t>((index + _activePage) % count)])
            page->GetSceneObject().SetSiblingIndex(index);
    }
}

void TabView::Snap()
{
    _snapTween = {};
    // Order and position must change together: the settled page comes to the front as the strip
    // returns to 0, so the picture stays the same.
    SortItems();
    SetStripX(0);
}

// ----- Pointer

void TabView::OnPointerClick(engine::PointerEventData& event)
{
    // The release that ends a drag does not count as a click.
    if (event.dragging || _activePage < 0 || _activePage >= static_cast<int>(_onClick.size()))
        return;
    _onClick[static_cast<std::size_t>(_activePage)].Raise();
}

void TabView::OnBeginDrag(engine::PointerEventData& event)
{
    if (!CanSwipe())
        return;
    event.Use();
    engine::EventSystem::SetSelected(&GetSceneObject(), &event);
    _startDragPos = PointerX(event);
    // Held fixed for the whole drag, because `OnDrag` overwrites `_activePage` and measures from
    // here.
    _startPage = _activePage;
    if (_snapTween.IsPlaying())
        _snapTween.Complete();
    _snapTween = {};
}

void TabView::OnDrag(engine::PointerEventData& event)
{
    if (!CanSwipe() || StripFillsViewport())
        return;
    const float w = PageWidth();
    if (w <= 0)
        return;
    const float dx = PointerX(event) - _startDragPos;
    // Width 100, three tabs, start page 0: dx = -30 gives floor(0.3) = 0 with the strip at -30; dx
    // = 30 gives floor(-0.3) = -1, wrapped to page 2, with the strip at -70, so 30 units of page 2
    // show at the left.
    _activePage = Wrap(static_cast<int>(std::floor((w * static_cast<float>(_startPage) - dx) / w)));
    SortItems();
    const float x = dx <= 0 ? std::fmod(dx, w) : -(w - std::fmod(dx, w));
    SetStripX(x);

    // At x = -70 this rounds 0.7 to 1, so the page after the first child is the one mostly in
    // view.
    const int inView = Wrap(static_cast<int>(std::nearbyint((w - std::abs(w + x)) / w)) + _activePage);
    // Fading only on a change keeps each move event from starting the fade again.
    if (inView == _visiblePage)
        return;
    const auto fade = [this](int page, Color colour) {
        if (page >= 0 && page < static_cast<int>(_indicators.size()) && _indicators[static_cast<std::size_t>(page)])
            _indicators[static_cast<std::size_t>(page)]->CrossFadeColor(colour, IndicatorFadeSeconds, false, true);
    };
    fade(_visiblePage, _inactiveIndication);
    fade(inView, _activeIndication);
    _visiblePage = inView;
}

void TabView::OnEndDrag(engine::PointerEventData&)
{
    if (!CanSwipe() || StripFillsViewport())
        return;
    const float w = PageWidth();
    if (w <= 0)
        return;
    const float x = StripX();
    // Rounded half to even; a strip that came back to its start (x = 0) stays on its page.
    const int advance = static_cast<int>(std::nearbyint((w - std::abs(x + w)) / w));
    _activePage = Wrap(_activePage + advance);
    _snapTween = engine::Tween::Start(this, x, -static_cast<float>(advance) * w, SettleSeconds,
                                      {this, [this](float at) { SetStripX(at); }})
                     .WithEase(engine::Ease::OutBounce)
                     .OnComplete({this, &TabView::Snap});
    // Listeners hear of the page at release, not when the strip has settled.
    TabChanged.Raise(_activePage);
}

// ----- Helpers

bool TabView::CanSwipe() const
{
    return !_pages.empty() && _activeTabsCount > 1;
}

bool TabView::StripFillsViewport() const
{
    // A missing rectangle counts as filled, which turns dragging off.
    if (!_viewport || !_container)
        return true;
    return engine::Approximately(_viewport->Width(), _container->Width());
}

float TabView::PageWidth() const
{
    // Needs a non-empty `_pages`; the drag handlers make sure of that through `CanSwipe`.
    return _pages.front() ? _pages.front()->Width() : 0;
}

float TabView::PointerX(const engine::PointerEventData& event) const
{
    // Pages are measured in canvas units, and the pointer in pixels.
    if (_viewport) {
        if (const std::optional<Vector2> local = _viewport->ScreenToLocal(event.position))
            return local->x;
    }
    return event.position.x;
}

float TabView::StripX() const
{
    return _container ? _container->AnchoredPosition().x : 0;
}

void TabView::SetStripX(float x)
{
    if (_container)
        _container->SetAnchoredPosition({x, _container->AnchoredPosition().y});
}

int TabView::Wrap(int page) const
{
    // At least 1, so the modulus never divides by zero. C++ keeps the sign of the dividend: -1 % 3
    // is -1, then + 3 and % 3 give 2.
    const int count = std::max(1, _activeTabsCount);
    return ((page % count) + count) % count;
}

} // namespace Zelk::UI
