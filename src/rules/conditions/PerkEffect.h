#pragma once

#include "rules/conditions/Condition.h"
#include "rules/stats/CharacterStats.h"

namespace Zelk {

class CharacterComponent;

/// Turns the perks that act continuously into modifications, and grants three perks by itself.
class PerkEffect : public Condition {
public:
    /// Announces the perk in the game log, then grants it.
    static void AddPerk(Character& owner, Perk perk);
    static int CountHumanTeamMates(const std::vector<Ref<CharacterComponent>>& teamMates);

    /// The mood of a dialog: 1 with a human of the other gender, -1 of the same, 0 otherwise.
    int _sexappeal = 0;
    void SetSexappeal(int value) { _sexappeal = value; }

    void CollectModifiers(Modifiers& modifiers) override;

protected:
    void OnUpdate(Character& owner, std::int64_t delta) override;

private:
    void CopyPerks(const Character& owner);
    void GrantByUnarmedWeapon(Character& owner);

    bool _possessed = false;
    bool _morphineDoctor = false;
    bool _cannibal = false;
    bool _glutton = false;
    bool _childProdigy = false;
    bool _pathfinder = false;
    bool _rojo = false;
    bool _chaos = false;
    bool _lonewolf = false;
    bool _leader = false;
    int _luck = 0;
    // Once known to be held, these are never granted again by this object.
    bool _kms = false;
    bool _ms = false;
    bool _closeCombat = false;
};

} // namespace Zelk
