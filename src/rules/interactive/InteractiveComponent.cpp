/*
 * Lets characters use, damage and destroy scripted objects of a level, with fishing places as a
 * special case. Uses, the Info choice and the first update all end in `RunInteract`, which plays
 * the prototype's graph on the scene object. Hits from blasts and proxies go through `Damage`,
 * which adds them up in the `Interactive` entity and calls `OnDestroyed` once the hit points are
 * used up. The component itself keeps only two flags.
 */
#include "rules/interactive/InteractiveComponent.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/items/Item.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scenario/runtime/StateNode.h"
#include "scene/actions/FishAction.h"
#include "scene/actions/UseAction.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathCell.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

namespace {

constexpr int UseAP = 2;
constexpr float RemovalDelay = 0.2f;
constexpr std::string_view FallbackBoom = "Particles/ExplosionDefault";

bool InBattle()
{
    return Game::World() && Game::World()->battle().mInBattle;
}

} // namespace

Shared<Interactive> InteractiveComponent::interactive() const
{
    return GetEntity().As<Interactive>();
}

void InteractiveComponent::Use(CharacterComponent& character)
{
    // Nothing is spent or run yet; the action points and the graph belong to `OnUsed`.
    character.SetAction(MakeShared<UseAction>(*this));
}

void InteractiveComponent::OnInfo()
{
    RunInteract();
}

void InteractiveComponent::RunInteract()
{
    const Shared<Interactive> state = interactive();
    const Shared<InteractiveProto> proto = state ? state->Prototype() : nullptr;
    // A prototype without a graph is a normal case and ends here silently, as does a call while
    // there is no world.
    if (!proto || !proto->Interact.IsValid() || !Game::World())
        return;
    const Shared<engine::TextAsset> graph = proto->Interact.Get();
    if (graph && !graph->Text().empty())
        Game::World()->PlayState(StateNode::LoadSequenceFromString(graph->Text(), proto->Interact.path),
                                 Ref<SceneObject>(&GetSceneObject()), false);
}

void InteractiveComponent::OnUsed(CharacterComponent& user)
{
    const Shared<Interactive> state = interactive();
    const Shared<InteractiveProto> proto = state ? state->Prototype() : nullptr;
    const Shared<Character> character = user.GetCharacter();
    // The battle rule is checked before any points are taken, so a refused use costs nothing.
    if (!proto || !character || (InBattle() && !proto->CanUseInBattle))
        return;
    character->SetAP(character->AP() - UseAP);
    // With the animation, the graph waits for the callback; without it, the graph starts within
    // this call. The points are gone by then in both cases.
    if (proto->ShowUseAnim)
        user.UseAnim(CharacterComponent::UseCallabck(this, &InteractiveComponent::RunInteract), "Use");
    else
        RunInteract();
}

bool InteractiveComponent::Damage(int d)
{
    const Shared<Interactive> state = interactive();
    const Shared<InteractiveProto> proto = state ? state->Prototype() : nullptr;
    if (!proto)
        return false;
    // A hit that counts for 0 leaves no damage and no message, and the caller gets false.
    const int counted = CountedDamage(*proto, d);
    if (counted == 0)
        return false;
    state->damage += counted;
    if (Game::World())
        Game::World()->Msg(false, "notification.battle.damage_obj", {proto->Caption(), std::to_string(counted)});
    // Damage adds up over hits. With 20 hit points and 15 already taken, a counted 6 makes 21 and
    // destroys the object; a counted 4 makes 19 and does not.
    if (state->damage >= proto->HitPoints)
        OnDestroyed();
    return true;
}

// Reads the prototype without a null check, so it may be called only where the entity and its
// prototype are known to exist, as in `Damage`.
void InteractiveComponent::OnDestroyed()
{
    const Shared<InteractiveProto> proto = interactive()->Prototype();
    FreeCells(GetSceneObject());
    _shouldBeDestroyed = proto->RemoveOnDestroy;
    if (Game::World())
        Game::World()->gameEvents().OnDestroyDestructible(Ref<EntityComponent>(this));
    const Transform& where = GetTransform();
    // An `ExplosiveLink` takes the place of the prototype's own blast. Otherwise `Boom` is used if
    // it is set, and the fallback only for an object that will be removed; one that stays and has
    // no `Boom` gets no blast.
    if (const Ref<ExplosiveLink> link = GetSceneObject().GetComponent<ExplosiveLink>()) {
        link->Explosion();
    } else if (proto->Boom.IsValid() || _shouldBeDestroyed) {
        // The object goes only once its blast is placed, or once that failed to load.
        const SceneObjectRef boom = proto->Boom.IsValid() ? proto->Boom : SceneObjectRef(std::string(FallbackBoom));
        const Shared<engine::Template> look = boom.Get();
        if (look)
            engine::Instantiate(*look, where.Position(), where.Rotation());
    }
    if (_shouldBeDestroyed) {
        _shouldBeDestroyed = false;
        // The delay leaves the object in the scene for another 0.2 after its blast is placed.
        engine::Destroy(Ref<engine::Object>(&GetSceneObject()), RemovalDelay);
    }
}

// Distance only decides whether the blast hits: an object within reach gets the full damage passed
// on to `Damage`.
void InteractiveComponent::OnExplosion(const Vector3& center, int damage, int r2)
{
    if (InBlastReach(GetSceneObject(), center, r2))
        Damage(damage);
}

bool InteractiveComponent::ProxyDamage(int damageMax)
{
    // The caller hears true even if the threshold swallowed the hit.
    Damage(damageMax);
    return true;
}

bool InteractiveComponent::CanTargetable() const
{
    const Shared<Interactive> state = interactive();
    const Shared<InteractiveProto> proto = state ? state->Prototype() : nullptr;
    // With 20 hit points the object can be aimed at up to a damage of 19. Hit points of 0 rule it
    // out as a target from the start.
    return proto && proto->HitPoints > 0 && state->damage < proto->HitPoints;
}

Vector3 InteractiveComponent::TargetPosition() const
{
    return AimSpot(GetSceneObject());
}

Quaternion InteractiveComponent::TargetRotation() const
{
    return GetTransform().Rotation();
}

PathCell InteractiveComponent::TargetCell() const
{
    return Pathfinder::GetCell(TargetPosition());
}

void InteractiveComponent::Update()
{
    if (!_isInited) {
        // Set before the work below, so the start steps run once per component, whatever the graph
        // does. The player's `lastInteractive` is already set when the graph starts.
        _isInited = true;
        if (const Ref<PlayerControl> player = Game::World() ? Game::World()->Player() : nullptr)
            player->lastInteractive = Ref<EntityComponent>(this);
        RunInteract();
        PlayBehavior(false);
    }
    const Shared<Interactive> state = interactive();
    // Passes on the current numbers at every update, so hits and changes made by a graph both get
    // through.
    if (state && state->Prototype())
        InvalidateTargetInfo(state->Prototype()->HitPoints, state->damage);
}

Shared<Interactive> FishingComponent::fishing() const
{
    Touch();
    return interactive();
}

void FishingComponent::Use(CharacterComponent& character)
{
    const Shared<Character> fisher = character.GetCharacter();
    // Only the slot chosen by `MainItemIndex` counts; a rod elsewhere does not help. Without a
    // character this is null and the call ends at the log message.
    const Shared<Item>& held = fisher ? fisher->MainItem[fisher->MainItemIndex] : nullptr;
    if (held && held->Entity::Prototype().Is<FishingRodProto>()) {
        character.SetAction(MakeShared<FishAction>(*this));
        return;
    }
    if (Game::World())
        Game::World()->Log("U need some shit to use this", false);
}

// Takes no action points and does not look at the rod again, as `Use` checked it before the action
// began.
void FishingComponent::OnFished(CharacterComponent&)
{
    if (!fishing())
        return;
    RunInteract();
}

} // namespace Zelk
