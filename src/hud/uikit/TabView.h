#pragma once

#include "engine/core/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zelk::UI {

/// A strip of pages that a finger drags sideways; on release it settles on one page with a short bounce and says
/// which. Pages wrap round. At rest the page in view is the strip's first child and the strip sits at x = 0.
class TabView : public engine::Component,
                public engine::IPointerClickHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    static constexpr float IndicatorFadeSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.4f;

    static void Describe(engine::Type<TabView>& type);

    /// Shows that page of so many, at once and without telling anyone.
    void Activate(int index, int count);
    void Invalidate();
    void InvalidateTabsIndicator();
    void SortItems();
    void Snap();

    int ActivePage() const { return _activePage; }
    int VisiblePage() const { return _visiblePage; }
    bool IsSettling() const { return _snapTween.IsPlaying(); }

    /// Raised with the page when a drag ends.
    Event<int> TabChanged;

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

private:
    void OnEnable() override;
    bool CanSwipe() const;
    bool StripFillsViewport() const;
    float PageWidth() const;
    float PointerX(const engine::PointerEventData& event) const;
    float StripX() const;
    void SetStripX(float x);
    int Wrap(int page) const;

    std::vector<Ref<engine::RectTransform>> _pages;
    std::vector<Ref<engine::Image>> _indicators;
    Ref<engine::RectTransform> _container;
    Ref<engine::RectTransform> _viewport;
    Color _activeIndication = Color::White;
    Color _inactiveIndication = Color::White;
    std::vector<engine::BoundEvent<>> _onClick;

    int _activeTabsCount = 0;
    int _activePage = 0;
    int _visiblePage = 0;
    float _startDragPos = 0;
    int _startPage = 0;
    engine::Tween _snapTween;
};

} // namespace Zelk::UI
