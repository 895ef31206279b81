#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Sprite;
}

namespace Zelk {

class EffectIconView;

/// Binds one status icon to what it shows; released with `OnFree`.
class EffectIconHolder : public engine::SharedObject {
public:
    explicit EffectIconHolder(Ref<EffectIconView> view) : _view(std::move(view)) {}
    ~EffectIconHolder() override = default;

    virtual void OnFree() = 0;

    void SetSprite(const Shared<engine::Sprite>& sprite);
    /// Shows the icon when it has a sprite.
    void Enable();
    void Disable();

protected:
    bool _visible = false;
    Ref<EffectIconView> _view;
    std::vector<std::string> _modifiers;
};

} // namespace Zelk
