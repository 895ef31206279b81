#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Selectable;
}

namespace Zelk {

/// Keeps the UI's focus on a screen for gamepad and keyboard: the named element gets it a frame after the screen
/// shows, and again whenever the focus is lost; without one, the first interactable control below takes it, and
/// when there is none (an empty list), `orElse`, so that the screen still hears B and Escape.
class SelectableScript : public engine::Component {
public:
    static void Describe(engine::Type<SelectableScript>& type);

    /// Focuses `element`, or without one the first interactable control below, one frame later.
    void Select(Ref<engine::Selectable> element);

    /// Strictly below: `parent` itself does not count.
    static bool ParentContainsChild(const SceneObject& parent, const SceneObject& child);
    /// The first control that runs, is interactable, shows and lies below `container`, in the toolkit's own order.
    static Ref<engine::Selectable> FirstSelectableBelow(const SceneObject& container);
    /// Nothing is focused, or the focused object is inactive or hidden by its canvas.
    static bool FocusLost();

protected:
    void OnEnable() override;
    void Update() override;

    /// The element to focus; null for the first control below.
    virtual Ref<engine::Selectable> Element() const { return element; }

private:
    engine::Routine SelectLater(Ref<engine::Selectable> element, bool whileLost);

    Ref<engine::Selectable> element;
    Ref<engine::Selectable> orElse;
};

/// A focus holder with a list of elements in order of preference: the first that runs is focused.
class MultiSelectableScript : public SelectableScript {
public:
    static void Describe(engine::Type<MultiSelectableScript>& type);

    /// The first element that is active and enabled; null when there is none.
    Ref<engine::Selectable> GetElement() const;

protected:
    Ref<engine::Selectable> Element() const override { return GetElement(); }

private:
    std::vector<Ref<engine::Selectable>> elements;
};

} // namespace Zelk
