#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class EventData;
class RectTransform;
class ScrollView;
} // namespace engine

namespace Zelk {

/// Keeps the focused item of a list in view: when the focus moves to an item that sticks out of the viewport, the
/// list scrolls to bring it to the middle. Nested lists each look after their own items.
class ScrollBarSelection : public engine::Component {
public:
    static void Describe(engine::Type<ScrollBarSelection>& type);

    /// Strictly below, but not through a list of its own: the climb gives up at an ancestor that carries another.
    bool ParentContainsChild(const SceneObject& parent, const SceneObject& child) const;

    /// Moves the content so that `item` comes to the middle of the view.
    static void ScrollTo(engine::ScrollView& scroll, engine::RectTransform& item);

protected:
    void Start() override;
    void Update() override;

private:
    bool OutOfView(engine::RectTransform& item) const;

    bool checkBounds = true;
    Ref<SceneObject> selected;
    Ref<engine::ScrollView> scroll;
};

/// Scrolls its list to the row of an item that takes the focus; the items bind their select event to it.
class ScrollToSelected : public engine::Component {
public:
    static void Describe(engine::Type<ScrollToSelected>& type);

    void OnSelected(const Ref<engine::EventData>& eventData);
};

/// Marks a list that the gamepad scrolls; it has no behaviour of its own.
class ConsoleScroller : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleScroller>& type);

private:
    Ref<engine::ScrollView> scroll;
};

} // namespace Zelk
