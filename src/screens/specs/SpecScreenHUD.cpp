/*
 * Opens the perks screen on the player, turns it through the party and puts the game back as it
 * was on closing. The character in the storage is what the screen shows, and the name label is
 * refreshed after each change of it. Opening takes the blur, a canvas on the switcher's stack and
 * the pause. A single flag ties these to their release, so they are given back once whichever way
 * the screen goes away.
 */
#include "screens/specs/SpecScreenHUD.h"

#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"
#include "screens/specs/PerkViews.h"

#include <algorithm>
#include <utility>

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

/// The player first, then the team mates in their order.
std::vector<Ref<CharacterComponent>> Party()
{
    std::vector<Ref<CharacterComponent>> party;
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
        party.push_back(player);
    if (const Ref<Game>& game = Game::World()) {
        for (const Ref<CharacterComponent>& mate : game->GetAllTeamMates()) {
            if (mate)
                party.push_back(mate);
        }
    }
    return party;
}

} // namespace

void SpecScreenHUD::Describe(engine::Type<SpecScreenHUD>& type)
{
    type.Field("_storage", &SpecScreenHUD::_storage)
        .Field("_name", &SpecScreenHUD::_name)
        .Field("_soundOpen", &SpecScreenHUD::_soundOpen)
        .Field("_soundClose", &SpecScreenHUD::_soundClose)
        .Operation("Show", &SpecScreenHUD::Show)
        .Operation("Close", &SpecScreenHUD::Close)
        .Operation("NextCharacter", &SpecScreenHUD::NextCharacter);
}

void SpecScreenHUD::Show()
{
    const Ref<Game>& game = Game::World();
    // All refusals come before the first change, so a refused call leaves nothing to undo. Without
    // the `_opened` test a second call would push another canvas, while `Finish` pops only one.
    if (_opened || !game || !game->WaitInput(true))
        return;
    if (const Ref<PlayerControl> control = game->Player(); control && control->LockInput)
        return;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return;
    // Cleared before the storage changes, so whatever reacts to the new character no longer finds
    // the old perk selected.
    ForgetChoice();
    if (_storage)
        _storage->CharacterComponent.Set(player);
    _opened = true;
    GetSceneObject().SetActive(true);
    ShowName();
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->SetBlur(true, nullptr, true);
        hud->GetCanvasesStackedSwitcher().Push(CanvasKind::UI);
        hud->PlayUISound(_soundOpen);
    }
    game->SetPaused(true);
}

void SpecScreenHUD::Close()
{
    GetSceneObject().SetActive(false);
    // Hiding the object can already have reached `Finish` through `OnDisable`; this second call
    // then finds the flag down and does nothing.
    Finish();
}

void SpecScreenHUD::OnDisable()
{
    // Put away from outside, it still gives back what it took.
    Finish();
}

void SpecScreenHUD::Finish()
{
    // The flag is lowered before anything is released, so a repeated or nested call returns here
    // instead of popping a canvas that belongs to another screen.
    if (!std::exchange(_opened, false))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->GetCanvasesStackedSwitcher().Pop(CanvasKind::UI);
        hud->SetBlur(false, nullptr, true);
        hud->PlayUISound(_soundClose);
    }
    if (const Ref<Game>& game = Game::World())
        game->SetPaused(false);
}

bool SpecScreenHUD::IsShown() const
{
    // Reads the object's own active flag rather than `_opened`, so an object switched on without
    // `Show` also counts as shown.
    return GetSceneObject().ActiveSelf();
}

void SpecScreenHUD::NextCharacter()
{
    if (!_storage)
        return;
    const std::vector<Ref<CharacterComponent>> party = Party();
    if (party.empty())
        return;
    const auto current = std::ranges::find(party, _storage->CharacterComponent.Value());
    // With the player, A and B in the party, A leads to B and B back to the player. A character no
    // longer in the party is not found and also leads to the first entry. The end test must come
    // first, since `current + 1` is not valid on the end iterator.
    const auto next = current == party.end() || current + 1 == party.end() ? party.begin() : current + 1;
    ForgetChoice();
    _storage->CharacterComponent.Set(*next);
    ShowName();
}

void SpecScreenHUD::ForgetChoice()
{
    // A perk chosen in one tree means nothing in another, nor at the next opening.
    if (const Ref<PerkModel> model = GetComponent<PerkModel>())
        model->Perk.Set(Perk::None);
}

void SpecScreenHUD::ShowName()
{
    const Ref<CharacterComponent> shown = _storage ? _storage->CharacterComponent.Value() : nullptr;
    // With no character to show, the label keeps its last text.
    if (_name && shown)
        _name->SetText(shown->GetShortName());
}

} // namespace Zelk
