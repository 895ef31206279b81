/*
 * Lists the running outermost canvases by their place in the tree and makes those in screen space
 * cover the screen. Enabling, reparenting and a change of space go through `UpdateListing`, which
 * takes the canvas out and inserts it again if it still belongs there. `FitToScreen` takes the
 * scale from an enabled scaler, and lays the canvas out again only when the scale, the screen size
 * or the transform has changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/CanvasContent.h"
#include "engine/ui/drawing/CanvasRenderer.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the scale above zero, since `CoverScreen` divides by it.
constexpr float MinScaleFactor = 0.01f;

std::vector<Canvas*> roots;

// Sibling indices from the top down to the canvas. Compared as lists they give the order of the
// tree: {0} comes before {0, 2}, and that before {1}.
std::vector<int> PlaceInTree(const Canvas* canvas)
{
    std::vector<int> place;
    for (const SceneObject* object = &canvas->GetSceneObject(); object; object = object->Parent())
        place.insert(place.begin(), object->SiblingIndex());
    return place;
}

} // namespace

Canvas::Canvas() : _content(std::make_unique<CanvasContent>(*this)) {}

Canvas::~Canvas() = default;

void Canvas::Describe(Type<Canvas>& type)
{
    type.Extends<Component>()
        .Field("space", &Canvas::_space)
        .Field("order", &Canvas::_order)
        .Field("scaleFactor", &Canvas::_scaleFactor);
}

Canvas* Canvas::RootOf(const SceneObject& object)
{
    // Asks upwards first, so the outermost canvas wins, even if it is disabled.
    Canvas* const above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>().Get();
}

bool Canvas::Shows(const SceneObject& object)
{
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return (!canvas || canvas->Enabled()) && (!object.Parent() || Shows(*object.Parent()));
}

const std::vector<Canvas*>& Canvas::Roots()
{
    return roots;
}

void Canvas::SetSpace(CanvasSpace space)
{
    _space = space;
    UpdateListing();
}

void Canvas::SetSortingOrder(int order)
{
    // No order differs from an order of 0, so setting 0 on a canvas without one still counts as a
    // change.
    if (std::exchange(_order, order) != order)
        InvalidateCanvas();
}

float Canvas::ScaleFactor() const
{
    return std::max(RootCanvas()->_scaleFactor, MinScaleFactor);
}

void Canvas::SetScaleFactor(float factor)
{
    // An inner canvas stores the factor but does nothing more with it.
    if (std::exchange(_scaleFactor, factor) == factor || !IsRoot())
        return;
    if (_space == CanvasSpace::Screen)
        CoverScreen();
    AnnounceCanvasChange();
}

Rect Canvas::PixelRect() const
{
    return Rect::FromMinMax({}, Screen::Size());
}

void Canvas::FitToScreen()
{
    if (_space != CanvasSpace::Screen || !IsRoot())
        return;
    if (const CanvasScaler* const scaler = FindEnabled<CanvasScaler>(GetSceneObject()))
        SetScaleFactor(scaler->FactorForScreen());
    // The version also catches a move made by others, including one of a parent.
    if (_coveredSize != Screen::Size() || _coveredVersion != GetTransform().Version())
        CoverScreen();
}

void Canvas::OnCreate()
{
    // A negative result from the search becomes layer 0.
    if (GetSceneObject().Layer() == 0 && _space == CanvasSpace::Screen && IsRoot())
        GetSceneObject().SetLayer(std::max(Layers::Find("UI"), 0));
    // What lies below is laid out also while the canvas is disabled.
    FitToScreen();
    AnnounceCanvasChange();
}

void Canvas::OnEnable()
{
    UIComponent::OnEnable();
    UpdateListing();
}

void Canvas::OnDisable()
{
    UIComponent::OnDisable();
    std::erase(roots, this);
}

void Canvas::OnParentChanged()
{
    UIComponent::OnParentChanged();
    UpdateListing();
}

void Canvas::UpdateListing()
{
    // Removed before the checks, so that a canvas that became inner or inactive drops out, and is
    // not listed twice otherwise.
    std::erase(roots, this);
    if (!IsActiveAndEnabled() || !IsRoot())
        return;
    roots.insert(std::ranges::upper_bound(roots, PlaceInTree(this), {}, PlaceInTree), this);
    _content->InvalidateList();
    FitToScreen();
    if (_space == CanvasSpace::World && !GetComponent<CanvasRenderer>())
        GetSceneObject().AddComponent<CanvasRenderer>();
}

void Canvas::CoverScreen()
{
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    // Size times scale gives pixels: a screen 1920 wide at scale 2 needs 960 units.
    rect.SetSizeDelta(Screen::Size() / scale);

    const SceneObject* const parent = GetSceneObject().Parent();
    const float parentScale = parent ? parent->GetTransform().WorldScale().x : 1;
    Transform& transform = GetTransform();
    // Cancels the parent's scale, of which only x is used. For a scale of 2 below a parent at 4,
    // the local scale is 0.5.
    transform.SetLocalScale(Vector3(Divide(scale, parentScale)));
    transform.SetRotation(NoRotation);
    transform.SetPosition({Screen::Size() / 2.0f, 0});

    _coveredSize = Screen::Size();
    // Read after the changes above; otherwise the next `FitToScreen` would take them for someone
    // else's and lay out again.
    _coveredVersion = transform.Version();
}

} // namespace engine
