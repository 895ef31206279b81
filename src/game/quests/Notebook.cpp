/*
 * Keeps the player's notes as a list without repeats when they are added here, and reports each
 * addition to analytics. Keys are raised to upper case on the way in and on every lookup, so their
 * case does not matter to callers.
 */
#include "game/quests/Notebook.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "game/Game.h"
#include "game/services/Analytics.h"

#include <algorithm>

namespace Zelk {

namespace {

void SendNoteEvent(std::string_view note)
{
    if (const Ref<Game>& game = Game::World())
        game->analytics().CustomEvent("Note", note, "Added");
}

} // namespace

bool Notebook::HasNote(std::string_view key) const
{
    return !key.empty() && std::ranges::find(notes, engine::Text::ToUpper(key)) != notes.end();
}

void Notebook::AddNote(std::string_view key)
{
    // A repeated note returns here, so it is neither stored nor reported twice.
    if (key.empty() || HasNote(key))
        return;
    notes.push_back(engine::Text::ToUpper(key));
    SendNoteEvent(notes.back());
}

void Notebook::RemoveNote(std::string_view key)
{
    const auto found = std::ranges::find(notes, engine::Text::ToUpper(key));
    if (found != notes.end())
        notes.erase(found);
}

void Notebook::Serialize(Json& node) const
{
    node = Json::Array();
    for (const std::string& note : notes)
        node.Add(note);
}

void Notebook::Deserialize(const Json& node)
{
    notes.clear();
    // Raised again because HasNote compares with upper-case keys; loading goes past AddNote, so no
    // analytics event is sent.
    for (const Json& note : node.Items())
        notes.push_back(engine::Text::ToUpper(note.AsString()));
}

} // namespace Zelk
