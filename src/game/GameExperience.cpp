#include "game/Game.h"

#include "combat/control/PlayerControl.h"
#include "game/services/GameServices.h"
#include "rules/character/Character.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"

#include <limits>

namespace Zelk {

namespace {

constexpr int ChildProdigyStep = 750;
constexpr int LevelStep = 500;
/// A level-up on Expert from this final level on earns an achievement.
constexpr int ExpertAchievementLevel = 30;

/// Null while the player has no body, or a body without a role.
Shared<Character> LevellingRecord(const Ref<PlayerControl>& player)
{
    const Ref<CharacterComponent> component = player ? player->GetCharacterComponent() : nullptr;
    const Shared<Character> record = component ? component->GetCharacter() : nullptr;
    return record && record->IsValid() ? record : nullptr;
}

int NextLevelXPOf(const Character& record)
{
    const int level = record.ProtoStats().GetValueObservable(Stat::Level).Value();
    return Game::CalcUpLevelXP(level, record.HasPerk(Perk::ChildProdigy));
}

} // namespace

int Game::AddExp(int exp, bool isBattleExp)
{
    return _experienceDataHolder->AddExp(exp, isBattleExp);
}

/// The total experience at which a character of `level` reaches the next one.
int Game::CalcUpLevelXP(int level, bool childprodigy)
{
    return level * (level + 1) / 2 * (childprodigy ? ChildProdigyStep : LevelStep);
}

// Over the level of the points layer, not the final one. A body without a role never reaches another level.
int Game::GetNextLevelXP(const CharacterComponent& character) const
{
    const Shared<Character> record = character.GetCharacter();
    if (!record || !record->IsValid())
        return std::numeric_limits<int>::max();
    return NextLevelXPOf(*record);
}

bool Game::HasLevelUp() const
{
    const Shared<Character> player = LevellingRecord(Player());
    return player && player->ProtoStats().ExperiencePointsObservable.Value() >= NextLevelXPOf(*player);
}

// One level a call, however far the experience reaches; the character sheet calls again while levels are pending.
void Game::NextXPLevel()
{
    if (!HasLevelUp())
        return;
    Character& player = *LevellingRecord(Player());
    CharacterProtoStats& points = player.ProtoStats();
    points.GetBaseObservable(Stat::Level).Inc(1);
    points.FreeSkillPointsObservable.Inc(player.Stats().SkillRate());
    points.FreeSpecPointsObservable.Inc(GetSpecPointsPerLevelByGameDifficult());
    if (_gameDifficult == GameDifficult::Expert && player.Stats().Level() >= ExpertAchievementLevel && _services)
        _services->ApplyAchievement("EXPERT_1", 1);
}

} // namespace Zelk
