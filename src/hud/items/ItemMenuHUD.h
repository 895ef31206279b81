#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The menu of what can be done with an item, shown at its cell while the secondary button is held there. Its entries
/// are the `MenuItemBtnHUD`s below it; the one under the pointer when the press ends is the choice.
class ItemMenuHUD : public engine::Component {
public:
    /// A menu is a combination of flags, an answer one flag.
    NESTED_NAMED_ENUM(MenuType, None = 0, Info = 1, Unload = 2, Use = 4, Drop = 8);
    NESTED_FLAG_ENUM(MenuType);

    static void Describe(engine::Type<ItemMenuHUD>& type);

    /// Shows the entries that the mask holds, and no choice yet.
    void Show(const Vector3& position, MenuType mask);
    void Hide();
    void Choose(MenuType choice) { m_Menu = choice; }
    MenuType menu() const { return m_Menu; }
    bool IsShown() const;

    /// The entry under the finger.
    MenuType m_Menu = MenuType::None;
};

} // namespace Zelk
