/*
 * Gives UI components their rectangle and root canvas, both looked up on first use and cached, and
 * passes their changes on to that canvas or to the layout. The cached canvas has to be dropped
 * whenever the hierarchy above changes, which enabling, a new parent and `AnnounceCanvasChange`
 * do.
 */
#include "engine/ui/UIComponent.h"

#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/CanvasContent.h"

namespace engine {

RectTransform& UIComponent::GetRectTransform() const
{
    if (!_rect)
        _rect = RectTransform::Of(GetSceneObject());
    return *_rect;
}

Canvas* UIComponent::RootCanvas() const
{
    // The cache counts only while the component runs, as `AnnounceCanvasChange` passes over those
    // that do not.
    if (!_rootCanvas || !IsActiveAndEnabled())
        _rootCanvas = GetRectTransform().RootCanvas();
    return _rootCanvas.Get();
}

void UIComponent::OnEnable()
{
    _rootCanvas = nullptr;
    GetRectTransform();
    InvalidateCanvas();
}

void UIComponent::OnDisable()
{
    InvalidateCanvas();
}

void UIComponent::OnParentChanged()
{
    // Called twice on purpose: the first call reaches the old canvas through the cache, the second
    // looks up the new one. Both have to list their contents anew.
    InvalidateCanvas();
    _rootCanvas = nullptr;
    InvalidateCanvas();
}

void UIComponent::OnFieldAnimated()
{
    InvalidateLayout();
    InvalidatePicture();
}

void UIComponent::InvalidateCanvas() const
{
    if (const Canvas* const canvas = RootCanvas())
        canvas->Content().InvalidateList();
}

void UIComponent::InvalidatePicture() const
{
    if (const Canvas* const canvas = IsActiveAndEnabled() ? RootCanvas() : nullptr)
        canvas->Content().InvalidatePicture();
}

void UIComponent::InvalidateLayout() const
{
    if (const Ref<RectTransform> rect = _rect ? _rect : GetComponent<RectTransform>())
        Layout::Invalidate(*rect);
}

void UIComponent::AnnounceCanvasChange() const
{
    if (!GetSceneObject().ActiveInHierarchy())
        return;
    // The rectangles forget first, since `RootCanvas` asks them when a callback below looks up its
    // canvas.
    for (const Ref<RectTransform>& rect : GetSceneObject().GetComponentsInChildren<RectTransform>())
        rect->ForgetRootCanvas();
    for (const Ref<UIComponent>& component : GetSceneObject().GetComponentsInChildren<UIComponent>()) {
        // Tested at each step, because an earlier callback may have destroyed or disabled a later
        // component.
        if (!component || !component->IsActiveAndEnabled())
            continue;
        component->_rootCanvas = nullptr;
        Guarded(component.Get(), "OnCanvasChanged", [&] { component->OnCanvasChanged(); });
    }
}

} // namespace engine
