#pragma once

#include "rules/prototypes/KindProto.h"

namespace engine {
class TextAsset;
}

namespace Zelk {

/// The body of a character: how it moves, sounds, bleeds and fights without a weapon.
class CreatureProto : public KindProto<EntityProto, "Creature", "Character"> {
public:
    NESTED_NAMED_ENUM(CreatureType, Human, SmallCreature, BigCreature);
    NESTED_NAMED_ENUM(GenderType, Male, Female);
    NESTED_NAMED_ENUM(BloodType, Red, Green);
    NESTED_NAMED_ENUM(CreatureAbility, KnockingDoor = 1, UnarmedRangedBeforeCloseCombat = 2, FromAnotherDimension = 4,
                      DragonSkin = 8, RangedBeforeCloseCombat = 16);
    NESTED_FLAG_ENUM(CreatureAbility);

    struct SoundsData {
        NESTED_NAMED_ENUM(GroundType, Default, Stone, Concrete, Metal, Wood, Water, Asphalt, Dirt, Grass, Snow);

        /// The footsteps on one kind of ground.
        struct StepSoundsData {
            static void Describe(engine::Type<StepSoundsData>& type);

            GroundType Ground = GroundType::Default;
            std::vector<AudioClipRef> Sounds;
        };

        static void Describe(engine::Type<SoundsData>& type);

        std::vector<AudioClipRef> BodyHit;
        std::vector<AudioClipRef> Dead;
        std::vector<AudioClipRef> Fall;
        std::vector<AudioClipRef> Stun;
        std::vector<AudioClipRef> BurstHead;
        std::vector<AudioClipRef> BurstLimb;
        std::vector<StepSoundsData> Steps;
    };

    /// Sounds that a clip's events play by key.
    struct AnimSoundsData {
        static void Describe(engine::Type<AnimSoundsData>& type);

        std::string key;
        std::vector<AudioClipRef> Sounds;
    };

    static void Describe(engine::Type<CreatureProto>& type);

    SoundsData Sounds;
    std::vector<AnimSoundsData> AnimSounds;
    AudioSourceSettingsRef SoundSettings;
    /// World units a second.
    float MoveSpeedWalk = 2.6f;
    float MoveSpeedRun = 9;
    /// The percentage that this body takes off a shot's chance when it stands in the line of fire.
    int ShapeChance = 40;
    CreatureType creatureType = CreatureType::Human;
    GenderType genderType = GenderType::Male;
    SceneObjectRef BloodBlob;
    SceneObjectRef BloodSplash;
    float BloodBlobScale = 1;
    BloodType bloodType = BloodType::Red;
    /// May be missing.
    Shared<engine::TextAsset> RagdollSetup;
    /// The unarmed weapons that hand slots 0 and 1 choose from.
    std::vector<WeaponProtoRef> Unarmed1;
    std::vector<WeaponProtoRef> Unarmed2;
    AnimationOverridesRef UnarmedAnimatorController;
    AnimationOverridesRef UnarmedAndSheildAnimatorController;
    AnimationOverridesRef MeleeAnimatorController;
    AnimationOverridesRef MeleeAndShieldAnimatorController;
    AnimationOverridesRef PistolAnimatorController;
    AnimationOverridesRef PistolAndShieldAnimatorController;
    AnimationOverridesRef RifleAnimatorController;
    AnimationOverridesRef MachineGunAnimatorController;
    CreatureAbility Abilities{};
    /// The key under which the player's statistics count kills of this creature.
    std::string StatisticsID;

    /// True when every given bit is set, so always for none.
    bool HasAbility(CreatureAbility ability) const { return engine::HasFlags(Abilities, ability); }
    bool IsMale() const { return genderType == GenderType::Male; }

protected:
    void ReleaseInternal() override;
};

} // namespace Zelk
