#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "hud/hub/WaitState.h"

namespace Zelk {

/// A hint panel of the tutorial. While it shows, play waits, and the world behind it is blurred; a hint that its button
/// deactivates is destroyed a frame later.
class TutorialHintHUD : public engine::Component {
public:
    /// Holds play while the hint is up.
    class ShowHintState : public WaitState {
    public:
        explicit ShowHintState(Ref<SceneObject> popup) : _popup(std::move(popup)) {}

        /// A state that takes this one's place leaves the hint up: the player still reads it and puts it away.
        void Update() override;

        bool requestClose = false;

    private:
        void RemoveHint();

        Ref<SceneObject> _popup;
    };

    static void Describe(engine::Type<TutorialHintHUD>& type);

    bool _enableGlobalBlur = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk
