/*
 * Runs turn-based battles as a queue of characters with one index marking whose turn it is.
 * ToBattle or a restored save opens the battle, Register and UnRegister change the queue while
 * turns run, and Update drives the current member each frame until NextTurn passes the turn on.
 * Calls into characters can change the queue or end the battle, so the code holds references and
 * looks positions up again after them. A battle ends when only the player's side is left, when one
 * member remains, or when too many turns pass without fighting.
 */
#include "combat/battle/Battle.h"

#include "combat/control/PlayerControl.h"
#include "combat/overlays/CellMarker.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"

#include <algorithm>

namespace Zelk {

namespace {

// A character without a valid record ranks as Sequence 0.
int SequenceOf(const CharacterComponent& component)
{
    const Shared<Character> character = component.GetCharacter();
    return character && character->IsValid() ? character->Stats().Sequence() : 0;
}

/// Rounds after one another in which nobody strikes a blow, heals or reloads: by then those who can reach each
/// other have fought, and the others, who hide, flee, pass or walk after a foe they cannot hurt, will not.
constexpr int BlowlessRounds = 10;

// Clears only the flag on the character's record; the caller removes the member from the queue.
void LeaveBattle(CharacterComponent& component)
{
    if (const Shared<Character> character = component.GetCharacter())
        character->SetInBattle(false);
}

} // namespace

void Battle::SetInBattle(bool value)
{
    mInBattle = value;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->EnablePlayerPathVisualizer(value);
}

int Battle::Compare(const CharacterComponent& lhs, const CharacterComponent& rhs)
{
    const int lhsSequence = SequenceOf(lhs);
    const int rhsSequence = SequenceOf(rhs);
    if (lhsSequence != rhsSequence)
        return lhsSequence > rhsSequence ? -1 : 1;
    // Equal Sequences are ordered by name hash, so the result does not depend on who joined first.
    // Two equal hashes give 1 either way round, which the test for a negative result in SortFrom
    // reads as a tie.
    const std::int32_t lhsHash = engine::Text::Hash(lhs.GetSceneObject().Name());
    const std::int32_t rhsHash = engine::Text::Hash(rhs.GetSceneObject().Name());
    return lhsHash > rhsHash ? -1 : 1;
}

int Battle::IndexOf(const CharacterComponent& character) const
{
    for (std::size_t index = 0; index < mQueue.size(); ++index) {
        if (mQueue[index].Get() == &character)
            return static_cast<int>(index);
    }
    return -1;
}

// `_all` keeps members who have left the queue until Reset, which is how a returning one is told
// from a newcomer.
bool Battle::WasInBattle(const CharacterComponent& character) const
{
    return std::any_of(_all.begin(), _all.end(),
                       [&character](const Ref<CharacterComponent>& member) { return member.Get() == &character; });
}

void Battle::SortFrom(int first)
{
    // While a turn runs, those who have acted and the current member keep their places. With index
    // 1 in a queue of five, only places 2 to 4 are sorted.
    if (mQueueIndex >= 0)
        first = mQueueIndex + 1;
    if (static_cast<std::size_t>(first) >= mQueue.size())
        return;
    // A member destroyed without leaving has no turn to take: it goes to the back.
    std::sort(mQueue.begin() + first, mQueue.end(),
              [](const Ref<CharacterComponent>& lhs, const Ref<CharacterComponent>& rhs) {
                  // A live member goes before a destroyed one, and two destroyed ones tie, which
                  // keeps the ordering valid for std::sort.
                  if (!lhs || !rhs)
                      return static_cast<bool>(lhs);
                  return Compare(*lhs, *rhs) < 0;
              });
}

void Battle::ToBattle(CharacterComponent& initiator, bool playSound)
{
    if (initiator.IsDead())
        return;
    if (InBattle()) {
        Register(initiator);
        return;
    }
    const Ref<CharacterComponent> keep = initiator;
    // The flag goes up before the sounds and events, so that a ToBattle call made from within them
    // only registers its character instead of starting a second battle.
    SetInBattle(true);
    if (const Ref<Game>& game = Game::World())
        game->Msg(false, "notification.battle.start");
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && playSound)
        hud->PlayUISound(hud->m_Sounds.m_BattleBegin);
    PlaySoundBattle();
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnBattleBegin();
    ShowJoystick(false);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD(); hud && hud->cellMarker)
        hud->cellMarker->Clear();
    if (!keep)
        return;
    Register(initiator);
    if (!keep)
        return;
    initiator.Summon();
    if (!keep || !InBattle())
        return;
    // The one who starts the battle acts first, whatever its Sequence; the others follow from its place.
    mQueueIndex = IndexOf(initiator);
    if (mQueueIndex >= 0)
        initiator.TurnBegin();
}

void Battle::Register(CharacterComponent& control)
{
    if (IndexOf(control) >= 0)
        return;
    const Ref<CharacterComponent> keep = control;
    control.Stop(false);
    control.CloseCommunication();
    // Stopping and closing the conversation may run other code, so the membership is checked again
    // to keep the character from being queued twice.
    if (!keep || IndexOf(control) >= 0)
        return;
    const Shared<Character> character = control.GetCharacter();
    if (character)
        character->SetInBattle(true);
    control.ToBattle = true;
    // Newcomers wait for their turn without action points. While a saved battle is being restored
    // this is skipped, so the loaded points and bonus turn survive.
    if (!mRestoreBattle && character) {
        character->SetAP(0);
        if (control.HasPerk(Perk::SP_Sequence))
            character->SetBonusTurn(true);
    }
    if (WasInBattle(control) && mQueueIndex >= 0) {
        // A returning member stands just before the current one: it acts last in this cycle.
        mQueue.insert(mQueue.begin() + mQueueIndex, keep);
        // The insertion pushed the current member one place back, and the index follows it. With
        // A, B, C and B acting, a returning D gives A, D, B, C and the index goes from 1 to 2.
        ++mQueueIndex;
    } else {
        mQueue.push_back(keep);
        _all.push_back(keep);
    }
    SortFrom(0);
}

void Battle::UnRegister(CharacterComponent& control)
{
    int index = IndexOf(control);
    if (index < 0)
        return;
    const Ref<CharacterComponent> keep = control;
    LeaveBattle(control);
    // No turn is running, so none is ended or begun. UnRegisterAll relies on this branch by
    // setting the index to -1 first.
    if (mQueueIndex < 0) {
        mQueue.erase(mQueue.begin() + index);
    } else if (index == mQueueIndex) {
        control.TurnEnd();
        // Ending the turn may have changed the queue or removed this very character, so its place
        // is looked up anew.
        index = IndexOf(control);
        if (index >= 0) {
            mQueue.erase(mQueue.begin() + index);
            if (mQueueIndex > index)
                --mQueueIndex;
            if (mQueue.empty()) {
                mQueueIndex = -1;
            } else if (mQueueIndex >= 0) {
                // The next one has slid into the current place, or the front when the last one went. No time passes.
                mQueueIndex %= static_cast<int>(mQueue.size());
                const Ref<CharacterComponent> next = mQueue[static_cast<std::size_t>(mQueueIndex)];
                if (next)
                    next->TurnBegin();
            }
        }
    } else {
        // Someone else is leaving: the current member is remembered and found again after the
        // erasure, since its index may have shifted. If it has been destroyed, the index becomes
        // -1 and the next Update starts from the front.
        const Ref<CharacterComponent> current = mQueue[static_cast<std::size_t>(mQueueIndex)];
        mQueue.erase(mQueue.begin() + index);
        mQueueIndex = current ? IndexOf(*current) : -1;
    }
    CheckBattleEnd();
}

void Battle::CheckBattleEnd()
{
    if (!Game::World())
        return;
    // Anyone outside the player's side keeps the battle going, hostile or not. Destroyed members
    // do not count, and an empty queue ends the battle.
    for (const Ref<CharacterComponent>& member : mQueue) {
        if (member && !member->IsPlayerOrTeammate())
            return;
    }
    EndForAll();
}

void Battle::EndForAll()
{
    // The loop runs over a copy, because OnTurnEnd calls into controllers that may change the
    // queue.
    const std::vector<Ref<CharacterComponent>> remaining = mQueue;
    for (const Ref<CharacterComponent>& member : remaining) {
        if (!member)
            continue;
        LeaveBattle(*member);
        if (const Ref<CharacterControl> controller = member->GetController())
            controller->OnTurnEnd();
    }
    // The queue is emptied before EndBattle raises its event, so listeners find no members and no
    // current turn.
    Reset();
    EndBattle();
}

// Once set, `_struck` holds for the rest of the turn, so a single frame of a fighting animation is
// enough.
void Battle::NoteTurn(CharacterComponent& current)
{
    if (_noted.Get() != &current) {
        _noted = current;
        _struck = false;
    }
    if (current.HasStun() || (current.WaitsForAnimation() && !current.SwitchesWeapon() && !current.HasPanic()))
        _struck = true;
}

bool Battle::CountPass(const CharacterComponent& current)
{
    _blowless = _noted.Get() == &current && _struck ? 0 : _blowless + 1;
    // Forgetting the noted character makes its next turn start afresh, even when a bonus turn
    // follows at once.
    _noted = nullptr;
    // The limit follows the present queue size: with four members it takes 40 such turns in a row,
    // and one turn of fighting sets the count back to 0.
    return _blowless >= BlowlessRounds * static_cast<int>(mQueue.size());
}

void Battle::UnRegisterAll()
{
    mQueueIndex = -1;
    _abandoning = true;
    while (!mQueue.empty()) {
        const Ref<CharacterComponent> first = mQueue.front();
        if (first)
            UnRegister(*first);
        // Removes an entry that UnRegister could not take, such as a destroyed member, so that
        // each pass shortens the queue. UnRegister may also have emptied it by ending the battle,
        // hence the check.
        if (!mQueue.empty() && mQueue.front() == first)
            mQueue.erase(mQueue.begin());
    }
    _abandoning = false;
}

void Battle::EndBattle()
{
    // Makes repeated calls harmless: the end event is raised once per battle.
    if (!InBattle())
        return;
    SetInBattle(false);
    StopSoundBattle();
    if (const Ref<Game>& game = Game::World())
        game->gameEvents().OnBattleEnd();
    ShowJoystick(true);
}

void Battle::Update()
{
    const Ref<Game>& game = Game::World();
    if (!InBattle() || !game)
        return;
    const Ref<PlayerControl> player = game->Player();
    const Ref<CharacterComponent> playerCharacter = player ? player->GetCharacterComponent() : nullptr;
    // A restored battle also waits here until a first member has registered, as the save does not
    // hold the queue.
    if (!playerCharacter || playerCharacter->IsDead() || mQueue.empty())
        return;
    if (mRestoreBattle) {
        // After loading, the player acts first, with the points that were saved.
        Register(*playerCharacter);
        // The index is set after registering, so the player takes the first turn wherever its
        // Sequence has placed it.
        mQueueIndex = IndexOf(*playerCharacter);
        ShowJoystick(false);
        // Cleared only after Register has run, because Register reads it to keep the saved action
        // points.
        mRestoreBattle = false;
        PlaySoundBattle();
    }
    // A single member has nobody left to fight, so its turn is closed, the time for it passes and
    // the battle ends without waiting for CheckBattleEnd.
    if (mQueue.size() == 1) {
        const Ref<CharacterComponent> last = mQueue.front();
        if (last)
            last->TurnEnd();
        TickTurnTime();
        if (last)
            LeaveBattle(*last);
        Reset();
        EndBattle();
        return;
    }
    if (mQueueIndex < 0)
        NextTurn();
    if (mQueueIndex < 0 || static_cast<std::size_t>(mQueueIndex) >= mQueue.size())
        return;
    if (const Ref<CharacterComponent> current = mQueue[static_cast<std::size_t>(mQueueIndex)]) {
        NoteTurn(*current);
        current->TurnUpdate();
        // Noted a second time because the update may have just started an animation. If the update
        // passed the turn on, noting is skipped so that a finished turn leaves no record.
        if (current && IsOwnTurn(*current))
            NoteTurn(*current);
    }
}

void Battle::NextTurn()
{
    if (mQueue.empty())
        return;
    if (mQueueIndex >= 0 && static_cast<std::size_t>(mQueueIndex) < mQueue.size()) {
        const Ref<CharacterComponent> current = mQueue[static_cast<std::size_t>(mQueueIndex)];
        if (current)
            current->TurnEnd();
        TickTurnTime();
        // Ending the turn, or the tick of time, may have taken the character out, and its removal began the next
        // turn already. Someone else leaving only moves the current place.
        if (!current || IndexOf(*current) < 0 || IndexOf(*current) != mQueueIndex)
            return;
        // Where no side will fight on, the battle would otherwise go on for ever.
        if (CountPass(*current)) {
            EndForAll();
            return;
        }
        if (current->HasPerk(Perk::SP_Sequence)) {
            const Shared<Character> character = current->GetCharacter();
            // Register sets the bonus flag for holders of this perk. The end of the first turn
            // flips it to false and the same character begins again; the end of the second flips
            // it back to true and the queue moves on. Each holder thus acts twice in a row.
            character->SetBonusTurn(!character->BonusTurn());
            if (!character->BonusTurn()) {
                current->TurnBegin();
                return;
            }
        }
    }
    if (mQueue.empty())
        return;
    // An index of -1 becomes 0, and the last place wraps to the front: with three members, 2
    // becomes 0.
    mQueueIndex = (mQueueIndex + 1) % static_cast<int>(mQueue.size());
    if (const Ref<CharacterComponent> next = mQueue[static_cast<std::size_t>(mQueueIndex)])
        next->TurnBegin();
}

void Battle::InvalidateTurn(CharacterComponent& character)
{
    if (!IsOwnTurn(character))
        return;
    const Shared<Character> record = character.GetCharacter();
    // Only exactly 0 points pass the turn on; with any left the character keeps it.
    if (record && record->AP() == 0)
        NextTurn();
}

bool Battle::IsOwnTurn(const CharacterComponent& character) const
{
    return mQueueIndex >= 0 && static_cast<std::size_t>(mQueueIndex) < mQueue.size() &&
           mQueue[static_cast<std::size_t>(mQueueIndex)].Get() == &character;
}

bool Battle::HasPlayerEnemy() const
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> playerCharacter = player ? player->GetCharacterComponent() : nullptr;
    if (!playerCharacter)
        return false;
    return std::any_of(mQueue.begin(), mQueue.end(), [&playerCharacter](const Ref<CharacterComponent>& member) {
        // Hostility is asked of the member towards the player, so neutral bystanders in the queue
        // do not count.
        return member && !member->IsPlayerOrTeammate() && member->IsEnemy(*playerCharacter);
    });
}

bool Battle::InBattleQueue(const CharacterComponent& character) const
{
    return !mQueue.empty() && IndexOf(character) >= 0;
}

bool Battle::InBattleFraction(const Character& other) const
{
    return std::any_of(mQueue.begin(), mQueue.end(), [&other](const Ref<CharacterComponent>& member) {
        const Shared<Character> character = member ? member->GetCharacter() : nullptr;
        return character && character->FractionIdx == other.FractionIdx;
    });
}

void Battle::Serialize(Json& node) const
{
    // Only the flag is saved; members, order and current turn are rebuilt after loading.
    node.Set("inbattle", mInBattle);
}

void Battle::Deserialize(const Json& node)
{
    const bool inBattle = node["inbattle"].AsBool();
    SetInBattle(inBattle);
    // Assigned in both cases, so loading a game saved out of battle also cancels a restore that is
    // still pending.
    mRestoreBattle = inBattle;
}

void Battle::Reset()
{
    StopSoundBattle();
    mQueueIndex = -1;
    mQueue.clear();
    _all.clear();
    // `_struck` needs no reset of its own: with nobody noted, the next NoteTurn clears it.
    _noted = nullptr;
    _blowless = 0;
}

void Battle::StopSoundBattle()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SoundMixOutBattle();
}

void Battle::PlaySoundBattle()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->PlayBattleMusic();
        hud->SoundMixToBattle();
    }
}

void Battle::TickTurnTime()
{
    if (const Ref<Game>& game = Game::World())
        game->worldTime().ScrollTime(TurnTime);
}

void Battle::ShowJoystick(bool enabled)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SetJoystickEnabled(enabled, false);
}

} // namespace Zelk
