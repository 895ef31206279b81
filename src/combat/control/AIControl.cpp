/*
 * Runs a character that the computer controls. Out of battle, OnUpdate watches for enemies, draws
 * them into a fight or sends the character back to its post. When a turn begins, OnTurnBegin
 * readies camera, highlight and weapon and hands over to Evaluate; a behaviour tree, if one was
 * loaded, is then processed from OnUpdate until the turn ends. Fear takes a path of its own, on
 * which the character flees and finally leaves the battle. Leaving or starting a battle can end
 * the character, so references are tested again after such calls.
 */
#include "combat/control/AIControl.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

#include "combat/ai/AITactic.h"
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Text.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/behaviour/BehaviorStateNode.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

// Keys of texts stored with the character. The three that follow keep the post to which
// WalkBackToPost returns it.
constexpr std::string_view EntityStateKey = "_ENTITY_STATE";
constexpr std::string_view PostXKey = "_INIT_X";
constexpr std::string_view PostYKey = "_INIT_Y";
constexpr std::string_view PostRotationKey = "_INIT_R";
constexpr std::string_view SwingCentreKey = "_SWING_X";
// A dropped weapon is looked for this far around, on every collision layer but the one of the characters' triggers.
constexpr float DroppedWeaponRadius = 4.0f;
constexpr int IgnoredWeaponLayer = 2;
// Out of battle the AI watches this far for enemies; a summoned one this far once its faction fights.
constexpr float WatchDistance = 25.0f;
constexpr float SummonedWatchDistance = 35.0f;

} // namespace

AIControl::AIControl() = default;
AIControl::~AIControl() = default;

// Has to hold before Self or SelfCharacter is called, since both dereference without a test of
// their own.
bool AIControl::IsBound() const
{
    const Ref<CharacterComponent>& character = GetCharacterComponent();
    return character && character->GetCharacter();
}

CharacterComponent& AIControl::Self() const
{
    return *GetCharacterComponent();
}

Character& AIControl::SelfCharacter() const
{
    return *Self().GetCharacter();
}

void AIControl::OnStart()
{
    if (!IsBound())
        return;
    const Shared<CharacterProto>& proto = SelfCharacter().CharProto();
    if (!proto || !proto->aiBehaviorTree.IsValid())
        return;
    const Shared<engine::TextAsset> text = proto->aiBehaviorTree.Get();
    if (!text)
        return;
    // A broken tree is refused with a logged reason, and the built-in turn logic runs instead.
    _behavior = BehaviorStateNode::LoadTree(text->Text(), Ref<SceneObject>(Self().GetSceneObject()),
                                            proto->aiBehaviorTree.path);
}

// Remembered until the first watch after its faction is in battle, where WatchAndStartBattle uses
// it up.
void AIControl::OnSummon()
{
    _summon = true;
}

void AIControl::OnDialogEnd() {}

void AIControl::OnBattleEnd()
{
    if (!IsBound())
        return;
    _charactersInRange.clear();
    CheckNewLevel();
    if (Self().ReloadWeapon(true) == CharacterComponent::ReloadResult::Done)
        Self().NextShotMode();
}

void AIControl::OnCollectBattleExp(int)
{
    if (!IsBound())
        return;
    Self().ResetAIBattleData();
}

void AIControl::OnCollectExp(int)
{
    if (!IsBound())
        return;
    CheckNewLevel();
}

void AIControl::OnTurnBegin()
{
    if (!IsBound())
        return;
    CharacterComponent& self = Self();
    if (const Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetSnap(GetCharacterComponent());
    // Marks the first step of the turn for the behaviour tree; OnUpdate clears it once the tree
    // has run.
    turnBegin = true;
    self.Stop(false);
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter()) {
        const Ref<PlayerControl> playerControl = Game::World()->Player();
        if (const Shared<PlayerSelection>& selection = playerControl->Selection())
            _highlight = selection->ShowTargetHighlight(self);
    }
    _checkDefence = true;
    // A stunned character still gets the camera and the highlight, but it prepares nothing and
    // decides nothing.
    if (self.HasStun())
        return;
    Character& character = SelfCharacter();
    if (self.IsHuman()) {
        _unarmedOnly = false;
        // A weapon that fires nothing, as a wooden one, is no weapon to fight with: the choice puts it away.
        const Shared<WeaponProto> held = character.GetWeaponProto();
        const bool firesNothing = held && held->HasPerk(WeaponPerk::WoodWeapon);
        // The choice is made again only with no weapon at hand, after a search for a dropped one,
        // or when the held one fires nothing. If it finds none, _unarmedOnly is set for this turn.
        if (!GetWeapon() || _checkNewWeapon || firesNothing) {
            _checkNewWeapon = false;
            _unarmedOnly = !self.CheckBestWeapon();
        }
        if (GetWeapon()) {
            const Shared<Weapon> weapon = character.GetWeapon();
            // A weapon in reload mode that still holds a round is moved on to its next mode, since
            // there is something to fire.
            if (weapon && character.GetShotMode() == ShotMode::Reload && LoadedRounds(*weapon) >= 1)
                self.NextShotMode();
        }
        _checkConsumable = true;
    }
    // Counts down by one each turn, 3 to 2 to 1, and stops at zero. Stunned turns have returned
    // above and do not count.
    if (character.HotPursuit() > 0)
        character.SetHotPursuit(character.HotPursuit() - 1);
    // Comes last, so that the decision is taken with the weapon and the flags set above.
    Evaluate();
}

void AIControl::OnTurnEnd()
{
    if (const Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetSnap(nullptr);
    // The next turn starts the tree afresh and does not resume in the middle of this one.
    if (_behavior)
        _behavior->Reset();
    StopHighlight();
}

// A hit takes back the first half of leaving the battle, so a frightened character that is struck
// needs another two turns to get away; see ProcessPanic.
void AIControl::OnDamage(int, bool)
{
    _panicOutBattle = false;
}

void AIControl::OnAttackFinished(bool hitResult)
{
    if (mGrenadeRequest.needToThrow) {
        mGrenadeRequest.needToThrow = false;
        SwitchFromGrenade();
    }
    CharacterControl::OnAttackFinished(hitResult);
}

// True for a character that takes no part, as long as a battle is running anywhere. Bystanders
// therefore do not walk back to their posts until it is over.
bool AIControl::InBattle() const
{
    const Ref<Game>& game = Game::World();
    return (game && game->battle().mInBattle) || SelfCharacter().InBattle();
}

// Two behaviours flee by nature. Any other character has to be hurt first: unhurt, it shows no
// panic even with panic turns left. After that, low health or remaining panic is enough.
bool AIControl::HasPanic() const
{
    if (!IsBound())
        return false;
    const CharacterProto::AIBehavior behavior = Self().AiBehavior();
    if (behavior == CharacterProto::AIBehavior::Escape || behavior == CharacterProto::AIBehavior::Avoiding)
        return true;
    Character& character = SelfCharacter();
    if (!character.HasDamage())
        return false;
    const float threshold = AITactic::RetreatThreshold(AITactic(Self()).retreatMode);
    // A threshold of zero switches the health test off. With a threshold of 30, a character at 25
    // percent flees and one at exactly 30 does not.
    if (threshold > 0 && HealthPercent(character.HP(), character.Stats().HitPoints()) < threshold)
        return true;
    return character.PanicLeft() > 0;
}

// Mirrors the threat through the character's own place: from x 10 with the threat at 14 the point
// is 6, just as far away on the other side. Cells are 2 units wide, and the point is kept on the
// grid, so from 2 with the threat at 8 the result of -4 becomes 0.
Vector3 AIControl::FleePoint(const Vector3& from, const Vector3& threat) const
{
    Vector3 point = from - (threat - from);
    if (const Ref<Pathfinder> grid = Pathfinder::Instance()) {
        point.x = engine::Clamp(point.x, 0.0f, 2.0f * static_cast<float>(grid->Width()));
        point.z = engine::Clamp(point.z, 0.0f, 2.0f * static_cast<float>(grid->Height()));
    }
    return point;
}

// Unregistering comes last because it may end the character, while the highlight and the turn
// still need it.
void AIControl::LeaveBattle()
{
    StopHighlight();
    SkipTurn(true);
    if (const Ref<Game>& game = Game::World())
        game->battle().UnRegister(Self());
}

void AIControl::ProcessPanic(CharacterComponent* bestTarget)
{
    if (!IsBound())
        return;
    // Keep the character alive across the calls below: leaving the battle may end it.
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const Vector3 start = self->GetTransform().Position();
    // Without a target the threat is the character's own place, and the flight point then falls on
    // that place too.
    const Vector3 threat = bestTarget ? bestTarget->GetTransform().Position() : start;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (grid) {
        const Vector3 fleePoint = FleePoint(start, threat);
        Node* node = grid->FindClosestNode(fleePoint, self->GetPathId(), true, 2, true);
        // If nothing can be reached near the flight point, a free node close by will do.
        if (!node)
            node = grid->FindClosestNode(start, self->GetPathId(), true, 2, true);
        if (node)
            MoveTo(node->GetPosition(), 0, true);
    }
    if (!self)
        return;
    // With fewer than 2 action points left, leaving takes two rounds. The first time the flag is
    // set and the turn ends; if no damage clears it, the next time the character leaves the
    // battle.
    if (SelfCharacter().AP() < 2) {
        if (_panicOutBattle) {
            _panicOutBattle = false;
            LeaveBattle();
        } else {
            _panicOutBattle = true;
            SkipTurn(true);
        }
        return;
    }
    if (self->AiBehavior() == CharacterProto::AIBehavior::Escape && grid) {
        constexpr float EdgeMargin = 4.0f;
        const float width = 2.0f * static_cast<float>(grid->Width());
        const float height = 2.0f * static_cast<float>(grid->Height());
        // Judged by where the character stood before this move. On a grid 100 cells wide the field
        // is 200 units, so at x 3 or 197 it counts as being at the edge.
        const bool inside = start.x > EdgeMargin && start.x < width - EdgeMargin && start.z > EdgeMargin &&
                            start.z < height - EdgeMargin;
        if (!inside) {
            // At the edge the escape has succeeded: the character leaves the battle, is
            // deactivated and disappears from the scene.
            LeaveBattle();
            if (!self)
                return;
            self->Deactivate();
            self->GetSceneObject().SetActive(false);
            return;
        }
    }
    // A flight whose one step left is onto a cell that another holds would wait for it, and hold the battle, for
    // as long as that one stands there.
    if (self && (!self->HasPath() || StepsOntoATakenCell(*self)))
        SkipTurn(true);
}

void AIControl::GoOut(CharacterComponent& bestTarget)
{
    // Called on every update while an enemy is near, so a path already under way is kept and not
    // planned anew each frame.
    if (Self().HasPath())
        return;
    MoveTo(FleePoint(Self().GetTransform().Position(), bestTarget.GetTransform().Position()), 0, true);
}

// Runs on every update and ends the fear once no battle is left. During a battle the remaining
// panic stands.
void AIControl::TryOutPanic()
{
    if (InBattle())
        return;
    _panicOutBattle = false;
    Character& character = SelfCharacter();
    if (character.PanicLeft() > 0) {
        character.RemoveKey(SwingCentreKey);
        character.SetPanicLeft(0);
    }
}

// The flights and the walk back to the post go through here, which is what keeps a clawed
// character in its place.
void AIControl::MoveTo(const Vector3& position, int discardRadius, bool allowRun)
{
    if (Self().AiBehavior() == CharacterProto::AIBehavior::Clawed)
        return;
    Self().MoveTo(position, discardRadius, allowRun);
}

void AIControl::StopHighlight()
{
    // Both the end of a turn and leaving the battle come here, so the flag makes a second call do
    // nothing.
    if (!_highlight)
        return;
    _highlight = false;
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    if (const Shared<PlayerSelection> selection = player ? player->Selection() : nullptr)
        selection->StopHighlight(Self());
}

// Deals with a shot that did not happen. Either the weapon is made ready for another try, or the
// turn ends for lack of action points, or a weapon without any ammunition is removed. Other
// results need nothing.
void AIControl::WeaponCheck(CharacterComponent::AttackResult shootResult)
{
    if (!IsBound())
        return;
    CharacterComponent& self = Self();
    switch (shootResult) {
    case CharacterComponent::AttackResult::OutOfAmmo:
        switch (self.ReloadWeapon(false)) {
        // A weapon found to be loaded already is treated like one just reloaded: it only has to
        // get out of reload mode.
        case CharacterComponent::ReloadResult::Done:
        case CharacterComponent::ReloadResult::Already:
            if (SelfCharacter().GetShotMode() == ShotMode::Reload)
                self.NextShotMode();
            break;
        case CharacterComponent::ReloadResult::OutOfActionPoints:
            SkipTurn(true);
            break;
        case CharacterComponent::ReloadResult::OutOfAmmo:
            self.RemoveWeapon();
            break;
        }
        break;
    case CharacterComponent::AttackResult::JamWeapon:
        switch (self.FixJamWeapon()) {
        case CharacterComponent::FixJamResult::OutOfActionPoints:
            SkipTurn(true);
            break;
        case CharacterComponent::FixJamResult::Done:
            if (SelfCharacter().GetShotMode() == ShotMode::Jam)
                self.NextShotMode();
            break;
        }
        break;
    default:
        break;
    }
}

// More than a query: if the active weapon is missing or unarmed but a main slot holds a weapon, it
// switches over and then reports true.
bool AIControl::GetWeapon()
{
    Character& character = SelfCharacter();
    const Shared<WeaponProto> active = character.GetWeaponProto();
    if (active && !active->IsUnarmed())
        return true;
    for (const Shared<Item>& item : character.MainItem) {
        if (item && item.As<Weapon>()) {
            Self().SwitchWeapon();
            return true;
        }
    }
    return false;
}

// Returns true whenever a search was due, even if it found nothing, and OnUpdate then ends for
// that frame. The flag set here makes the next turn choose the best weapon again.
bool AIControl::CheckDropWeapon()
{
    CharacterComponent& self = Self();
    if (!self.AICheckDropWeapon())
        return false;
    if (const Ref<WeaponComponent> weapon = FindNearWeapon())
        weapon->Use(self);
    _checkNewWeapon = true;
    self.SetAICheckDropWeapon(false);
    return true;
}

Ref<WeaponComponent> AIControl::FindNearWeapon()
{
    std::span<const Ref<engine::Collider>> colliders;
    // All bits are set except bit 2, so every layer but that one is searched.
    const std::uint32_t layerMask = ~(1u << IgnoredWeaponLayer);
    Game::PhysicsOverlapSphereNonAlloc(Self().GetTransform().Position(), DroppedWeaponRadius, colliders, layerMask);
    // Copied out first: using the weapon may run another query into the shared buffer.
    const std::vector<Ref<engine::Collider>> found(colliders.begin(), colliders.end());
    Ref<WeaponComponent> best;
    int bestCost = 0;
    for (const Ref<engine::Collider>& collider : found) {
        if (!collider)
            continue;
        const Ref<WeaponComponent> weapon = collider->GetComponent<WeaponComponent>();
        if (!weapon)
            continue;
        const Shared<Item> item = weapon->item();
        // Passes over weapons without an item, and those for whose faction CanSteal holds.
        if (!item || Self().CanSteal(item->fraction))
            continue;
        const int cost = item->Prototype() ? item->Prototype()->Cost : 0;
        // The first find is taken whatever it costs, so a weapon worth 0 can still win. After that
        // only a higher cost replaces it: of 0, 50 and 50 the second is kept.
        if (!best || cost > bestCost) {
            best = weapon;
            bestCost = cost;
        }
    }
    return best;
}

void AIControl::CheckNewLevel()
{
    Character& character = SelfCharacter();
    CharacterProtoStats& stats = character.ProtoStats();
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    // A loop, because one reward can be worth several levels. If the next two levels need 1000 and
    // 3000 points, 3500 points raise both, each with its own points and message. The level is read
    // again on every pass.
    while (stats.ExperiencePointsObservable.Value() >= Game::CalcUpLevelXP(stats.GetBase(Stat::Level), false)) {
        const int level = stats.GetBase(Stat::Level);
        stats.GetBaseObservable(Stat::Level).Set(level + 1);
        stats.FreeSkillPointsObservable.Set(stats.FreeSkillPointsObservable.Value() + character.Stats().SkillRate());
        stats.FreeSpecPointsObservable.Set(stats.FreeSpecPointsObservable.Value() +
                                           game->GetSpecPointsPerLevelByGameDifficult());
        const std::string_view key =
            Self().IsMale() ? "notification.teammate.newlevel" : "notification.teammate.newlevel_fm";
        game->Msg(false, key, Self().GetShortName(), stats.FreeSkillPointsObservable.Value());
    }
}

void AIControl::OnUpdate()
{
    if (!IsBound())
        return;
    const Ref<CharacterComponent> self = GetCharacterComponent();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!self || !player || self->IsDead() || player->IsDead() || self->HasStun())
        return;
    // Placed before the returns for passive and clawed characters, so that they lose their panic
    // after a battle too.
    TryOutPanic();
    const CharacterProto::AIBehavior behavior = self->AiBehavior();
    if (behavior == CharacterProto::AIBehavior::Passive)
        return;
    if (behavior == CharacterProto::AIBehavior::Clawed && !InBattle())
        return;
    // True means that the frame is used up: a search for a weapon was made, or the character is
    // gone.
    if (WatchAndStartBattle() || !self)
        return;
    Battle& battle = Game::World()->battle();
    if (InBattle()) {
        if (_behavior && battle.IsOwnTurn(*self)) {
            // A tree cannot leave the battle; with nobody left to fight and no point to hold, its turns would keep
            // a battle going for ever, so the character leaves at the start of its turn as the built-in logic does.
            if (turnBegin && self->AiCapturePointID() < 0 && !FindTurnTarget()) {
                if (self)
                    LeaveBattle();
                return;
            }
            // The tree is held for the call: a node may end the battle, or the character.
            const Shared<BehaviorStateNode> tree = _behavior;
            // A tree that reports it is done is reset, so the next frame of the same turn starts
            // it from the beginning.
            if (tree->Process())
                tree->Reset();
            // Cleared only after the tree has run, so that its nodes can still see that the turn
            // has just begun.
            turnBegin = false;
        }
        return;
    }
    WalkBackToPost();
}

// The result tells OnUpdate whether to stop for this frame; it does not say whether a battle
// began.
bool AIControl::WatchAndStartBattle()
{
    const Ref<CharacterComponent> self = GetCharacterComponent();
    Character& character = SelfCharacter();
    const bool inBattle = InBattle();
    const Ref<Game>& game = Game::World();
    Ref<CharacterComponent> target;
    // A teammate out of battle starts no fight of its own and only looks for a dropped weapon.
    if (self->IsTeamMate() && !inBattle)
        return CheckDropWeapon();
    // One who is friendly to the player does not search for a target unless an enemy is around.
    if (!inBattle && character.GetRelationshipToPlayer() > 0 && !game->HasEnemyAround(character))
        return false;
    const Shared<CharacterProto>& proto = character.CharProto();
    if (proto && proto->Summon && game->battle().InBattleFraction(character)) {
        target = GetBestTarget(SummonedWatchDistance, false, false);
        // The pursuit is started once per summoning, at the first watch during the fight.
        if (_summon)
            self->HotPursuit(nullptr);
        _summon = false;
    } else {
        target = GetBestTarget(WatchDistance, true, false);
    }
    // The search may have ended the character, so a missing target stops the frame only if the
    // character is gone as well.
    if (!target || !self)
        return !self;
    const bool panic = HasPanic();
    if (!inBattle && panic) {
        GoOut(*target);
        return false;
    }
    // One who flees draws nobody into the fight: two fleeing foes in sight of each other would otherwise pull each
    // other back into a battle that each keeps leaving, and it would never end.
    if (panic)
        return false;
    // Nor does a wounded foe who flees draw anybody into a new fight: it has got away from the last one, and a hunter
    // that can neither catch nor hurt it would start battle after battle over it.
    if (!inBattle && target->HasPanic() && target->GetCharacter() && target->GetCharacter()->HasDamage())
        return false;
    // A new fight needs sight of the target; once in battle, a target that was found is enough.
    if (inBattle || self->CheckVisibility(*target)) {
        Battle& battle = game->battle();
        // Announced only for a battle that is not running yet, and before anyone joins it.
        if (!battle.mInBattle)
            game->gameEvents().OnCharacterWantBattle(target, self);
        battle.ToBattle(*self, true);
        // Tested again, because the announcement or the first entry may have ended the target.
        if (target)
            battle.ToBattle(*target, true);
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
            battle.ToBattle(*player, true);
    }
    return !self;
}

void AIControl::WalkBackToPost()
{
    CharacterComponent& self = Self();
    Character& character = SelfCharacter();
    const Shared<CharacterProto>& proto = character.CharProto();
    if (!proto || !proto->BackToPosition || !character.GetValue(EntityStateKey).empty())
        return;
    // The first idle call records the current cell and heading as the post, so the post is
    // wherever the character stood then. Later calls only compare with it.
    if (!character.HasKey(PostXKey) || !character.HasKey(PostYKey)) {
        character.AddKeyValue(PostXKey, std::to_string(self.GetCell().X));
        character.AddKeyValue(PostYKey, std::to_string(self.GetCell().Y));
        character.AddKeyValue(PostRotationKey, engine::Text::FromFloat(self.GetTransform().EulerAngles().y));
    }
    const std::optional<int> x = engine::Text::ParseInt(character.GetValue(PostXKey));
    const std::optional<int> y = engine::Text::ParseInt(character.GetValue(PostYKey));
    if (!x || !y) {
        Log::WarningOnce("{}: its post {}, {} is no cell", self.GetShortName(), character.GetValue(PostXKey),
                         character.GetValue(PostYKey));
        return;
    }
    // Back on its post, the character turns to the recorded heading; one that cannot be read
    // counts as 0 degrees.
    if (self.GetCell().X == *x && self.GetCell().Y == *y) {
        const float heading = engine::Text::ParseFloat(character.GetValue(PostRotationKey)).value_or(0.0f);
        self.SetDestinationOrientation(engine::FromEuler(0.0f, heading, 0.0f));
        return;
    }
    // A walk under way is left to finish, as this runs on every update and would otherwise give
    // the order again each time.
    if (self.IsMoving())
        return;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (Node* node = grid ? grid->FindNodeByCell(*x, *y) : nullptr)
        MoveTo(node->GetPosition(), 0, false);
}

} // namespace Zelk
