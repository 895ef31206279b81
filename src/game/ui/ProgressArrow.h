#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// A needle that turns about z from its start angle to its finish angle as a value goes from 0 to 1.
class ProgressArrow : public engine::Component {
public:
    static void Describe(engine::Type<ProgressArrow>& type);

    /// Not clamped: a gauge may push the needle past its finish.
    void SetProgress(float value);
    float Progress() const { return _progress; }

private:
    float _startAngle = 0;
    float _finishAngle = -180;
    float _progress = 0;
};

} // namespace Zelk
