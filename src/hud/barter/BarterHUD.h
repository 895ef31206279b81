#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class Inventory;

/// The trade screen, which also shows pockets and loot.
class BarterHUD : public engine::Component {
public:
    static void Describe(engine::Type<BarterHUD>& type);

    NESTED_NAMED_ENUM(BarterMode, None, Barter, Pocket);

    /// What the screen opens on: the two sides and how much the partner carries.
    struct BarterContext {
        BarterMode mode = BarterMode::Barter;
        Inventory* leftInventory = nullptr;
        Inventory* rightInventory = nullptr;
        bool teamMate = false;
        int maxWeight = 0;
    };

    bool IsShown() const;
    void Close();
    /// `pushCanvas` false rides on the canvas of the screen beneath, as a dialog's trade does.
    void Show(bool pushCanvas);
    void Prepare(const BarterContext& context);
    /// In percent.
    void SetDiscount(int discount);
    void SetTreaderLevel(int level);
};

} // namespace Zelk
