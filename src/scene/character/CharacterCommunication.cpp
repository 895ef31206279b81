#include "scene/character/CharacterComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/events/GameEvents.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CharacterProto.h"

#include <algorithm>
#include <span>

namespace Zelk {

namespace {

constexpr std::string_view CommunicationKey = "__COMMUNICATIONOBJ";
constexpr std::string_view InRangeLayer = "Character";
constexpr int CaughtRelationship = -25;
/// The random suffixes of red-handed remarks run from 1 to 4.
constexpr int RedHandedFirst = 1;
constexpr int RedHandedEnd = 5;
/// Alertness above this searches the whole distance; each point below it takes a third of a unit off.
constexpr int FullAlertness = 30;
constexpr float AlertnessReach = 10.0f;

using Command = GameEvents::CommunicationEventType;

Ref<CharacterComponent> PartnerNamed(const std::string& name)
{
    const Ref<SceneObject> object = GameUtils::FindHierarchicalSceneObject(name);
    return object ? object->GetComponent<CharacterComponent>() : nullptr;
}

bool Communicate(Command command, const Ref<CharacterComponent>& target, const Ref<CharacterComponent>& initiator)
{
    return Game::World() && Game::World()->gameEvents().OnCharacterCommunicationCommand(command, target, initiator);
}

} // namespace

// ----- Theft

Ref<CharacterComponent> CharacterComponent::CanSteal(const std::string& fraction)
{
    const Shared<Character> thief = GetCharacter();
    if (fraction.empty() || !thief || !Game::World())
        return nullptr;
    const int owners = Game::World()->relationship().GetFractionIndex(fraction);
    const float radius = WitnessRadius();
    if (radius <= 0)
        return nullptr;
    for (const Ref<CharacterComponent>& candidate :
         Game::World()->GetCharactersInRadius(GetTransform().Position(), radius, true)) {
        const Shared<Character> watcher = candidate ? candidate->GetCharacter() : nullptr;
        if (!watcher || candidate == this)
            continue;
        if (candidate->IsHuman() && watcher->FractionIdx == owners && !candidate->InSleep() &&
            !watcher->IsEnemy(thief->FractionIdx) && candidate->CheckVisibility(*this))
            return candidate;
    }
    return nullptr;
}

bool CharacterComponent::TrySteal(const std::string& fraction)
{
    const Ref<CharacterComponent> witness = CanSteal(fraction);
    if (!witness)
        return true;
    const Shared<Character> thief = GetCharacter();
    const Shared<Character> watcher = witness->GetCharacter();
    const std::string own = "whoop." + fraction;
    const std::string key = (Localization::HasKey(own) ? own : std::string("whoop.default")) + ".redhanded" +
                            std::to_string(Random::Range(RedHandedFirst, RedHandedEnd));
    const Shared<CharacterProto> role = watcher->CharProto();
    const Ref<PlayerHUD> hud = Game::World()->HUD();
    if (hud && !(role && role->HasSpecialty(CharacterProto::SpecialtyMask::Mute)))
        hud->Whoop(Localization::Localize(key), GetWhoopPosition(), Ref<Transform>(&witness->GetTransform()),
                   PlayerHUD::RedWhoopColor, nullptr);
    watcher->AddRelationship(CaughtRelationship);
    if (watcher->IsEnemy(thief->FractionIdx))
        Game::World()->relationship().Set(*this, *witness, 0);
    return false;
}

// ----- Who is around

void CharacterComponent::GetCharactersInRange(const Vector3& position, float dist, bool checkSneak,
                                              std::vector<Ref<CharacterComponent>>& result)
{
    result.clear();
    const Shared<Character> character = GetCharacter();
    if (checkSneak && character && character->IsValid()) {
        const int alertness = engine::Clamp(character->Stats().Alertness(), 0, FullAlertness);
        dist -= static_cast<float>(alertness) / -static_cast<float>(FullAlertness) * AlertnessReach + AlertnessReach;
    }
    const engine::LayerMask layer = engine::LayerMask::Only(engine::Layers::Find(InRangeLayer));
    std::span<const Ref<engine::Collider>> colliders;
    const int count = Game::PhysicsOverlapSphereNonAlloc(position, dist, colliders, layer.bits);
    for (const Ref<engine::Collider>& collider : colliders.first(count)) {
        const Ref<CharacterComponent> found = CharacterComponent::OfCollider(collider);
        if (found && found != this && !found->IsDead())
            result.push_back(found);
    }
}

// ----- Talking among themselves

bool CharacterComponent::HasCommunication()
{
    const Shared<Character> character = GetCharacter();
    const std::string partner = character ? character->GetValue(CommunicationKey) : "";
    if (partner.empty())
        return false;
    const Ref<CharacterComponent> other = PartnerNamed(partner);
    const Shared<Character> otherCharacter = other ? other->GetCharacter() : nullptr;
    if (otherCharacter && otherCharacter->GetValue(CommunicationKey) == GetSceneObject().Name())
        return true;
    character->RemoveKey(CommunicationKey);
    return false;
}

bool CharacterComponent::TryToBeginCommunication(float dist)
{
    if (HasCommunication())
        return false;
    GetCharactersInRange(GetTransform().Position(), dist, false, _charactersInRange);
    // By index: a handler may search again and refill the list.
    for (std::size_t index = 0; index < _charactersInRange.size(); ++index) { // NOLINT(modernize-loop-convert)
        const Ref<CharacterComponent> candidate = _charactersInRange[index];
        const Shared<Character> other = candidate ? candidate->GetCharacter() : nullptr;
        if (!other || candidate == this || candidate->IsDead() || other->InBattle() || candidate->InDialog ||
            candidate->_action || candidate->InSleepState() || !CheckVisibility(*candidate))
            continue;
        if (Communicate(Command::Connect, candidate, Ref<CharacterComponent>(this)))
            return true;
    }
    return false;
}

bool CharacterComponent::SendCommunicatioCommand(GameEvents::CommunicationEventType command)
{
    const Shared<Character> character = GetCharacter();
    const std::string partner = character ? character->GetValue(CommunicationKey) : "";
    Ref<CharacterComponent> target;
    if (!partner.empty()) {
        if (command == Command::Connect)
            return false;
        target = PartnerNamed(partner);
        if (!target) {
            character->RemoveKey(CommunicationKey);
            return false;
        }
    } else if (command != Command::Connect) {
        return false;
    }
    return Communicate(command, target, Ref<CharacterComponent>(this));
}

void CharacterComponent::CloseCommunication()
{
    const Shared<Character> character = GetCharacter();
    const std::string partner = character ? character->GetValue(CommunicationKey) : "";
    if (partner.empty())
        return;
    if (const Ref<CharacterComponent> other = PartnerNamed(partner)) {
        if (const Shared<Character> otherCharacter = other->GetCharacter())
            otherCharacter->RemoveKey(CommunicationKey);
        Communicate(Command::Close, other, nullptr);
    }
    character->RemoveKey(CommunicationKey);
    Communicate(Command::Close, Ref<CharacterComponent>(this), nullptr);
}

} // namespace Zelk
