#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Zelk {

class Character;
class CharacterComponent;

/// The turn queue of the running game: who takes part in the battle, in which order they act and whose turn it is.
/// What a character does in its turn is up to its controller; the queue only begins, runs and ends the turns.
class Battle {
public:
    /// Game time that passes with every ended turn.
    static constexpr std::int64_t TurnTime = 5000;

    /// A battle is running. Written directly only by code that does not want the path line touched.
    bool mInBattle = false;

    bool InBattle() const { return mInBattle; }
    /// Also shows the player's path line in battle and hides it out of battle.
    void SetInBattle(bool value);

    /// Starts a battle with the initiator's turn, or only registers the initiator in the running one. Nothing for the
    /// dead.
    void ToBattle(CharacterComponent& initiator, bool playSound);
    /// Adds a character to the queue. One who has been in this battle before and comes back while a turn runs acts
    /// last in the cycle; a newcomer is sorted among those still to act.
    void Register(CharacterComponent& control);
    /// Takes the character out of the battle; may pass the turn on and end the battle.
    void UnRegister(CharacterComponent& control);
    /// Everyone leaves, one by one, without turns begun or ended: a level is going.
    void UnRegisterAll();
    void EndBattle();
    /// One frame of the battle.
    void Update();
    /// Ends the current turn and begins the next.
    void NextTurn();
    /// Passes the turn on when it is this character's and it has no action points left.
    void InvalidateTurn(CharacterComponent& character);
    bool IsOwnTurn(const CharacterComponent& character) const;
    /// Someone in the queue, neither the player nor a team mate, is hostile to the player.
    bool HasPlayerEnemy() const;
    bool InBattleQueue(const CharacterComponent& character) const;
    /// Someone in the queue belongs to the other's faction.
    bool InBattleFraction(const Character& other) const;
    /// The save header's "battle" object.
    void Serialize(Json& node) const;
    /// A game saved in battle goes on with it, from the player's turn.
    void Deserialize(const Json& node);
    /// Empties the queue and leaves the battle's sound mix; the flag stays.
    void Reset();
    void StopSoundBattle();
    /// The battle is ending because the level goes (a load, a switch, the menu), not on the field.
    bool IsAbandoning() const { return _abandoning; }

    /// Turn order: negative when `lhs` acts first. Higher Sequence first, then the higher hash of the object's name;
    /// never 0.
    static int Compare(const CharacterComponent& lhs, const CharacterComponent& rhs);

    /// The index of the current character in the queue; -1 while no turn runs.
    int QueueIndex() const { return mQueueIndex; }
    const std::vector<Ref<CharacterComponent>>& Queue() const { return mQueue; }

private:
    void PlaySoundBattle();
    void TickTurnTime();
    int IndexOf(const CharacterComponent& character) const;
    bool WasInBattle(const CharacterComponent& character) const;
    void SortFrom(int first);
    /// Ends the battle when nobody but the player's side is left.
    void CheckBattleEnd();
    /// Everyone left leaves, and the battle ends.
    void EndForAll();
    /// Notes whether the current turn is spent on fighting: a blow, a heal or a reload, each of which plays its
    /// animation. Walking, fleeing and swapping the hands are not; a turn lost to a stun keeps the battle going.
    void NoteTurn(CharacterComponent& current);
    /// Counts the turn that is ending; true when no side fights on any more.
    bool CountPass(const CharacterComponent& current);
    static void ShowJoystick(bool enabled);

    int mQueueIndex = -1;
    std::vector<Ref<CharacterComponent>> mQueue;
    std::vector<Ref<CharacterComponent>> _all;
    bool mRestoreBattle = false;
    bool _abandoning = false;
    // Rounds in which nobody fights on.
    Ref<CharacterComponent> _noted;
    bool _struck = false;
    int _blowless = 0;
};

} // namespace Zelk
