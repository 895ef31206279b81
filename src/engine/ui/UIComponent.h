#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class RectTransform;

/// A component that lives in a rectangle. Whoever overrides a callback of a UI class also calls the inherited one.
class UIComponent : public Component {
public:
    /// See `RectTransform::Of`.
    RectTransform& GetRectTransform() const;
    /// The outermost canvas at or above this object; null when there is none.
    Canvas* RootCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnFieldAnimated() override;

    /// The rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// The canvas's scale, or what a `CanvasGroup` above allows, has changed.
    virtual void OnCanvasChanged() {}

    /// The canvas has to list anew what it shows, or only to paint it anew.
    void InvalidateCanvas() const;
    void InvalidatePicture() const;

    void InvalidateLayout() const;
    /// Sets a field that bears on layout.
    template<class T>
    void SetLayoutField(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        InvalidateLayout();
    }

    /// Calls `OnCanvasChanged` on everything that runs on this object and below it.
    void AnnounceCanvasChange() const;

private:
    friend class RectTransform;

    mutable Ref<RectTransform> _rect;
    mutable Ref<Canvas> _rootCanvas;
};

} // namespace engine
