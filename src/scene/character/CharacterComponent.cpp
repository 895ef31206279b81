#include "scene/character/CharacterComponent.h"

#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/ProxyComponent.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/actions/CharacterAction.h"

#include "scene/body/CharacterSkeleton.h"
#include "scene/body/HeadLookSolver.h"
#include "scene/body/WeaponLink.h"
#include "scene/control/CharacterControl.h"
#include "scene/ragdoll/CharacterRagdoll.h"
#include <algorithm>

namespace Zelk {

namespace {

constexpr std::string_view ShowNameKey = "__SHOWNAME";
constexpr std::string_view ShowAliasNameKey = "__SHOWALIASNAME";
constexpr std::string_view IdleState = "Idle";

/// Grid cells are two units wide; the half rounds a distance to the nearer cell.
constexpr float CellsPerUnit = 0.5f;
constexpr float HalfCell = 0.5f;

bool InStateOf(const Ref<engine::Animator>& animator, std::initializer_list<std::string_view> states)
{
    if (!animator)
        return false;
    const engine::AnimatorStateInfo state = animator->CurrentState(0);
    return std::ranges::any_of(states, [&](std::string_view name) { return state.IsName(name); });
}

} // namespace

std::vector<Node> CharacterComponent::_checkCollisionIntersected = [] {
    std::vector<Node> nodes;
    nodes.reserve(3);
    return nodes;
}();

CharacterComponent::CharacterComponent() = default;

CharacterComponent::~CharacterComponent() = default;

Shared<Character> CharacterComponent::GetCharacter() const
{
    if (!GetEntity() && !IsDestroyed())
        const_cast<CharacterComponent*>(this)->SetEntity(MakeShared<Character>());
    // Asked for many times a frame by every character: the exact type is told apart more cheaply than a cast finds it.
    const Shared<Entity>& entity = GetEntity();
    const Entity* const held = entity.Get();
    if (held && typeid(*held) == typeid(Character))
        return entity.AsKnown<Character>();
    return entity.As<Character>();
}

bool CharacterComponent::HasPerk(Perk perk) const
{
    const Shared<Character> character = GetCharacter();
    return character && character->HasPerk(perk);
}

bool CharacterComponent::IsPlayer() const
{
    const Shared<Character> character = GetCharacter();
    if (character && character->IsPlayer())
        return true;
    // The body that the player's controller drives is the player's too, whatever its record says yet.
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player && player->GetCharacterComponent() == this;
}

bool CharacterComponent::IsTeamMate() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->IsTeammate();
}

bool CharacterComponent::IsPlayerOrTeammate() const
{
    return IsPlayer() || IsTeamMate();
}

bool CharacterComponent::IsAi() const
{
    return !IsPlayer();
}

bool CharacterComponent::IsHuman() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    return body && body->creatureType == CreatureProto::CreatureType::Human;
}

bool CharacterComponent::IsSmallCreature() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    return body && body->creatureType == CreatureProto::CreatureType::SmallCreature;
}

bool CharacterComponent::IsMale() const
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> body = character ? character->creatureProto() : nullptr;
    return body && body->IsMale();
}

std::string CharacterComponent::GetGenderPostID() const
{
    return IsMale() ? "" : "_fm";
}

std::string CharacterComponent::GetShortName() const
{
    const Ref<Game>& game = Game::World();
    if (IsPlayer() && game)
        return game->PlayerName();
    const Shared<Character> character = GetCharacter();
    if (!character)
        return "";
    // Names belong to the role; the body is only what it looks like.
    const Shared<CharacterProto>& role = character->CharProto();
    if (character->HasKey(ShowNameKey))
        return role ? role->Description() : "";
    if (character->HasKey(ShowAliasNameKey))
        return Localization::Translate(character->GetValue(ShowAliasNameKey));
    return role ? role->Caption() : "";
}

bool CharacterComponent::HasKnownName() const
{
    const Shared<Character> character = GetCharacter();
    return IsTeamMate() || (character && (character->HasKey(ShowNameKey) || character->HasKey(ShowAliasNameKey)));
}

std::string CharacterComponent::GetKnownName() const
{
    return HasKnownName() ? GetShortName() : "";
}

bool CharacterComponent::IsInited() const
{
    return _animation && _isInited;
}

bool CharacterComponent::IsInDistance(const Vector3& position, int sqDistance) const
{
    if (!_transform)
        return false;
    const Vector3 nearest = _collider ? _collider->GetBounds().ClosestPoint(position) : _transform->Position();
    return engine::SqrMagnitude(nearest - position) <= static_cast<float>(sqDistance);
}

int CharacterComponent::GetPathId() const
{
    return InstanceID();
}

bool CharacterComponent::HasAction() const
{
    return _action != nullptr;
}

bool CharacterComponent::InIdleState() const
{
    if (!_spawn || !_animation || _waitAnimation)
        return false;
    if (!_animation->CurrentState(0).IsName(IdleState) || _animation->IsInTransition(0))
        return false;
    return _animation->LayerCount() <= 1 || !_animation->IsInTransition(1);
}

bool CharacterComponent::InSleep() const
{
    return InStateOf(_animation, {"Bed", "Bed2"});
}

bool CharacterComponent::InSleepTransition() const
{
    return InStateOf(_animation, {"FromBed", "ToBed", "FromBed2", "ToBed2"});
}

EntityComponent::SaveMask CharacterComponent::GetMask() const
{
    return IsPlayerOrTeammate() ? SaveMask::Player : SaveMask::Level;
}

unsigned CharacterComponent::GetTargetDistance(const Vector3& from, const Vector3& target)
{
    const Vector2 flat{target.x - from.x, target.z - from.z};
    const float cells = (engine::Magnitude(flat) + HalfCell) * CellsPerUnit;
    return static_cast<unsigned>(cells);
}

unsigned CharacterComponent::GetTargetDistance(const Vector3& target) const
{
    return GetTargetDistance(GetTransform().Position(), target);
}

Ref<CharacterSkeleton> CharacterComponent::GetSkeleton() const
{
    if (_skeleton)
        return _skeleton;
    return GetSceneObject().GetComponentInChildren<CharacterSkeleton>(engine::Search::IncludeInactive);
}

Ref<engine::Animator> CharacterComponent::GetAnimator() const
{
    if (_animation)
        return _animation;
    return GetSceneObject().GetComponentInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

Ref<Transform> CharacterComponent::CameraTarget() const
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    return skeleton ? skeleton->CameraLink : nullptr;
}

void CharacterComponent::SetDestinationOrientation(const Quaternion& value)
{
    _destinationOrientation = value;
    _turnHelper.SetForceRotation();
}

void CharacterComponent::SetVisible(bool visible)
{
    for (const Ref<engine::Renderer>& renderer :
         GetSceneObject().GetComponentsInChildren<engine::Renderer>(engine::Search::IncludeInactive))
        renderer->SetEnabled(visible);
    for (const Ref<engine::Light>& light :
         GetSceneObject().GetComponentsInChildren<engine::Light>(engine::Search::IncludeInactive))
        light->SetEnabled(visible);
}

void CharacterComponent::EnableSelection(bool value)
{
    const Ref<ProxyComponent> proxy = GetSceneObject().GetComponentInChildren<ProxyComponent>();
    if (const Ref<engine::Collider> collider = proxy ? proxy->GetComponent<engine::Collider>() : nullptr)
        collider->SetEnabled(value);
}

Ref<CharacterComponent> CharacterComponent::OfCollider(const Ref<engine::Collider>& collider)
{
    if (!collider)
        return nullptr;
    if (Ref<CharacterComponent> character = collider->GetComponent<CharacterComponent>())
        return character;
    const Ref<ProxyComponent> proxy = collider->GetComponent<ProxyComponent>();
    return proxy ? proxy->link().As<CharacterComponent>() : nullptr;
}

void CharacterComponent::MoveToLayer(Transform& root, int layer)
{
    SceneObject& object = root.GetSceneObject();
    object.SetLayer(layer);
    for (int index = 0; index < object.ChildCount(); ++index)
        MoveToLayer(object.Child(index).GetTransform(), layer);
}

void CharacterComponent::Cleanup()
{
    ForgetAttackTarget();
    _path.clear();
}

} // namespace Zelk
