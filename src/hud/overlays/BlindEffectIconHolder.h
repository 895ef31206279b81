#pragma once

#include "foundation/observables/Subscription.h"
#include "screens/effects/EffectIconHolder.h"

#include <cstdint>

namespace Zelk {

class CharacterComponent;

/// The blindness icon of a character's status effects: shown while its blindness lasts.
class BlindEffectIconHolder final : public EffectIconHolder {
public:
    static constexpr std::string_view Name = "blind";
    static constexpr std::string_view SpritePath = "UI/EffectIcon/blind";

    BlindEffectIconHolder(Ref<EffectIconView> view, CharacterComponent& character);

    void OnFree() override;

    /// Whether the icon shows at `now` for blindness that ends at `end`.
    static bool Shows(std::int64_t now, std::int64_t end) { return now < end; }

private:
    void Check(std::int64_t end);

    Subscription _blindSubscription;
};

} // namespace Zelk
