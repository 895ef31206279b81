#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class EventData;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace Zelk {

class SaveSlotHUD;

/// A save's icon over a card's screenshot that throws the save away when it is dragged onto the trash beside it.
class SaveRemoveHUD : public engine::Component {
public:
    /// How fast the icon glides back to its place, in units a second along each axis.
    static constexpr float ReturnSpeed = 100;
    static constexpr float DragScale = 1.1f;

    static void Describe(engine::Type<SaveRemoveHUD>& type);

    void Show(SaveSlotHUD& saveSlot);
    void Hide();
    void Remove(int slotID);
    void OnSaveIcoPointerDown(const Ref<engine::EventData>& event);
    void OnSaveIcoPointerUp(const Ref<engine::EventData>& event);
    /// Bound to the icon's drags, so that they move the icon and never scroll the list beneath.
    void OnSaveIcoDrag(const Ref<engine::EventData>& event);
    bool CanDeleteSave() const;
    /// Each rectangle is its own size about its own local position.
    static bool RectOverlapRect(engine::RectTransform& a, engine::RectTransform& b);

    bool IsDragging() const { return _dragging; }
    const Ref<SaveSlotHUD>& Slot() const { return _saveSlot; }

private:
    void Update() override;

    /// The pointer's place in the icon's parent, in canvas units.
    std::optional<Vector2> PointerInParent() const;

    Ref<engine::RectTransform> _saveIcon;
    Ref<engine::RectTransform> _trashIcon;
    AudioClipRef _trashSound;

    Ref<SaveSlotHUD> _saveSlot;
    Ref<engine::PointerEventData> _pointer;
    Vector2 _restPosition;
    Vector2 _lastPointer;
    bool _dragging = false;
    bool _hasRest = false;
};

/// On a card's screenshot: brings the list's delete widget over it while the pointer is there.
class SaveMonitorHUD : public engine::Component,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<SaveMonitorHUD>& type);

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

private:
    Ref<SaveRemoveHUD> Widget() const;
};

} // namespace Zelk
