#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class DialogHUD;
class GameLog;

/// The in-game HUD: every panel, the current waiting state and the screen stack.
class PlayerHUD : public engine::Component {
public:
    /// The loading screen of a level switch.
    struct LoadingWaitState {
        /// Set once the level is there: the screen starts to fade out.
        bool shouldUpdate = false;
    };

    const Ref<GameLog>& Log() const { return _log; }
    const Ref<DialogHUD>& Dialog() const { return _dialog; }

    void ShowLoadingSplash(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward);
    /// Null while no loading screen shows.
    LoadingWaitState* GetLoadingWaitState();
    void ShowFlashSplash(float seconds);
    void ResetHighlightButton();
    void Reset();
    bool HasModal() const;
    void PlayLogMessageSound();
    /// Plays a film, then asks for the level switch; with films turned off it asks at once.
    void ShowVideo(const std::string& name, const std::string& nextLevel, const std::string& enterPoint, bool levelOut,
                   bool canAutoSave);

private:
    Ref<GameLog> _log;
    Ref<DialogHUD> _dialog;
};

} // namespace Zelk
