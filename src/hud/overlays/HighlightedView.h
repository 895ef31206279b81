#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace Zelk {

class EntityComponent;
class HighlightedObjectView;
class LocText;

/// Keeps one label over every highlighted item that lies in the world, while the loot highlight or the scanner is on.
class HighlightedView : public engine::Component {
public:
    static void Describe(engine::Type<HighlightedView>& type);

    const std::vector<Ref<HighlightedObjectView>>& Labels() const { return _items; }

private:
    void Update() override;
    void OnDisable() override;

    Ref<HighlightedObjectView> _template;
    /// Made as needed, reused, never destroyed.
    std::vector<Ref<HighlightedObjectView>> _items;
    bool _wasZero = true;
};

/// The label of one highlighted item. A press acts on the item as a tap on it does; held for a second, it opens the
/// item's context menu.
class HighlightedObjectView : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<HighlightedObjectView>& type);

    /// Offset of the label above the item's point on the screen, in canvas units.
    static constexpr Vector2 _shift{0, 80};
    static constexpr float PressSeconds = 1;

    void SetTarget(EntityComponent& entity);
    void Disable();
    const Ref<EntityComponent>& Target() const { return _entityComponent; }

private:
    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    engine::Routine WaitForHold();
    void StopWaiting();
    void HandOver() const;

    Ref<LocText> _text;
    engine::BoundEvent<bool> _selected;
    Ref<Transform> _target;
    Ref<engine::RectTransform> _rt;
    Ref<engine::Canvas> _canvas;
    Ref<EntityComponent> _entityComponent;
    engine::RoutineHandle _pressWaiter;
};

/// The on-screen toggle of the loot highlight.
class HighlightToggle : public engine::Component {
public:
    static void Describe(engine::Type<HighlightToggle>& type);

    void OnToggleChanged(bool on);
};

} // namespace Zelk
