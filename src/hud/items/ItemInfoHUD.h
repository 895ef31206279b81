#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The description of the item of a slot.
class ItemInfoHUD : public engine::Component {
public:
    /// Fills the popup and places it beside `anchor`; a duration of 0 keeps it until hidden.
    void ShowInfo(const engine::Component& anchor, const std::string& caption, const std::string& text, int weight,
                  int totalWeight, int offsetX, int offsetY, float duration);
    void Hide();
    /// Keeps the popup away while an item is dragged or its menu is open.
    void CanShow(bool canShow);
};

} // namespace Zelk
