#pragma once

#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
}

namespace Zelk {

class CharacterComponent;

/// Turns a character that stands idle: a small turn moves only the head, and a large one follows the turn animation.
class AnimTurnHelper {
public:
    static constexpr float HEADLOOK_ANGLE = 75;

    void SetCharacter(CharacterComponent& character);
    /// The share of the turn that is done over the share of its time, for a quarter and a half turn.
    void SetCurves(engine::Curve curve90, engine::Curve curve180);
    /// Until the next `Reset` even a small turn moves the body.
    void SetForceRotation() { _forceRotation = true; }

    void Update(engine::Animator& animator, const Quaternion& current, const Quaternion& desired);
    void ProcessRotation(engine::Animator& animator);
    void Reset(Quaternion rotation);

    const Quaternion& CurrenRotation() const { return currentRotation; }
    /// The next value of "RotationSpeed": from -1 for a half turn to the left to 1 for one to the right.
    float RotAnimParam();

private:
    static constexpr float anim1Len = 1.333f;
    static constexpr float anim2Len = 2;

    void BeginTurn(engine::Animator& animator, const Quaternion& desired, float delta);
    bool MovesOnlyHead(float angle) const { return angle < HEADLOOK_ANGLE && !_forceRotation; }
    void LookTowards(const Quaternion& facing);
    void StopLooking();

    Ref<CharacterComponent> _character;
    Quaternion startRotation = engine::NoRotation;
    Quaternion currentRotation = engine::NoRotation;
    Quaternion desiredRotation = engine::NoRotation;
    engine::Curve curve1;
    engine::Curve curve2;
    /// How far the turn follows `curve2` rather than `curve1`.
    float weight = 0;
    float rotationLen = 1;
    double startTime = 0;
    float curAngle = 0;
    float lerpedAngle = 0;
    bool headLook = false;
    bool _forceRotation = false;
};

} // namespace Zelk
