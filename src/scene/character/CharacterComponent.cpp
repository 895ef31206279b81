#include "scene/character/CharacterComponent.h"

#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/NotBuiltYet.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/actions/CharacterAction.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/HeadLookSolver.h"
#include "scene/body/WeaponLink.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/PathCell.h"
#include "scene/ragdoll/CharacterRagdoll.h"

namespace Zelk {

std::vector<Node> CharacterComponent::_checkCollisionIntersected = [] {
    std::vector<Node> nodes;
    nodes.reserve(3);
    return nodes;
}();
double CharacterComponent::_lastTime = 0;

void CharacterComponent::Describe(engine::Type<CharacterComponent>&) {}

CharacterComponent::CharacterComponent() = default;

CharacterComponent::~CharacterComponent() = default;

void CharacterComponent::Start()
{
    BehaviorComponent::Start();
}

void CharacterComponent::OnEnable()
{
    BehaviorComponent::OnEnable();
}

void CharacterComponent::OnDisable()
{
    BehaviorComponent::OnDisable();
}

void CharacterComponent::OnDestroy()
{
    BehaviorComponent::OnDestroy();
}

void CharacterComponent::Update() {}

void CharacterComponent::LateUpdate() {}

void CharacterComponent::Deactivate()
{
    BehaviorComponent::Deactivate();
}

void CharacterComponent::OnSerialize(Json&) {}

void CharacterComponent::OnDeserialized(const Json&) {}

bool CharacterComponent::IsPlayer() const
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    return player && player->GetCharacterComponent() == this;
}

EntityComponent::SaveMask CharacterComponent::GetMask() const
{
    return IsPlayer() || IsTeamMate() ? SaveMask::Player : SaveMask::Level;
}

bool CharacterComponent::IsTeamMate() const
{
    const Shared<Character> character = GetCharacter();
    return character && character->IsTeammate();
}

bool CharacterComponent::IsInited() const
{
    NotBuiltYet("CharacterComponent::IsInited");
    return true;
}

bool CharacterComponent::IsDead() const
{
    NotBuiltYet("CharacterComponent::IsDead");
    return false;
}

bool CharacterComponent::IsInDistance(const Vector3&, int) const
{
    NotBuiltYet("CharacterComponent::IsInDistance");
    return false;
}

int CharacterComponent::GetPathId() const
{
    return InstanceID();
}

void CharacterComponent::OnLevelOut()
{
    NotBuiltYet("CharacterComponent::OnLevelOut");
}

void CharacterComponent::OnLevelIn()
{
    NotBuiltYet("CharacterComponent::OnLevelIn");
}

void CharacterComponent::ReSpawn()
{
    NotBuiltYet("CharacterComponent::ReSpawn");
}

void CharacterComponent::Heal(int, bool)
{
    NotBuiltYet("CharacterComponent::Heal");
}

void CharacterComponent::SetVisible(bool)
{
    NotBuiltYet("CharacterComponent::SetVisible");
}

void CharacterComponent::OnExplosion(const Vector3&, int, int)
{
    NotBuiltYet("CharacterComponent::OnExplosion");
}

bool CharacterComponent::ProxyDamage(int)
{
    NotBuiltYet("CharacterComponent::ProxyDamage");
    return false;
}

void CharacterComponent::OnAttackTarget(CharacterComponent&)
{
    NotBuiltYet("CharacterComponent::OnAttackTarget");
}

bool CharacterComponent::CanTargetable() const
{
    NotBuiltYet("CharacterComponent::CanTargetable");
    return false;
}

Vector3 CharacterComponent::TargetPosition() const
{
    return GetTransform().Position();
}

Quaternion CharacterComponent::TargetRotation() const
{
    return GetTransform().Rotation();
}

bool CharacterComponent::TargetHasWaitAnimation() const
{
    NotBuiltYet("CharacterComponent::TargetHasWaitAnimation");
    return false;
}

int CharacterComponent::GetTargetAC(bool) const
{
    NotBuiltYet("CharacterComponent::GetTargetAC");
    return 0;
}

PathCell CharacterComponent::TargetCell() const
{
    NotBuiltYet("CharacterComponent::TargetCell");
    return {};
}

int CharacterComponent::TargetID() const
{
    return InstanceID();
}

Shared<Character> CharacterComponent::GetCharacter() const
{
    return GetEntity().As<Character>();
}

void CharacterComponent::OnCollectBattleExp(int)
{
    NotBuiltYet("CharacterComponent::OnCollectBattleExp");
}

void CharacterComponent::WhoopPopup(const std::string&, const Color&, float, float)
{
    NotBuiltYet("CharacterComponent::WhoopPopup");
}

bool CharacterComponent::IsHuman() const
{
    NotBuiltYet("CharacterComponent::IsHuman");
    return false;
}

void CharacterComponent::OnBattleEnd()
{
    NotBuiltYet("CharacterComponent::OnBattleEnd");
}

std::string CharacterComponent::GetShortName() const
{
    NotBuiltYet("CharacterComponent::GetShortName");
    return "";
}

int CharacterComponent::ChanceToHit(const ITargetable&, int, bool) const
{
    NotBuiltYet("CharacterComponent::ChanceToHit");
    return 0;
}

void CharacterComponent::PlayAnim(const std::string&)
{
    NotBuiltYet("CharacterComponent::PlayAnim");
}

bool CharacterComponent::InIdleState() const
{
    NotBuiltYet("CharacterComponent::InIdleState");
    return false;
}

bool CharacterComponent::TrySteal(CharacterComponent&, const std::string&)
{
    NotBuiltYet("CharacterComponent::TrySteal");
    return true;
}

void CharacterComponent::DropItem(const Shared<Item>&)
{
    NotBuiltYet("CharacterComponent::DropItem");
}

void CharacterComponent::StartEffect(const Shared<EffectProto>&, CharacterComponent*)
{
    NotBuiltYet("CharacterComponent::StartEffect");
}

void CharacterComponent::SetTrigger(const std::string&)
{
    NotBuiltYet("CharacterComponent::SetTrigger");
}

void CharacterComponent::HotPursuit(CharacterComponent&)
{
    NotBuiltYet("CharacterComponent::HotPursuit");
}

int CharacterComponent::GetDice(int damageMin, int)
{
    NotBuiltYet("CharacterComponent::GetDice");
    return damageMin;
}

void CharacterComponent::Damage(int, const Vector3&, CharacterComponent&, int, DamageTypeParam, int)
{
    NotBuiltYet("CharacterComponent::Damage");
}

Ref<CharacterSkeleton> CharacterComponent::GetSkeleton() const
{
    return GetSceneObject().GetComponentInChildren<CharacterSkeleton>(engine::Search::IncludeInactive);
}

Ref<engine::Animator> CharacterComponent::GetAnimator() const
{
    return GetSceneObject().GetComponentInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

void CharacterComponent::MoveToLayer(Transform& root, int layer)
{
    SceneObject& object = root.GetSceneObject();
    object.SetLayer(layer);
    for (int index = 0; index < object.ChildCount(); ++index)
        MoveToLayer(object.Child(index).GetTransform(), layer);
}

bool CharacterComponent::GetDiceBool()
{
    return Random::Range(0, 2) == 1;
}

void CharacterComponent::RagdollDebugForce(const Vector3& force)
{
    if (const Ref<engine::Animator> animator = GetAnimator())
        animator->SetEnabled(false);
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Ref<engine::Rigidbody> hips = skeleton && skeleton->HipsLink
                                            ? skeleton->HipsLink->GetSceneObject().GetComponent<engine::Rigidbody>()
                                            : nullptr;
    if (hips)
        hips->AddImpulse(force);
    Log::Info("RagdollDebugForce:({}, {}, {})", engine::Text::FromFloat(force.x), engine::Text::FromFloat(force.y),
              engine::Text::FromFloat(force.z));
}

void CharacterComponent::SetupAnimatorTriggers()
{
    NotBuiltYet("CharacterComponent::SetupAnimatorTriggers");
}

void CharacterComponent::WaitAnimation()
{
    NotBuiltYet("CharacterComponent::WaitAnimation");
}

void CharacterComponent::InvalidateShotMode(bool)
{
    NotBuiltYet("CharacterComponent::InvalidateShotMode");
}

void CharacterComponent::OnAnimShot()
{
    NotBuiltYet("CharacterComponent::OnAnimShot");
}

void CharacterComponent::SetAction(const Shared<CharacterAction>&)
{
    NotBuiltYet("CharacterComponent::SetAction");
}

} // namespace Zelk
