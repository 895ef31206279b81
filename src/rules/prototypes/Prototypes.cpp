/*
 * Describes the fields of a character's body and of its role, releases the resources they refer
 * to, and answers questions about the role's level. The two prototypes are independent: the body
 * carries sounds, blood effects and animation overrides, while the role carries scripts and
 * statistics. Both release functions call their base first and then let go of their own refs. The
 * experience functions read level and perk from the same `Stats`, so the start and end of a level
 * follow one formula.
 */
#include "rules/prototypes/CreatureProto.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Type.h"
#include "engine/scene/Template.h"
#include "foundation/assets/DataAssets.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "screens/specs/SpecTreeView.h"

namespace Zelk {

void CreatureProto::SoundsData::StepSoundsData::Describe(engine::Type<StepSoundsData>& type)
{
    // `Ground` tells which surface the clips belong to; the list in `Steps` may hold several
    // entries, and nothing here stops two from naming the same ground.
    type.Field("Ground", &StepSoundsData::Ground).Field("Sounds", &StepSoundsData::Sounds);
}

void CreatureProto::SoundsData::Describe(engine::Type<SoundsData>& type)
{
    // `Steps` is a list of structs described above, whereas the other sound groups are plain lists
    // of clips.
    type.Field("BodyHit", &SoundsData::BodyHit)
        .Field("Dead", &SoundsData::Dead)
        .Field("Fall", &SoundsData::Fall)
        .Field("Stun", &SoundsData::Stun)
        .Field("BurstHead", &SoundsData::BurstHead)
        .Field("BurstLimb", &SoundsData::BurstLimb)
        .Field("Steps", &SoundsData::Steps);
}

void CreatureProto::AnimSoundsData::Describe(engine::Type<AnimSoundsData>& type)
{
    type.Field("key", &AnimSoundsData::key).Field("Sounds", &AnimSoundsData::Sounds);
}

void CreatureProto::Describe(engine::Type<CreatureProto>& type)
{
    // Extends skips the KindProto layer, which adds no fields. The nested `Sounds` and
    // `AnimSounds` rely on the descriptions of their own structs.
    type.Extends<EntityProto>()
        .Field("Sounds", &CreatureProto::Sounds)
        .Field("AnimSounds", &CreatureProto::AnimSounds)
        .Field("SoundSettings", &CreatureProto::SoundSettings)
        .Field("MoveSpeedWalk", &CreatureProto::MoveSpeedWalk)
        .Field("MoveSpeedRun", &CreatureProto::MoveSpeedRun)
        .Field("ShapeChance", &CreatureProto::ShapeChance)
        .Field("creatureType", &CreatureProto::creatureType)
        .Field("genderType", &CreatureProto::genderType)
        .Field("BloodBlob", &CreatureProto::BloodBlob)
        .Field("BloodSplash", &CreatureProto::BloodSplash)
        .Field("BloodBlobScale", &CreatureProto::BloodBlobScale)
        .Field("bloodType", &CreatureProto::bloodType)
        .Field("RagdollSetup", &CreatureProto::RagdollSetup)
        .Field("Unarmed1", &CreatureProto::Unarmed1)
        .Field("Unarmed2", &CreatureProto::Unarmed2)
        .Field("UnarmedAnimatorController", &CreatureProto::UnarmedAnimatorController)
        .Field("UnarmedAndSheildAnimatorController", &CreatureProto::UnarmedAndSheildAnimatorController)
        .Field("MeleeAnimatorController", &CreatureProto::MeleeAnimatorController)
        .Field("MeleeAndShieldAnimatorController", &CreatureProto::MeleeAndShieldAnimatorController)
        .Field("PistolAnimatorController", &CreatureProto::PistolAnimatorController)
        .Field("PistolAndShieldAnimatorController", &CreatureProto::PistolAndShieldAnimatorController)
        .Field("RifleAnimatorController", &CreatureProto::RifleAnimatorController)
        .Field("MachineGunAnimatorController", &CreatureProto::MachineGunAnimatorController)
        .Field("Abilities", &CreatureProto::Abilities)
        .Field("StatisticsID", &CreatureProto::StatisticsID);
}

// Releases the refs in the body's fields, including those inside nested lists. The lists are
// written out by hand, so a new ref field needs an entry here as well as in Describe.
// `RagdollSetup` is a Shared pointer rather than a ref and is not touched.
void CreatureProto::ReleaseInternal()
{
    EntityProto::ReleaseInternal();
    BloodBlob.Release();
    BloodSplash.Release();
    // Looping over pointers visits the vectors in place; a braced list of the vectors themselves
    // would copy them.
    for (const auto* sounds :
         {&Sounds.BodyHit, &Sounds.Dead, &Sounds.Fall, &Sounds.Stun, &Sounds.BurstHead, &Sounds.BurstLimb})
        ReleaseRefsArray(*sounds);
    // Footsteps sit one level deeper than the other body sounds, so the clips of each ground are
    // released separately.
    for (const SoundsData::StepSoundsData& steps : Sounds.Steps)
        ReleaseRefsArray(steps.Sounds);
    for (const AnimSoundsData& sounds : AnimSounds)
        ReleaseRefsArray(sounds.Sounds);
    SoundSettings.Release();
    ReleaseRefsArray(Unarmed1);
    ReleaseRefsArray(Unarmed2);
    // Unlike the clip lists, these are single refs, so Release is called on them directly.
    for (const AnimationOverridesRef* overrides :
         {&UnarmedAnimatorController, &UnarmedAndSheildAnimatorController, &MeleeAnimatorController,
          &MeleeAndShieldAnimatorController, &PistolAnimatorController, &PistolAndShieldAnimatorController,
          &RifleAnimatorController, &MachineGunAnimatorController})
        overrides->Release();
}

} // namespace Zelk

namespace Zelk {

void CharacterProto::Describe(engine::Type<CharacterProto>& type)
{
    type.Extends<BehaviorProto>()
        .Field("AIDontUseCover", &CharacterProto::AIDontUseCover)
        .Field("aiBehavior", &CharacterProto::aiBehavior)
        .Field("aiBehaviorTree", &CharacterProto::aiBehaviorTree)
        .Field("Dialog", &CharacterProto::Dialog)
        .Field("OnPocket", &CharacterProto::OnPocket)
        .Field("TalkAddDist", &CharacterProto::TalkAddDist)
        .Field("BackToPosition", &CharacterProto::BackToPosition)
        .Field("StoreStats", &CharacterProto::StoreStats)
        .Field("Summon", &CharacterProto::Summon)
        .Field("SummonAddDist", &CharacterProto::SummonAddDist)
        .Field("SummonCheckVisibility", &CharacterProto::SummonCheckVisibility)
        .Field("BattleAddDist", &CharacterProto::BattleAddDist)
        .Field("Shiftable", &CharacterProto::Shiftable)
        .Field("SpecTreeView", &CharacterProto::SpecTreeView)
        .Field("AgroNonvisibleTarget", &CharacterProto::AgroNonvisibleTarget)
        .Field("AcceptingRestriction", &CharacterProto::AcceptingRestriction)
        .Field("specialtyMask", &CharacterProto::specialtyMask)
        .Field("Stats", &CharacterProto::Stats);
}

// The key is the prototype's localization key with a suffix: for "guard" the text looked up is
// "guard.bio".
std::string CharacterProto::Biography() const
{
    return Localization::Localize(m_Localization + ".bio");
}

// Asks for the threshold that ended the previous level: at level 5 it is CalcUpLevelXP(4). Level 1
// has no previous level, so it starts at 0 without calling the formula.
int CharacterProto::GetExperienceOffset() const
{
    constexpr int FirstLevelWithOffset = 2;
    const int level = Level();
    return level < FirstLevelWithOffset ? 0 : Game::CalcUpLevelXP(level - 1, IsChildProdigy());
}

// Uses the current level, so the result at level 4 equals GetExperienceOffset at level 5, given
// the same perk. Progress within a level can thus be measured between the two values.
int CharacterProto::GetNextLevelExp() const
{
    return Game::CalcUpLevelXP(Level(), IsChildProdigy());
}

int CharacterProto::Level() const
{
    return Stats.GetValueObservable(Stat::Level).Value();
}

// Both thresholds must take this same flag; otherwise the end of one level would not meet the
// start of the next.
bool CharacterProto::IsChildProdigy() const
{
    return Stats.PerksObservable.Contains(Perk::ChildProdigy);
}

void CharacterProto::ReleaseInternal()
{
    BehaviorProto::ReleaseInternal();
    aiBehaviorTree.Release();
    Dialog.Release();
    OnPocket.Release();
    // Inside the class this name means the ref member, which hides the class SpecTreeView.
    SpecTreeView.Release();
}

} // namespace Zelk
