/*
 * Applies a blast to the characters and targetable objects around a grid node, and offers two
 * debug actions at the cursor. ExplosionDamage may shake the camera and boost the blast, then
 * scans the cells around the centre and hands each one to ExplosionNode, or to
 * UnclaimedExplosionNode when there is no attacker. Both find the victim through the cell's
 * busyId, so the grid's occupancy must be current before a blast. Only the claimed form can change
 * relations and start a battle. ITargetable objects are told afterwards, outside the cell scan.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityHolder.h"
#include "foundation/entities/ITargetable.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "game/explosions/ExplosionRules.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

// Multiplies both damage bounds in the centre cell when inderectDamage is set: 20 to 30 becomes 80
// to 120 there, while the surrounding cells keep 20 to 30.
constexpr int CarrierDamageFactor = 4;
constexpr int StunRollTop = 100;
constexpr int DebugRadius = 10;
constexpr int DebugDamage = 20;
constexpr int FullStun = 100;

// The perk must match the damage type: SP_Dynamit does nothing for a fire blast, nor SP_Fire for
// an explosion.
bool BoostsBlast(const Character& attacker, DamageTypeParam type)
{
    return (type == DamageTypeParam::Explosion && attacker.HasPerk(Perk::SP_Dynamit)) ||
           (type == DamageTypeParam::Fire && attacker.HasPerk(Perk::SP_Fire));
}

} // namespace

bool Game::ExplosionDamage(Node* centre, CharacterComponent& attacker, int damageRadius, int damageMin, int damageMax,
                           bool inderectDamage, int stunChance, DamageTypeParam dmgType)
{
    return ExplosionDamage(centre, &attacker, damageRadius, damageMin, damageMax, inderectDamage, stunChance, dmgType);
}

// A null attacker means that nobody claims the blast: no perk can boost it and the cells take the
// unclaimed path. The result tells whether a character was hit; the ITargetable objects do not
// count towards it.
bool Game::ExplosionDamage(Node* centre, CharacterComponent* attacker, int damageRadius, int damageMin, int damageMax,
                           bool inderectDamage, int stunChance, DamageTypeParam dmgType)
{
    constexpr float ShakeBias = 0.01f;
    constexpr float ShakeSpeed = 5;
    constexpr int ShakeIterations = 5;
    // This comes before the check of the centre, so an explosion that misses the grid still shakes
    // the camera. A shake under way is left to run and not restarted.
    if (dmgType == DamageTypeParam::Explosion && cameraControl() && !cameraControl()->HasShake())
        cameraControl()->Shake(ShakeBias, ShakeSpeed, ShakeIterations);
    BlastSize blast{damageRadius, damageMin, damageMax};
    if (const Shared<Character> character = attacker ? attacker->GetCharacter() : nullptr;
        character && BoostsBlast(*character, dmgType))
        blast = BoostedBlast(blast);
    if (!centre)
        return false;

    // The centre cell counts as the first step of the radius: a radius of 10 gives an r of 9, so
    // offsets run from -9 to 9, a square of 19 by 19 cells that InBlast then narrows. The radius
    // is read after the boost.
    const int r = blast.radius - 1;
    const Vector3 from = centre->GetPosition();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    bool hit = false;
    for (int i = -r; i <= r; ++i) {
        for (int j = -r; j <= r; ++j) {
            if (!InBlast(i, j, r))
                continue;
            // Without a grid, or where the grid has no node for the cell, the cell is skipped and
            // the scan goes on.
            Node* const node = grid ? grid->FindNodeByCell(centre->x + i, centre->y + j) : nullptr;
            if (!node)
                continue;
            const int stun = CellStunChance(i, j, r, stunChance);
            const int factor = node == centre && inderectDamage ? CarrierDamageFactor : 1;
            const int low = factor * blast.damageMin;
            const int high = factor * blast.damageMax;
            if (attacker ? ExplosionNode(from, *node, *attacker, low, high, stun, dmgType)
                         : UnclaimedExplosionNode(*node, low, high, stun))
                hit = true;
        }
    }
    // These objects get the position, the undoubled upper damage and r * r, which is 81 for an r
    // of 9. They are told even when no character was hit, and the centre's factor does not reach
    // them.
    for (const Ref<ITargetable>& target : Entities().GetInterfaces<ITargetable>()) {
        if (target)
            target->OnExplosion(from, blast.damageMax, r * r);
    }
    return hit;
}

bool Game::UnclaimedExplosionNode(const Node& cell, int damageMin, int damageMax, int stunChance)
{
    // Nobody set the blast off: nobody is pursued, no relation changes and no battle begins; the victim is wounded
    // and perhaps stunned as by any blast.
    if (cell.busyId == 0)
        return false;
    const Ref<CharacterComponent> victim = FindCharacterById(static_cast<std::int32_t>(cell.busyId));
    const Shared<Character> victimRecord = victim ? victim->GetCharacter() : nullptr;
    if (!victimRecord)
        return false;
    if (victimRecord->HasPerk(Perk::SP_DOG_MPC)) {
        // Whole-number division rounds down: bounds of 5 and 9 become 2 and 4. The centre's factor
        // is already in the bounds, so it is halved with them.
        damageMin /= 2;
        damageMax /= 2;
    }
    const bool stunned = StunsVictim(*victimRecord, stunChance, engine::Random::Range(0, StunRollTop));
    const int stunTurns = stunned ? engine::Random::Range(1, 3) : 0;
    victim->UnclaimedDamage(victim->GetDice(damageMin, damageMax), stunTurns);
    return true;
}

// Returns true once the victim has been put through Damage, whether or not a battle follows. An
// empty cell, or a missing record on either side, returns false before anything has changed.
bool Game::ExplosionNode(const Vector3& from, const Node& cell, CharacterComponent& attacker, int damageMin,
                         int damageMax, int stunChance, DamageTypeParam dmgType)
{
    if (cell.busyId == 0)
        return false;
    const Ref<CharacterComponent> victim = FindCharacterById(static_cast<std::int32_t>(cell.busyId));
    const Shared<Character> victimRecord = victim ? victim->GetCharacter() : nullptr;
    const Shared<Character> attackerRecord = attacker.GetCharacter();
    if (!victimRecord || !attackerRecord)
        return false;

    victim->HotPursuit(&attacker);
    if (victimRecord->HasPerk(Perk::SP_DOG_MPC)) {
        damageMin /= 2;
        damageMax /= 2;
    }
    const bool stunned = StunsVictim(*victimRecord, stunChance, engine::Random::Range(0, StunRollTop));
    const int stunTurns = stunned ? engine::Random::Range(1, 3) : 0;
    victim->Damage(victim->GetDice(damageMin, damageMax), from, attacker, stunTurns, dmgType, stunChance);

    // The wound stands either way; from here on only the consequences between the two sides are
    // decided.
    if (!HurtsOutsider(*attackerRecord, *victimRecord))
        return true;
    // Both the victim's own relationship and the pair's entry go to 0 before the event is raised
    // and the two enter battle, so a handler of the event already finds the changed relation.
    victimRecord->SetRelationship(0);
    relationship().Set(attacker, *victim, 0);
    gameEvents().OnCharacterWantBattle(victim, Ref<CharacterComponent>(&attacker));
    battle().ToBattle(*victim, true);
    battle().ToBattle(attacker, true);
    return true;
}

// Equal bounds fix the base damage at 20 before any perk. The player is passed as the attacker, so
// this blast can change relations and start battles like a real one.
void Game::DebugExplosion()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<CharacterComponent> player = Player() ? Player()->GetCharacterComponent() : nullptr;
    if (grid && player)
        ExplosionDamage(grid->FindNode(GetPointOnTerrainByCursor()), *player, DebugRadius, DebugDamage, DebugDamage,
                        false, FullStun, DamageTypeParam::Explosion);
}

void Game::DebugTeleport()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<CharacterComponent> player = Player() ? Player()->GetCharacterComponent() : nullptr;
    Node* const node = grid ? grid->FindNode(GetPointOnTerrainByCursor()) : nullptr;
    // The target must be walkable and unoccupied, so that the player is never put into a cell that
    // another character holds.
    if (!player || !node || !node->walkable || node->busyId != 0)
        return;
    // The grid cell and the transform are separate state: both have to move, or the player would
    // stand in one place and be registered in another.
    player->SetCell(node->x, node->y, false);
    player->GetTransform().SetPosition(node->GetPosition());
    player->Stop(false);
}

} // namespace Zelk
