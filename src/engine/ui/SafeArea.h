#pragma once

#include "engine/core/Geometry.h"
#include "engine/ui/UIComponent.h"

namespace engine {

/// Keeps its rectangle on the part of the screen that no notch or rounded corner covers, and follows when that part
/// changes. What lies outside it, such as a backdrop, still reaches the edges.
class SafeArea final : public UIComponent {
public:
    static void Describe(Type<SafeArea>& type);

    /// Anchors the rectangle anew at once.
    void Fit();

private:
    void OnEnable() override;
    void LateUpdate() override;

    /// What the rectangle was last fitted to: the safe area, and the parent's rectangle on the screen.
    Rect _fittedArea;
    Rect _fittedRoom;
};

} // namespace engine
