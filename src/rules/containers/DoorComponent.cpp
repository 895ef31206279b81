/*
 * Runs doors and chests that can be locked, opened, damaged and destroyed. OnUseEvent settles the
 * lock by key, then PIN, then refusal; a PIN answer arrives later in OnPIN, which finishes the
 * opening. Hits and blasts pass through LockerComponent::Damage, which calls OnHPChanged so that
 * doors and chests can each react to a broken lock. The Door or Chest record holds the lasting
 * state, such as the open flag, the lock level and the damage, while Openable only moves the clip.
 * Scene components are looked up in the first Update, so until then nothing swings.
 */
#include "rules/containers/DoorComponent.h"

#include "combat/control/PlayerControl.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/PinMenuHUD.h"
#include "rules/character/Character.h"
#include "rules/conditions/Addictions.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "rules/results/CharacterResults.h"
#include "rules/results/ExperienceDataHolder.h"
#include "rules/world/RulesWorld.h"
#include "scenario/runtime/StateNode.h"
#include "scene/actions/OpenLockerAction.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathCell.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr float RemoveDelay = 0.2f;
// Divides the lock level into experience for a correct PIN, in whole numbers: level 50 pays 16.
constexpr int PinExperienceDivisor = 3;
// OnPIN returns without a word on this code, where any other mismatch counts as a wrong PIN.
constexpr int CancelledPin = -1;
// Action points charged when use of a chest stops at its lock or at a hallucination. Doors do not
// charge it.
constexpr int LockedTryAP = 2;
constexpr std::string_view DefaultExplosion = "Particles/ExplosionDefault";

constexpr std::string_view HallucinationScript = "Entities/Behavior/Hallucinating_Object";

using LockEvent = GameEvents::LockInteractEventType;

/// Runs the graph at a resource path with the object as its owner.
void PlayGraph(std::string_view path, SceneObject& owner)
{
    const TextResourceRef reference{std::string(path)};
    const Shared<engine::TextAsset> graph = reference.Get();
    if (graph && !graph->Text().empty() && Game::World())
        Game::World()->PlayState(StateNode::LoadSequenceFromString(graph->Text(), path), Ref<SceneObject>(&owner),
                                 false);
}

void RaiseLockEvent(LockerComponent& locker, LockEvent type)
{
    if (Game::World())
        Game::World()->gameEvents().OnLockInteract(Ref<LockerComponent>(&locker), type);
}

// The answer comes through the callback, so callers return after this and leave the lock as it is.
// Without a HUD or its PIN menu nothing is asked.
void AskForPin(const PinMenuHUD::PINFunction& answer)
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->pinMenu)
        hud->pinMenu->Show(answer);
}

void ReportHit(const DestructibleProto& proto, int counted)
{
    if (Game::World())
        Game::World()->Msg(false, "notification.battle.damage_obj", {proto.Caption(), std::to_string(counted)});
}

/// One of the clips that name a file, at random.
Shared<engine::AudioClip> AnyHitSound(const std::vector<AudioClipRef>& sounds)
{
    // Entries without a file are dropped before the draw, so each usable clip has its place in it
    // and the pick does not land on a blank one.
    std::vector<const AudioClipRef*> named;
    for (const AudioClipRef& sound : sounds) {
        if (sound.IsValid())
            named.push_back(&sound);
    }
    if (named.empty())
        return nullptr;
    return named[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(named.size())))]->Get();
}

Shared<engine::AudioClip> ClipOf(const AudioClipRef& sound)
{
    return sound.IsValid() ? sound.Get() : nullptr;
}

bool HoldsKeyOf(const Character& character, const Shared<LockerProto>& proto)
{
    // The key must be in the hand; carrying it elsewhere is not enough. A lock whose prototype
    // names no key cannot be opened this way.
    return proto && proto->lockerKey && character.HasItemInHand(proto->lockerKey.Get());
}

/// The lock's own sound on the object, or the interface's when the lock has none.
void PlayLockedOn(SceneObject& object, const Shared<LockerProto>& proto)
{
    if (proto && proto->soundLocked.IsValid())
        PlayOn(object, ClipOf(proto->soundLocked));
    else if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(hud->m_Sounds.m_Locked);
}

void PlaceBoom(const DestructibleProto& proto, const Transform& where)
{
    Shared<engine::Template> boom = proto.Boom.IsValid() ? proto.Boom.Get() : nullptr;
    // The default effect steps in both when the prototype names none and when its own fails to
    // load.
    if (!boom)
        boom = SceneObjectRef(std::string(DefaultExplosion)).Get();
    if (boom)
        engine::Instantiate(*boom, where.Position(), where.Rotation());
}

} // namespace

// Gives the place point nearest to the player, so the spot can change as the player moves around
// the object. Without place points or a player it is the object's own position.
Vector3 AimSpot(const SceneObject& object)
{
    const Ref<PlacePoints> places = object.GetComponent<PlacePoints>();
    const Ref<PlayerControl> player = Game::World() ? Game::World()->Player() : nullptr;
    if (places && player) {
        if (const Ref<SceneObject> spot = places->GetNearest(player->GetTransform().Position(), false))
            return spot->GetTransform().Position();
    }
    return object.GetTransform().Position();
}

bool InBlastReach(const SceneObject& object, const Vector3& center, int r2)
{
    // r2 is a squared radius in cells, compared with a squared distance so that no root is needed.
    // An r2 of 9 reaches points strictly nearer than 3 cells.
    const float reach = Pathfinder::CellSize * Pathfinder::CellSize * static_cast<float>(r2);
    const auto inReach = [&](const Vector3& point) {
        const Vector3 offset = point - center;
        return engine::Dot(offset, offset) < reach;
    };
    // A near place point is enough, but a far one does not rule the object out: its own position
    // is still tested below.
    if (const Ref<PlacePoints> places = object.GetComponent<PlacePoints>()) {
        if (const Ref<SceneObject> spot = places->GetNearest(center, false);
            spot && inReach(spot->GetTransform().Position()))
            return true;
    }
    return inReach(object.GetTransform().Position());
}

void FreeCells(SceneObject& object)
{
    if (const Ref<PathPoints> passage = object.GetComponent<PathPoints>())
        passage->Lock(false);
    if (const Ref<PathBlocker> blocker = object.GetComponent<PathBlocker>())
        blocker->Unlock();
}

void PlayOn(SceneObject& object, const Shared<engine::AudioClip>& clip)
{
    if (!clip)
        return;
    if (const Ref<engine::AudioSource> source = object.GetComponent<engine::AudioSource>())
        source->PlayOneShot(clip);
}

// The threshold is taken off each hit: with a threshold of 5, a hit of 12 counts 7 and a hit of 5
// counts 0. A prototype with no hit points takes no damage at all.
int CountedDamage(const DestructibleProto& proto, int hit)
{
    if (hit <= proto.DamageTreshold || proto.HitPoints <= 0)
        return 0;
    return hit - proto.DamageTreshold;
}

// The lock gives way below half of the hit points: of 100, 49 left breaks it and 50 does not. Zero
// or less is excluded, since destruction is dealt with separately.
bool LockBreaks(int hitPointsLeft, int hitPoints, bool locked)
{
    return hitPointsLeft > 0 && locked && hitPointsLeft < hitPoints / 2;
}

Shared<Locker> LockerComponent::locker() const
{
    return GetEntity().As<Locker>();
}

bool LockerComponent::Damage(int d)
{
    const Shared<Locker> state = locker();
    const Shared<LockerProto> proto = state ? state->Prototype() : nullptr;
    if (!proto)
        return false;
    const int counted = CountedDamage(*proto, d);
    if (counted == 0)
        return false;
    // Damage is stored as a growing total and not as remaining hit points, so what is left is
    // worked out from the prototype each time.
    state->damage += counted;
    ReportHit(*proto, counted);
    PlayOn(GetSceneObject(), AnyHitSound(proto->soundHit));
    // Comes before OnDestroyed, so a door reports its broken lock and frees its doorway while the
    // object is still whole. The value passed may be zero or negative.
    OnHPChanged(proto->HitPoints - state->damage);
    if (state->damage >= proto->HitPoints)
        OnDestroyed();
    return true;
}

void LockerComponent::OnDestroyed()
{
    // The record and its prototype are used unchecked here; Damage has made sure of both before
    // calling.
    const Shared<LockerProto> proto = locker()->Prototype();
    if (const Ref<PathBlocker> blocker = GetSceneObject().GetComponent<PathBlocker>())
        blocker->Unlock();
    if (Game::World())
        Game::World()->gameEvents().OnDestroyDestructible(Ref<EntityComponent>(this));
    // A linked explosion replaces the prototype's effect; the two are not played together.
    if (const Ref<ExplosiveLink> link = GetSceneObject().GetComponent<ExplosiveLink>())
        link->Explosion();
    else
        PlaceBoom(*proto, GetTransform());
    if (proto->RemoveOnDestroy)
        engine::Destroy(Ref<engine::Object>(&GetSceneObject()), RemoveDelay);
}

void LockerComponent::CountUnlock()
{
    if (const Shared<Character> player = PlayersRecord())
        player->results().AddData(CharacterResults::Data::Unlock, 1);
}

void LockerComponent::RewardPIN(Locker& state)
{
    if (Game::World()) {
        // The message shows the amount that AddExp returns, not the amount asked for.
        const int given = Game::World()->AddExp(state.lockLevel / PinExperienceDivisor, false);
        Game::World()->Msg(true, "notification.you.exp", {std::to_string(given)});
    }
    // Cleared last, because the reward is computed from it. This is also what opens the lock, and
    // it happens even without a world.
    state.lockLevel = 0;
}

void LockerComponent::OnExplosion(const Vector3& center, int damage, int r2)
{
    // There is no falloff: an object in reach takes the full damage, less its threshold.
    if (InBlastReach(GetSceneObject(), center, r2))
        Damage(damage);
}

// Answers true even if the threshold swallows the hit, unlike Damage.
bool LockerComponent::ProxyDamage(int damageMax)
{
    Damage(damageMax);
    return true;
}

bool LockerComponent::CanTargetable() const
{
    const Shared<Locker> state = locker();
    // The same limit as in CountedDamage, so what cannot be damaged cannot be targeted either.
    return state && state->Prototype() && state->Prototype()->HitPoints > 0;
}

Vector3 LockerComponent::TargetPosition() const
{
    return AimSpot(GetSceneObject());
}

Quaternion LockerComponent::TargetRotation() const
{
    return GetTransform().Rotation();
}

PathCell LockerComponent::TargetCell() const
{
    return Pathfinder::GetCell(TargetPosition());
}

void LockerComponent::InvalidateTargetInfo()
{
    const Shared<Locker> state = locker();
    if (state && state->Prototype())
        TargetableComponent::InvalidateTargetInfo(state->Prototype()->HitPoints, state->damage);
}

Shared<Door> DoorComponent::door() const
{
    Touch();
    return GetEntity().As<Door>();
}

bool DoorComponent::IsOpen() const
{
    const Shared<Door> state = door();
    return mOpenable && state && state->m_Open;
}

// A door without PathPoints has no doorway to block, so this never holds it back.
bool DoorComponent::DoorwayCanLock() const
{
    return !mLockPoints || mLockPoints->CanLock();
}

void DoorComponent::LockDoorway(bool locked)
{
    if (mLockPoints)
        mLockPoints->Lock(locked);
}

bool DoorComponent::OpenOrClose()
{
    const Shared<Door> state = door();
    // The doorway is checked for both directions, so a refusal leaves the door, the record and the
    // passage unchanged.
    if (!mOpenable || !state || !DoorwayCanLock())
        return false;
    // Has to run before the flag flips, because SwingSound reads the state the door is leaving.
    if (m_Init)
        mOpenable->OpenOrClose(SwingSound(*state));
    state->m_Open = !state->m_Open;
    // Uses the new state: a door that has just closed locks its passage, one that has just opened
    // releases it.
    if (m_Init)
        LockDoorway(!state->m_Open);
    return true;
}

Shared<engine::AudioClip> DoorComponent::SwingSound(const Door& state) const
{
    const Shared<DoorProto> proto = state.Prototype();
    if (!proto)
        return nullptr;
    // An open door is about to close here. If it has no closing sound, the opening one is used for
    // both directions.
    if (!state.m_Open || !proto->soundClose.IsValid())
        return ClipOf(proto->soundOpen);
    return ClipOf(proto->soundClose);
}

bool DoorComponent::HasLockPoint(const Vector3& position) const
{
    return mLockPoints && mLockPoints->In(position);
}

void DoorComponent::PlayLockedSound()
{
    const Shared<Door> state = door();
    PlayLockedOn(GetSceneObject(), state ? state->Prototype() : nullptr);
}

void DoorComponent::Use(CharacterComponent& character)
{
    character.SetAction(MakeShared<OpenLockerAction>(*this));
}

void DoorComponent::SwingAndTell()
{
    // Noted first, since OpenOrClose flips the flag. The record is not checked here; the callers
    // have done so. The event is raised only if the door really moved.
    const bool wasOpen = door()->m_Open;
    if (OpenOrClose())
        RaiseLockEvent(*this, wasOpen ? LockEvent::LockClose : LockEvent::LockOpen);
}

void DoorComponent::OnUseEvent(CharacterComponent& user)
{
    const Shared<Door> state = door();
    if (!state)
        return;
    if (state->IsLocked()) {
        const Shared<Character> character = user.GetCharacter();
        if (character && HoldsKeyOf(*character, state->Prototype())) {
            // The key removes the lock for good, so the next use needs neither key nor PIN.
            state->lockLevel = 0;
        } else if (state->pinCode != 0) {
            // The door stays shut for now; OnPIN does the rest once a code is given.
            AskForPin(PinMenuHUD::PINFunction(this, &DoorComponent::OnPIN));
            return;
        } else {
            PlayLockedSound();
            if (Game::World())
                Game::World()->Msg(false, "notification.locker.lock");
            return;
        }
    }
    SwingAndTell();
}

void DoorComponent::OnPIN(int code)
{
    const Shared<Door> state = door();
    if (code == CancelledPin || !state)
        return;
    if (code != state->pinCode) {
        PlayLockedSound();
        if (Game::World())
            Game::World()->Msg(false, "notification.locker.wrongpin");
        return;
    }
    // Clears the lock level as well, so the door does not ask for its PIN again.
    RewardPIN(*state);
    SwingAndTell();
}

void DoorComponent::OnHPChanged(int hitPointsLeft)
{
    const Shared<Door> state = door();
    const Shared<LockerProto> proto = state ? state->Prototype() : nullptr;
    if (!proto)
        return;
    if (hitPointsLeft <= 0) {
        // An open door has already released its passage and has nothing left to unlock.
        if (state->m_Open)
            return;
        // Destroying a locked door counts as an unlock too, just like breaking its lock.
        if (state->IsLocked()) {
            RaiseLockEvent(*this, LockEvent::LockCrack);
            CountUnlock();
        }
        LockDoorway(false);
        return;
    }
    if (LockBreaks(hitPointsLeft, proto->HitPoints, state->IsLocked())) {
        RaiseLockEvent(*this, LockEvent::LockCrack);
        CountUnlock();
        // Cleared after the event, so a listener can still read the level of the broken lock.
        state->lockLevel = 0;
        OpenOrClose();
    }
}

void DoorComponent::Update()
{
    // The first update brings the scene in line with the record: a door stored as open is posed
    // open without a swing, and its passage is locked or freed to match.
    if (!m_Init) {
        m_Init = true;
        mOpenable = GetSceneObject().GetComponent<Openable>();
        mLockPoints = GetSceneObject().GetComponent<PathPoints>();
        const Shared<Door> state = door();
        if (mOpenable && state)
            mOpenable->Init(state->m_Open);
        if (mOpenable && state && mLockPoints)
            LockDoorway(!state->m_Open);
    }
    // Repeated at every update, so the target display follows damage taken since the last one.
    InvalidateTargetInfo();
}

Shared<Chest> ChestComponent::chest() const
{
    return GetEntity().As<Chest>();
}

void ChestComponent::OpenOrClose()
{
    const Shared<Chest> state = chest();
    if (!_openable || !state)
        return;
    const Shared<ChestProto> proto = state->Prototype();
    // A chest uses its one sound for opening and closing alike.
    _openable->OpenOrClose(proto ? ClipOf(proto->soundOpen) : nullptr);
    state->open = !state->open;
}

void ChestComponent::Open()
{
    const Shared<Chest> state = chest();
    if (!state)
        return;
    // Set even if the chest already stands open, because it records that someone has been in it
    // and not the position of the lid.
    state->touched = true;
    // OpenOrClose is a toggle, so without this test opening an open chest would shut it. A chest
    // without Openable keeps its flag false and plays the sound each time.
    if (!state->open) {
        OpenOrClose();
        PlayOpenSound();
    }
}

void ChestComponent::PlayOpenSound()
{
    const Shared<Chest> state = chest();
    if (const Shared<ChestProto> proto = state ? state->Prototype() : nullptr)
        PlayOn(GetSceneObject(), ClipOf(proto->soundOpen));
}

void ChestComponent::PlayLootingSound()
{
    const Shared<Chest> state = chest();
    if (const Shared<ChestProto> proto = state ? state->Prototype() : nullptr)
        PlayOn(GetSceneObject(), ClipOf(proto->soundLooting));
}

void ChestComponent::PlayLockedSound()
{
    const Shared<Chest> state = chest();
    PlayLockedOn(GetSceneObject(), state ? state->Prototype() : nullptr);
}

void ChestComponent::LootChest(ChestComponent& component)
{
    const Shared<Chest> state = component.chest();
    if (!state)
        return;
    // Has to come before Open, which sets touched. That way the money in a chest is checked on its
    // first looting only.
    if (!state->touched) {
        if (const Shared<Character> player = PlayersRecord())
            player->results().CheckMoney(state->Inventory());
    }
    component.Open();
    component.PlayLootingSound();
}

void ChestComponent::ForceClose()
{
    const Shared<Chest> state = chest();
    // Closes without the extra PlayOpenSound that OnClose adds.
    if (state && state->open)
        OpenOrClose();
}

void ChestComponent::OnClose()
{
    const Shared<Chest> state = chest();
    if (!state || !state->open)
        return;
    OpenOrClose();
    PlayOpenSound();
}

bool ChestComponent::CanClose() const
{
    const Shared<Chest> state = chest();
    return _openable && state && state->open;
}

void ChestComponent::OnHPChanged(int hitPointsLeft)
{
    const Shared<Chest> state = chest();
    const Shared<LockerProto> proto = state ? state->Prototype() : nullptr;
    // Destruction needs nothing more from a chest, as LockBreaks is false once no hit points are
    // left.
    if (!proto || !LockBreaks(hitPointsLeft, proto->HitPoints, state->IsLocked()))
        return;
    RaiseLockEvent(*this, LockEvent::LockCrack);
    CountUnlock();
    state->lockLevel = 0;
    OpenOrClose();
}

void ChestComponent::Use(CharacterComponent& character)
{
    character.SetAction(MakeShared<OpenLockerAction>(*this));
}

void ChestComponent::OnUseEvent(CharacterComponent& user)
{
    const Shared<Chest> state = chest();
    const Shared<Character> character = user.GetCharacter();
    if (!GetSceneObject().ActiveInHierarchy() || !state || !character)
        return;
    // Set before any branch that may show the inventory, so the loot window has the object's name
    // at hand.
    state->Inventory().OwnerName = GetSceneObject().Name();
    // Comes before the lock, so a hallucinating character gets the script in place of the chest,
    // locked or not, and pays the points.
    if (character->Hallucinating() && character->Hallucinating()->Level() > ConditionLevel::Normal) {
        PlayGraph(HallucinationScript, user.GetSceneObject());
        character->SetAP(character->AP() - LockedTryAP);
        return;
    }
    if (state->IsLocked()) {
        if (!HoldsKeyOf(*character, state->Prototype())) {
            if (state->pinCode != 0) {
                AskForPin(PinMenuHUD::PINFunction(this, &ChestComponent::OnPIN));
            } else {
                PlayLockedSound();
                if (Game::World())
                    Game::World()->Msg(false, "notification.locker.lock");
            }
            // Being asked for a PIN costs the points as well, before the answer is known; a
            // correct code does not return them.
            character->SetAP(character->AP() - LockedTryAP);
            return;
        }
        // Reached only with the key in hand. The lock stays open from here on.
        state->lockLevel = 0;
    }
    ShowLoot(Ref<CharacterComponent>(&user));
}

void ChestComponent::OnPIN(int code)
{
    const Shared<Chest> state = chest();
    if (code == CancelledPin || !state)
        return;
    if (code != state->pinCode) {
        PlayLockedSound();
        if (Game::World())
            Game::World()->Msg(false, "notification.locker.wrongpin");
        return;
    }
    state->Inventory().OwnerName = GetSceneObject().Name();
    RewardPIN(*state);
    // The PIN callback carries no user, so the loot is shown to the player's character.
    ShowLoot(Game::PlayerCharacter());
}

void ChestComponent::ShowLoot(const Ref<CharacterComponent>& opener)
{
    // Opens the chest and marks it touched before the window appears. Both this and the event
    // below happen even if there is no HUD to show the loot.
    LootChest(*this);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (const Shared<Chest> state = chest(); hud && opener && state)
        hud->ShowPocket(*opener, state->Inventory(), false, state->fraction, nullptr, nullptr);
    RaiseLockEvent(*this, LockEvent::LockOpen);
}

void ChestComponent::Update()
{
    if (!m_Init) {
        m_Init = true;
        _openable = GetSceneObject().GetComponent<Openable>();
        if (const Shared<Chest> state = chest(); _openable && state)
            _openable->Init(state->open);
    }
    InvalidateTargetInfo();
}

void Openable::Describe(engine::Type<Openable>& type)
{
    type.Field("AnimOpen", &Openable::AnimOpen).Field("speed", &Openable::speed);
}

void Openable::Start()
{
    mAnimation = GetComponent<engine::ClipAnimation>();
    // The clip may sit on a child object, so the children are searched when the object itself has
    // none.
    if (!mAnimation)
        mAnimation = GetSceneObject().GetComponentInChildren<engine::ClipAnimation>();
    // A state implies an animation, which is why the other methods test only mAnimState before
    // using mAnimation.
    mAnimState = mAnimation ? mAnimation->State(AnimOpen) : nullptr;
}

void Openable::Init(bool open)
{
    // Recorded even without a clip. Start must have run before this, or there is no state yet to
    // pose.
    mState = open ? State::Open : State::Close;
    if (!open || !mAnimState)
        return;
    mAnimation->Play(AnimOpen);
    // Jumping to the end of the clip shows the object open at once, without the swing and its
    // sound.
    mAnimState->time = mAnimState->Length();
}

void Openable::OpenOrClose(const Shared<engine::AudioClip>& sound)
{
    if (!mAnimState)
        return;
    // Read before the speed changes, to tell a swing under way from a new one.
    const bool wasPlaying = mAnimation->IsPlaying(AnimOpen);
    if (mState == State::Close) {
        mAnimState->speed = speed;
        mState = State::Open;
    } else {
        mAnimState->speed = -speed;
        // Closing plays the clip backwards. A clip at time 0 has no way back to go, so it is first
        // put at its end.
        if (mAnimState->time == 0)
            mAnimState->time = mAnimState->Length();
        mState = State::Close;
    }
    // A swing under way only needs its speed reversed: it turns round where it is, with no restart
    // and no second sound.
    if (wasPlaying)
        return;
    PlayOn(GetSceneObject(), sound);
    mAnimation->Play(AnimOpen);
}

} // namespace Zelk
