/*
 * Shows a menu at a given position with only the entries a mask allows, and holds the choice,
 * which each Show resets to None.
 */
#include "hud/items/ItemMenuHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hud/uikit/MenuButtons.h"

namespace Zelk {

void ItemMenuHUD::Describe(engine::Type<ItemMenuHUD>& type)
{
    type.Operation("Hide", &ItemMenuHUD::Hide);
}

void ItemMenuHUD::Show(const Vector3& position, MenuType mask)
{
    GetSceneObject().SetActive(true);
    m_Menu = MenuType::None;
    GetTransform().SetPosition(position);
    // Inactive entries are searched too, because an earlier Show with a smaller mask may have
    // switched them off.
    for (const Ref<MenuItemBtnHUD>& entry :
         GetSceneObject().GetComponentsInChildren<MenuItemBtnHUD>(engine::Search::IncludeInactive)) {
        // An entry shows when all its flags are in the mask. With Info and Drop, mask 9, the Use
        // entry (4) is hidden and Drop (8) is shown; an entry of type None would always show.
        const bool inMask = (entry->GetMenuType() & ~mask) == MenuType::None;
        entry->GetSceneObject().SetActive(inMask);
    }
}

void ItemMenuHUD::Hide()
{
    // Entries are deselected while the menu is still active, and only then is it switched off.
    for (const Ref<MenuItemBtnHUD>& entry :
         GetSceneObject().GetComponentsInChildren<MenuItemBtnHUD>(engine::Search::IncludeInactive))
        entry->ControllerDeselect();
    GetSceneObject().SetActive(false);
}

bool ItemMenuHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

} // namespace Zelk
