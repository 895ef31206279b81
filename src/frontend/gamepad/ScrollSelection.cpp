/*
 * Scrolls a list so that the focused item can be seen. ScrollBarSelection watches the event system
 * each frame and acts when the focus changes to an item of its own list, while ScrollToSelected
 * acts when its select event is called. Both end in ScrollTo, which shifts the content directly.
 */
#include "frontend/gamepad/ScrollSelection.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zelk {

namespace {

/// The vertical place of an object's pivot in the scroll view's own space.
float HeightInView(const engine::ScrollView& scroll, const SceneObject& object)
{
    // Going through world space makes the result independent of how deep the object lies in the
    // content.
    const Transform& view = scroll.GetTransform();
    return view.InverseTransformPoint(object.GetTransform().Position()).y;
}

} // namespace

void ScrollBarSelection::Describe(engine::Type<ScrollBarSelection>& type)
{
    type.Field("checkBounds", &ScrollBarSelection::checkBounds);
}

void ScrollBarSelection::Start()
{
    scroll = GetSceneObject().GetComponent<engine::ScrollView>();
}

bool ScrollBarSelection::ParentContainsChild(const SceneObject& parent, const SceneObject& child) const
{
    for (const SceneObject* above = child.Parent(); above; above = above->Parent()) {
        // The parent is compared before its components are looked at, so a parent that carries a
        // ScrollBarSelection still counts as reached.
        if (above == &parent)
            return true;
        const Ref<ScrollBarSelection> other = above->GetComponent<ScrollBarSelection>();
        if (other && other.Get() != this)
            return false;
    }
    return false;
}

void ScrollBarSelection::ScrollTo(engine::ScrollView& scroll, engine::RectTransform& item)
{
    const Ref<engine::RectTransform>& content = scroll.Content();
    if (!content)
        return;
    // The content moves by as much as brings the item's pivot half its height below the middle of the view.
    const float itemHeight = item.SizeDelta().y;
    // An item 40 high with its pivot at -200 gives 200 - 20 = 180. The content rises by 180 and
    // the pivot comes to rest at -20.
    const float shift = -HeightInView(scroll, item.GetSceneObject()) - itemHeight / 2;
    const Vector2 anchored = content->AnchoredPosition();
    content->SetAnchoredPosition({anchored.x, anchored.y + shift});
}

bool ScrollBarSelection::OutOfView(engine::RectTransform& item) const
{
    const float y = HeightInView(*scroll, item.GetSceneObject());
    const float view = scroll->Viewport().Height();
    const float height = item.SizeDelta().y;
    // Heights count from the view's origin, taken as its middle. In a viewport 400 high, an item
    // 40 high is in view from -180 to 180, and a pivot at 190 is out.
    return y > view / 2 - height / 2 || y < height / 2 - view / 2;
}

void ScrollBarSelection::Update()
{
    if (!scroll)
        return;
    const Ref<SceneObject> current = engine::EventSystem::Selected();
    if (current == selected)
        return;
    // Noted even when the focus lies outside this list, so each change is examined once. While the
    // focus stays put, the player can scroll away without being pulled back.
    selected = current;
    if (!current || !ParentContainsChild(GetSceneObject(), *current))
        return;
    engine::RectTransform& item = engine::RectTransform::Of(*current);
    if (!checkBounds || OutOfView(item))
        ScrollTo(*scroll, item);
}

void ScrollToSelected::Describe(engine::Type<ScrollToSelected>& type)
{
    type.Operation("OnSelected", &ScrollToSelected::OnSelected);
}

void ScrollToSelected::OnSelected(const Ref<engine::EventData>& eventData)
{
    if (!eventData || !eventData->selectedObject)
        return;
    // The list scrolls to the selected object's parent, which stands for the whole row, and does
    // so even if the row is already in view.
    SceneObject* const row = eventData->selectedObject->Parent();
    const Ref<engine::ScrollView> scroll = GetSceneObject().GetComponent<engine::ScrollView>();
    if (!row || !row->GetComponent<engine::RectTransform>() || !scroll)
        return;
    ScrollBarSelection::ScrollTo(*scroll, engine::RectTransform::Of(*row));
}

void ConsoleScroller::Describe(engine::Type<ConsoleScroller>& type)
{
    type.Field("scroll", &ConsoleScroller::scroll);
}

} // namespace Zelk
