#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/ObservableList.h"
#include "foundation/observables/Subscription.h"
#include "rules/character/Character.h"

namespace Zelk {

class BehaviorComponent;
class CharacterComponent;

/// The characters that are team mates right now, in the order they became known; it follows characters as they come,
/// go and change sides.
class TeamMatesModel : public engine::Component {
public:
    static void Describe(engine::Type<TeamMatesModel>&) {}

    ObservableList<Ref<CharacterComponent>> TeamMates;

    /// Watched characters that are not team mates now.
    const std::vector<Ref<CharacterComponent>>& ProbableTeamMates() const { return _probableTeamMates; }

private:
    /// The handle of one watched character's role.
    struct CapsSubscription {
        Ref<CharacterComponent> character;
        Subscription handle;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnBehaviorAdded(const Ref<BehaviorComponent>& behavior);
    void OnBehaviorRemoved(const Ref<BehaviorComponent>& behavior);
    void OnCapsChanged(Character::CharacterCaps caps);

    std::vector<Ref<CharacterComponent>> _probableTeamMates;
    std::vector<CapsSubscription> _capsSubscriptions;
};

} // namespace Zelk
