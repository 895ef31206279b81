#pragma once

#include "engine/core/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zelk {

/// Pages side by side that a swipe turns, round and round, with one indicator each and an action for a click on the
/// page in view. At rest the active page is the container's first child and the container sits at x = 0.
class MinimapNavigate : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr float IndicatorFadeSeconds = 0.3f;
    static constexpr float SnapSeconds = 0.4f;

    static void Describe(engine::Type<MinimapNavigate>& type);

    int ActivePage() const { return _activePage; }
    int VisiblePage() const { return _visiblePage; }

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

private:
    void OnEnable() override;

    bool CanSwipe() const { return _pages.size() > 1; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    float PageWidth() const;
    float PointerX(const engine::PointerEventData& event) const;
    float ContainerX() const;
    void SetContainerX(float x);
    int Wrap(int page) const;
    void SortPages();
    void FadeIndicator(int page, Color colour);
    void OnSnapped();

    std::vector<Ref<engine::RectTransform>> _pages;
    std::vector<Ref<engine::Image>> _indicators;
    Ref<engine::RectTransform> _container;
    Color _activeIndication = Color::White;
    Color _inactiveIndication = Color::White;
    std::vector<engine::BoundEvent<>> _onClick;
    int _activePage = 0;
    int _visiblePage = 0;
    Vector2 _startDragPos;
    int _startPage = 0;
    engine::Tween _snapTween;
};

} // namespace Zelk
