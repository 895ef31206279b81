/*
 * Runs a character's part in turn-based battle: the points, healing and stun at the start of a
 * turn, the wait for animations during it, and the clean-up at its end and at the end of the
 * battle. Rules data lives in Character, decisions are left to Controller, and this code calls
 * both in a fixed order. _waitAnimation links the steps: while it is set, IsIdle is false and
 * TurnUpdate does not pass the turn on. It also calls allies into a fight and starts effects.
 */
#include "combat/battle/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/effects/Effect.h"
#include "rules/effects/EffectProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"
#include "scene/character/Surroundings.h"
#include "scene/control/CharacterControl.h"

#include <algorithm>
#include <utility>

namespace Zelk {

namespace {

// Matched against both the state's name and its tag, so differently named states count as idle if
// they carry this tag.
constexpr std::string_view TurnIdleState = "Idle";
/// Turns that an attacked character keeps after its attacker.
constexpr int HotPursuitTurns = 4;
/// Added to the prototype's summoning distance.
constexpr float SummonBaseDistance = 20;
/// Action points that getting up from a stun costs.
constexpr int WakeupCost = 2;
/// What the low-health perks add to the action points.
constexpr int LowHealthAPBonus = 2;
constexpr int HeavyWoundHeal = 15;
constexpr int LightWoundHeal = 10;

/// The effects whose use the player's results count, by name in lower case.
constexpr std::pair<std::string_view, CharacterResults::Data> CountedEffects[] = {
    {"ciggy", CharacterResults::Data::Ciggy},
    {"ganja_ciggy", CharacterResults::Data::Ganja},
    {"sex", CharacterResults::Data::Sex},
    {"beetroot", CharacterResults::Data::Svekla},
};

/// A heal perk's amount: more the deeper the wound, nothing from two thirds of the hit points up.
int PerkHealAmount(int hp, int hitPoints)
{
    // Both limits use whole-number division. With 100 hit points, 49 heals 15, 50 to 65 heal 10,
    // and from 66 (200 / 3) there is nothing.
    if (hp < hitPoints / 2)
        return HeavyWoundHeal;
    if (hp < (2 * hitPoints) / 3)
        return LightWoundHeal;
    return 0;
}

} // namespace

// Sets up the turn in an order that matters: base points first, then healing, then stun or the
// low-health bonus, and the controller last, so that it sees the final points. Without a valid
// character only the controller is told.
void CharacterComponent::TurnBegin()
{
    const Shared<Character> character = GetCharacter();
    if (!character || !character->IsValid()) {
        if (Controller)
            Controller->OnTurnBegin();
        return;
    }
    // Checked again before the controller is called, in case this component goes away during the
    // steps between.
    const Ref<CharacterComponent> self = this;
    CharacterFinalStats& stats = character->Stats();
    const int actionPoints = std::max(0, stats.ActionPoints());
    character->SetAP(actionPoints);
    // With SP_Sequence an ordinary turn gets half the points, rounded down: 9 become 4. The bonus
    // turn gets the full amount and clears the saved points.
    if (HasPerk(Perk::SP_Sequence) && !character->BonusTurn()) {
        character->SetAP(std::max(0, actionPoints / 2));
        Log::Info("Bonus TurnBegin {0} {1}", GetShortName(), character->AP());
    } else {
        character->SetSaveAP(0);
    }

    for (const Perk heal : {Perk::SP_MeleeHeal, Perk::SP_DOG_Heal}) {
        if (!character->HasPerk(heal))
            continue;
        // Worked out anew for each perk from the hit points as they stand. With both perks, 40 of
        // 100 becomes 55 and then 65.
        const int amount = PerkHealAmount(character->HP(), stats.HitPoints());
        if (amount == 0)
            continue;
        character->SetHP(character->HP() + amount);
        if (const Ref<Game>& game = Game::World())
            game->Msg(true, "notification.battle.heal" + GetGenderPostID(), GetShortName(), amount);
        WhoopPopup(fmt::format("+{}", amount), PlayerHUD::HealWhoopColor, WHOOP_POPUP_WAIT_TIME,
                   WHOOP_POOUO_TIME_DIFFERENCE);
    }

    const int stunLeft = character->StunLeft();
    if (stunLeft > 0) {
        // A stun of 2 costs this whole turn and leaves 1. On the next turn it reaches 0, and the
        // body gets up with its points less WakeupCost: 8 become 6.
        character->SetStunLeft(stunLeft - 1);
        if (character->StunLeft() > 0) {
            character->SetAP(0);
        } else {
            character->SetAP(character->AP() - WakeupCost);
            SetAnimTrigger("Wakeup");
        }
    } else {
        // Only a body that began the turn without a stun gets this bonus, and the hit points are
        // read after healing: 40 of 100 healed to 55 no longer qualifies. Holding both perks adds
        // 4.
        for (const Perk bonus : {Perk::SP_DOG_AP, Perk::SP_MeleeAP}) {
            if (character->HasPerk(bonus) && character->HP() < stats.HitPoints() / 2)
                character->SetAP(character->AP() + LowHealthAPBonus);
        }
    }

    if (self && Controller)
        Controller->OnTurnBegin();
}

// Called repeatedly while the turn lasts. Each call either waits for an animation, lets the
// controller act, or hands over to InvalidateTurn.
void CharacterComponent::TurnUpdate()
{
    const Ref<CharacterComponent> self = this;
    if (!_spawn)
        Spawn();
    Wakeup(false);
    // Spawn and Wakeup may end this component, so no member is touched before this check.
    if (!self)
        return;
    // A stunned body lies in a state of its own, never the idle one, and its turn is lost: it passes once the points
    // are gone, or the battle would wait for it for ever.
    if (HasStun() && !_waitAnimation) {
        if (const Ref<Game>& game = Game::World())
            game->battle().InvalidateTurn(*this);
        return;
    }
    if (!IsIdle())
        return;
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnTurnUpdate();
    // If the controller started something that must be awaited, the turn stays open; otherwise the
    // battle is asked whether it is over.
    if (!self || _waitAnimation)
        return;
    if (const Ref<Game>& game = Game::World())
        game->battle().InvalidateTurn(*this);
}

void CharacterComponent::TurnEnd()
{
    const Shared<Character> character = GetCharacter();
    if (character)
        character->SetAP(0);
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnTurnEnd();
    // Counted down after the controller's OnTurnEnd, which therefore still sees the panic of the
    // turn just finished.
    if (character && character->PanicLeft() > 0)
        character->SetPanicLeft(character->PanicLeft() - 1);
}

bool CharacterComponent::IsIdle() const
{
    if (_waitAnimation)
        return false;
    // A body without an animator has nothing to finish, and its turn must still pass.
    if (!_animation)
        return true;
    // A blend out of idle still reports the idle state as current, so a transition has to count as
    // busy.
    const engine::AnimatorStateInfo state = _animation->CurrentState(0);
    return (state.IsName(TurnIdleState) || state.IsTag(TurnIdleState)) && !_animation->IsInTransition(0);
}

void CharacterComponent::WaitAnimation()
{
    // Only an animator reports that an animation is ready; without one the turn would wait for ever.
    if (!_animation)
        return;
    // Set even when the animator has no trigger for it, so IsIdle turns false at once in either
    // case.
    _waitAnimation = true;
    _switchingWeapon = false;
    if (_hasWaitAnimation)
        SetAnimTrigger("WaitAnimation");
}

bool CharacterComponent::InBattle() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->InBattle();
}

bool CharacterComponent::HasStun() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->StunLeft() > 0;
}

// Clears the stun without playing the wakeup animation. With `outBattle` the battle stance and the
// character's battle flag go as well.
void CharacterComponent::ResetStun(bool outBattle)
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    character->SetStunLeft(0);
    if (outBattle) {
        _animInBattle = false;
        character->SetInBattle(false);
        _toBattleTimer = 0;
    }
}

bool CharacterComponent::HasPanic() const
{
    return Controller && Controller->HasPanic();
}

bool CharacterComponent::HasHallucinating() const
{
    const Shared<Character> character = GetCharacter();
    const Zelk::Hallucinating* condition = character ? character->Hallucinating() : nullptr;
    return condition && condition->Level() != ConditionLevel::Normal;
}

void CharacterComponent::HotPursuit(CharacterComponent* attacker)
{
    if (IsPlayerOrTeammate())
        return;
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    character->SetHotPursuit(HotPursuitTurns);
    // A character without a fraction has nobody to call: it only remembers the attacker, by object
    // name.
    if (character->GetFraction().empty()) {
        if (attacker)
            character->battleTargets.Add(attacker->GetSceneObject().Name());
        return;
    }
    const Shared<CharacterProto>& proto = character->CharProto();
    const Ref<Game>& game = Game::World();
    if (!proto || !proto->Summon || !game)
        return;
    // A SummonAddDist of 5 gives a radius of 25.
    const float radius = static_cast<float>(proto->SummonAddDist) + SummonBaseDistance;
    const std::vector<Ref<CharacterComponent>> around =
        game->GetCharactersInRadius(GetTransform().Position(), radius, false);
    for (const Ref<CharacterComponent>& other : around) {
        const Shared<Character> otherCharacter = other ? other->GetCharacter() : nullptr;
        if (!otherCharacter || otherCharacter->FractionIdx != character->FractionIdx)
            continue;
        if (proto->SummonCheckVisibility && !CheckVisibility(*other))
            continue;
        otherCharacter->SetHotPursuit(HotPursuitTurns);
        // The game is fetched anew on each round, since drawing a character into battle can change
        // what is running.
        if (const Ref<Game>& running = Game::World())
            running->battle().ToBattle(*other, true);
    }
}

void CharacterComponent::OnBattleEnd()
{
    const Ref<CharacterComponent> self = this;
    if (const Ref<CharacterControl> controller = Controller)
        controller->OnBattleEnd();
    const Shared<Character> character = GetCharacter();
    if (!self || !character)
        return;
    // The dead keep their stun, or the trigger would make a body get up.
    if (!IsDead() && HasStun()) {
        character->SetStunLeft(0);
        _animInBattle = false;
        character->SetInBattle(false);
        _toBattleTimer = 0;
        SetAnimTrigger("Wakeup");
    }
    character->SetSaveAP(0);
    const Ref<Game>& game = Game::World();
    // Only the player's own component saves, and only in Survive, so one battle does not write the
    // slot once for each fighter. The save comes last, after the stun and saved points are
    // cleared, and so stores the settled state.
    if (!IsPlayer() || !game || game->GetGameDifficult() != Game::GameDifficult::Survive)
        return;
    // A battle that ends because the level goes (a load, the menu) leaves the one slot alone: it would keep the
    // abandoned game.
    const Battle& battle = game->battle();
    if (battle.InBattle() || battle.IsAbandoning() || game->IsLevelLoading() || Surroundings::DialogOpen())
        return;
    SaveLoad::SaveGameLogic::SaveGame(*game, SaveLoad::SaveGameLogic::SurviveSlot, false);
}

void CharacterComponent::OnCollectBattleExp(int exp)
{
    if (Controller)
        Controller->OnCollectBattleExp(exp);
}

void CharacterComponent::OnCollectExp(int exp)
{
    if (Controller)
        Controller->OnCollectExp(exp);
}

void CharacterComponent::BeginEffect(const Shared<EffectProto>& proto, CharacterComponent* initiator)
{
    const Shared<Character> character = GetCharacter();
    if (!proto || !character)
        return;
    // A chance of 0 or less skips the roll and the effect is tried every time. With 30, a roll of
    // 29 goes on and a roll of 30 stops.
    if (proto->_chance > 0 && Random::Range(0, 100) >= proto->_chance)
        return;
    const Shared<Effect> effect = MakeShared<Effect>(proto);
    if (!effect->Begin(*this, initiator))
        return;
    // Reached only once the effect has begun, so a refused one neither displaces an effect already
    // there nor enters the results.
    character->RemoveFirstEffectIfNotAloneSame(effect);
    if (!IsPlayerOrTeammate())
        return;
    // The table holds names in lower case, so the prototype's name is lowered to match whatever
    // its spelling.
    const std::string name = engine::Text::ToLower(proto->Name());
    for (const auto& [effectName, data] : CountedEffects) {
        if (name == effectName)
            character->results().AddData(data, 1);
    }
}

void CharacterComponent::RemoveEffect(const Shared<EffectProto>& proto)
{
    if (const Shared<Character> character = GetCharacter())
        character->RemoveEffect(proto);
}

bool CharacterComponent::HasEffect(const Shared<EffectProto>& proto) const
{
    const Shared<Character> character = GetCharacter();
    return character && character->HasEffect(proto);
}

} // namespace Zelk
