#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk::UI {

/// A carousel of pages that the player swipes through.
class TabView : public engine::Component {
public:
    static void Describe(engine::Type<TabView>&) {}

    /// Called with the new page when the player swipes.
    Action<int> TabChanged;

    /// Shows the carousel at that page with that many pages.
    void Activate(int page, int pageCount);
};

} // namespace Zelk::UI
