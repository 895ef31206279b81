#pragma once

#include "foundation/entities/BehaviorComponent.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/items/ShotMode.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/stats/CharacterStats.h"
#include "scene/body/AnimParam.h"
#include "scene/body/AnimTurnHelper.h"
#include "scene/path/Node.h"
#include "scene/path/PathCell.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class OverrideSet;
class Template;
} // namespace engine

namespace Zelk {

class AudioSourceSettings;
class Ammo;
class Character;
class CharacterAction;
class CharacterControl;
class CharacterRagdoll;
class CharacterSkeleton;
class DoorComponent;
class EffectProto;
class HeadLookSolver;
class Inventory;
class Item;
class LockerComponent;
class SkinItem;
class Uniform;
class Weapon;
class WeaponLink;
class WeaponProto;
enum class DamageTypeParam : std::int32_t;

/// A character in a level: its body, its actions and its part in the party. One class, spread over files by topic:
/// the life cycle and queries in CharacterComponent.cpp and CharacterLife.cpp, actions in CharacterActions.cpp,
/// CharacterLoot.cpp and CharacterCommunication.cpp, walking in CharacterMovement.cpp (a path),
/// CharacterStickMovement.cpp (the stick), CharacterObstacles.cpp and CharacterVehicleDrive.cpp, facing, placing and
/// sleep in CharacterPlacing.cpp, the body in CharacterAppearance.cpp, CharacterAnimation.cpp and CharacterSounds.cpp,
/// the AI's settings in CharacterAI.cpp, and fighting in CharacterCombat.cpp, CharacterTurns.cpp, CharacterAttack.cpp,
/// CharacterShot.cpp, CharacterReload.cpp, CharacterChanceToHit.cpp, CharacterDamage.cpp, CharacterDeath.cpp and
/// CharacterPopups.cpp. Each section below names the files of its bodies.
class CharacterComponent : public BehaviorComponent {
public:
    /// The body part that an attack is aimed at; `None` for an ordinary attack.
    NESTED_NAMED_ENUM(Aim, None, Torso, Eyes, Head, Hands, Legs);
    NESTED_NAMED_ENUM(BodyPart, None = 0, Head = 1, LeftHand = 2, RightHand = 4, LeftLeg = 8, RightLeg = 16);
    NESTED_FLAG_ENUM(BodyPart);
    /// What a death does, combined; `SetAsDead` does none of it.
    NESTED_NAMED_ENUM(KillMode, SetAsDead = 0, Ragdoll = 1, Blood = 16, Log = 256, Sound = 4096, ScriptEvent = 65536);
    NESTED_FLAG_ENUM(KillMode);
    NESTED_NAMED_ENUM(AudioSourceType, Character, CharacterLoop, Weapon);
    /// `Regular` went to bed through its animation; `Force` was laid in the bed pose at once.
    NESTED_NAMED_ENUM(SleepMode, None, Regular, Force);

    /// What the next "Use" animation event runs.
    using UseCallabck = Action<>;

    struct LastAttackResult {
        Ref<ITargetable> target;
        bool hit = false;
    };

    /// A stick's or the keys' request to move, in screen axes: `x` sideways, `y` forward.
    struct DirectionalMovement {
        float x = 0;
        float y = 0;

        void Set(float sideways, float forward);
        void Reset();
        bool NeedMove() const;
        /// From 0 to 1.
        float Speed() const;
        Vector3 GetDirection() const { return {x, 0, y}; }
    };

    /// The vehicle's drive on the world map: a curve on the ground from `p0` to `p1` with the tangents `m0` and `m1`.
    struct VehiclePath {
        /// The `ID` of the path's node that the curve was built for; -1 before a curve or after a new path.
        int curNode = -1;
        Vector2 p0{0};
        Vector2 p1{0};
        Vector2 m0{0};
        Vector2 m1{0};
        float dist = 0;
        /// From 0 at `p0` to 1 at `p1`.
        float t = 0;
        /// The curve backs away from a node that lies behind the vehicle.
        bool moveback = false;
    };

    static constexpr float WHOOP_POPUP_WAIT_TIME = 0.5f;
    static constexpr float WHOOP_POOUO_TIME_DIFFERENCE = 1.0f;
    /// The death of a character whose wounds killed it: every effect of a death.
    static KillMode regularKillMode;

    // ----- Binding, queries and life cycle: CharacterComponent.cpp, CharacterLife.cpp

    CharacterComponent();
    ~CharacterComponent() override;

    /// The bound entity; creates and binds a new `Character` when none is bound. Null when it is of another kind.
    Shared<Character> GetCharacter() const;
    bool HasPerk(Perk perk) const;
    bool IsPlayer() const;
    bool IsTeamMate() const;
    bool IsPlayerOrTeammate() const;
    /// Team mates count as AI.
    bool IsAi() const;
    bool IsHuman() const;
    bool IsSmallCreature() const;
    bool IsMale() const;
    /// "" for a male, "_fm" otherwise: the suffix of gendered text keys.
    std::string GetGenderPostID() const;
    /// The player's name for the player; otherwise the name that the entity's keywords or its prototype give.
    std::string GetShortName() const;
    bool HasKnownName() const;
    std::string GetKnownName() const;
    /// Its animation is there and its set-up has run.
    bool IsInited() const;
    bool IsInDistance(const Vector3& position, int sqDistance) const;
    /// Marks the grid cells that it stands on.
    int GetPathId() const;
    PathCell GetCell() const { return _cell; }
    bool HasAction() const;
    bool InIdleState() const;
    bool InSleepState() const { return _sleep != SleepMode::None; }
    bool InSleep() const;
    bool InSleepTransition() const;
    /// The player and the team mates travel with the player's file.
    SaveMask GetMask() const override;
    /// Grid distance: the horizontal distance plus a half, halved and truncated.
    static unsigned GetTargetDistance(const Vector3& from, const Vector3& target);
    unsigned GetTargetDistance(const Vector3& target) const;

    /// Seconds of real time from an idle that is seen until a random idle may play, and the most that is added.
    static constexpr double RandomIdleDelay = 10;
    static constexpr float RandomIdleSpread = 30;

    Ref<CharacterControl> GetController() const { return Controller; }
    void SetController(Ref<CharacterControl> controller) { Controller = std::move(controller); }
    /// The bone links of the model; null before the model is there.
    Ref<CharacterSkeleton> GetSkeleton() const;
    Ref<engine::Animator> GetAnimator() const;
    Ref<engine::Animator> GetAnimation() const { return GetAnimator(); }
    Ref<Transform> CameraTarget() const;
    const std::vector<Node>& Path() const { return _path; }
    float MoveSpeed() const { return _moveSpeed; }
    bool ForceRun() const { return _forceRun; }
    void SetForceRun(bool value) { _forceRun = value; }
    bool CanFollowThis() const { return _canFollowThis; }
    void SetCanFollowThis(bool value) { _canFollowThis = value; }
    bool CloseBackpackByScript() const { return _closeBackpackByScript; }
    void SetCloseBackpackByScript(bool value) { _closeBackpackByScript = value; }
    const Vector3& HeadLookTarget() const { return _headLookTarget; }
    void SetHeadLookTarget(const Vector3& value) { _headLookTarget = value; }
    const Quaternion& DestinationOrientation() const { return _destinationOrientation; }
    void SetDestinationOrientation(const Quaternion& value);
    void setCustomSpeed(float speed) { _customSpeed = speed; }
    void SetupMoveMultiplier(float multiplier) { _moveMultiplier = multiplier; }
    void EnableRandomIdle(bool enable) { _hasAnimParamRandomIdle = enable; }
    void PreventRotation(bool value) { _preventRotation = value; }
    /// The running animation has reported that it is ready.
    void AnimReady() { _waitAnimation = false; }
    /// An order waits for the running animation to report that it is ready.
    bool WaitsForAnimation() const { return _waitAnimation; }

    void InvalidateController();
    /// Takes the grid cell under the character.
    void Cell();
    void UnCell();
    /// Takes its place in the level again where it stands.
    void ReSpawn();
    void Spawn();
    void SetVisible(bool visible);
    void EnableSelection(bool value);
    /// Sets the layer of the root's object and of everything below it.
    static void MoveToLayer(Transform& root, int layer);
    /// The character that the collider belongs to, directly or through the proxy on a part of its body.
    static Ref<CharacterComponent> OfCollider(const Ref<engine::Collider>& collider);
    void Cleanup();
    void OnLevelIn();
    void OnLevelOut();
    void Release();
    void Deactivate() override;
    void OnSerialize(Json& node) override;
    void OnDeserialized(const Json& node) override;
    /// The world clock's tick: effects run and the character record ages by `delta` seconds.
    void GameUpdate(float delta);

    // ----- Controller and action: CharacterActions.cpp

    // The character's own interactions, in scene/actions/CharacterActions.h.
    class ProcessTargetAction;
    class DialogAction;
    class PocketAction;
    class StealAction;
    class LockpickAction;
    class CloseBoxAction;
    class GoAwayAction;

    /// The character's one queued action, activated at once; null clears it.
    void SetAction(const Shared<CharacterAction>& action);
    /// The queued action picks a lock or works on a target.
    bool IsSpecialOrderActive() const;
    void StopAction();
    /// Ends the walk: speeds to 0; with `doAction` the queued action runs.
    void ToIdle(bool doAction);
    /// Plays a gesture; `callback` runs at its "Use" event. Lost without an animator, or while another animation is
    /// awaited.
    void UseAnim(UseCallabck callback, const std::string& trigger);
    /// The remark of a team mate that steps aside for this character.
    void WhoopGiveway(CharacterComponent& cc);
    /// The door whose doorway holds the node; null when none does.
    static Ref<DoorComponent> FindDoorByLockable(const Node& node);
    /// Walks within `distance` grid cells of the target and works on it there.
    void ProcessTarget(ITargetable& target, int distance);
    /// Talks to a living character, or goes through a dead one's pockets.
    void Use(CharacterComponent& character) override;
    void Steal(CharacterComponent& character);
    void Lockpick(LockerComponent& locker);
    void CloseBox(LockerComponent& locker);
    /// Walks up to the target and asks it to step aside.
    void GoAway(CharacterComponent& target);
    /// Takes the queued action off its slot and does it when the character stands within its range.
    void DoAction();
    void FishAnim(UseCallabck callback);
    /// The animation's "Use" event.
    void OnUse();
    /// Starts the dialog script with a character or an object; an empty `customDialog` takes the character's own.
    void DoDialog(SceneObject& target, const TextResourceRef& customDialog);
    /// Runs the script of a text resource on the object; nothing for an empty one.
    void PlayState(const TextResourceRef& resource, SceneObject& object);
    void OnDialogBegin();
    void OnDialogEnd();
    /// Steps aside onto the nearest free cell, if there is one.
    void GoAway();

    // ----- Looting, dropping and consumables: CharacterLoot.cpp

    /// Opens the pocket screen on a living target, or on the bodies that lie on the target's cell.
    void DoPocket(CharacterComponent& target, bool steal);
    /// Moves a body's belongings into the pocket; its equipment is shown there and stays worn.
    void MergeItem(Inventory& inv, Character& character);
    /// On a body: its pocket script, and the meat that a cannibal finds once.
    void OnDeadLoot(bool fromCanibal);
    /// On a body, as the pocket closes: what the looter took from its slots is gone from them.
    void CkeckSlostsOnClose(Inventory& target);
    /// On the first body, as the pocket closes: the items left in it become this character's.
    void OnPocketClosed(Inventory& target);
    /// Drops a carried item at the character's feet.
    void DropItem(const Shared<Item>& item);
    /// An item whose prototype has no scene template stays where it was.
    void DropItemAtPosition(const Shared<Item>& item, const Vector3& point);
    /// Witnesses of an armed charge that was dropped turn against the dropper.
    void OnDrop(const Shared<Item>& item);
    /// This character receives the consumable in the initiator's hand; false when it refuses.
    bool ApplyConsumableFromMainItemSlotToThis(CharacterComponent& initiator);
    void WhoopConsumable(const std::string& whoop);
    void ShowAnimConsumableUse();

    // ----- Stealing and communication: CharacterCommunication.cpp

    /// The first who sees this character take what belongs to the faction; null for nobody.
    Ref<CharacterComponent> CanSteal(const std::string& fraction);
    /// False when someone of the faction saw the theft, once the thief is punished.
    bool TrySteal(const std::string& fraction);
    /// Fills `result` with the living characters but this one around the position. With `checkSneak` a character
    /// of little alertness searches less far.
    void GetCharactersInRange(const Vector3& position, float dist, bool checkSneak,
                              std::vector<Ref<CharacterComponent>>& result);
    /// Whether this character and its partner name each other; a link that is broken is forgotten.
    bool HasCommunication();
    bool TryToBeginCommunication(float dist);
    bool SendCommunicatioCommand(GameEvents::CommunicationEventType command);
    void CloseCommunication();

    // ----- Walking a path: CharacterMovement.cpp

    bool IsMoving() const;
    bool HasPath() const { return !_path.empty(); }
    /// Plans a walk to the point and starts it; `discardRadius` cells short of it when above 0.
    void MoveTo(const Vector3& point, int discardRadius, bool allowRun);
    void OnPathFounded(const std::vector<Node>& path);
    /// The frame's step along the path, or after the stick when there is none.
    void UpdateMovement();
    /// Ends the path; a step under way may be kept so that it ends on a cell.
    void StopPath(bool force);
    /// Stops and goes idle, with the queued action when `doAction`, unless a step back to the cell's centre remains.
    void Stop(bool doAction);
    /// Moves its occupation of the walk grid to the cell (x, y). While `moving` it leaves a cell that someone else
    /// holds to them; otherwise such a cell becomes free.
    void SetCell(int x, int y, bool moving);
    /// Whether the cells on the straight line between two cells are free for `busyId`; with `check` also whether
    /// each can be stepped to from the first by height.
    bool CheckApproxMovmentLine(int busyId, int x0, int y0, int x1, int y1, bool check) const;
    /// Starts opening the closed door ahead; true while the character now waits for it.
    bool ProcessDoorStop();
    void ResetCustomSpeed() { _customSpeed = -1.0f; }
    /// Sets the speed at once, without easing towards the desired one.
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float MoveSpeedDesired() const { return _moveSpeedDesired; }
    bool IsRunning() const { return _running; }
    const Vector3& DestinationPosition() const { return _destinationPosition; }
    const VehiclePath& GetVehiclePath() const { return _vPath; }

    // ----- Walking by the stick: CharacterStickMovement.cpp

    bool HasDirectionalMove() const;
    void SetDirectionalMove(float x, float y) { directioanlRequest.Set(x, y); }
    bool CanUseDirectionalMove() const;

    // ----- What a step may enter, and its pace: CharacterObstacles.cpp

    /// The move from `position` to `newPos` slid along or stopped by the cells around that it may not enter.
    Vector3 CheckCollision(const Vector3& position, const Vector3& newPos) const;
    /// Whether the mover `id` may step from `center` to `n`; `skipObstacleTest` lets it onto cells nobody may stand on.
    static bool CanPlayerPass(const Node* center, const Node* n, int id, bool skipObstacleTest);
    static bool CircleIntersectRectangle(float cX, float cY, float cR, float rX, float rY, float rW, float rH);
    /// From 0.8 with no Outdoorsman skill to 2.05 at 100.
    float GetWorldMapSpeedModifier() const;
    float GetSpeedMultiplier() const;

    // ----- The vehicle's drive on the world map: CharacterVehicleDrive.cpp

    /// Replaces the straight step of a driving vehicle with the step along its curve.
    void ProcessVehicleMovement(Vector3& newPos);
    /// Builds the curve to the destination; false when it leaves walkable ground.
    bool CalcBezie(float magnitude);
    static Vector2 Bezie(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1);
    static Vector2 BezieDir(float t, Vector2 p0, Vector2 p1, Vector2 m0, Vector2 m1);

    // ----- Facing, placing and sleep: CharacterPlacing.cpp

    void LookAt(const Vector3& point, bool forceRotate);
    void LookDir(const Vector3& direction, bool forceRotate);
    /// In degrees; negative when `b` lies to the left of `a` seen from above.
    static float SignedAngle(const Vector3& a, const Vector3& b);
    void Teleport(const Vector3& point, bool align, bool checkForObstacles);
    struct FixedPosition {
        bool found = false;
        bool changed = false;
        Vector3 position{0};
    };
    /// The nearest free cell within the ring at `radius`, for a character that stands where it may not.
    FixedPosition FixPositionIfInObstacle(int radius);
    void InvalidateDestination();
    void ToSleep(const Quaternion& facing, bool force, bool mirror);
    void Wakeup(bool force);
    /// Of the character's own rigid body and of every one below it.
    void SetDetectCollision(bool on);

    // ----- Body and appearance: CharacterAppearance.cpp

    NESTED_NAMED_ENUM(InvalidateShieldMode, Auto, InHand, Pickaback);

    /// Settles the looks that are still unset by chance and keeps them, then dresses the body: skin, hair colour,
    /// hair and beard.
    void InitAppearance();
    /// Rebuilds the model in the active hand and the animator's weapon state. `onWeaponLoaded` runs once the
    /// animation set for the weapon is in place, at once when none is to be loaded, and never without a skeleton.
    void InvalidateWeapon(bool playAnim, const Action<>& onWeaponLoaded = {});
    void InvalidateShield(InvalidateShieldMode mode);
    void InvalidateRucksack();
    void InvalidateCap();
    void InvalidateArmor();
    void InvalidateMask();
    void InvalidateAllSlots(bool shouldInvalidateWeapons);
    /// Shows or hides the hair and the beard as the headgear asks.
    void InvalidateAppearance();
    /// Gives the item's model the materials of the item's look, settling the look first when it is unset.
    void InvalidateSkinItem(SceneObject& go, SkinItem& skinItem);
    /// Keeps the parts of a model that are made for this character's gender and destroys the others.
    void ShowObjectByGender(SceneObject& go);
    static Vector3 ReScale(const Vector3& a, const Vector3& b);
    /// Swaps the hand slots; a person does it through its animation, which ends in `OnSwitchWeapon`.
    void SwitchWeapon();
    void OnSwitchWeapon();
    /// Takes the model out of the hand for a while; the slot keeps its weapon.
    void HideWeapon();
    /// Puts the weapon of the active hand into the inventory.
    void RemoveWeapon();
    /// A pumpkin worn on the head takes a head hit and is gone.
    bool CheckPumpkinHead();
    void AddAnimationRef(const AnimationClipRef& animationRef);
    void OnAnimationControllerLoaded(const Shared<engine::OverrideSet>& controller);
    void SetScaleFactor(float factor);
    /// The links of the model in the hand; null when it has none.
    const Ref<WeaponLink>& GetWeaponLink() const { return _weapon; }

    // ----- Animation and head look: CharacterAnimation.cpp; the clips' events reach it through CharacterAnimEvent

    /// Learns the parameters of the animator's controller; again after every change of controller.
    void SetupAnimatorTriggers();
    bool HasAnimatorParameter(std::string_view paramName) const;
    /// Writes only a parameter that the animator has, and only when the value changed.
    void SetupAnimParam(AnimParam<float>& param, float value);
    void SetupAnimParam(AnimParam<bool>& param, bool value);
    /// The frame's step: movement and battle parameters, turning the body, the battle blend.
    void UpdateAnimState();
    void UpdateAnimatorSpeed();
    void SetAnimSpeed(float speed);
    void PlayAnim(const std::string& anim);
    void PlayCrossAnim(const std::string& anim, float fade);
    void SetAnimTrigger(const std::string& name);
    /// Readies the bending of spine and neck, for a person whose skeleton has hips.
    void InitHeadLook();
    void BeginHeadLook(const Vector3& pos);
    void EndHeadLook();
    /// After every frame update: the head turns towards its target as far as the animation allows.
    void UpdateHeadLook();
    /// How far the head look shows just now, from 0 to 1.
    float HeadLookEffect() const;
    /// The running animation lets the head look.
    bool HeadLookState() const { return _headLookState; }
    void SetHeadLookState(bool state) { _headLookState = state; }
    /// The body goes limp: the ragdoll starts and the head look stops at once.
    void ApplyRagdoll();
    AnimTurnHelper& TurnHelper() { return _turnHelper; }
    /// The last cell of the path; none without a path.
    std::optional<Node> GetDestination() const;

    // ----- Sounds: CharacterSounds.cpp

    /// Which steps of a clip sound: all, or only those of walking or of running.
    NESTED_NAMED_ENUM(AimStepMode, Auto, Walk, Run);
    using GroundType = CreatureProto::SoundsData::GroundType;

    /// Made on first use, on the character's own object.
    Ref<engine::AudioSource> GetAudioSource(AudioSourceType type);
    /// A new source, which takes its settings from the creature once they have loaded.
    Ref<engine::AudioSource> AddAudioSource(SceneObject& go, AudioSourceType type);
    void SetAudioSourceData(const AudioSourceSettings* settings, AudioSourceType type, engine::AudioSource* source);
    /// Silent before the character is placed and when it was loaded dead. The loop source plays one sound at a time.
    void PlaySound(const Shared<engine::AudioClip>& sound, float volume, AudioSourceType type);
    void PlaySoundOnPlace(const Shared<engine::AudioClip>& sound, float volume);
    /// Heard from a point of its own until the clip ends, whatever the state of the character.
    void PlaySoundAtPosition(const Shared<engine::AudioClip>& sound, const Vector3& position, float volume,
                             AudioSourceType type);
    void PlayRandomSound(const std::vector<AudioClipRef>& sounds, float volume, AudioSourceType type);
    void PlayRandomSoundAtPosition(const std::vector<AudioClipRef>& sounds, const Vector3& position, float volume,
                                   AudioSourceType type);
    /// One of the creature's sounds of that key.
    void OnAnimPlaySound(const std::string& sound);
    void PlayAnimSound(const std::string& name, AudioSourceType type);
    void StopLoopSound();
    /// A footstep on the ground under the character.
    void OnAnimStep(AimStepMode mode);
    /// What a step of that mode sounds like now; null when it is silent.
    const std::vector<AudioClipRef>* StepSounds(AimStepMode mode) const;
    /// A ground zone was entered; leaving it undoes only what it set.
    void BeginGroundType(int objectid, GroundType groundType);
    void EndGroundType(int objectid);
    GroundType GetGroundType() const { return _groundType; }
    /// Ranged weapons sound on a source of their own.
    AudioSourceType GetWeaponAudioSourceType() const;
    /// Below the bone with `child`, else at its place in the world.
    void SpawnParticle(const Shared<engine::Template>& particle, Transform& bone, bool child);

    // ----- The AI's settings: CharacterAI.cpp

    /// Orders clothing dearest first: -1 when `a` costs more than `b`, 1 when less, 0 when the same.
    static int UniformSorter(const Shared<Uniform>& a, const Shared<Uniform>& b);

    /// The "__AI_BEHAVIOR" keyword, else the prototype's behaviour.
    CharacterProto::AIBehavior AiBehavior() const;
    /// Answers with a remark after the change when `showWhoop` is set.
    void SetAIBehavior(CharacterProto::AIBehavior aiBehavior, bool showWhoop);
    /// Fights with close-combat weapons only.
    bool AiCloseCombatMode() const;
    /// Chooses the weapon anew.
    void SetAiCloseCombatMode(bool mode);
    /// The scene-object name of the preferred target; "" for none.
    std::string AiBestTarget() const;
    void SetAIBestTarget(const std::string& targetName);
    /// The id of the grid node to hold; -1 for none.
    int AiCapturePointID() const;
    void SetAICapturePoint(int id);
    void RemoveAICapturePoint();
    /// Set once the character dropped its weapon, until the AI has looked for another.
    bool AICheckDropWeapon() const;
    void SetAICheckDropWeapon(bool value);
    /// Forgets the preferred target and the node to hold.
    void ResetAIBattleData();
    /// A keyword of the AI's as a decimal integer. Missing, it gives `defaultValue`; any other text that is no integer
    /// gives it too, with a warning.
    int GetAIKeywordInt(std::string_view key, int defaultValue) const;

    /// Takes the best usable weapon of the hands and the inventory into the active hand; false when none is usable,
    /// and the hand is then emptied into the inventory.
    bool CheckBestWeapon();
    /// Wears the dearest piece of each checked slot's type from what is worn and carried.
    void CheckBestUniform(bool checkArmor, bool checkCap, bool checkBackpack, bool checkMask, bool checkShield);
    /// Wears the dearest carried shield in the rucksack slot when the hand weapon still hits well with it. Changes
    /// neither the look nor the modifiers.
    void CheckBestRucksackOrShield();
    void RegimentEquip(bool armor, bool weapon, bool cap, bool backpack, bool mask, bool shield);

    /// Its controller's part when the character starts a battle.
    void Summon();
    /// The head bone, else the character's own position.
    Vector3 GetEyePosition() const;

    // ----- Fighting: CharacterCombat.cpp

    /// The blood pool is due once the death animation has ended.
    void ShowBloodBlob();
    /// A developer's push: the body goes limp and the hips take the blow.
    void RagdollDebugForce(const Vector3& force);

    // ----- Fighting, turns in battle: CharacterTurns.cpp

    /// Fills the action points, heals by perks, counts the stun down, and hands the turn to the controller.
    void TurnBegin();
    /// The controller acts only while the character is idle; the turn passes once it is idle with no points left.
    void TurnUpdate();
    void TurnEnd();
    /// Layer 0 stands in an idle state, with no transition and no animation awaited.
    bool IsIdle() const;
    /// The character waits until its running animation reports that it is ready.
    void WaitAnimation();
    /// The awaited animation only swaps the hands, which fights nobody.
    bool SwitchesWeapon() const { return _waitAnimation && _switchingWeapon; }
    bool InBattle() const;
    bool HasStun() const;
    /// With `outBattle` the character also leaves the battle stance and the battle.
    void ResetStun(bool outBattle);
    bool HasPanic() const;
    bool HasHallucinating() const;
    /// Someone attacked this character: it pursues, and draws in those of its faction around it. The attacker may be
    /// null, as for a summoned character that joins its faction's battle.
    void HotPursuit(CharacterComponent* attacker);
    /// For the player and each team mate when a battle ends.
    void OnBattleEnd();
    /// Its share of the experience of a battle that ended.
    void OnCollectBattleExp(int exp);
    /// Experience earned outside a battle.
    void OnCollectExp(int exp);
    /// Rolls the effect's chance and begins it.
    void BeginEffect(const Shared<EffectProto>& effect, CharacterComponent* initiator);
    void RemoveEffect(const Shared<EffectProto>& effect);
    bool HasEffect(const Shared<EffectProto>& effect) const;

    // ----- Fighting, attacks, shots and reloading: CharacterAttack.cpp, CharacterShot.cpp, CharacterReload.cpp

    /// `Attack` never answers `OutOfRange`: callers check the range before they order an attack.
    NESTED_NAMED_ENUM(AttackResult, Done, OutOfAmmo, OutOfRange, JamWeapon);
    NESTED_NAMED_ENUM(FixJamResult, Done, OutOfActionPoints);
    NESTED_NAMED_ENUM(KickMode, Default, Kick_2, Kick_3, Kick_4, Kick_5, Kick_6);
    NESTED_NAMED_ENUM(PunchMode, Default, Punch_2, Punch_3, Punch_4, Punch_5, Punch_6);
    NESTED_NAMED_ENUM(ReloadResult, Done, OutOfActionPoints, OutOfAmmo, Already);

    /// Pays for the attack, faces the target and starts the animation of its kind; the animation's events resolve
    /// it. A jammed or empty weapon answers at once and costs nothing.
    AttackResult Attack(ITargetable& target, Aim aim);
    /// Resolves the attack under way at `mTarget`: every cartridge and pellet, the hits, and the weapon's state after.
    void Attack();
    AttackResult CheckWeapon() const;
    bool HasAttackTarget() const { return static_cast<bool>(mTarget); }
    // The attack kinds: each waits for its animation and sets its trigger.
    void Throw();
    void Stomp(bool punch);
    void Nindzutsu(bool hand);
    void Kick(KickMode mode);
    void Punch(PunchMode mode);
    void Melee();
    // What the clips of attacks and reloads tell at their moments.
    void OnAnimPreAttack();
    void OnAnimAttack();
    /// The clip's "Shot" event: one bullet of the attack under way is shown.
    void OnAnimShot();
    void OnAnimChangeAttackDir(int attackDirectory);
    void OnAnimReload();
    /// An object that the clip made flies to the target and resolves the attack when it lands.
    void StartProjectile(const Ref<SceneObject>& projectile);
    /// Turns the hit reaction towards `from`; `swapAttack` turns it by quarters for a human.
    void SetAttackDirection(const Vector3& from, int swapAttack);
    void Dodge(CharacterComponent& attacker, int swapAttackDir);
    /// The player has confirmed an attack on this character.
    void OnAimed(CharacterComponent& attacker);
    /// The armour class, with the action points that the character could spend dodging.
    int DodgeClass() const;
    ReloadResult ReloadWeapon(bool forceAP);
    /// The carried rounds that the weapon would be reloaded with; null for none.
    Shared<Ammo> FindAmmo(const Weapon& weapon) const;
    FixJamResult FixJamWeapon();
    /// Keeps the shot mode one that the weapon in hand can use now; with `next` it moves on to the following one.
    void InvalidateShotMode(bool next);
    void NextShotMode() { InvalidateShotMode(true); }

    // ----- Fighting, chance to hit, damage, death and gore: CharacterChanceToHit.cpp, CharacterDamage.cpp,
    // CharacterDeath.cpp

    /// One friendly-fire weight of `ChanceToHitAll`: the chance in 0..1 that the shot hits that character.
    struct FireLineChance {
        Ref<CharacterComponent> character;
        float chance = 0;
    };

    /// What aiming at the part takes off the chance to hit, in percent.
    static int GetAimAccuracy(Aim aim);
    /// From `min` to `max`, both included.
    static int GetDice(int min, int max);
    static bool GetDiceBool();
    /// `GetDice(min, max)` with `luckMul` times the character's luck added, or taken off when not `plus`.
    int DiceLuck(int min, int max, int luckMul, bool plus) const;
    /// Line of sight from its own cell to the target's.
    bool CheckVisibility(const ITargetable& target) const;
    /// Line of sight from the cell (x0, y0) to the target's.
    bool CheckVisibilityByPos(const ITargetable& target, int x0, int y0) const;
    /// Line of sight from its own cell to the cell (x0, y0); the target is not looked at.
    bool CheckVisibilityByTargetPos(const ITargetable& target, int x0, int y0) const;
    /// Cells that are walls, or rise more than 2 above the higher end, block; cells off the grid never do.
    static bool CheckVisibilityLine(int x0, int y0, int x1, int y1);
    /// The percentage chance, 0 to 99, to hit `target` from its own cell in the current shot mode, `addChance` and
    /// the bodies in the way included.
    int ChanceToHit(const ITargetable& target, int addChance, bool headshot) const;
    int ChanceToHitByPos(const ITargetable& target, int addChance, int posX, int posY, bool headshot,
                         int friendlyFire) const;
    int ChanceToHitByPosAndTarget(const ITargetable& target, int addChance, int posX, int posY, int posX2, int posY2,
                                  bool headshot, int friendlyFire) const;
    /// Without the bodies in the way.
    int CalcChanceToHit(const ITargetable& target, ShotMode shotMode, int addChance, bool headshot) const;
    int CalcChanceToHitByPos(const ITargetable& target, ShotMode shotMode, int addChance, int posX, int posY, int posX2,
                             int posY2, bool headshot) const;
    /// What the living bodies on the line before the target take off the chance; 0 or less.
    int GetAddChanceByFriendlyFireLine(int x0, int y0, int x1, int y1, int targetID, int friendlyFire) const;
    /// For every character that a shot at `target` from `from` may hit, the chance that it does; for the AI's weighing
    /// of friendly fire.
    std::vector<FireLineChance> ChanceToHitAll(const Vector3& from, CharacterComponent& target, int addChance,
                                               bool headshot) const;
    /// The characters on a line of fire that strays sideways at random, in the order the line meets them.
    std::vector<Ref<CharacterComponent>> GetTargetsOnFireLine(CharacterComponent& target, int maxRange, int dispersion);
    std::vector<Ref<CharacterComponent>> GetTargetsOnFireLineFixedDispersion(const Vector3& from,
                                                                             CharacterComponent& target, int maxRange,
                                                                             int dispersion) const;

    /// The damage of one bullet or blow of the attack under way that hits `victim`, handed to its `Damage`. `bullet`
    /// counts from 0 within the attack, `margin` is the chance less the roll (at least 1); `firstCritical` is cleared
    /// by a critical.
    void HitDamage(CharacterComponent& victim, int bullet, int margin, int swapAttackDir, bool& firstCritical,
                   bool orderedTarget);
    /// A resolved hit: the damage is through armour already. Messages, popups, stun, panic, drop, blindness, and
    /// death when the hit points fall below 1.
    void Damage(int damage, const Vector3& from, CharacterComponent& attacker, Aim aim, bool burst, bool ops,
                int swapAttackDir, bool crit, int stunTurn, DamageTypeParam dmgType, bool ignoreArmor, int panicChance,
                int dropChance, int blindChance);
    /// A hit at the torso, without burst or critical.
    void Damage(int damage, const Vector3& from, CharacterComponent& attacker, int stunTurn, DamageTypeParam type,
                int panicChance);
    /// Once: the character is dead for good, with the effects that `mode` names. `attacker` may be null.
    void Dead(CharacterComponent* attacker, KillMode mode);
    /// Kills without an attacker; nothing for one that is dead already.
    void Kill(KillMode mode);
    /// The body takes its dead pose; `force` at once, as a body that was loaded dead.
    void OnDead(bool force);
    /// The death animation for a hit at `aim`, as far as the animator has it.
    void SetDeathAnim(Aim aim, bool burst);
    /// A negative amount wounds, but never kills at once: the frame's death check does.
    void Heal(int hp, bool showNothing);
    /// A wound without a hit, as from a hazard.
    void DirectDamage(int damage);
    /// A blast that nobody set off: the wound, and the stun it rolled, without an attacker to answer.
    void UnclaimedDamage(int damage, int stunTurn);
    bool HasHurt() const;
    bool IsDead() const;
    bool IsEnemy(const CharacterComponent& other) const;
    bool IsEnemyByFractionIdx(int otherFraction) const;
    /// The parts lost in death come off the body.
    void SpawnGoreLimbs(bool showBlood);
    void SpawnGoreLimb(bool showBlood, BodyPart part);
    /// The blood pool's template has loaded.
    void OnBlood(const Shared<engine::Template>& blob);
    /// The clips' events of a death and of a hit.
    void OnAnimDead();
    void OnBloodGore(bool showBlood);
    void OnAnimHit();

    // ----- Fighting, target info and popups: CharacterPopups.cpp

    /// The floating bar over the character, each frame: shown near the camera's look point in battle or while the
    /// player aims by hand.
    void UpdateTargetInfo();
    /// Where its remarks float, relative to its position; higher while it holds a bar.
    Vector3 GetWhoopPosition() const;
    /// A rising text at a point of the level. Popups that follow each other within a second wait a little longer.
    static void WhoopPopupPosition(const std::string& text, const Color& color, const Vector3& pos, float wait,
                                   float speed);
    /// A rising text over the character; several in one frame start a quarter of a second apart.
    void WhoopPopup(const std::string& text, const Color& color, float wait, float speed);
    /// The remarks of a character that was hit, hit hard, shot at by a friend, or missed. `force` speaks always.
    void ShowHitWhoop(const CharacterComponent& attacker, Aim aim, bool force);
    void ShowCritHitWhoop(const CharacterComponent& attacker, Aim aim, bool drop, bool blind);
    void ShowFrendlyFireWhoop(const CharacterComponent& attacker);
    void ShowDodgeWhoop(const CharacterComponent& attacker);

    // As something to aim at: CharacterDamage.cpp, and the attack on it in CharacterAttack.cpp.
    void OnExplosion(const Vector3& center, int damage, int r2) override;
    bool ProxyDamage(int damageMax) override;
    void OnAttackTarget(CharacterComponent& cc) override;
    bool CanTargetable() const override;
    Vector3 TargetPosition() const override;
    Quaternion TargetRotation() const override;
    bool TargetHasWaitAnimation() const override;
    int GetTargetAC(bool headshot) const override;
    PathCell TargetCell() const override;
    int TargetID() const override;

    // Fields that other parts of the game read and write directly.
    bool InDialog = false;
    /// Waits for a world event; keeps `ToBattle` from being cleared.
    bool InWaiting = false;
    /// Entering the battle stance.
    bool ToBattle = false;
    bool mMoving = false;
    bool movementWaitUse = false;
    bool discardMovementWaitUse = false;
    DirectionalMovement directioanlRequest;
    /// Real time at which the next random idle may play; 0 once a played animation reset it.
    double lastRandomIdleTimer = 0;
    Ref<ITargetable> mTarget;
    Aim mAim = Aim::Torso;

protected:
    // The life cycle: CharacterLife.cpp.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    static std::vector<Node> _checkCollisionIntersected;
    static double _lastTime;

    // The life cycle's steps: CharacterLife.cpp.
    void FinalizeStart();
    void RandomIdleStep();
    void FaceAttackTarget();
    void ShowBloodBlobWhenDown();
    void AddGrassBender();
    void ScheduleRandomIdle(double now);
    void ListenToWorldTime(bool listen);

    // Binding, controller and action.
    Ref<CharacterControl> Controller;
    Shared<CharacterAction> _action;
    UseCallabck _useCallback;
    bool _isInited = false;
    bool _spawn = false;
    std::vector<Ref<CharacterComponent>> _charactersInRange;
    bool _closeBackpackByScript = false;
    bool _canFollowThis = true;
    SleepMode _sleep = SleepMode::None;

    // Found at start.
    Ref<engine::Animator> _animation;
    Ref<CharacterSkeleton> _skeleton;
    Ref<engine::Collider> _collider;
    Ref<Transform> _transform;

    // Movement and grid.
    std::vector<Node> _path;
    Vector3 _destinationPosition{0};
    Quaternion _destinationOrientation = engine::NoRotation;
    PathCell _cell;
    float _moveSpeed = 0;
    float _moveSpeedDesired = 0;
    bool _running = false;
    bool _forceRun = false;
    float _customSpeed = -1.0f;
    float _speedMultiplier = 1.0f;
    float _moveMultiplier = 1.0f;
    VehiclePath _vPath;
    AnimTurnHelper _turnHelper;
    bool _preventRotation = false;

    // Animator state.
    std::vector<engine::AnimatorParameter> _parameters;
    bool _hasBattleOut = false;
    bool _hasAnimParamDodge = false;
    bool _hasAnimParamRandomIdle = false;
    bool _hasAnimParamWeaponType = false;
    bool _hasAnimParamShield = false;
    bool _hasAnimParamHasDestinationDistance = false;
    bool _hasWaitAnimation = false;
    AnimParam<float> _animParamSpeed;
    AnimParam<float> _animParamDestinationDistance;
    AnimParam<float> _animParamRotationSpeed;
    AnimParam<float> _animParamPanic;
    AnimParam<float> _animParamInBattle;
    AnimParam<bool> _animParamHasPath;
    AnimParam<bool> _animParamJoyMovement;
    AnimParam<bool> _animParamBattleMode;
    float _animatorSpeed = 1.0f;
    bool _waitAnimation = false;
    float _toBattleTimer = 0;
    bool _animInBattle = false;
    std::unique_ptr<HeadLookSolver> _headLook;
    Vector3 _headLookTarget{0};
    float _headLookTargetWeight = 0;
    bool _headLookState = true;

    // Body, appearance, sounds and ragdoll.
    Ref<WeaponLink> _weapon;
    std::set<AnimationClipRef> _animationsRefs;
    std::array<Ref<engine::AudioSource>, 3> _audioSource;
    int _groundID = 0;
    CreatureProto::SoundsData::GroundType _groundType = CreatureProto::SoundsData::GroundType::Default;
    bool _fromDie = false;
    std::unique_ptr<CharacterRagdoll> _ragdoll;

    // Death, gore and blood.
    bool _dead = false;
    bool _deadForce = false;
    bool _bloodValue = true;
    bool _showBloodBlob = false;
    std::vector<Ref<SceneObject>> _bloods;
    int _gorePartMask = 0;

    // Combat.
    bool _waitAttack = false;
    LastAttackResult _lastAttackResult;
    Ref<SceneObject> _projectile;
    int _animShotMask = 0;
    int _animShotCount = 0;
    std::optional<Vector3> _animShotMissed;
    ShotMode _attackShotMode = ShotMode::Single;
    int _whoopPopupCounter = 0;

    // Body and appearance: CharacterAppearance.cpp.
    /// Null when the whole model is cut for the other gender.
    Ref<SceneObject> AttachModel(const engine::Template& model, Transform& bone, bool byGender);
    bool LoadWeaponAnimations(int animType, const Action<>& onWeaponLoaded);
    void RebuildUniform(const Shared<Uniform>& uniform, Transform& bone, bool withLooks);
    // Walking a path: CharacterMovement.cpp.
    void StraightenPath(std::size_t earlierLength);
    void MakeTeamMatesGiveWay(const Vector3& point, bool diagonal, bool useMapCostIfExist);
    void StepAlongPath(float deltaTime);
    void DecayVehicleSpeed();
    bool AnimationHoldsMovement() const;
    float DesiredWalkSpeed() const;
    void OpenDoorOnTheWay(const Ref<DoorComponent>& door);
    // Walking by the stick: CharacterStickMovement.cpp.
    void StepByStick(float deltaTime);
    // Looting, stealing and witnesses: CharacterLoot.cpp.
    void LootBodies(CharacterComponent& target, bool steal);
    void OpenPockets(CharacterComponent& target, bool steal);
    /// How far off others see what this character does; 0 or less for nobody.
    float WitnessRadius() const;
    /// Whether `witness` reacts to an armed charge that this character dropped.
    bool SeesDropOf(CharacterComponent& witness) const;
    void RaiseAlarmOverDrop(CharacterComponent& witness);

    // Animation and head look: CharacterAnimation.cpp.
    void UpdateBattleBlend(bool inBattle);
    bool FarFromCamera() const;
    void SettleOutOfBattle(Character* character);

    // The AI's settings and equipment choice: CharacterAI.cpp.
    bool CheckRqWeapon(const Weapon& weapon, bool closeCombat) const;

    // Attacks and shots: CharacterAttack.cpp, CharacterShot.cpp.
    /// The steps of `Attack`, with what they carry from one to the next.
    class AttackResolution;
    void PlayShotEffects(const WeaponProto& proto, ShotMode mode);
    void SpawnThrownProjectile(WeaponProto& proto);
    /// A grenade's blast where the throw lands; answers whether it hurt anybody.
    bool ResolveSplashThrow(const Ref<ITargetable>& target, const Shared<Weapon>& weapon, WeaponProto& proto);
    void SettleWeaponAfterAttack(Character& character, const Shared<Weapon>& weapon, const WeaponProto& proto,
                                 bool fired, bool hit, bool broken);
    void DropThrownWeapon(const Shared<Weapon>& weapon, const WeaponProto& proto, bool hit);

    // Damage, death and gore: CharacterDamage.cpp, CharacterDeath.cpp.
    struct HitFlags {
        bool drop = false;
        bool blind = false;
    };
    bool CanBeStunned() const;
    HitFlags ApplyHitAfterEffects(CharacterComponent& attacker, int panicChance, int dropChance, int blindChance);
    /// False when the item could not be laid in the level, and stays in the hand.
    bool DropFromHand(const Shared<Item>& held);
    void LogHit(int damage, Aim aim, bool ops, bool crit);
    /// The hit's blood at the bone that it struck; answers the damage, which a pumpkin on the head takes whole.
    int SprayBlood(int damage, Aim aim, bool crit, const Vector3& from);
    void CheckOneShotAchievement(CharacterComponent& attacker, int damage, DamageTypeParam dmgType);
    void CountHitResults(CharacterComponent& attacker, int damage, bool crit, int stunTurn);
    void DieOfHit(CharacterComponent& attacker, Aim& aim, bool burst, bool& crit, DamageTypeParam dmgType, int damage,
                  const Vector3& from);
    bool TrySpecialDeath(CharacterComponent& attacker, Aim aim, int fatality);
    void ReactToHit(int stunTurn);
    engine::Routine SpawnBloodSplash(Ref<Transform> parent);

    // Turns in battle: the awaited animation is a swap of the hands.
    bool _switchingWeapon = false;

    // Attacks: a target that no scene object owns, such as a point on the ground aimed at by hand, is kept alive
    // until the blow lands, since `mTarget` only refers to it.
    Shared<engine::SharedObject> _looseTarget;
    void ForgetAttackTarget()
    {
        mTarget = nullptr;
        _looseTarget = nullptr;
    }

    friend class CharacterRagdoll;
    // AI control: it walks, trims and clears the path it plans.
    friend class AIControl;
};

} // namespace Zelk
