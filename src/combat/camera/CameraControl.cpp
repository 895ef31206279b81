/*
 * Places an orbit camera around a pivot transform. Gestures write wishes such as a yaw, a distance
 * or a point to pan to, and LateUpdate turns them into a pose through UpdatePosition: the pivot
 * moves first, then its height, then yaw and zoom are smoothed, the camera is placed and the shake
 * comes on top. In cinematic mode that chain is skipped and the camera is blended between two
 * stored poses. Several flags compete for the pivot, and FollowWithPivot decides which of them
 * wins in a frame.
 */
#include "combat/camera/CameraControl.h"

#include "combat/control/PlayerControl.h"
#include "combat/effects/ScreenEffects.h"
#include "engine/app/Display.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/input/Cursor.h"
#include "engine/input/gestures/DragGestures.h"
#include "engine/input/gestures/Gestures.h"
#include "engine/input/gestures/TwoFingerGestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "frontend/console/Console.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/UIHelper.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

#include <cmath>

namespace Zelk {

namespace {

// Set by OnEnable and cleared by OnDisable. Instance returns a reference to this variable, so a
// caller that keeps the reference sees it change.
Ref<CameraControl> liveCamera;

/// The pan's least travel before it begins, in pixels.
constexpr float PanMinimumPixels = 5;
/// Screen offsets of a drag move the pivot this many times as far as the ground under the fingers moved.
constexpr float PanDragFactor = 8;
// Caps the squared ratio of fling speed to screen diagonal, before the factor below. The largest
// step of a fling is therefore 15 * 16 = 240 world units.
constexpr float FlingSpeedLimit = 15;
constexpr float FlingSpeedFactor = 16;
/// The pivot glides at least this fast, and faster the farther it has to go.
constexpr float GlideSpeed = 4;
// Within this distance the pivot is put exactly on the target, which also keeps MoveToPoint from
// dividing by a distance of zero.
constexpr float ArrivedDistance = 0.01f;
/// A pivot this far above or below the ground under it stays at its height.
constexpr float HeightFollowLimit = 20;
constexpr float HeightFollowRate = 10;
constexpr float IsometricFarClip = 200;
// Only a starting size: in isometric mode GetCameraPosition replaces it with half the orbit
// distance.
constexpr float IsometricSize = 20;
constexpr float ListenerMinimumDepth = 10;
constexpr float ListenerPerspectiveBehind = 23;
constexpr float FlatLookEpsilon = 0.0001f;

// Null both without a skeleton and without a link on it; each caller brings its own fallback.
Ref<Transform> CameraLinkOf(const CharacterComponent& character)
{
    const Ref<CharacterSkeleton> skeleton = character.GetSkeleton();
    return skeleton ? skeleton->CameraLink : nullptr;
}

} // namespace

CameraControl::PosRot CameraControl::PosRot::Of(const Transform& transform)
{
    return {transform.Position(), transform.Rotation()};
}

void CameraControl::Describe(engine::Type<CameraControl>& type)
{
    type.Field("m_CameraPivot", &CameraControl::m_CameraPivot)
        .Field("_auioListener", &CameraControl::_auioListener)
        .Field("_distance", &CameraControl::_distance)
        .Field("distanceMin", &CameraControl::distanceMin)
        .Field("distanceMax", &CameraControl::distanceMax)
        .Field("distancePhoneMin", &CameraControl::distancePhoneMin)
        .Field("distancePhoneMax", &CameraControl::distancePhoneMax)
        .Field("mouseSmoothingFactor", &CameraControl::mouseSmoothingFactor)
        .Field("camDistanceSpeed", &CameraControl::camDistanceSpeed)
        .Operation("RequestSnapToPlayer", &CameraControl::RequestSnapToPlayer);
}

const Ref<CameraControl>& CameraControl::Instance()
{
    return liveCamera;
}

void CameraControl::Start()
{
    mouseX = 0;
    mouseXSmooth = 0;
    // All three distances start equal, so the zoom begins at rest. GetInputMobile then clamps the
    // wish into the limits: with a _distance of 5 and a minimum of 15 the view eases out to 15.
    desiredDistance = _distance;
    lastDistance = _distance;
    mouseY = PerspectivePitch;
    mouseYSmooth = PerspectivePitch;
    // The limits are chosen before the preferences are read: the stored maximum feeds the settings and the terrain.
    const bool phone = DeviceMetrics::IsDevicePhone();
    _actualDistanceMax = phone ? distancePhoneMax : distanceMax;
    _actualDistanceMin = phone ? distancePhoneMin : distanceMin;
    if (const Ref<Game>& game = Game::World())
        game->SetCameraControl(this);
    if (engine::Display::IsFullScreen())
        engine::Cursor::SetLockMode(engine::CursorLockMode::Confined);
    _postProcess = GetComponent<PostProcess>();
    _camera = GetComponent<engine::Camera>();
    // These calls depend on what went before: UpdateViewMode writes to the _camera found above and
    // takes the isometric flag that LoadPrefs has just read.
    LoadPrefs();
    UpdateViewMode(isometric);
    SetUpGestures();
}

void CameraControl::OnEnable()
{
    liveCamera = this;
}

void CameraControl::OnDisable()
{
    // Another instance may have been enabled in the meantime and taken the place, so only the
    // current holder clears it.
    if (liveCamera.Get() == this)
        liveCamera = nullptr;
}

void CameraControl::OnDestroy()
{
    // The handlers are bound to this object, so the gestures have to leave the shared list before
    // it is gone.
    engine::Gestures::Remove(rotationGesture);
    engine::Gestures::Remove(scaleGesture);
    engine::Gestures::Remove(swipeGesture);
}

void CameraControl::SetUpGestures()
{
    rotationGesture = MakeShared<engine::RotateGesture>();
    // With zero thresholds, turning and pinching respond to the slightest movement; only the pan
    // has a least travel.
    rotationGesture->thresholdDegrees = 0;
    scaleGesture = MakeShared<engine::PinchGesture>();
    scaleGesture->zoomSpeed = 0.5f;
    scaleGesture->thresholdInches = 0;
    swipeGesture = MakeShared<engine::SwipeGesture>();
    swipeGesture->minimumInchesPerSecond = 0;
    swipeGesture->directionThreshold = 0;
    // The recogniser measures in inches, so the pixel limit is converted. On a screen of 100
    // pixels per inch, 5 pixels become 0.05 inches.
    swipeGesture->minimumInches = engine::Gestures::PixelsToInches(PanMinimumPixels);
    swipeGesture->end = engine::SwipeEnd::WhenTouchEnds;
    // One finger pans. A second finger belongs to turning and zooming, which would otherwise drag
    // the pivot along.
    swipeGesture->SetMaximumTouches(1);
    rotationGesture->stateChanged.Add(this, &CameraControl::OnRotate);
    scaleGesture->stateChanged.Add(this, &CameraControl::OnPinch);
    swipeGesture->stateChanged.Add(this, &CameraControl::OnPan);
    for (const Shared<engine::Gesture>& gesture :
         {Shared<engine::Gesture>(rotationGesture), Shared<engine::Gesture>(scaleGesture),
          Shared<engine::Gesture>(swipeGesture)}) {
        // Lets one movement of two fingers turn and zoom at the same time.
        gesture->AllowTogetherWithAll();
        engine::Gestures::Add(gesture);
    }
}

// Asked on every callback and not just when a gesture begins, so a gesture has no effect while the
// pointer is over the UI.
bool CameraControl::GesturesBlocked() const
{
    return !_gesturesEnabled || UI::Utils::UIHelper::IsPointerOverUI();
}

void CameraControl::OnRotate(engine::Gesture& gesture)
{
    if (GesturesBlocked() || gesture.State() != engine::GestureState::Executing)
        return;
    // Only the wished yaw changes here; GetInputMobile eases the shown one towards it. The yaw is
    // not wrapped at 360: from 350 a turn of 20 gives 370, so the smoothing covers 20 degrees and
    // does not run back through 340.
    const float turn = static_cast<engine::RotateGesture&>(gesture).DegreesDelta();
    mouseX += invertRotation ? -turn : turn;
}

// Changes the wished distance only, and without a limit, since GetInputMobile clamps it before
// use. A multiplier of 1.25 takes a distance of 20 to 16.
void CameraControl::OnPinch(engine::Gesture& gesture)
{
    if (GesturesBlocked() || gesture.State() != engine::GestureState::Executing)
        return;
    // Spreading the fingers apart zooms in.
    desiredDistance /= static_cast<engine::PinchGesture&>(gesture).ScaleMultiplier();
    Log::Info("ZOOMING");
}

// Drag and fling both end in _targetPoint, to which FollowWithPivot glides. While the player has
// to be followed a pan is ignored, because UpdatePosition would cancel it anyway.
void CameraControl::OnPan(engine::Gesture& gesture)
{
    if (GesturesBlocked() || ShouldSnapToPlayer())
        return;
    const engine::GestureState state = gesture.State();
    // The start of a pan moves nothing. It releases the pivot from an earlier pan, a snapped
    // character or a followed walk, so that none of them pulls against the finger.
    if (state == engine::GestureState::Began) {
        _movingToFreePosition = false;
        _snapedCharacter = nullptr;
        _followingWalk = false;
        return;
    }
    float offsetX = 0;
    float offsetY = 0;
    float speed = 1;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    if (state == engine::GestureState::Executing) {
        // Turns pixels into world units at the pivot's distance. At distance 30 with a 60 degree
        // view the visible height is about 34.6; on a screen 1000 pixels high a drag of 10 pixels
        // gives 34.6 / 1000 * 10 * 8, about 2.8 units.
        const Vector2 bounds = GetFrustumBoundsAtDepth(_distance);
        offsetX = width > 0 ? bounds.x / width * gesture.Delta().x * PanDragFactor : 0;
        offsetY = height > 0 ? bounds.y / height * gesture.Delta().y * PanDragFactor : 0;
    } else if (state == engine::GestureState::Ended) {
        // A fling: the faster the finger left, the farther the pivot goes.
        const Vector2 velocity = gesture.Velocity();
        // Squared lengths are compared, so the throw grows with the square of the speed. On an 800
        // by 600 screen the diagonal is 1000: a velocity of 1000 gives ratio 1 and a speed of 16,
        // 2000 gives 4 and 64, and 4000 gives 16, cut to 15, and 240.
        const float screen = width * width + height * height;
        const float ratio = screen > 0 ? (velocity.x * velocity.x + velocity.y * velocity.y) / screen : 0;
        speed = engine::Clamp(ratio, 0.0f, FlingSpeedLimit) * FlingSpeedFactor;
        // Reduced to a unit direction, so that speed alone sets how far the pivot goes.
        const Vector2 direction = engine::Normalized(velocity);
        offsetX = direction.x;
        offsetY = direction.y;
        gesture.Reset();
    } else {
        return;
    }
    // Each event replaces the target and measures from where the pivot is now, so the steps of a
    // drag do not add up while the pivot is still gliding.
    _targetPoint = EstimateScrolledPosition(offsetX, offsetY, speed);
    _movingToFreePosition = true;
}

// Takes the field of view as the vertical angle: the height is twice the distance times the
// tangent of half of it, and the width follows from the aspect. Distance 10 at 60 degrees gives a
// height of about 11.5. Without a camera it assumes 60 degrees and a square view.
Vector2 CameraControl::GetFrustumBoundsAtDepth(float dist) const
{
    const float fieldOfView = _camera ? _camera->fieldOfView : 60.0f;
    const float aspect = _camera ? _camera->Aspect() : 1.0f;
    const float h = 2 * dist * std::tan(fieldOfView * engine::DegreesToRadians / 2);
    return {h * aspect, h};
}

Vector3 CameraControl::EstimateScrolledPosition(float offsetX, float offsetY, float speed) const
{
    const Vector3 pivot = GetLookAtPostion();
    const Transform& camera = GetTransform();
    // Flattened, so that a vertical drag slides the pivot over the ground and not along the
    // slanted line of sight.
    const Vector3 forward = engine::Normalized(engine::Flat(pivot - camera.Position()));
    // The offsets are subtracted: the pivot goes against the finger, and the ground appears to go
    // with it. An offset of 2 to the right at speed 1 takes the pivot 2 units to the camera's
    // left.
    const Vector3 p = pivot - forward * (offsetY * speed) - camera.Right() * (offsetX * speed);
    return CheckBounds(p);
}

// Limits x and z to the area of the walk grid and leaves the height alone. A grid 100 cells wide
// with cells of 2 units allows x from 0 to 200. Without a grid the point passes unchanged.
Vector3 CameraControl::CheckBounds(Vector3 p)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return p;
    p.x = engine::Clamp(p.x, 0.0f, Pathfinder::CellSize * static_cast<float>(grid->Width()));
    p.z = engine::Clamp(p.z, 0.0f, Pathfinder::CellSize * static_cast<float>(grid->Height()));
    return p;
}

bool CameraControl::MoveToPoint(const Vector3& target, bool lerp)
{
    // A missing pivot counts as arrived, so callers drop their flags and do not wait for a move
    // that cannot happen.
    if (!m_CameraPivot)
        return true;
    const Vector3 pivot = m_CameraPivot->Position();
    // The pivot keeps its own height here; UpdatePivotHeight is what adjusts it to the ground.
    const Vector3 flatTarget{target.x, pivot.y, target.z};
    const float distance = engine::Distance(flatTarget, pivot);
    // The glide slows down as it closes in, but not below the speed it has at one unit. Over a
    // frame of 0.05 s, a distance of 10 gives a step of 10 * 4 * 0.05 = 2. At a distance of 0.1
    // the step would be 0.2 and is cut to 0.1, which lands on the target; the next call then
    // reports the arrival.
    if (lerp && distance > ArrivedDistance) {
        // The step never passes the target: near it a whole step would carry the pivot beyond, and back, for ever.
        const float step = std::max(1.0f, distance) * GlideSpeed * engine::Time::DeltaTime();
        m_CameraPivot->SetPosition(pivot + (flatTarget - pivot) * (std::min(step, distance) / distance));
        return false;
    }
    m_CameraPivot->SetPosition(flatTarget);
    return true;
}

void CameraControl::PanTo(const Vector3& point)
{
    _followingWalk = false;
    _movingToFreePosition = false;
    _snapedCharacter = nullptr;
    // A move without lerp arrives in the same call, so this clears _camWhileMove and SnapToTarget
    // does not resume an unfinished glide to a standing player.
    _camWhileMove = !MoveToPoint(point, false);
}

// When gliding, a target at rest is pursued only while an earlier pursuit is unfinished, which
// _camWhileMove remembers. Without that flag the pivot would halt short as soon as the player
// stops; without the early return it would be pulled back to a player who merely stands there.
void CameraControl::SnapToTarget(const Vector3& targetPoint, bool moving, bool lerp)
{
    if (lerp && !moving && !_camWhileMove)
        return;
    const bool arrived = MoveToPoint(targetPoint, lerp);
    _camWhileMove = !arrived;
}

std::optional<Vector3> CameraControl::PlayerCameraLinkPosition() const
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return std::nullopt;
    const Ref<Transform> link = CameraLinkOf(*player);
    return link ? link->Position() : player->GetTransform().Position();
}

void CameraControl::SnapToPlayer(bool lerp)
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const std::optional<Vector3> link = PlayerCameraLinkPosition();
    if (!player || !link)
        return;
    SnapToTarget(*link, player->MoveSpeed() > 0, lerp);
}

bool CameraControl::ShouldSnapToPlayer() const
{
    if (_requestSnapToPlayer)
        return true;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    return player && player->directioanlRequest.NeedMove();
}

void CameraControl::LateUpdate()
{
    UpdatePosition();
}

void CameraControl::UpdatePosition()
{
    // Checked each frame, so switching the setting off releases a character that SetSnap has
    // already stored.
    if (!GameSettings::SnapCameraInBattle)
        _snapedCharacter = nullptr;
    if (cinematicMode) {
        // A scripted pose needs the perspective view. The isometric field is left alone, so the
        // check in the normal branch restores the player's choice once the cinematic is over.
        if (_camera && _camera->orthographic)
            UpdateViewMode(false);
        UpdateCinematic();
        ApplyShake();
        return;
    }
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    if (player) {
        if (_camera && _camera->orthographic != isometric)
            UpdateViewMode(isometric);
        if (_postProcess)
            DoPostprocessEffects();
        if (!m_CameraPivot)
            return;
        const bool snapAtOnce = player->CameraSnap;
        // CameraSnap works once and is used up here. Everything else that could move the pivot is
        // cleared with it, and _camMoving before the test below, so that the jump is not followed
        // by a glide.
        if (snapAtOnce) {
            SnapToPlayer(false);
            player->CameraSnap = false;
            _camMoving = false;
            _isCameraFlyingToCharacter = false;
            _movingToFreePosition = false;
            _snapedCharacter = nullptr;
        }
        const bool snap = ShouldSnapToPlayer();
        if (snap) {
            // The view had been panned away, so it flies back to the player. The flight has a flag
            // of its own and goes on even if the player stops moving in the next frame.
            if (_camMoving)
                _isCameraFlyingToCharacter = true;
            _camMoving = false;
            _movingToFreePosition = false;
            _snapedCharacter = nullptr;
        }
        // Cleared after its single use; a flight that the request started continues through
        // _isCameraFlyingToCharacter.
        _requestSnapToPlayer = false;
        // The order counts, because each step reads what the one before it wrote. If the pose were
        // computed before the pivot moved, the camera would trail it by a frame.
        FollowWithPivot(snap);
        UpdatePivotHeight(snapAtOnce);
        GetInputMobile();
        GetDesiredPosition();
        PositionUpdate();
    }
    ApplyShake();
}

void CameraControl::UpdateCinematic()
{
    if (_camera)
        _camera->orthographic = false;
    // With no move running the camera keeps the pose it has.
    if (!currentPoint.targrtTr)
        return;
    const PosRot& target = *currentPoint.targrtTr;
    // The share of the move that has passed: one second into a move of four gives 0.25. A time of
    // zero or less counts as fully passed, which avoids the division.
    const float t = currentPoint.trevelTime > 0
                        ? static_cast<float>(engine::Time::Now() - currentPoint.startTime) / currentPoint.trevelTime
                        : 1.0f;
    Transform& camera = GetTransform();
    // Past the end the exact final pose is set and the target dropped, so later frames leave the
    // camera there.
    if (t > 1) {
        camera.SetPosition(target.position);
        camera.SetRotation(target.rotation);
        currentPoint.targrtTr.reset();
        return;
    }
    const float clamped = engine::Clamp01(t);
    camera.SetPosition(engine::Lerp(currentPoint.startTr.position, target.position, clamped));
    camera.SetRotation(engine::Slerp(currentPoint.startTr.rotation, target.rotation, clamped));
}

// Expects _postProcess to be set, which UpdatePosition tests before the call.
void CameraControl::DoPostprocessEffects()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const bool hallucinating = player && player->HasHallucinating();
    // Acts only on a change, so the music is started or stopped once and not again in every frame.
    if (_postProcess->Enabled() == hallucinating)
        return;
    _postProcess->SetEnabled(hallucinating);
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = game ? game->HUD() : nullptr;
    if (!hud)
        return;
    if (hallucinating)
        hud->PlayMusicMushrooms();
    else
        hud->StopMusicMushrooms();
}

// The first claim that applies moves the pivot: a flight to the player, then a panned point, then
// the snapped character, then the player. A snap passes over the two in the middle, but a flight
// already under way comes before it.
void CameraControl::FollowWithPivot(bool snap)
{
    // Runs ahead of the branches, because a new walk clears the pan and the snapped character that
    // they test.
    if (_worldViewMode)
        FollowWorldMapWalk();
    if (_isCameraFlyingToCharacter) {
        const std::optional<Vector3> link = PlayerCameraLinkPosition();
        // The link is read anew each frame, so the flight follows a player who moves. It ends on
        // arrival, or when there is no player to fly to.
        if (!link || MoveToPoint(*link, true))
            _isCameraFlyingToCharacter = false;
        return;
    }
    if (!snap && _movingToFreePosition) {
        if (MoveToPoint(_targetPoint, true))
            _movingToFreePosition = false;
        // Stays set after the pivot has arrived, as a mark that the view left the player; the next
        // snap turns it into a flight back.
        _camMoving = true;
        return;
    }
    if (!snap && _snapedCharacter) {
        const Ref<Transform> link = CameraLinkOf(*_snapedCharacter);
        // The result is ignored on purpose of staying attached: after arriving, the pivot goes on
        // following this character.
        MoveToPoint(link ? link->Position() : _snapedCharacter->TargetPosition(), true);
        return;
    }
    if ((snap && (PlayerControl::CameraAlwaysSnap() || _worldViewMode)) || _followingWalk)
        SnapToPlayer(true);
}

// A tap on the world map sends the party farther than the view reaches, so the view goes along with the walk. A new
// walk ends a pan or a glide to a panned point; once the walk ends the pivot settles on the party and rests.
void CameraControl::FollowWorldMapWalk()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Forgetting the destination lets a later walk to the same place count as new. _followingWalk
    // stays set, so that the last glide to the party can finish.
    if (!player || !player->IsMoving()) {
        _followedDestination.reset();
        return;
    }
    const Vector3 destination = player->DestinationPosition();
    // The same walk as before changes nothing, so a pan made during the walk is not undone in the
    // next frame.
    if (_followedDestination && *_followedDestination == destination)
        return;
    _followedDestination = destination;
    _followingWalk = true;
    _movingToFreePosition = false;
    _snapedCharacter = nullptr;
}

// Aims at the ground height of the node below plus the local height of the player's camera link:
// ground at 3 and a link at 1.5 give 4.5. Off the grid, or where there is no node, the height
// stays.
void CameraControl::UpdatePivotHeight(bool atOnce)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return;
    Vector3 pivot = m_CameraPivot->Position();
    const Node* node = grid->FindNode(pivot);
    if (!node)
        return;
    float linkHeight = 0;
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
        if (const Ref<Transform> link = CameraLinkOf(*player))
            linkHeight = link->LocalPosition().y;
    const float y = node->yCoord + linkHeight;
    if (atOnce)
        pivot.y = y;
    else if (std::abs(pivot.y - node->yCoord) < HeightFollowLimit)
        pivot.y = engine::SmoothStep(pivot.y, y, engine::Time::DeltaTime() * HeightFollowRate);
    else
        return;
    m_CameraPivot->SetPosition(pivot);
}

void CameraControl::GetInputMobile()
{
    // Holds the yaw at zero in every frame, so a turning gesture has no effect on the world map.
    // It also refreshes the pitch, and comes before the return below so that an open window does
    // not suspend it.
    if (_worldViewMode)
        SetOrientX(0);
    const Ref<Game>& game = Game::World();
    if (game) {
        const Ref<PlayerHUD>& hud = game->HUD();
        if ((hud && hud->HasUIModal()) || game->console().IsActive())
            return;
    }
    // The world map moves both limits outwards: 15 to 30 becomes 18.75 to 37.5. Because the clamp
    // is repeated each frame, leaving the map brings a wish of 37.5 back to 30.
    const float k = _worldViewMode ? WorldViewZoomFactor : 1.0f;
    desiredDistance = engine::Clamp(desiredDistance, _actualDistanceMin * k, _actualDistanceMax * k);
    mouseXSmooth = engine::SmoothDamp(mouseXSmooth, mouseX, mouseXVel, mouseSmoothingFactor, engine::Time::DeltaTime());
}

void CameraControl::GetDesiredPosition()
{
    const float frame = engine::Time::DeltaTime();
    // When no time has passed the last distance is kept, and the smoothing velocity is left
    // untouched.
    float d = frame > 0 ? engine::SmoothDamp(lastDistance, desiredDistance, distanceVel, camDistanceSpeed, frame)
                        : lastDistance;
    // Keeps the camera off the pivot itself, where there would be no direction to look in.
    d = std::max(d, MinimumDistance);
    _distance = d;
    lastDistance = d;
    desiredPosition = GetCameraPosition(mouseYSmooth, mouseXSmooth, d);
}

// The parameters are named for the axes they turn about: xAxis is the pitch and yAxis the yaw, in
// degrees. The offset starts straight behind the pivot and is then rotated, so pitch 60, yaw 0 and
// distance 10 put the camera about 8.7 up and 5 back.
Vector3 CameraControl::GetCameraPosition(float xAxis, float yAxis, float distance)
{
    Vector3 offset{0, 0, -distance};
    // An orthographic picture does not shrink with distance, so the zoom has to become a view
    // size: distance 20 shows size 10, with the camera 40 back. Calling this therefore also
    // changes the camera.
    if (isometric) {
        if (_camera)
            _camera->orthographicSize = distance * 0.5f;
        offset = {0, 0, -2 * distance};
    }
    return GetLookAtPostion() + engine::FromEuler(xAxis, yAxis, 0) * offset;
}

void CameraControl::PositionUpdate()
{
    Transform& camera = GetTransform();
    camera.SetPosition(desiredPosition);
    // At the minimum distance the camera is practically on the pivot, so it keeps the rotation it
    // has.
    if (_distance > MinimumDistance)
        camera.LookAt(GetLookAtPostion());
    if (_auioListener) {
        // In front of the camera, on the line of sight, so that the world is heard from near the pivot.
        const float ahead = isometric ? 2 * _distance : _distance - ListenerPerspectiveBehind;
        // In isometric mode the depth equals the camera's own distance from the pivot. In
        // perspective a distance of 40 gives 17, while 30 gives 7 and is raised to 10.
        _auioListener->GetTransform().SetLocalPosition({0, 0, std::max(ListenerMinimumDepth, ahead)});
    }
}

// Each unit of the timer is half a sine wave, so Shake with 3 iterations at speed 2 swings three
// times, up and down in turn, within 1.5 seconds. It has to run after PositionUpdate, which writes
// the position afresh and so keeps the offsets from adding up.
void CameraControl::ApplyShake()
{
    if (_shakeTimer <= 0)
        return;
    _shakeTimer -= engine::Time::DeltaTime() * _shakeSpeed;
    Transform& camera = GetTransform();
    Vector3 position = camera.Position();
    position.y += std::sin(_shakeTimer * engine::Pi) * _shakeBias;
    camera.SetPosition(position);
}

// Applies a view without storing it: the isometric field remains the player's choice, which lets a
// cinematic switch the view for a while.
void CameraControl::UpdateViewMode(bool value)
{
    if (_camera) {
        _camera->orthographic = value;
        if (value) {
            _camera->farClipPlane = IsometricFarClip;
            _camera->orthographicSize = IsometricSize;
        }
    }
    engine::Shader::Globals().SetKeyword(IsometricKeyword, value);
}

// A missing key turns either flag off, whatever the field held before, while the maximum distance
// keeps its present value.
void CameraControl::LoadPrefs()
{
    invertRotation = engine::Preferences::GetInt(PrefInvert, 0) == 1;
    isometric = engine::Preferences::GetInt(PrefIsometric, 0) == 1;
    distanceMax = engine::Preferences::GetFloat(PrefMaxDistance, distanceMax);
}

void CameraControl::SavePrefs() const
{
    engine::Preferences::SetInt(PrefInvert, invertRotation ? 1 : 0);
    engine::Preferences::SetInt(PrefIsometric, isometric ? 1 : 0);
    engine::Preferences::SetFloat(PrefMaxDistance, distanceMax);
}

void CameraControl::SetWorldViewMode(bool value)
{
    _worldViewMode = value;
    // Leaving the map drops the walk, or the pivot would go on following the party in the normal
    // view.
    if (!value) {
        _followingWalk = false;
        _followedDestination.reset();
    }
    if (const Ref<Game>& game = Game::World())
        if (const Ref<PlayerHUD>& hud = game->HUD())
            hud->EnablePlayerPathVisualizer(value);
}

// Both poses are copied, so a later move of the given transform does not bend the path. The move
// is played only while cinematicMode is on, but its clock starts here. A second call starts over
// from wherever the camera is then.
void CameraControl::CinematicMoveTo(const Transform& tr, float time)
{
    currentPoint.startTr = PosRot::Of(GetTransform());
    currentPoint.targrtTr = PosRot::Of(tr);
    currentPoint.startTime = engine::Time::Now();
    currentPoint.trevelTime = time;
}

void CameraControl::InvalidateSnapPosition()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return;
    if (const std::optional<Vector3> link = PlayerCameraLinkPosition())
        _snapPosition = *link;
}

// Sets the yaw and also picks the pitch: 60 in perspective, 45 in isometric view and 90, straight
// down, for the isometric world map. Wished and smoothed values are written together, so the view
// jumps without easing.
void CameraControl::SetOrientX(float x)
{
    mouseX = x;
    mouseXSmooth = x;
    float pitch = PerspectivePitch;
    if (isometric)
        pitch = _worldViewMode ? WorldViewIsometricPitch : ISOMETRIC_POSITION_X;
    mouseY = pitch;
    mouseYSmooth = pitch;
}

void CameraControl::SetPosition(const Vector3& pos)
{
    if (!m_CameraPivot)
        return;
    m_CameraPivot->SetPosition({pos.x, m_CameraPivot->Position().y, pos.z});
}

Vector3 CameraControl::GetLookAtPostion() const
{
    return m_CameraPivot ? m_CameraPivot->Position() : Vector3{};
}

Quaternion CameraControl::GetOrient() const
{
    const Vector3 flat = engine::Flat(GetLookAtPostion() - GetTransform().Position());
    // With the camera almost straight above the pivot no heading is left, so the identity rotation
    // is returned. The limit is a squared length: 0.0001 stands for 0.01 units.
    if (flat.x * flat.x + flat.z * flat.z <= FlatLookEpsilon)
        return {1, 0, 0, 0};
    return engine::LookRotation(flat);
}

void CameraControl::SetRotation(float yaw)
{
    mouseX = yaw;
    mouseXSmooth = yaw;
}

// Writes all three distances so that the view jumps and does not glide there. GetInputMobile still
// clamps the wish afterwards.
void CameraControl::SetDistance(float distance)
{
    _distance = distance;
    desiredDistance = distance;
    lastDistance = distance;
}

void CameraControl::Shake(float bias, float speed, int iteration)
{
    _shakeTimer = static_cast<float>(iteration);
    _shakeBias = bias;
    _shakeSpeed = speed;
}

} // namespace Zelk
