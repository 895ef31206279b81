/*
 * Pure rules for blasts: how a perk enlarges one, which cells it reaches, how its stun chance
 * fades with distance, and whom it stuns or turns hostile. No state is kept, and the random roll
 * comes in from the caller.
 */
#include "game/explosions/ExplosionRules.h"

#include "engine/core/Scalar.h"
#include "rules/character/Character.h"

#include <cmath>

namespace Zelk {

namespace {

constexpr float BlastBoost = 0.3f;
constexpr int BoostPercent = 30;
constexpr int StunBlock = 20;

} // namespace

BlastSize BoostedBlast(BlastSize blast)
{
    const float grown = static_cast<float>(blast.radius) * BlastBoost;
    blast.radius += static_cast<int>(std::nearbyint(grown));
    // Multiplied before it is divided, in whole numbers: 7 gains 7 * 30 / 100 = 2, and 3 gains
    // nothing.
    blast.damageMin += blast.damageMin * BoostPercent / 100;
    blast.damageMax += blast.damageMax * BoostPercent / 100;
    return blast;
}

bool InBlast(int i, int j, int r)
{
    return i * i + j * j <= r * r;
}

int CellStunChance(int i, int j, int r, int stun)
{
    if (r == 0)
        return 0;
    const float distance = std::sqrt(static_cast<float>(i * i + j * j));
    const float factor = engine::Clamp(1.0f - distance / static_cast<float>(r), 0.0f, 1.0f);
    // Truncated: offset (1, 1) with r 3 and stun 50 gives a factor of about 0.53 and a chance of
    // 26.
    return static_cast<int>(factor * static_cast<float>(stun));
}

bool HurtsOutsider(const Character& attacker, const Character& victim)
{
    return !attacker.IsAI() && !victim.IsTeammateOrPlayer();
}

bool StunsVictim(const Character& victim, int stun, int roll)
{
    int threshold = stun;
    if (victim.HasPerk(Perk::SP_StunBlock))
        threshold -= StunBlock;
    if (victim.HasPerk(Perk::SP_DOG_StunBlock))
        threshold -= StunBlock;
    // The two perks add up: a stun of 50 drops to 10, so only rolls 0 to 9 stun.
    return roll < threshold;
}

} // namespace Zelk
