/*
 * Awards experience to the player and shares a battle's gains with teammates. Gains made in battle
 * collect in `_battleExp`; other gains go straight to the player through `_AddExp`. When the
 * battle ends, the pool is divided, paid out and emptied. The perk bonus comes before the
 * difficulty adjustment, and both round in whole numbers.
 */
#include "rules/results/ExperienceDataHolder.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/services/Analytics.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr int AddExpBonusPercent = 20;

int WithAddExpBonus(int exp)
{
    // Integer division drops the fraction: 99 gives 118, and amounts from 0 to 4 gain nothing.
    return exp + exp * AddExpBonusPercent / 100;
}

Shared<Character> PlayerCharacter()
{
    const Ref<CharacterComponent> component = Game::PlayerCharacter();
    return component ? component->GetCharacter() : nullptr;
}

void ShowExperience(const Ref<CharacterComponent>& component, int exp)
{
    if (component) {
        component->WhoopPopup(engine::Text::Replace(Localization::Localize("popups.exp"), "{0}", std::to_string(exp)),
                              PlayerHUD::DefaultWhoopColor, 0, 1);
    }
}

/// Each member of a party of n shares 100 / (10 n + 110) of the pool.
int ShareOfPool(int pool, int teamMates)
{
    // Multiplying before dividing keeps precision: a pool of 300 with one teammate gives 30000 /
    // 120 = 250. The product must fit an int.
    return pool * 100 / (10 * teamMates + 110);
}

} // namespace

int ExperienceDataHolder::AddExp(int exp, bool isBattleExp)
{
    // The perk bonus is left out here, since OnBattleEnd adds it after the split.
    if (Game::World()->battle().mInBattle && isBattleExp) {
        _battleExp += exp;
        return exp;
    }
    const Shared<Character> player = PlayerCharacter();
    if (player && player->HasPerk(Perk::SP_AddExp))
        exp = WithAddExpBonus(exp);
    _AddExp(exp);
    // The returned amount includes the perk bonus but not the difficulty adjustment.
    return exp;
}

void ExperienceDataHolder::_AddExp(int exp)
{
    // A negative amount becomes 0, so experience is never taken away here.
    const int awarded = std::max(GetGameModeModifiedXP(exp), 0);
    const Shared<Character> player = PlayerCharacter();
    if (!player || !player->IsValid()) {
        Log::WarningOnce("There is no player to gain the experience");
        return;
    }
    CharacterProtoStats& points = player->ProtoStats();
    points.ExperiencePointsObservable.Inc(awarded);
    if (awarded > 0)
        Game::World()->analytics().CustomEvent("Progress", "exp",
                                               std::to_string(points.ExperiencePointsObservable.Value()));
    ShowExperience(Game::PlayerCharacter(), awarded);
}

void ExperienceDataHolder::OnBattleEnd()
{
    Game& game = *Game::World();
    if (_battleExp <= 0) {
        game.Msg(false, "notification.battle.end");
        return;
    }

    const std::vector<Ref<CharacterComponent>> teamMates = game.GetAllTeamMates();
    const int count = static_cast<int>(teamMates.size());
    if (count == 0) {
        game.Msg(false, "notification.battle.endwithexp", {std::to_string(GetGameModeModifiedXP(_battleExp))});
    } else {
        // From here on the field holds one share, not the whole pool.
        _battleExp = ShareOfPool(_battleExp, count);
        game.Msg(false, "notification.battle.endwithexp_team", {std::to_string(GetGameModeModifiedXP(_battleExp))});
    }

    for (const Ref<CharacterComponent>& teamMate : teamMates) {
        const Shared<Character> character = teamMate ? teamMate->GetCharacter() : nullptr;
        if (!character || !character->IsValid())
            continue;
        const bool bonus = character->HasPerk(Perk::SP_AddExp);
        // The bonus depends on the teammate's own perk: on Casual, a share of 250 becomes 300 and
        // then 345.
        const int share = GetGameModeModifiedXP(bonus ? WithAddExpBonus(_battleExp) : _battleExp);
        character->ProtoStats().ExperiencePointsObservable.Inc(share);
        ShowExperience(teamMate, share);
        teamMate->OnCollectBattleExp(share);
    }

    const Shared<Character> player = PlayerCharacter();
    // This must follow the loop, or the player's bonus would also raise the teammates' shares.
    if (player && player->HasPerk(Perk::SP_AddExp))
        _battleExp = WithAddExpBonus(_battleExp);
    if (const Ref<PlayerControl> control = game.Player())
        control->OnCollectBattleExp(_battleExp);
    // AddExp would apply the perk bonus a second time, so the inner function is called directly.
    _AddExp(_battleExp);
    _battleExp = 0;
}

int ExperienceDataHolder::GetGameModeModifiedXP(int exp)
{
    const Ref<Game>& game = Game::World();
    // Without a game the amount stays as on Normal. On Casual 50 becomes 57, on Expert 45.
    switch (game ? game->GetGameDifficult() : Game::GameDifficult::Normal) {
    case Game::GameDifficult::Casual:
        return exp + exp * 15 / 100;
    case Game::GameDifficult::Expert:
        return exp - exp * 10 / 100;
    default:
        return exp;
    }
}

} // namespace Zelk
