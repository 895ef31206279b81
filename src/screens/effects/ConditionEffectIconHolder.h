#pragma once

#include "foundation/observables/Subscription.h"
#include "screens/effects/EffectIconHolder.h"

namespace Zelk {

class Condition;

/// The icon of one long-running condition, shown while it is above its normal level.
class ConditionEffectIconHolder final : public EffectIconHolder {
public:
    static constexpr std::string_view IconFolder = "UI/EffectIcon/";

    /// The class name of the condition at each place of a character's array, which names its icon and texts.
    static std::string_view TypeName(int index);

    ConditionEffectIconHolder(Ref<EffectIconView> view, Condition& condition, std::string_view typeName);

    void OnFree() override;

private:
    void OnLevelChanged(int level);

    Condition* _condition;
    Subscription _levelSubscription;
};

} // namespace Zelk
