#pragma once

#include "engine/ui/EventData.h"

// A running component that implements one of these gets the event. Pointer events go to the nearest object with a
// handler, from the one that was hit upwards, and there to all of its handlers.
namespace engine {

NAMED_ENUM(EventKind, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, PotentialDrag, BeginDrag, Drag,
           EndDrag, Drop, Scroll, Select, Deselect, UpdateSelected, Move, Submit, Cancel);

/// Reaches the object under the pointer and all above it.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Goes to the pressed object wherever the pointer is, and early when another object starts dragging.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Also follows a drag of the pressed object itself; `dragging` is then still set.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// The object was pressed, and will get the drag if one follows.
struct IPotentialDragHandler {
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// Only an object with this handler is dragged.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// Goes to the object under the pointer when a drag ends.
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(EventData& event) = 0;
};

struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(EventData& event) = 0;
};

/// Every frame, before navigation.
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(EventData& event) = 0;
};

struct IMoveHandler {
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveEventData& event) = 0;
};

struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(EventData& event) = 0;
};

/// Goes to the selection, or to the nearest object above it that handles it.
struct ICancelHandler {
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(EventData& event) = 0;
};

} // namespace engine
