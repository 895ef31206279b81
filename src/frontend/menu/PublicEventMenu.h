#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "game/Game.h"

namespace engine {
class FieldReader;
class Toggle;
} // namespace engine

namespace Zelk {

/// The menu's switch for a seasonal event. It shows only within the event's dates, and the player's choice is kept
/// under "Public Event " + the event's name.
class PublicEventMenu final : public engine::Component {
public:
    struct EventDate {
        int year = 0;
        int month = 1;
        int day = 1;

        /// Written as [year, month, day].
        void Read(const engine::FieldReader& reader);
    };

    static void Describe(engine::Type<PublicEventMenu>& type);

    static std::string PreferenceKey(Game::PublicEvent event);
    /// From 00:00 of the first day up to, not including, 00:00 of the last.
    static bool InWindow(const engine::DateTime& now, const EventDate& start, const EventDate& end);

    void OnChangeValue(bool value);

    Game::PublicEvent publicEvent = Game::PublicEvent::None;
    Ref<engine::Toggle> toggle;
    EventDate eventStart;
    EventDate eventEnd;

    bool IsActiveEvent() const { return _activeEvent; }
    bool Value() const { return _value; }

private:
    void Start() override;
    void Update() override;

    bool _init = false;
    bool _value = true;
    bool _activeEvent = false;
};

} // namespace Zelk
