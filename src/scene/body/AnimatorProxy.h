#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Animator;
class OverrideSet;
} // namespace engine

namespace Zelk {

/// Gives the animator on its object a set of clips that loads on its own time, where it has none or when forced.
class AnimatorProxy final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorProxy>& type);

    AnimationOverridesRef animatorController;
    bool forceOverride = false;

private:
    void OnEnable() override;
    void OnControllerLoaded(const Shared<engine::OverrideSet>& controller);

    Ref<engine::Animator> _animator;
};

/// Keeps one bool of an animator, which content sets through `SetParam`.
class AnimatorBoolFlagProxy final : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorBoolFlagProxy>& type);

    void SetParam(bool value);

    Ref<engine::Animator> _animator;
    std::string _paramName;
    bool _initValue = false;

private:
    void OnCreate() override;
};

} // namespace Zelk
