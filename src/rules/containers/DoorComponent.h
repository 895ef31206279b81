#pragma once

#include "foundation/entities/TargetableComponent.h"

namespace engine {
class AudioClip;
class ClipAnimation;
class ClipState;
} // namespace engine

namespace Zelk {

class Chest;
class DestructibleProto;
class Door;
class Locker;
class Openable;
class PathPoints;

/// The part of a hit that counts against a destructible object: nothing at or below its threshold, and nothing at all
/// for an object without hit points.
int CountedDamage(const DestructibleProto& proto, int hit);
/// A locked object whose hit points fall below half breaks its lock; a destroyed one does not.
bool LockBreaks(int hitPointsLeft, int hitPoints, bool locked);
/// Where the player aims at an object from: its use spot nearest to the player, or the object itself.
Vector3 AimSpot(const SceneObject& object);
/// Whether a blast reaches the object: at its use spot nearest to the centre, or at the object itself.
bool InBlastReach(const SceneObject& object, const Vector3& center, int r2);
/// A destroyed object gives its cells back to the walk grid.
void FreeCells(SceneObject& object);
/// Plays a clip on the object's audio source when both are there.
void PlayOn(SceneObject& object, const Shared<engine::AudioClip>& clip);

/// Shows a lockable, destructible object: a door or a chest.
class LockerComponent : public TargetableComponent {
public:
    /// Null when the entity is missing or no locker.
    Shared<Locker> locker() const;

    void OnExplosion(const Vector3& center, int damage, int r2) override;
    bool ProxyDamage(int damageMax) override;
    void OnAttackTarget(CharacterComponent&) override {}
    bool CanTargetable() const override;
    Vector3 TargetPosition() const override;
    Quaternion TargetRotation() const override;
    bool TargetHasWaitAnimation() const override { return false; }
    int GetTargetAC(bool) const override { return 0; }
    PathCell TargetCell() const override;
    int TargetID() const override { return 0; }

    void Close() { OnClose(); }
    virtual void OnClose() {}
    virtual bool CanClose() const { return false; }
    virtual void OnHPChanged(int) {}

    void InvalidateTargetInfo();
    /// Applies a hit of `d` through the threshold; answers whether any of it counted.
    bool Damage(int d);

protected:
    void OnDestroyed();
    void CountUnlock();
    /// The right code opened the lock: the player earns its experience and the lock is gone.
    static void RewardPIN(Locker& state);
};

/// A door: it swings through its `Openable`, and blocks its doorway while shut.
class DoorComponent : public LockerComponent {
public:
    class OpenLockerAction;

    /// Reads the authored entity on first use.
    Shared<Door> door() const;

    bool IsOpen() const;
    /// Answers whether it moved: it does not while someone stands in the doorway, or without an `Openable`.
    bool OpenOrClose();
    bool HasLockPoint(const Vector3& position) const;
    void PlayLockedSound();
    void Use(CharacterComponent& character) override;

    /// The use event of a character's try: a key in the active hand opens the lock; without it, the PIN or a refusal.
    void OnUseEvent(CharacterComponent& user);
    /// -1 is a cancelled dialog.
    void OnPIN(int code);
    void OnHPChanged(int hitPointsLeft) override;

protected:
    void Update() override;

private:
    void SwingAndTell();
    /// The open sound, or the close sound for a door that has one and is shutting.
    Shared<engine::AudioClip> SwingSound(const Door& state) const;
    bool DoorwayCanLock() const;
    void LockDoorway(bool locked);

    Ref<Openable> mOpenable;
    Ref<PathPoints> mLockPoints;
    bool m_Init = false;
};

/// A chest: it holds loot behind an optional lock.
class ChestComponent : public LockerComponent {
public:
    class OpenLockerAction;

    Shared<Chest> chest() const;

    void OpenOrClose();
    void Open();
    static void LootChest(ChestComponent& chest);
    void ForceClose();
    void PlayOpenSound();
    void PlayLootingSound();
    void PlayLockedSound();
    void OnClose() override;
    bool CanClose() const override;
    void OnHPChanged(int hitPointsLeft) override;
    void Use(CharacterComponent& character) override;

    /// The use event of a character's try: hallucinations, then the lock, then the loot screen.
    void OnUseEvent(CharacterComponent& user);
    /// -1 is a cancelled dialog.
    void OnPIN(int code);

protected:
    void Update() override;

private:
    /// The loot screen opens for the opener, when there is one.
    void ShowLoot(const Ref<CharacterComponent>& opener);

    Ref<Openable> _openable;
    bool m_Init = false;
};

/// Animates a door leaf or a lid by a clip.
class Openable : public engine::Component {
public:
    NESTED_NAMED_ENUM(State, Open, Close);

    static void Describe(engine::Type<Openable>& type);

    std::string AnimOpen = "Open";
    float speed = 1;

    void Init(bool open);
    bool IsOpen() const { return mState != State::Close; }
    /// Turns a running swing round without restarting it, and then plays no sound.
    void OpenOrClose(const Shared<engine::AudioClip>& sound);

private:
    void Start() override;

    Ref<engine::ClipAnimation> mAnimation;
    Shared<engine::ClipState> mAnimState;
    State mState = State::Close;
};

} // namespace Zelk
