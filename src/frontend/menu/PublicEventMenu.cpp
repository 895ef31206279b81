/*
 * Offers a seasonal event as a toggle and shows this object's children only while the event's
 * dates hold. Start restores the player's choice, the first Update judges the dates and hands a
 * wanted event to the game, and later Updates just keep the children in step. A change of the
 * toggle goes both to the running game and to the preferences.
 */
#include "frontend/menu/PublicEventMenu.h"

#include "engine/core/Preferences.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view PublicEventKeyStem = "Public Event ";
constexpr int DateParts = 3;

engine::DateTime Midnight(const PublicEventMenu::EventDate& date)
{
    return engine::DateTime{.year = date.year, .month = date.month, .day = date.day};
}

} // namespace

void PublicEventMenu::EventDate::Read(const engine::FieldReader& reader)
{
    if (reader.Length() != DateParts)
        reader.Expected("[year, month, day]");
    year = reader.Item(0).As<int>();
    month = reader.Item(1).As<int>();
    day = reader.Item(2).As<int>();
}

void PublicEventMenu::Describe(engine::Type<PublicEventMenu>& type)
{
    type.Field("publicEvent", &PublicEventMenu::publicEvent)
        .Field("toggle", &PublicEventMenu::toggle)
        .Field("eventStart", &PublicEventMenu::eventStart)
        .Field("eventEnd", &PublicEventMenu::eventEnd)
        .Operation("OnChangeValue", &PublicEventMenu::OnChangeValue);
}

std::string PublicEventMenu::PreferenceKey(Game::PublicEvent event)
{
    return fmt::format("{}{}", PublicEventKeyStem, engine::EnumName(event));
}

bool PublicEventMenu::InWindow(const engine::DateTime& now, const EventDate& start, const EventDate& end)
{
    // The end date names the first day that is out: with an end of 5 January, 4 January 23:59 is
    // in and 5 January 00:00 is not. Equal dates give an empty window, and the year counts, so the
    // window does not recur.
    return Midnight(start) <= now && now < Midnight(end);
}

void PublicEventMenu::Start()
{
    const std::string key = PreferenceKey(publicEvent);
    // Without a stored key _value keeps its default of true, so the event is on for a player who
    // never touched the switch.
    if (engine::Preferences::HasKey(key))
        _value = engine::Preferences::GetInt(key) != 0;
    // Restoring the choice must not run the change handler, which would set the event before the
    // dates have been checked.
    if (toggle)
        toggle->SetIsOnWithoutNotify(_value);
}

void PublicEventMenu::Update()
{
    // Judged once, after Start has read the choice. A midnight that passes while the menu is up
    // does not open or close the window.
    if (!_init) {
        _init = true;
        _activeEvent = InWindow(engine::DateTime::Now(), eventStart, eventEnd);
        const Ref<Game>& game = Game::World();
        if (_activeEvent && _value && game)
            game->SetPublicEvent(publicEvent);
    }
    // Showing a child changes no sibling, so the list can be walked in place, without a copy each frame.
    const SceneObject& self = GetSceneObject();
    for (int i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        if (child.ActiveSelf() != _activeEvent)
            child.SetActive(_activeEvent);
    }
}

void PublicEventMenu::OnChangeValue(bool value)
{
    _value = value;
    // Switching off sets None, whichever event was set before. The choice is stored below even
    // when there is no world.
    if (const Ref<Game>& game = Game::World())
        game->SetPublicEvent(value ? publicEvent : Game::PublicEvent::None);
    engine::Preferences::SetInt(PreferenceKey(publicEvent), value ? 1 : 0);
}

} // namespace Zelk
