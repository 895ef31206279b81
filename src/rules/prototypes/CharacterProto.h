#pragma once

#include "foundation/prototypes/EntityProto.h"
#include "rules/stats/CharacterProtoStats.h"

namespace Zelk {

class SpecTreeView;

/// A prototype that is no thing in the world: it has no template and makes no entity.
class BehaviorProto : public EntityProto {
public:
    std::string TemplatePath() const override { return ""; }
    Shared<Entity> CreateEntity() override { return nullptr; }
};

/// The role of a character, beside its body: how its AI behaves, what it says, and its points.
class CharacterProto : public BehaviorProto {
public:
    NESTED_NAMED_ENUM(AIBehavior, Aggressive, Passive, Escape, Avoiding, Defence, Suicidal, Clawed);
    NESTED_NAMED_ENUM(AcceptingRestrictionMask, NoDrug = 1, NoAlco = 2, NoAny = 4, NoCiggy = 8);
    NESTED_FLAG_ENUM(AcceptingRestrictionMask);
    NESTED_NAMED_ENUM(SpecialtyMask, Mute = 1, Blind = 2, ForceSummon = 4, Ghost = 8);
    NESTED_FLAG_ENUM(SpecialtyMask);

    /// Its role folder holds assets only.
    static constexpr std::string_view KindFolder = "Character";

    static void Describe(engine::Type<CharacterProto>& type);

    bool AIDontUseCover = false;
    /// The keyword "__AI_BEHAVIOR" of a character overrides it.
    AIBehavior aiBehavior = AIBehavior::Aggressive;
    TextResourceRef aiBehaviorTree;
    TextResourceRef Dialog;
    /// Runs when the character's pockets are opened, by looting or stealing.
    TextResourceRef OnPocket;
    /// Extra reach, in grid units, of the cells from which others may talk to it.
    float TalkAddDist = 0;
    bool BackToPosition = false;
    /// The characters of this role each keep their own statistics, and save them.
    bool StoreStats = false;
    bool Summon = true;
    int SummonAddDist = 40;
    bool SummonCheckVisibility = true;
    int BattleAddDist = 0;
    bool Shiftable = false;
    SpecTreeViewRef SpecTreeView;
    bool AgroNonvisibleTarget = false;
    /// The consumables that it refuses to be given.
    AcceptingRestrictionMask AcceptingRestriction = AcceptingRestrictionMask::NoDrug | AcceptingRestrictionMask::NoAlco;
    SpecialtyMask specialtyMask{};
    CharacterProtoStats Stats;

    /// True when every given bit is set.
    bool HasAcceptingRestriction(AcceptingRestrictionMask mask) const
    {
        return engine::HasFlags(AcceptingRestriction, mask);
    }
    bool HasSpecialty(SpecialtyMask mask) const { return engine::HasFlags(specialtyMask, mask); }

    std::string Biography() const;
    /// The experience at which the role's level began; 0 below level 2.
    int GetExperienceOffset() const;
    int GetNextLevelExp() const;

protected:
    void ReleaseInternal() override;

private:
    int Level() const;
    bool IsChildProdigy() const;
};

} // namespace Zelk
