#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Zelk {

/// A two-state button of a sort or filter bar: its picture is light while on and dark while off. What it sorts is
/// bound in the layout.
class SortButton : public engine::Component {
public:
    static void Describe(engine::Type<SortButton>& type);

    void WenPressed();
    void ResetToDefault();
    bool IsEnabled() const { return _isEnabled; }

private:
    void Start() override;
    void Paint() const;

    Ref<engine::Image> _image;
    bool _isEnabled = false;
};

/// The same for the craft page's bar, which shows its state by strength alone and keeps its colours.
class SortButtonCraft : public engine::Component {
public:
    static constexpr float ACTIVE_ALPHA = 1.0f;
    static constexpr float DISABLED_ALPHA = 0.5f;

    static void Describe(engine::Type<SortButtonCraft>& type);

    void WhenPressed();
    void ResetToDefault();
    bool IsActive() const { return _isActive; }

private:
    void Paint() const;

    Ref<engine::Image> _image;
    bool _isActive = false;
};

} // namespace Zelk
