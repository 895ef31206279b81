/*
 * Takes a character from its last hit point to a corpse with blood and severed parts. DieOfHit
 * picks the death clip and the lost parts, stores them in DeadAnim and _gorePartMask, and passes
 * on to Dead, where Kill also leads; Dead settles rewards, flags and events, and OnDead starts the
 * clip. Parts and blood follow through OnBloodGore, OnAnimDead and OnBlood, except in a forced
 * death, where OnDead spawns the parts and raises the blood flag itself. _bloodValue decides
 * whether that flag may be raised at all.
 */
#include "scene/character/CharacterComponent.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/effects/Blood.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/control/CharacterControl.h"
#include "scene/ragdoll/CharacterRagdoll.h"

#include <algorithm>

namespace Zelk {
namespace {

using engine::Random;

constexpr float GoreAnimatorSpeed = 3.0f;
constexpr float DeathCrossFadeSeconds = 0.25f;
// Shrinks a lost limb's bone until its skin is practically gone from view; the severed model takes
// its place.
constexpr float SeveredBoneScale = 0.01f;
// Percentage points that DieOfHit adds to the weapon's fatality for an aimed shot.
constexpr int EyesFatality = 30;
constexpr int HeadFatality = 15;
constexpr int CloseCombatFatality = 100;
constexpr int ExplosionFatality = 100;
constexpr float BloodLinkRaise = 4.0f;
constexpr float BodyRaise = 2.0f;
constexpr std::string_view SeveredPartsFolder = "Models/Bio/";

// Ties a body part to the skeleton field holding its bone and to the stem of its model's name.
// link is a pointer to member, so the same entry works on any skeleton.
struct GorePart {
    CharacterComponent::BodyPart part;
    Ref<Transform> CharacterSkeleton::*link;
    std::string_view stem;
};

// Both arms share one model, and so do both legs. SpawnGoreLimbs walks this table, so a part
// without an entry is not spawned even if its bit is set in _gorePartMask.
constexpr GorePart GoreParts[] = {
    {CharacterComponent::BodyPart::Head, &CharacterSkeleton::HeadLink, "head"},
    {CharacterComponent::BodyPart::LeftHand, &CharacterSkeleton::LeftHandLink, "arm"},
    {CharacterComponent::BodyPart::RightHand, &CharacterSkeleton::RightHandLink, "arm"},
    {CharacterComponent::BodyPart::LeftLeg, &CharacterSkeleton::LeftLegLink, "leg"},
    {CharacterComponent::BodyPart::RightLeg, &CharacterSkeleton::RightLegLink, "leg"},
};

const GorePart* FindGorePart(CharacterComponent::BodyPart part)
{
    for (const GorePart& gore : GoreParts) {
        if (gore.part == part)
            return &gore;
    }
    return nullptr;
}

// With 0, DieOfHit tries no special death unless the CloseCombat perk or an explosion raises the
// number.
int MainWeaponFatality(const Character& attacker)
{
    const Shared<WeaponProto> weapon = attacker.GetWeaponProto();
    return weapon ? weapon->Fatality : 0;
}

} // namespace

// The effects of a death by a hit; callers of Kill choose their own mode. It is a static variable
// and not a constant, so a change applies to the later deaths of all characters.
CharacterComponent::KillMode CharacterComponent::regularKillMode =
    KillMode::Ragdoll | KillMode::Blood | KillMode::Log | KillMode::Sound | KillMode::ScriptEvent;

// ----- Death of a hit

void CharacterComponent::DieOfHit(CharacterComponent& attacker, Aim& aim, bool burst, bool& crit,
                                  DamageTypeParam dmgType, int damage, const Vector3& from)
{
    const Shared<Character> character = GetCharacter();
    const Shared<Character> killer = attacker.GetCharacter();
    if (!character || !killer)
        return;
    const Ref<Game>& game = Game::World();
    if (killer->IsTeammateOrPlayer() && game) {
        if (game->Services())
            game->Services()->CheckKillAchievement(*character, attacker.IsPlayer());
        if (const Shared<CreatureProto> body = character->creatureProto())
            killer->results().Kill(body->StatisticsID, 1);
    }
    if (!killer->GetWeaponProto())
        Log::WarningOnce("{}: kills with neither a weapon nor bare hands", attacker.Whereabouts());
    int fatality = MainWeaponFatality(*killer);
    if (attacker.HasPerk(Perk::CloseCombat))
        fatality += CloseCombatFatality;

    bool special = false;
    // An explosion overrides both aim and weapon. One part is marked as lost whatever follows,
    // TrySpecialDeath may add another, and the fatality is replaced, not added to. aim and crit
    // belong to Damage, which afterwards shows the critical words for the limb drawn here.
    if (dmgType == DamageTypeParam::Explosion) {
        aim = Random::Range(0, 2) == 0 ? Aim::Legs : Aim::Hands;
        // Sets a bit directly without naming a BodyPart, so the part values must stay single bits
        // counted from the lowest.
        _gorePartMask |= 1 << Random::Range(0, 5);
        fatality = ExplosionFatality;
        crit = true;
        special = TrySpecialDeath(attacker, aim, fatality);
    } else if (fatality >= 1) {
        // A critical to the torso may still take the head off, as a head hit would without the bonus.
        const Aim rolled = aim == Aim::Torso && crit ? Aim::Head : aim;
        // With a fatality of 20 the chance is 50 for the eyes, 35 for the head and 20 for a limb.
        // The bonus reads aim and not rolled, which leaves a torso critical at 20. A plain torso
        // hit skips the attempt.
        const int bonus = aim == Aim::Eyes ? EyesFatality : aim == Aim::Head ? HeadFatality : 0;
        if (aim != Aim::Torso || crit)
            special = TrySpecialDeath(attacker, rolled, fatality + bonus);
    }
    if (_gorePartMask != 0) {
        if (_animation)
            _animation->SetSpeed(GoreAnimatorSpeed);
        _animatorSpeed = GoreAnimatorSpeed;
    }
    // When special is true, DeadAnim already holds the special clip, and SetDeathAnim would
    // overwrite it with a common one.
    if (!special)
        SetDeathAnim(aim, burst);
    // Made on first need and given the blow before Dead runs, with the aim as the explosion case
    // may have changed it.
    if (!_ragdoll)
        _ragdoll = std::make_unique<CharacterRagdoll>(*this);
    _ragdoll->Apply(aim, dmgType, damage, from);
    Dead(&attacker, regularKillMode);
}

// Writes DeadAnim and the mask only after every test has passed, so false leaves the choice to
// SetDeathAnim, which has its own clip for a stunned victim. fatality is compared with a percent
// roll: a weapon of 10 plus the CloseCombat 100 makes 110, which the roll cannot reach, but a body
// whose animator lacks the state still refuses.
bool CharacterComponent::TrySpecialDeath(CharacterComponent& attacker, Aim aim, int fatality)
{
    const Shared<Character> character = GetCharacter();
    if (!character || !_animation || HasStun())
        return false;
    if (aim == Aim::Eyes || aim == Aim::Head) {
        if (Random::Range(0, 100) >= fatality)
            return false;
        const std::string state = "DieHeadshot" + std::to_string(Random::Range(0, 2));
        if (!_animation->HasState(0, state))
            return false;
        const Ref<Game>& game = Game::World();
        if (!attacker.IsAi() && game && game->Services())
            game->Services()->ApplyAchievement("HEAD_BURST_1", 1);
        character->DeadAnim = state;
        _gorePartMask |= engine::ToInt(BodyPart::Head);
        return true;
    }
    if (aim != Aim::Hands && aim != Aim::Legs)
        return false;
    const bool hands = aim == Aim::Hands;
    const std::string_view state = hands ? "DieHand" : "DieLeg";
    if (Random::Range(0, 100) >= fatality || !_animation->HasState(0, state))
        return false;
    character->DeadAnim = std::string(state);
    // The clip is the same for both sides, so the side is a separate draw and shows only in the
    // part that comes off.
    const bool left = Random::Range(0, 2) == 0;
    const BodyPart part =
        hands ? (left ? BodyPart::LeftHand : BodyPart::RightHand) : (left ? BodyPart::LeftLeg : BodyPart::RightLeg);
    _gorePartMask |= engine::ToInt(part);
    return true;
}

// A stunned victim gets Stun_Death without a check of the animator. Otherwise a burst outranks the
// aim and a drawn number ends the name, as in DieBurst2; a body lacking that state falls back to
// Die. The aim's enumerator name goes into the state name, so renaming an enumerator would lose
// its clips.
void CharacterComponent::SetDeathAnim(Aim aim, bool burst)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    if (HasStun()) {
        character->DeadAnim = "Stun_Death";
        return;
    }
    const int variant = Random::Range(0, 4);
    const std::string name = fmt::format("Die{}{}", burst ? std::string_view("Burst") : engine::EnumName(aim), variant);
    character->DeadAnim = _animation && _animation->HasState(0, name) ? name : "Die";
}

// ----- Death

void CharacterComponent::Kill(KillMode mode)
{
    const Shared<Character> character = GetCharacter();
    if (!character || IsDead())
        return;
    // HP goes to 0 first, so that IsDead agrees while Dead runs. No attacker is passed, yet damage
    // the party did earlier still earns experience there.
    character->SetHP(0);
    Dead(nullptr, mode);
}

// Guards with InDead and not IsDead, because DieOfHit and Kill arrive with HP below 1, when IsDead
// is already true. The flag set further down turns a later call into a no-op. attacker may be
// null.
void CharacterComponent::Dead(CharacterComponent* attacker, KillMode mode)
{
    const Shared<Character> character = GetCharacter();
    if (!character || character->InDead())
        return;
    StopLoopSound();
    CloseCommunication();
    // Read before the caps are cleared and kept for the experience test below, so a fallen
    // teammate yields none whatever IsTeamMate would say afterwards.
    const bool teamMate = IsTeamMate();
    if (teamMate)
        character->Caps.Set(Character::CharacterCaps::None);
    const Ref<Game>& game = Game::World();
    if (game)
        game->StopState(GetSceneObject());
    character->BehaviorID.reset();
    UnCell();
    if (const Ref<PlayerControl> player = game ? game->Player() : nullptr) {
        if (const Shared<PlayerSelection>& selection = player->Selection())
            selection->StopHighlight(*this);
    }
    const int hitPoints = character->Stats().HitPoints();
    // Experience follows the party's share of the damage: 50 dealt to a victim of 100 hit points
    // worth 80 gives 0.5 * 80 = 40. Damage beyond the victim's hit points is clamped to a full
    // share, and max keeps the divisor from being 0.
    if (character->DamageFromPlayer() > 0 && attacker != this && !teamMate && !IsPlayer() && game) {
        const float share = engine::Clamp01(static_cast<float>(character->DamageFromPlayer()) /
                                            static_cast<float>(std::max(hitPoints, 1)));
        const int worth = character->CharProto() ? character->CharProto()->Stats.ExperiencePointsObservable.Value() : 0;
        game->AddExp(engine::ToInt(share * static_cast<float>(worth)), true);
    }
    StopPath(true);
    ToIdle(false);
    // Without the Ragdoll flag no death clip starts here, and a ragdoll made earlier is reset.
    if (engine::HasFlags(mode, KillMode::Ragdoll))
        OnDead(false);
    else if (_ragdoll)
        _ragdoll->Reset();
    // Clearing _bloodValue as well matters: OnAnimDead and a forced OnDead copy it into
    // _showBloodBlob and would otherwise bring the pool back.
    if (!engine::HasFlags(mode, KillMode::Blood)) {
        _showBloodBlob = false;
        _bloodValue = false;
    }
    if (engine::HasFlags(mode, KillMode::Log) && game)
        game->Msg(false, "notification.battle.dead" + GetGenderPostID(), GetShortName());
    character->SetInDead(true);
    // An exact comparison, not a flag test: SetAsDead joined with another flag does not count.
    character->SetSecialDeadMode(mode == KillMode::SetAsDead);
    if (engine::HasFlags(mode, KillMode::Sound)) {
        if (const Shared<CreatureProto> body = character->creatureProto())
            PlayRandomSound(body->Sounds.Dead, 1.0f, AudioSourceType::Character);
    }
    if (engine::HasFlags(mode, KillMode::ScriptEvent) && game)
        game->gameEvents().OnCharacterKill(Ref<CharacterComponent>(this), Ref<CharacterComponent>(attacker));
    // Leaving the battle may end it, and the end of a battle may save the game: by now the death and its kill event
    // are settled, so that the save holds them.
    if (game)
        game->battle().UnRegister(*this);
}

// force puts the body into its final state at once: blood flag raised, limbs off without a splash,
// ragdoll restored, and the clip played from 1.0 with no blend. Otherwise the clip fades in over
// 0.25 seconds, while blood and limbs wait for OnAnimDead and OnBloodGore.
void CharacterComponent::OnDead(bool force)
{
    _dead = true;
    _deadForce = force;
    // Keeps the fall running while the body is out of view; OnBlood relaxes this once the pool is
    // laid.
    if (_animation)
        _animation->SetCullingMode(engine::AnimatorCulling::AlwaysAnimate);
    const Shared<Character> character = GetCharacter();
    const std::string deadAnim = character ? character->DeadAnim : std::string("Die");
    if (force) {
        _showBloodBlob = _bloodValue;
        SpawnGoreLimbs(false);
        if (_ragdoll)
            _ragdoll->Restore();
        if (_animation && _animation->Enabled())
            _animation->Play(deadAnim, engine::Animator::AnyLayer, 1.0f);
    } else if (_animation) {
        _animation->CrossFade(deadAnim, DeathCrossFadeSeconds);
    }
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnDeath();
}

// ----- Gore and blood

void CharacterComponent::SpawnGoreLimbs(bool showBlood)
{
    if (_gorePartMask == 0)
        return;
    for (const GorePart& gore : GoreParts) {
        if ((_gorePartMask & engine::ToInt(gore.part)) != 0)
            SpawnGoreLimb(showBlood, gore.part);
    }
}

void CharacterComponent::SpawnGoreLimb(bool showBlood, BodyPart part)
{
    const GorePart* gore = FindGorePart(part);
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Ref<Transform> bone = gore && skeleton ? skeleton.Get()->*(gore->link) : nullptr;
    if (!bone) {
        Log::WarningOnce("{}: the skeleton links no bone for the lost {}", Whereabouts(), part);
        return;
    }
    const std::string stem = std::string(gore->stem) + (IsMale() ? "" : "_female");
    // Scaling a bone also scales whatever hangs below it, so the stump goes on the parent and not
    // on this bone.
    bone->SetLocalScale(Vector3(SeveredBoneScale));
    SceneObject* parentObject = bone->GetSceneObject().Parent();
    if (!parentObject) {
        Log::WarningOnce("{}: the bone of the lost {} has no parent to hang the stump on", Whereabouts(), part);
        return;
    }
    const Ref<Transform> parent(&parentObject->GetTransform());
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    if (showBlood && body && body->BloodSplash.IsValid())
        StartRoutine(SpawnBloodSplash(parent));
    const std::string path = std::string(SeveredPartsFolder) + stem;
    if (const Shared<engine::Template> model =
            ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE)) {
        if (const Ref<SceneObject> stump = engine::Instantiate(*model, Ref<SceneObject>(parentObject))) {
            // A local offset is stretched by the parent's scale, so the world distance is divided
            // by it first: 0.6 apart under a scale of 2 gives 0.3. The offset runs along the
            // parent's y axis, so it meets the joint only where the bone lies along that axis.
            const float scale = parent->WorldScale().y;
            const float distance = engine::Distance(parent->Position(), bone->Position());
            stump->GetTransform().SetLocalPosition({0, engine::Divide(distance, scale), 0});
        }
    } else {
        Log::WarningOnce("{}: the severed part {} is not there", Whereabouts(), path);
    }
    // Outside the model branch, so the burst is heard even if the severed part could not be
    // loaded.
    if (body) {
        const bool head = part == BodyPart::Head;
        PlayRandomSound(head ? body->Sounds.BurstHead : body->Sounds.BurstLimb, 1.0f, AudioSourceType::Character);
    }
}

// Goes on after its caller has returned, so parent is taken by value and tested again after the
// wait, when the bone may be gone.
engine::Routine CharacterComponent::SpawnBloodSplash(Ref<Transform> parent)
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    if (!body)
        co_return;
    const Shared<engine::Template> splash = co_await body->BloodSplash.GetAsync();
    if (!splash || !parent)
        co_return;
    if (const Ref<SceneObject> instance = engine::Instantiate(*splash, Ref<SceneObject>(&parent->GetSceneObject())))
        _bloods.push_back(instance);
}

void CharacterComponent::OnBlood(const Shared<engine::Template>& blob)
{
    if (!blob)
        return;
    const Ref<SceneObject> pool = engine::Instantiate(*blob);
    if (!pool)
        return;
    _bloods.push_back(pool);
    // A pool under a corpse that fell in play spreads into view; one under a corpse loaded with its level is there.
    if (!_deadForce)
        pool->AddComponent<BloodBloobFadeOut>();
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    // The scale changes the height, not the pool's size: at 1.5 the pool sits 4 * 1.5 = 6 above
    // the blood link, or 2 * 1.5 = 3 above the body's own position when there is no link.
    const float scale = body ? body->BloodBlobScale : 1.0f;
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Ref<Transform> link = skeleton ? skeleton->BloodLink : nullptr;
    const Vector3 position = link ? link->Position() + Vector3(0, BloodLinkRaise * scale, 0)
                                  : GetTransform().Position() + Vector3(0, BodyRaise * scale, 0);
    pool->GetTransform().SetPosition(position);
    pool->SetParent(Ref<SceneObject>(&GetSceneObject()));
    // Ends the AlwaysAnimate set in OnDead, so a corpse out of view no longer costs full
    // animation.
    if (_animation)
        _animation->SetCullingMode(engine::AnimatorCulling::CullUpdateTransforms);
    for (const Ref<engine::SkinnedMeshRenderer>& renderer :
         GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        // Black emission puts out any glow the body's materials had.
        for (const Shared<engine::Material>& material : renderer->Materials())
            material->SetColor("_EmissionColor", engine::Color{0, 0, 0, 1});
    }
}

// Copies the value and does not simply set true, so a death without the Blood flag stays without a
// pool.
void CharacterComponent::OnAnimDead()
{
    _showBloodBlob = _bloodValue;
}

// showBlood governs only the splash; the limbs and their sound come with either value.
void CharacterComponent::OnBloodGore(bool showBlood)
{
    SpawnGoreLimbs(showBlood);
}

void CharacterComponent::OnAnimHit()
{
    // The hit is applied at the shot; the clip's moment of it has nothing left to do.
}

} // namespace Zelk
