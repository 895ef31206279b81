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

        void Update() override;
        /// A hint that is still up when another state takes this one's place goes with it.
        void End() override;

        bool requestClose = false;

    private:
        void RemoveHint();

        Ref<SceneObject> _popup;
        bool _removed = false;
    };

    static void Describe(engine::Type<TutorialHintHUD>& type);

    bool _enableGlobalBlur = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk
