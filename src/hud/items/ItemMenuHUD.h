#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The menu of what can be done with an item.
class ItemMenuHUD : public engine::Component {
public:
    /// A menu is a combination of flags, an answer one flag.
    NESTED_NAMED_ENUM(MenuType, None = 0, Info = 1, Unload = 2, Use = 4, Drop = 8);
    NESTED_FLAG_ENUM(MenuType);

    static void Describe(engine::Type<ItemMenuHUD>& type);

    /// Shows the entries of the mask at the cell's place, with none chosen yet.
    void Show(const Vector3& position, MenuType mask);
    void Hide();

    /// The entry under the finger.
    MenuType m_Menu = MenuType::None;
};

} // namespace Zelk
