/*
 * Stores an object's optional wishes for each axis, which `Override` applies to a measured size.
 * `LayoutGroup` asks `IgnoresLayout` to decide whether to place the object at all.
 */
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UIComponent.h"

namespace engine {

/// Says what its object asks of a layout, over the rectangle's own size and its content. Negative numbers say nothing.
class LayoutElement final : public UIComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    bool IgnoresLayout() const { return _ignoreLayout; }
    // Unlike the size setters, this also renews the layout of the parent's children, as their
    // places depend on who takes part.
    void SetIgnoresLayout(bool ignores);

    void SetMinWidth(float width) { SetLayoutField(_minWidth, width); }
    void SetMinHeight(float height) { SetLayoutField(_minHeight, height); }
    void SetPreferredWidth(float width) { SetLayoutField(_width, width); }
    void SetPreferredHeight(float height) { SetLayoutField(_height, height); }
    void SetFlexibleWidth(float share) { SetLayoutField(_flexibleWidth, share); }
    void SetFlexibleHeight(float share) { SetLayoutField(_flexibleHeight, share); }

    // Returns a changed copy, whose preferred size is never below its minimum.
    LayoutSize Override(LayoutSize size, RectAxis axis) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InvalidateWithParent() const;

    bool _ignoreLayout = false;
    // Zero is a real wish, not an unset one: a minimum of 0 lets the object shrink to nothing.
    float _minWidth = -1;
    float _minHeight = -1;
    float _width = -1;
    float _height = -1;
    float _maxWidth = -1;
    float _maxHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

} // namespace engine
