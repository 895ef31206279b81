#pragma once

#include "foundation/entities/BehaviorComponent.h"
#include "foundation/prototypes/RefResource.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace Zelk {

class Character;
class EffectProto;
class Item;
enum class DamageTypeParam : std::int32_t;
class CharacterSkeleton;
class CharacterAction;

/// A character in a level: its body, its actions and its part in the party.
class CharacterComponent : public BehaviorComponent {
public:
    /// The body part that an attack is aimed at; `None` for an ordinary attack.
    NESTED_NAMED_ENUM(Aim, None, Torso, Eyes, Head, Hands, Legs);
    NESTED_NAMED_ENUM(BodyPart, None = 0, Head = 1, LeftHand = 2, RightHand = 4, LeftLeg = 8, RightLeg = 16);
    NESTED_FLAG_ENUM(BodyPart);
    NESTED_NAMED_ENUM(AudioSourceType, Character, CharacterLoop, Weapon);

    bool IsPlayer() const;
    bool IsTeamMate() const;
    /// Its animation is there and its set-up has run.
    bool IsInited() const;
    bool IsDead() const;
    bool IsMoving() const;
    bool IsInDistance(const Vector3& position, int squaredDistance) const;
    /// Marks the grid cells that it stands on.
    int GetPathId() const;
    /// The player and the team mates travel with the player's file.
    SaveMask GetMask() const override;

    void OnLevelOut();
    void OnLevelIn();
    /// Takes its place in the level again where it stands.
    void ReSpawn();
    void Stop(bool keepAnimation);
    void InvalidateWeapon(bool playAnim);
    void Heal(int amount, bool showNothing);
    void SetVisible(bool visible);
    /// Its share of the experience of a battle that ended.
    void OnCollectBattleExp(int exp);
    void OnBattleEnd();

    // As something to aim at.
    void OnExplosion(const Vector3& center, int damage, int r2) override;
    bool ProxyDamage(int damageMax) override;
    void OnAttackTarget(CharacterComponent& cc) override;
    bool CanTargetable() const override;
    Vector3 TargetPosition() const override;
    Quaternion TargetRotation() const override;
    bool TargetHasWaitAnimation() const override;
    int GetTargetAC(bool headshot) const override;
    PathCell TargetCell() const override;
    int TargetID() const override;

    /// Null when the entity is no character.
    Shared<Character> GetCharacter() const;
    /// A floating text over the character.
    void WhoopPopup(const std::string& text, const Color& color, float wait, float speed);
    bool IsHuman() const;
    /// The player's name for the player; otherwise the name that the entity's keywords or its prototype give.
    std::string GetShortName() const;
    /// The percentage chance to hit `target` with the current weapon, `addChance` added; 0 or less is none.
    int ChanceToHit(const ITargetable& target, int addChance, bool headshot) const;
    void PlayAnim(const std::string& anim);
    bool InIdleState() const;

    // Called by the item rules.
    /// False when someone of the faction saw the theft.
    bool TrySteal(CharacterComponent& thief, const std::string& fraction);
    /// Drops a carried item at the character's feet.
    void DropItem(const Shared<Item>& item);
    /// Rolls the effect's chance and begins it.
    void StartEffect(const Shared<EffectProto>& effect, CharacterComponent* initiator);
    void SetTrigger(const std::string& trigger);
    /// Snaps the character onto its grid cell.
    void SnapToCell();
    /// Moves its occupation of the walk grid to the cell (x, y).
    void SetCell(int x, int y, bool moving);
    /// Starts pursuing the attacker.
    void HotPursuit(CharacterComponent& attacker);
    /// A roll between the least and the greatest damage.
    int GetDice(int damageMin, int damageMax);
    /// A hit at the torso, without burst or critical.
    void Damage(int damage, const Vector3& from, CharacterComponent& attacker, int stunTurn, DamageTypeParam type,
                int panicChance);

    /// The bone links of the model; null before the model is there.
    Ref<CharacterSkeleton> GetSkeleton() const;
    Ref<engine::Animator> GetAnimator() const;
    /// Sets the layer of the root's object and of everything below it.
    static void MoveToLayer(Transform& root, int layer);
    static bool GetDiceBool();
    void PlayRandomSound(const std::vector<AudioClipRef>& sounds, float volume, AudioSourceType type);
    /// The blood pool is due once the death animation has ended.
    void ShowBloodBlob();
    /// A developer's push: the body goes limp and the hips take the blow.
    void RagdollDebugForce(const Vector3& force);
    /// The character's one queued action, activated at once; null clears it.
    void SetAction(const Shared<CharacterAction>& action);
};

} // namespace Zelk
