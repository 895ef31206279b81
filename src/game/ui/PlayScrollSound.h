#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Scrollbar;
}

namespace Zelk {

/// Ticks as a slot of a scrolling list passes the middle of its view.
class PlayScrollSound final : public engine::Component {
public:
    static void Describe(engine::Type<PlayScrollSound>& type);

    /// Listens to the scrollbar of the list that the slot is in.
    void SetScroll(const Ref<engine::Scrollbar>& scrollbar);
};

} // namespace Zelk
