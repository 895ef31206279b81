/*
 * Opens the level-up panel for the player's character, keeps its free stat and skill points on
 * display, and enables the apply and discard buttons while changes are pending. The points arrive
 * by subscription, renewed whenever the stored character changes, while the pending record is
 * polled in Update. `_pushed` tells whether this panel currently holds a canvas and the blur on
 * the HUD, so that each way of closing gives them back exactly once.
 */
#include "screens/levelup/LevelUpPanel.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"
#include "screens/levelup/CharacterUpgradeableStatView.h"
#include "screens/levelup/PdaUpgradeChanges.h"

namespace Zelk {

namespace {

using PanelCanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;
constexpr int MaxLevelsAtOnce = 100;

} // namespace

void LevelUpPanel::Describe(engine::Type<LevelUpPanel>& type)
{
    type.Field("_storage", &LevelUpPanel::_storage)
        .Field("_changes", &LevelUpPanel::_changes)
        .Field("_statPoints", &LevelUpPanel::_statPoints)
        .Field("_skillPoints", &LevelUpPanel::_skillPoints)
        .Field("_applyButton", &LevelUpPanel::_applyButton)
        .Field("_discardButton", &LevelUpPanel::_discardButton)
        .Operation("Show", &LevelUpPanel::Show)
        .Operation("Close", &LevelUpPanel::Close)
        .Operation("Refresh", &LevelUpPanel::Refresh);
}

void LevelUpPanel::Show()
{
    // A second call while the panel is open must not hand out levels or push the canvas again.
    if (IsShown())
        return;
    if (const Ref<Game>& game = Game::World()) {
        // Experience enough for a level is turned into its points before they are shown. The bound only keeps a
        // broken experience table from holding the game.
        for (int level = 0; level < MaxLevelsAtOnce && game->HasLevelUp(); ++level)
            game->NextXPLevel();
    }
    // Set before the panel is activated, because OnEnable reads the character from the storage.
    if (_storage)
        _storage->CharacterComponent.Set(Game::PlayerCharacter());
    GetSceneObject().SetActive(true);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Without a HUD the panel still opens, but `_pushed` stays false and Finish has nothing to
    // take back.
    if (!hud || _pushed)
        return;
    _pushed = true;
    hud->SetBlur(true, nullptr, true);
    hud->GetCanvasesStackedSwitcher().Push(PanelCanvasKind::UI);
}

void LevelUpPanel::Close()
{
    GetSceneObject().SetActive(false);
    // If the deactivation has already led to Finish through OnDisable, the flag is cleared and
    // this call does nothing.
    Finish();
}

bool LevelUpPanel::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void LevelUpPanel::OnEnable()
{
    if (!_storage)
        return;
    // The present character is shown directly and later ones through the subscription, which
    // replaces any older one.
    ShowCharacter(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &LevelUpPanel::ShowCharacter);
}

void LevelUpPanel::OnDisable()
{
    _characterSubscription.Dispose();
    _statPointsSubscription.Dispose();
    _skillPointsSubscription.Dispose();
    // Put away from outside, it still takes back what it pushed.
    Finish();
}

void LevelUpPanel::Finish()
{
    // The flag is cleared before the HUD is touched, so a repeated or nested call returns here. It
    // is cleared even when the HUD is already gone.
    if (!std::exchange(_pushed, false))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->GetCanvasesStackedSwitcher().Pop(PanelCanvasKind::UI);
        hud->SetBlur(false, nullptr, true);
    }
}

void LevelUpPanel::ShowCharacter(const Ref<CharacterComponent>& character)
{
    // Dropped before the check for a character, so that nothing still listens to the former one
    // when the new one is null.
    _statPointsSubscription.Dispose();
    _skillPointsSubscription.Dispose();
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (data) {
        CharacterProtoStats& stats = data->ProtoStats();
        _statPointsSubscription = stats.FreeStatPointsObservable.Subscribe(this, &LevelUpPanel::HandlePointsChanged);
        _skillPointsSubscription = stats.FreeSkillPointsObservable.Subscribe(this, &LevelUpPanel::HandlePointsChanged);
    }
    ShowPoints();
}

void LevelUpPanel::HandlePointsChanged(int)
{
    ShowPoints();
}

void LevelUpPanel::ShowPoints()
{
    // Read from the storage instead of being passed in, so that a new character, a changed pool
    // and Refresh can all use this method. Without a character both counts read 0.
    const Ref<CharacterComponent> character = _storage ? _storage->CharacterComponent.Value() : nullptr;
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    const int statPoints = data ? data->ProtoStats().FreeStatPointsObservable.Value() : 0;
    const int skillPoints = data ? data->ProtoStats().FreeSkillPointsObservable.Value() : 0;
    if (_statPoints)
        _statPoints->SetTextValues({statPoints});
    if (_skillPoints)
        _skillPoints->SetTextValues({skillPoints});
}

void LevelUpPanel::Update()
{
    // The record changes through the lines and the two controls, none of which tells; it is one look a frame.
    const Ref<CharacterComponent> character = _storage ? _storage->CharacterComponent.Value() : nullptr;
    const bool pending = _changes && _changes->Any(character);
    // Set only on a difference, so that the button is not written to in every frame.
    if (_applyButton && _applyButton->Interactable() != pending)
        _applyButton->SetInteractable(pending);
    if (_discardButton && _discardButton->Interactable() != pending)
        _discardButton->SetInteractable(pending);
}

void LevelUpPanel::Refresh()
{
    // The lines subscribe to points and values but not to the pending record, on which their minus
    // buttons depend, so this redraws them all. Inactive lines are included so that they do not
    // come back with old contents.
    for (const Ref<CharacterUpgradeableStatView>& line :
         GetSceneObject().GetComponentsInChildren<CharacterUpgradeableStatView>(engine::Search::IncludeInactive))
        line->Setup();
    ShowPoints();
}

} // namespace Zelk
