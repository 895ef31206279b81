#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/overlays/ContextMenuHUD.h"

namespace engine {
class EventTrigger;
class Sprite;
} // namespace engine

namespace Zelk {

/// An entry of the context menu's ring: a finger sliding over the ring selects the entry under it, and lifting it
/// keeps that entry chosen.
class UMenuBtnHUD : public engine::Component {
public:
    static void Describe(engine::Type<UMenuBtnHUD>& type);

    ContextMenuHUD::MenuType menuType = ContextMenuHUD::MenuType::None;
    /// Its place in the gamepad's order.
    int controllerIdx = 0;

private:
    void Start() override;
    void OnUp(const Ref<engine::EventData>& event);
    void OnEnter(const Ref<engine::EventData>& event);
    void OnExit(const Ref<engine::EventData>& event);
    void Select(ContextMenuHUD::MenuType type) const;

    Ref<engine::EventTrigger> _eventTrigger;
    Shared<engine::Sprite> _sprite;
    Ref<SceneObject> _go;
    bool _upCalled = false;
};

/// An entry of an item's menu.
class MenuItemBtnHUD : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<MenuItemBtnHUD>& type);

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    /// The gamepad's cursor is on it: it shows at full strength, else at half.
    void ControllerSelect();
    void ControllerDeselect();
    ItemMenuHUD::MenuType GetMenuType() const { return menuType; }

private:
    void SetChoice(ItemMenuHUD::MenuType type) const;
    void SetNormalAlpha(float alpha) const;

    int controllerIdx = 0;
    ItemMenuHUD::MenuType menuType = ItemMenuHUD::MenuType::None;
};

} // namespace Zelk
