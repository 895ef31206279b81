#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class LocText;

/// The rest page of the touch layout: a slider picks one of the durations, a label tells it in words, and the rest
/// button is enabled only while the shown character may rest; otherwise a hint tells why not.
class PdaAlarmView : public engine::Component {
public:
    static void Describe(engine::Type<PdaAlarmView>& type);

    /// The key values that name a duration: a unit letter, a number letter ("m" many, "s" single) and the count.
    struct DurationWords {
        std::string_view unit;
        std::string_view number;
        std::int64_t count = 0;
    };
    static DurationWords WordsOf(std::int64_t duration);

    /// Why the shown character may not rest now, "" when nothing stands in the way. False when resting is refused.
    static bool MayRest(const CharacterComponent* character, std::string_view& hint);

    void Setup();
    void SetRestValue();
    void CheckRestAvailability();
    void Rest();

    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Button> _restButton;
    Ref<engine::Slider> _timeSlider;
    Ref<LocText> _restHint;
    Ref<LocText> _restTime;
    std::vector<std::int64_t> _timeBinding;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BindCharacter(const Ref<CharacterComponent>& character);
    void DropConditions();
    /// The duration the slider stands on; -1 when its value is no index of the durations.
    int ChosenIndex() const;

    Subscription _characterSubscription;
    Subscription _hungerSubscription;
    Subscription _alcoholSubscription;
    Subscription _drugSubscription;
};

/// Marks the rest page's character area for the layout; it does nothing.
class PdaAlarmCharacterView : public engine::Component {
public:
    static void Describe(engine::Type<PdaAlarmCharacterView>&) {}
};

} // namespace Zelk
