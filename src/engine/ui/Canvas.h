#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/ui/UIComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class CanvasContent;

NAMED_ENUM(CanvasSpace, Screen, World);

/// Shows the graphics on and below its object, in the order of the tree. An outermost canvas on the screen covers the
/// screen; one in the world keeps its own rectangle and placement. A disabled canvas hides what is below it from
/// sight, pointers and navigation, while all of that keeps running.
class Canvas final : public UIComponent {
public:
    Canvas();
    ~Canvas() override;

    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above the object; null when there is none.
    static Canvas* RootOf(const SceneObject& object);
    /// Whether no canvas at or above the object is disabled.
    static bool Shows(const SceneObject& object);
    /// The outermost canvases that are running, in the order of the tree.
    static const std::vector<Canvas*>& Roots();

    bool IsRoot() const { return RootCanvas() == this; }
    /// Only that of the outermost canvas counts.
    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space);

    /// Higher ones are in front. An inner canvas without an order of its own is drawn in its place in the tree.
    int SortingOrder() const { return _order.value_or(0); }
    bool HasOwnOrder() const { return _order.has_value(); }
    void SetSortingOrder(int order);

    /// Pixels to a unit, as the outermost canvas has it. In the world it only says how finely text is drawn.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    Rect PixelRect() const;

    /// Follows the screen and the `CanvasScaler`. It is done every frame.
    void FitToScreen();
    /// What an outermost canvas shows.
    CanvasContent& Content() const { return *_content; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void UpdateListing();
    void CoverScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    std::optional<int> _order;
    float _scaleFactor = 1;
    Vector2 _coveredSize;
    std::uint32_t _coveredVersion = 0;
    std::unique_ptr<CanvasContent> _content;
};

} // namespace engine
