#pragma once

#include "foundation/Prelude.h"
#include "rules/stats/Modifiers.h"

namespace engine {
class Sprite;
}

namespace Zelk {

class EffectIconView;

/// Binds one status to one icon view, which it shows while the status lasts; released with `Free`.
/// An icon without a sprite is never shown.
class EffectIconHolder : public engine::SharedObject {
public:
    explicit EffectIconHolder(Ref<EffectIconView> view) : _view(std::move(view)) {}
    ~EffectIconHolder() override = default;

    /// Raised whenever `Active` changes.
    Event<> OnActiveChanged;

    const Ref<EffectIconView>& View() const { return _view; }
    /// The icon is shown; never while there is no sprite.
    bool Active() const { return _active; }
    void SetActive(bool active);

    /// Hides the icon, lets go of what the holder listens to, and answers the view for its pool.
    Ref<EffectIconView> Free();
    /// Enlarged, with its header as a caption, or at its usual size without one.
    void SetScaled(bool scaled);

    /// The subclass lets go of its subscriptions.
    virtual void OnFree() = 0;

protected:
    void SetSprite(const Shared<engine::Sprite>& sprite);
    /// Shows the icon when it has a sprite.
    void Enable();
    void Disable();

    bool _visible = false;
    Ref<EffectIconView> _view;
    /// Scratch for the status's modifications.
    Modifiers _modifiers;

private:
    bool _active = false;
};

} // namespace Zelk
