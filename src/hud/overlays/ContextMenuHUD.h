#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The menu of what can be done with the thing under the finger.
class ContextMenuHUD : public engine::Component {
public:
    /// The entries, as flags of a mask.
    NESTED_NAMED_ENUM(MenuType, None = 0, Use = 1, Dialog = 2, Steal = 4, Info = 8, Lockpick = 16, Repair = 32,
                      Swing = 64, Close = 128, TeamMateTactic_Aggressive = 256, TeamMateTactic_Avoiding = 512,
                      TeamMateTactic_Defence = 1024, TeamMateTactic_CapturePoint = 2048,
                      TeamMateTactic_BestTarget = 4096, TeamMateTactic_CombatMode_Close = 8192,
                      TeamMateTactic_CombatMode_Range = 16384, TeamMateHelp_Lockpick = 32768,
                      TeamMateTactic_SwitchWeapon = 65536, Stub = 131072);
    NESTED_FLAG_ENUM(MenuType);

    using ChoiceHandler = Action<MenuType>;

    /// The menu is shown.
    bool InContextMenu() const;
    /// Prepares the menu without showing it: the next tap shows it (`showOnClick`) or chooses `select`; `None` and
    /// `Stub` let the tap through.
    void Show(const Vector3& position, const ChoiceHandler& handler, MenuType mask, MenuType select, bool showOnClick);
    /// Drops the menu that was prepared for the thing under the finger.
    void Cancel();
};

} // namespace Zelk
