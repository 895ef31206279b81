#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/UIComponent.h"

namespace engine {

/// Sizes its own rectangle, around the pivot.
class Fitter : public UIComponent, public ILayoutController {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its rectangle the size that the content prefers.
class SizeFitter final : public Fitter {
public:
    static void Describe(Type<SizeFitter>& type);

    void SetFits(RectAxis axis, bool fits);

    bool Fits(RectAxis axis) const override { return axis == Horizontal ? _width : _height; }
    void Arrange(RectAxis axis) override;

private:
    bool _width = false;
    bool _height = false;
};

/// Keeps its rectangle's width divided by its height at a ratio.
class AspectFitter final : public Fitter, public ILayoutContent {
public:
    NESTED_NAMED_ENUM(Mode, FitInParent, CoverParent, HeightFromWidth, WidthFromHeight);

    static void Describe(Type<AspectFitter>& type);

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { SetLayoutField(_ratio, ratio); }

    bool Fits(RectAxis axis) const override;
    void Arrange(RectAxis axis) override;
    LayoutSize Measure(RectAxis axis) override;

private:
    void LateUpdate() override;

    Vector2 FittedSize() const;

    Mode _mode = Mode::FitInParent;
    float _ratio = 1;
};

} // namespace engine
