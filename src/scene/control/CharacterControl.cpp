/*
 * Ties a controller to the character it steers and carries out the few actions the base class has.
 * The character arrives in Start; until then Stop, SkipTurn and OnAttackFinished do nothing.
 */
#include "scene/control/CharacterControl.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CharacterControl::Start(CharacterComponent& character)
{
    // Set before the hook runs, so that an OnStart override can already reach the character.
    _characterComponent = character;
    OnStart();
}

void CharacterControl::Destroy(CharacterComponent&)
{
    engine::Destroy(Ref<engine::Object>(this));
}

void CharacterControl::Stop(bool force)
{
    if (_characterComponent)
        _characterComponent->Stop(force);
}

void CharacterControl::SkipTurn(bool saveAP)
{
    const Shared<Character> character = _characterComponent ? _characterComponent->GetCharacter() : nullptr;
    if (!character)
        return;
    // The points must be saved before they are zeroed, or there would be nothing left to keep.
    if (saveAP)
        character->SetSaveAP(character->AP());
    character->SetAP(0);
}

unsigned CharacterControl::GetTargetDistance(const Vector3& target) const
{
    // Before Start there is no character, so the controller measures from its own place.
    const Transform& from = _characterComponent ? _characterComponent->GetTransform() : GetTransform();
    return CharacterComponent::GetTargetDistance(from.Position(), target);
}

void CharacterControl::OnTurnBegin()
{
    Stop(false);
}

void CharacterControl::OnAttackFinished(bool hitResult)
{
    const Shared<Character> character = _characterComponent ? _characterComponent->GetCharacter() : nullptr;
    if (!character || !_characterComponent->IsPlayerOrTeammate())
        return;
    CharacterResults& results = character->results();
    results.AddData(CharacterResults::Data::TargetAttack, 1);
    if (hitResult)
        results.AddData(CharacterResults::Data::TargetHit, 1);
}

} // namespace Zelk
