#pragma once

#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"

#include <string_view>

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterProtoStats;
class SpecTreeView;

/// How specialization perks are bought along a tree, in both layouts.
namespace SpecRules {

/// Set on a character once the learning effects of the perks it held from before have been applied.
inline constexpr std::string_view PERK_KOMPENSATE_KEYWORD = "___PERK_KOMPESATED";

/// The tree of the character's kind; none when its role has none.
Shared<SpecTreeView> TreeOf(const CharacterComponent* character);

/// Not held yet, its parent held (or a root), and as many free points as the specialization level.
bool CanBuy(const CharacterProtoStats& points, Perk perk, Perk parentPerk);
/// Takes the perk, paying the current specialization level, which then rises by one.
void Buy(CharacterProtoStats& points, Perk perk);
/// Gives the perk back: the level drops by one and the new level is refunded.
void Sell(CharacterProtoStats& points, Perk perk);

/// The one-time effects of learning a perk; most perks have none.
void ApplySpecPerk(Character& character, Perk perk);
/// Applies the learning effects of every perk held, once in the character's life; true when it did.
bool CompensatePerks(Character& character);

} // namespace SpecRules

} // namespace Zelk
