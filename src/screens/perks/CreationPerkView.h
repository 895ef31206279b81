#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "rules/stats/CharacterStats.h"
#include "screens/perks/AntipodesPerk.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterComponetStorage;
class LocText;

/// One trait of the character being made, taken or given back with one point of the game's pool. A trait that
/// excludes one already held is refused.
class CreationPerkView : public engine::Component {
public:
    static void Describe(engine::Type<CreationPerkView>& type);

    void Activate();
    void SetPerk(Perk perk);
    Perk GetPerk() const { return _perk; }
    /// Whether the attached character holds a trait that this one excludes.
    bool CheckIntersectionWithAntipodes() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Attach(const Ref<CharacterComponent>& character);
    void Detach();
    void HandlePerkAdded(const Perk& perk);
    void HandlePerkRemoved(const Perk& perk);
    bool Blocked() const;
    void ShowLabels();
    void SetNameBold(bool bold);

    Perk _perk = Perk::None;
    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Animator> _animator;
    Ref<LocText> _name;
    Ref<LocText> _nameHint;
    Ref<LocText> _description;
    /// Shows the trait's picture, "UI/Perks/" and its name.
    Ref<engine::Image> _icon;
    Shared<Character> _lastCharacter;
    Subscription _characterSubscription;
    AntipodesPerk _antipodesPerks = AntipodesPerk::Standard();
};

/// Makes one trait view for each trait of its list.
class DestinctionView : public engine::Component {
public:
    static void Describe(engine::Type<DestinctionView>& type);

    /// The choice is over: no trait view changes anything any more.
    void DisablePerks();
    const std::vector<Ref<CreationPerkView>>& PerkViews() const { return _perkViews; }

private:
    void Start() override;

    Ref<CreationPerkView> _template;
    std::vector<Perk> _perks;
    std::vector<Ref<CreationPerkView>> _perkViews;
};

/// Freezes the trait views that a scene names.
class PerksDisabler : public engine::Component {
public:
    static void Describe(engine::Type<PerksDisabler>& type);

    void DisablePerks();

private:
    std::vector<Ref<CreationPerkView>> _perkViews;
};

} // namespace Zelk
