/*
 * Maps progress linearly onto a rotation about z and sets x and y to 0; with the default angles,
 * 0.25 turns the needle to -45 degrees.
 */
#include "game/ui/ProgressArrow.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

namespace Zelk {

void ProgressArrow::Describe(engine::Type<ProgressArrow>& type)
{
    type.Field("_startAngle", &ProgressArrow::_startAngle).Field("_finishAngle", &ProgressArrow::_finishAngle);
}

void ProgressArrow::SetProgress(float value)
{
    _progress = value;
    GetTransform().SetLocalEulerAngles(Vector3(0, 0, _startAngle + (_finishAngle - _startAngle) * value));
}

} // namespace Zelk
