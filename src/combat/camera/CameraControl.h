#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <optional>

namespace engine {
class AudioListener;
class Camera;
class Gesture;
class PinchGesture;
class RotateGesture;
class SwipeGesture;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class PostProcess;

/// The game's one orbit camera: it looks at a pivot from a distance, yaw and pitch, follows the player or the
/// character whose turn it is, or a point the player panned to, and is driven by touch, scripts and explosions.
class CameraControl : public engine::Component {
public:
    /// A pose of the camera.
    struct PosRot {
        Vector3 position;
        Quaternion rotation{1, 0, 0, 0};

        static PosRot Of(const Transform& transform);
    };

    /// A scripted move from one pose to another.
    struct CinematicPoint {
        /// Scaled seconds since the start.
        double startTime = 0;
        float trevelTime = 0;
        PosRot startTr;
        /// None while no move runs.
        std::optional<PosRot> targrtTr;
    };

    static constexpr std::string_view PrefInvert = "CAMERA_INVERT";
    static constexpr std::string_view PrefIsometric = "CAMERA_ISOMETRIC";
    static constexpr std::string_view PrefMaxDistance = "CAMERA_MAXDIST";
    static constexpr std::string_view IsometricKeyword = "ISOMETRIC_MODE";
    static constexpr float ISOMETRIC_POSITION_X = 45;
    static constexpr float PerspectivePitch = 60;
    static constexpr float WorldViewIsometricPitch = 90;
    static constexpr float WorldViewZoomFactor = 1.25f;
    static constexpr float MinimumDistance = 0.05f;

    static void Describe(engine::Type<CameraControl>& type);
    /// The live camera; null while none is enabled.
    static const Ref<CameraControl>& Instance();

    bool cinematicMode = false;
    bool MainMenuMode = false;

    Ref<Transform> m_CameraPivot;
    float distanceMin = 15;
    float distanceMax = 30;
    float distancePhoneMin = 10;
    float distancePhoneMax = 30;
    float mouseSmoothingFactor = 0.08f;
    float camDistanceSpeed = 0.7f;
    bool invertRotation = false;
    bool isometric = false;

    /// Once a frame, after all frame updates.
    void UpdatePosition();
    void UpdateViewMode(bool value);
    void LoadPrefs();
    void SavePrefs() const;

    /// The camera looks down on the world map.
    bool WorldViewMode() const { return _worldViewMode; }
    void SetWorldViewMode(bool value);

    void CinematicMoveTo(const Transform& tr, float time);
    void SnapToPlayer(bool lerp);
    void SnapToTarget(const Vector3& targetPoint, bool moving, bool lerp);
    /// Moves the pivot, at its own height, towards the target; true once it is there.
    bool MoveToPoint(const Vector3& target, bool lerp);
    /// Puts the pivot over a point at once, as a drag of the view would take it there: it lets go of the party's walk.
    void PanTo(const Vector3& point);
    bool ShouldSnapToPlayer() const;
    /// The HUD's button: the camera glides back to the player, whether or not the player is moving.
    void RequestSnapToPlayer()
    {
        _requestSnapToPlayer = true;
        _isCameraFlyingToCharacter = true;
    }
    /// Follows this character, the one whose turn it is; null follows nobody.
    void SetSnap(const Ref<CharacterComponent>& cc) { _snapedCharacter = cc; }
    void InvalidateSnapPosition();
    void SetSnapPosition(const Vector3& pos) { _snapPosition = pos; }
    void SetOrientX(float x);
    void SetPosition(const Vector3& pos);
    Vector3 GetLookAtPostion() const;
    Quaternion GetOrient() const;

    /// The pivot; `SetPosition` moves it.
    Vector3 Position() const { return GetLookAtPostion(); }
    /// The yaw, in degrees.
    float Rotation() const { return mouseX; }
    void SetRotation(float yaw);
    /// The distance that the zoom heads for.
    float Distance() const { return desiredDistance; }
    void SetDistance(float distance);
    float GetDistance() const { return _distance; }

    void SetGesturesEnabled(bool isEnabled) { _gesturesEnabled = isEnabled; }
    void Shake(float bias, float speed, int iteration);
    bool HasShake() const { return _shakeTimer > 0; }
    const Ref<engine::AudioListener>& GetAudioListener() const { return _auioListener; }
    void EnableSSAO(bool) {}
    void EnablePostImageEffects(bool) {}
    void BeginPostprocess(const std::string&) {}
    void EndPostprocess(const std::string&) {}

    /// The screen size of a plane this far ahead: width, height.
    Vector2 GetFrustumBoundsAtDepth(float dist) const;
    /// Where a pan of the pivot by these screen offsets would take it, kept on the walk grid.
    Vector3 EstimateScrolledPosition(float offsetX, float offsetY, float speed) const;
    static Vector3 CheckBounds(Vector3 p);
    Vector3 GetCameraPosition(float xAxis, float yAxis, float distance);

    float ActualDistanceMin() const { return _actualDistanceMin; }
    float ActualDistanceMax() const { return _actualDistanceMax; }
    bool IsMovingToFreePosition() const { return _movingToFreePosition; }
    const Vector3& TargetPoint() const { return _targetPoint; }

    void OnRotate(engine::Gesture& gesture);
    void OnPinch(engine::Gesture& gesture);
    void OnPan(engine::Gesture& gesture);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetUpGestures();
    bool GesturesBlocked() const;
    void UpdateCinematic();
    /// The full-screen effect runs exactly while the player hallucinates, with its music.
    void DoPostprocessEffects();
    void FollowWithPivot(bool snap);
    /// On the world map: a walk that begins, or turns to a new end, makes the pivot go along with the party.
    void FollowWorldMapWalk();
    void UpdatePivotHeight(bool atOnce);
    void GetInputMobile();
    void GetDesiredPosition();
    void PositionUpdate();
    void ApplyShake();
    /// The player's camera bone, or its position when the skeleton has none.
    std::optional<Vector3> PlayerCameraLinkPosition() const;

    Ref<engine::Camera> _camera;
    Ref<engine::AudioListener> _auioListener;
    Ref<PostProcess> _postProcess;
    float _distance = 5;
    float _actualDistanceMin = 15;
    float _actualDistanceMax = 30;
    float mouseX = 0;
    float mouseXSmooth = 0;
    float mouseXVel = 0;
    float mouseY = PerspectivePitch;
    float mouseYSmooth = PerspectivePitch;
    float desiredDistance = 5;
    float lastDistance = 5;
    float distanceVel = 0;
    Vector3 desiredPosition;
    bool _camMoving = false;
    bool _isCameraFlyingToCharacter = false;
    bool _requestSnapToPlayer = false;
    bool _camWhileMove = false;
    bool _movingToFreePosition = false;
    Vector3 _targetPoint;
    Ref<CharacterComponent> _snapedCharacter;
    Vector3 _snapPosition;
    float _shakeTimer = 0;
    float _shakeBias = 0;
    float _shakeSpeed = 0;
    Shared<engine::RotateGesture> rotationGesture;
    Shared<engine::PinchGesture> scaleGesture;
    Shared<engine::SwipeGesture> swipeGesture;
    bool _gesturesEnabled = true;
    bool _worldViewMode = false;
    CinematicPoint currentPoint;
    /// The world map's walk that the pivot goes along with; a pan lets go of it until the next walk.
    bool _followingWalk = false;
    std::optional<Vector3> _followedDestination;
};

} // namespace Zelk
