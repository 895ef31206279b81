#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
}

namespace Zelk::UI::Utils {

/// On a row of a list that takes presses: the row's drags and wheel turns still scroll the list around it.
class ScrollableButtonDragFixer : public engine::Component,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler,
                                  public engine::IScrollHandler {
public:
    static void Describe(engine::Type<ScrollableButtonDragFixer>& type);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnScroll(engine::PointerEventData& event) override;

    /// The list's scroll view; the row's cell sets it. Without one the row's drags go nowhere.
    void SetScrollRect(const Ref<engine::ScrollView>& scroll) { _scroll = scroll; }

private:
    Ref<engine::ScrollView> _scroll;
};

} // namespace Zelk::UI::Utils
