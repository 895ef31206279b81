#pragma once

namespace Zelk {

class Character;

/// A blast's radius in cells and its damage range.
struct BlastSize {
    int radius = 0;
    int damageMin = 0;
    int damageMax = 0;
};

/// A demolitions or fire perk of the attacker makes the blast 30 percent larger: the radius to the nearest whole cell
/// (a half to the even one), the damage truncated.
BlastSize BoostedBlast(BlastSize blast);

/// The stun chance on a cell at offset (i, j) of a blast whose reach is r cells: it falls off to nothing at the edge;
/// a blast of one cell stuns nobody.
int CellStunChance(int i, int j, int r, int stun);

/// Whether an offset lies within the blast's reach.
bool InBlast(int i, int j, int r);

/// Whether a hit by the attacker makes the victim its enemy and starts a battle: only the player hurting someone
/// outside the party. The player's own blast on the player, or on a team mate, makes nobody hostile.
bool HurtsOutsider(const Character& attacker, const Character& victim);

/// A stun roll of 0..99 against the stun chance, less 20 for each stun-blocking perk of the victim.
bool StunsVictim(const Character& victim, int stun, int roll);

} // namespace Zelk
