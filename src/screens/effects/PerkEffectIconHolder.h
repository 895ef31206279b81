#pragma once

#include "engine/scene/Routine.h"
#include "screens/effects/EffectIconHolder.h"

#include <cstdint>

namespace Zelk {

class Effect;

/// The icon of one timed effect, shown while any of its modifications acts. Its hint tells the time left.
class PerkEffectIconHolder final : public EffectIconHolder {
public:
    PerkEffectIconHolder(Ref<EffectIconView> view, Shared<Effect> effect);

    /// "" once the effect is a minute or more overdue; else the minutes left, counting the one begun, or the hours
    /// once that reaches 59 minutes.
    static std::string TimeLeftText(std::int64_t remaining);
    /// The time left of the effect at the world time.
    std::string GetTimeLeft() const;

    void OnFree() override;

private:
    void OnActivate();
    void OnDeactivate();
    void HintShow();
    void HintHide();
    Routine RefreshTimeLeft(Ref<EffectIconView> view);

    Shared<Effect> _effect;
    engine::RoutineHandle _timer;
};

} // namespace Zelk
