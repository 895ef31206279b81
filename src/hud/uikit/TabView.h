#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Zelk::UI {

/// A strip of pages that a finger drags sideways; it settles on one page and says which.
class TabView : public engine::Component {
public:
    static void Describe(engine::Type<TabView>& type);

    /// Shows that page of so many, at once and without telling anyone.
    void Activate(int index, int count);

    /// Raised with the page when a drag ends.
    Event<int> TabChanged;

private:
    std::vector<Ref<engine::RectTransform>> _pages;
    std::vector<Ref<engine::Image>> _indicators;
    Ref<engine::RectTransform> _container;
    Ref<engine::RectTransform> _viewport;
};

} // namespace Zelk::UI
