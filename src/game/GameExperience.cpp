#include "game/Game.h"

#include "foundation/NotBuiltYet.h"
#include "rules/results/ExperienceDataHolder.h"

namespace Zelk {

namespace {

constexpr int ChildProdigyStep = 750;
constexpr int LevelStep = 500;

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

// The points layer of a character comes with the character record.
int Game::GetNextLevelXP(const CharacterComponent&) const
{
    NotBuiltYet("Game::GetNextLevelXP");
    return CalcUpLevelXP(1, false);
}

bool Game::HasLevelUp() const
{
    NotBuiltYet("Game::HasLevelUp");
    return false;
}

void Game::NextXPLevel()
{
    NotBuiltYet("Game::NextXPLevel");
}

} // namespace Zelk
