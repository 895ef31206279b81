#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "hud/hub/PlayerHUD.h"

#include <string>

namespace engine {
class Camera;
class Gesture;
class VideoPlayer;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class VideoPlayerCommon;

/// What the HUD waits for before play goes on. The HUD holds one at a time: it begins when it becomes current, is
/// updated once a HUD frame, and ends once, when it is replaced or clears itself through `SetWaitState(nullptr)`.
class WaitState : public engine::SharedObject {
public:
    ~WaitState() override = default;

    virtual void Begin() {}
    virtual void Update() {}
    virtual void End() {}

    void Init(Ref<PlayerHUD> owner) { _owner = std::move(owner); }
    const Ref<PlayerHUD>& Owner() const { return _owner; }

protected:
    /// Clears the owner's slot, when this state is still the one in it.
    void Finish();

    Ref<PlayerHUD> _owner;
};

/// The picture over a level switch. It stays opaque until the level is in place, then fades.
class PlayerHUD::LoadingWaitState : public WaitState {
public:
    static constexpr float COMMON_SPEED = 1.0f;
    static constexpr float FAST_SPEED = 10.0f;
    /// The pictures "UI/Loading/loading_0" and on.
    static constexpr int PictureCount = 14;
    /// Shown opaque while above 1, so the picture holds for two seconds before its fade.
    static constexpr float StartAlpha = 3.0f;

    LoadingWaitState(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward);

    void SetShouldUpdate(bool value) { _shouldUpdate = value; }
    bool ShouldUpdate() const { return _shouldUpdate; }

    void Begin() override;
    void Update() override;
    void End() override;

private:
    void AutoSave() const;

    bool _msgOnEnd = false;
    bool _autoSave = false;
    bool _shouldUpdate = false;
    float _multiplier = COMMON_SPEED;
};

/// A film over the level, and then, when it names one, the switch to the next level.
class PlayerHUD::VideoWaitState : public WaitState {
public:
    /// A film that is not ready by then, in real seconds, is taken as played: nobody waits on a broken file.
    static constexpr double PrepareLimitSeconds = 10.0;

    VideoWaitState(const std::string& name, std::string nextLevel, std::string enterPoint, bool levelOut,
                   bool canAutoSave);
    ~VideoWaitState() override;

    void Begin() override;
    void Update() override;
    void End() override;

    bool EndOfVideo() const { return _endOfVideo; }

private:
    void OnVideoEnd(engine::VideoPlayer& player);
    bool HasEnded() const;

    void StopListening();

    Ref<engine::VideoPlayer> _videoPlayer;
    Ref<VideoPlayerCommon> _videoPlayerCommon;
    Ref<SceneObject> _videoObject;
    std::string _nextLevel;
    std::string _enterPoint;
    bool _levelOut = false;
    bool _canAutoSave = false;
    Ref<SceneObject> _level;
    Ref<engine::Camera> _camera;
    bool _endOfVideo = false;
    bool _switchAsked = false;
    double _createdAt = 0;
};

/// The picture and a line of farewell after the player's death; then the main menu.
class PlayerHUD::ShowDeathWaitState : public WaitState {
public:
    static constexpr int TextCount = 5;

    void Begin() override;
    void Update() override;

    float WaitTime() const { return _waitTime; }

private:
    float _waitTime = 6.0f;
};

/// A black screen that fades, over a jump in time.
class PlayerHUD::FlashSplashState : public WaitState {
public:
    explicit FlashSplashState(float waitTime = 1.5f) : _waitTime(waitTime) {}

    void Begin() override;
    void Update() override;
    void End() override;

private:
    float _waitTime;
};

/// Holds play while a small dialog is open; the dialog manages itself.
class PlayerHUD::ShowPopupState : public WaitState {
public:
    explicit ShowPopupState(Ref<SceneObject> popup) : _popup(std::move(popup)) {}

    void Update() override;

private:
    Ref<SceneObject> _popup;
};

/// The player taps the enemy that a team mate should fight first; a tap elsewhere cancels the order.
class TeamMateBestTarget : public WaitState {
public:
    explicit TeamMateBestTarget(Ref<CharacterComponent> teamMate);

    const Ref<CharacterComponent>& TeamMate() const { return _teammate; }
    const Ref<CharacterComponent>& Candidate() const { return _candidate; }
    Vector3 consolePoint;

    void Begin() override;
    void Update() override;
    void End() override;
    bool OnTap(engine::Gesture& gesture);
    /// The enemy under the pointer becomes the one that a tap would choose.
    void SetCandidate(const Ref<CharacterComponent>& candidate);

private:
    Ref<CharacterComponent> _teammate;
    Ref<CharacterComponent> _candidate;
};

/// The player taps, twice, the cell that a team mate should hold.
class TeamMateCaputurePoint : public WaitState {
public:
    static constexpr std::string_view MarkerTemplate = "Templates/VFX/CapturePoint";

    explicit TeamMateCaputurePoint(Ref<CharacterComponent> teamMate);

    const Ref<CharacterComponent>& TeamMate() const { return _teammate; }
    Vector3 consolePoint;

    void Begin() override;
    void Update() override;
    void End() override;
    bool OnTap(engine::Gesture& gesture);
    /// A tap on the point: the first marks the cell, a second on the same cell gives the order.
    void TapAt(const Vector3& point);

private:
    Ref<CharacterComponent> _teammate;
    Ref<SceneObject> _visualPoint;
};

} // namespace Zelk
