/*
 * Chooses whom an AI fighter attacks and, when a grenade is being considered, where its blast does
 * most good. GetBestTarget lists the characters in range, drops those that are not enemies or go
 * unnoticed, and offers the rest to a TargetChoice. With a grenade request open it also passes
 * them to ScoreGrenadeTarget, which records the best blast in mGrenadeRequest. Both use the shared
 * list _charactersInRange, so the scoring depends on the search having filled it. Enemies once
 * noticed are remembered by name in battleTargets.
 */
#include "combat/ai/AITactic.h"
#include "combat/control/AIControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"

#include <cmath>

namespace Zelk {

namespace {

// A candidate seen in the player's battle is worth this much of its distance to a player-hunting tactic.
constexpr float PlayerTargetFactor = 0.01f;
constexpr float SneakReachPerSkill = 10.0f / 100.0f;
constexpr float SneakPerkFactor = 1.25f;
constexpr float DogSneakPerkFactor = 1.5f;
constexpr float SneakExtraReach = 2.0f;
constexpr float GrenadeScoreNeeded = 10.0f;
// Hitting the player with a grenade weighs four times a hit on anyone else.
constexpr int PlayerBlastWeight = 4;

float SquaredDistanceBetween(const CharacterComponent& a, const CharacterComponent& b)
{
    // Left squared to save the root; whatever it is compared with must be squared too.
    const Vector3 d = a.GetTransform().Position() - b.GetTransform().Position();
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

int BlastDistance(const CharacterComponent& a, const CharacterComponent& b)
{
    const Vector3 d = a.GetTransform().Position() - b.GetTransform().Position();
    // Height is ignored, and the distance is halved and cut to a whole number: 3.4 gives 1, 3.5
    // gives 2.
    return static_cast<int>((std::sqrt(d.x * d.x + d.z * d.z) + 0.5f) * 0.5f);
}

/// The target so far: the nearest, or one of a lower value; the lowest value starts at 0, so only negative values
/// compete with nearness.
struct TargetChoice {
    Ref<CharacterComponent> chosen;
    float lowestSqr = 0;
    float lowestValue = 0;

    // Either test alone is enough to take over. After one at 100 with value 100, another at 400
    // with value -30 wins by value, and a third at 64 with value -10 then wins by nearness. The
    // order of offers therefore matters, and each record moves only when its own test passes.
    void Offer(const Ref<CharacterComponent>& c, float sqr, float value)
    {
        const bool nearer = !chosen || sqr < lowestSqr;
        const bool better = value < lowestValue;
        if (nearer)
            lowestSqr = sqr;
        if (better)
            lowestValue = value;
        if (nearer || better)
            chosen = c;
    }
};

/// A sneaking player's character, `sqr` away, slips past a search that reaches `dist`.
bool SneaksOutOfReach(const CharacterComponent& c, float sqr, float dist)
{
    const Character& candidate = *c.GetCharacter();
    if (candidate.IsAI())
        return false;
    // A skill of 100 takes 10 off the reach. A search of 20 then notices up to 20 + 2 - 10 = 12,
    // so a squared distance of 144 is still seen and 150 is not. The first perk raises the 10 to
    // 12.5.
    float reach = static_cast<float>(candidate.Stats().GetSkill(Skill::Sneak)) * SneakReachPerSkill;
    if (c.HasPerk(Perk::SP_Sneak))
        reach *= SneakPerkFactor;
    if (c.HasPerk(Perk::SP_DOG_Sneak))
        reach *= DogSneakPerkFactor;
    const float limit = dist + SneakExtraReach - reach;
    return sqr > limit * limit;
}

/// `c`, called `name`, is a target already fought or seen now by `self` or by `alsoSeenBy`; it is remembered so.
bool KeptInSight(const CharacterComponent& self, Character& character, const CharacterComponent& c,
                 const std::string& name, const CharacterComponent* alsoSeenBy)
{
    // A name already remembered skips the visibility checks, so an enemy seen once stays a target
    // after it goes out of sight.
    if (!character.battleTargets.Contains(name) && !self.CheckVisibility(c) &&
        !(alsoSeenBy && alsoSeenBy->CheckVisibility(c)))
        return false;
    character.battleTargets.Add(name);
    return true;
}

} // namespace

float AIControl::GetBestTargetValue(CharacterComponent& cc) const
{
    AITactic::AttackMode mode = AITactic(Self()).attackMode;
    // Panic overrides the tactic from the keywords.
    if (HasPanic())
        mode = AITactic::AttackMode::PowerTarget;
    const float sqr = SquaredDistanceBetween(Self(), cc);
    switch (mode) {
    case AITactic::AttackMode::InjuredTarget:
        return static_cast<float>(cc.GetCharacter()->HP());
    case AITactic::AttackMode::PowerTarget: {
        Character& candidate = *cc.GetCharacter();
        const Shared<WeaponProto> weapon = candidate.GetWeaponProto();
        // Negated, because a lower value wins in TargetChoice: a weapon of 30 gives -30 and beats
        // one of 10. Without a weapon the value is 0.
        return weapon ? -static_cast<float>(weapon->CalcMidDamage(candidate, candidate.GetShotMode())) : 0.0f;
    }
    case AITactic::AttackMode::PlayerTarget: {
        const Ref<PlayerControl> player = Game::World()->Player();
        const Ref<CharacterComponent> playerCharacter = player ? player->GetCharacterComponent() : nullptr;
        if (playerCharacter && playerCharacter->GetCharacter()->battleTargets.Contains(cc.GetSceneObject().Name()))
            return sqr * PlayerTargetFactor;
        return sqr;
    }
    case AITactic::AttackMode::CloseTarget:
        break;
    }
    return sqr;
}

Ref<CharacterComponent> AIControl::GetBestTarget(float dist, bool checkSneak, bool aroundPlayer)
{
    if (!IsBound())
        return nullptr;
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const Ref<PlayerControl> playerControl = Game::World()->Player();
    const Ref<CharacterComponent> player = playerControl ? playerControl->GetCharacterComponent() : nullptr;
    // Only the gathering of characters may be centred on the player; distances to candidates are
    // still measured from `self`.
    const Vector3 centre = aroundPlayer && player ? player->GetTransform().Position() : self->GetTransform().Position();
    self->GetCharactersInRange(centre, dist, checkSneak, _charactersInRange);
    const std::string bestTargetName = self->AiBestTarget();
    mGrenadeRequest.maxEnemies = 0;
    const bool teamMate = self->IsTeamMate();
    const Shared<Character> playerRecord = player ? player->GetCharacter() : nullptr;
    const Shared<CharacterProto>& proto = character.CharProto();
    // This group must see an enemy before choosing it. A prototype that attacks unseen targets is
    // exempt, and team mates have their own test in the loop, which also accepts the player's
    // sight.
    const bool remembersSight =
        !(proto && proto->AgroNonvisibleTarget) && !teamMate && (!self->IsHuman() || character.GetFraction().empty());
    const bool scoreGrenade = mGrenadeRequest.needToThrow && mGrenadeRequest.grenade;
    bool grenadeFound = false;
    float bestGrenadeScore = 0;

    TargetChoice choice;
    // By index, with a held copy of each entry: the list is refilled only by this search, which allocates nothing
    // once the list has grown to the level's crowd.
    for (std::size_t i = 0; i < _charactersInRange.size(); ++i) { // NOLINT(modernize-loop-convert)
        Ref<CharacterComponent> c = _charactersInRange[i];
        if (!c || c.Get() == self.Get() || c->IsDead())
            continue;
        // A team mate takes on the player's enemies as well as its own.
        const bool enemy = self->IsEnemy(*c) || (teamMate && player && player->IsEnemy(*c));
        if (!enemy)
            continue;
        // Counted before the sneak and sight tests, so maxEnemies may include enemies that cannot
        // be chosen.
        ++mGrenadeRequest.maxEnemies;
        const float sqr = SquaredDistanceBetween(*c, *self);
        const float value = GetBestTargetValue(*c);
        const std::string& name = c->GetSceneObject().Name();
        // The target named by the AI settings is returned at once, ahead of the sneak and sight
        // tests and whatever its distance within the range.
        if (!bestTargetName.empty() && bestTargetName == name)
            return c;
        if (checkSneak && SneaksOutOfReach(*c, sqr, dist))
            continue;
        if (remembersSight && !KeptInSight(*self, character, *c, name, nullptr))
            continue;
        // What the player sees counts as seen by the team mate too.
        if (teamMate && !KeptInSight(*self, character, *c, name, player ? player.Get() : nullptr))
            continue;
        choice.Offer(c, sqr, value);
        if (scoreGrenade)
            ScoreGrenadeTarget(*c, playerRecord.Get(), bestGrenadeScore, grenadeFound);
        if (!self)
            return nullptr;
    }
    // A grenade search answers with the centre of the best blast instead of the usual choice. If
    // no blast qualified, the flag is dropped so that PlanGrenadeThrow stops, and the usual choice
    // is returned.
    if (mGrenadeRequest.needToThrow) {
        if (grenadeFound)
            return mGrenadeRequest.target;
        mGrenadeRequest.needToThrow = false;
    }
    return choice.chosen;
}

// Scores a blast centred on `c` and keeps it in mGrenadeRequest if it beats the best so far. The
// caller holds `bestScore` and `found` across the candidates and must have set a grenade in the
// request.
void AIControl::ScoreGrenadeTarget(CharacterComponent& c, const Character* playerCharacter, float& bestScore,
                                   bool& found)
{
    const Shared<WeaponProto> grenade = mGrenadeRequest.grenade->Prototype();
    if (!grenade)
        return;
    const bool teamMate = Self().IsTeamMate();
    const Ref<PlayerControl> playerControl = Game::World()->Player();
    const Ref<CharacterComponent> player = playerControl ? playerControl->GetCharacterComponent() : nullptr;
    int count = 0;
    int score = 0;
    for (const Ref<CharacterComponent>& m : _charactersInRange) {
        // The edge is outside: a radius of 2 takes in distances 0 and 1.
        if (!m || BlastDistance(c, *m) >= grenade->DamageRadius)
            continue;
        const bool enemy = Self().IsEnemy(*m) || (teamMate && player && player->IsEnemy(*m));
        if (enemy) {
            ++count;
            score += grenade->DamageMax;
        } else {
            // Whoever is not an enemy counts against the throw, the thrower included if listed.
            // With DamageMax 30, three enemies and one bystander score 90 - 30 = 60, while two
            // enemies and the player score 60 - 120 = -60.
            const bool isPlayer = playerCharacter && m->GetCharacter().Get() == playerCharacter;
            score -= isPlayer ? PlayerBlastWeight * grenade->DamageMax : grenade->DamageMax;
        }
    }
    const auto value = static_cast<float>(score);
    // Both comparisons are strict: a score of exactly 10 is not enough, and of two equal blasts
    // the earlier one stays.
    if (value > GrenadeScoreNeeded && (!found || value > bestScore)) {
        mGrenadeRequest.target = c;
        bestScore = value;
        // PlanGrenadeThrow multiplies this count by the grenade's damage, so it must belong to the
        // target stored with it.
        mGrenadeRequest.targetEnemies = count;
        found = true;
    }
}

} // namespace Zelk
