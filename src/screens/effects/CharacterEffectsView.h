#pragma once

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "foundation/utils/ObjectPool.h"
#include "rules/effects/EffectProto.h"

#include <array>
#include <memory>

namespace engine {
class Animator;
}

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterComponetStorage;
class Effect;
class EffectIconHolder;
class EffectIconView;
class PlayerControl;

/// The row of icons of the touch layout for the shown character's blindness, conditions and timed effects. It rebuilds
/// its icons whenever the character or its list of effects changes; the icons show and hide themselves. Without a
/// storage it shows the player's character, and follows the player when it changes.
class CharacterEffectsView : public engine::Component {
public:
    /// Places in the row: the icons and the fold indicator.
    static constexpr int MAX_VISIBLE = 12;
    /// The restriction that hides an effect from a character of each gender, a woman's first and then a man's.
    static constexpr std::array<EffectProto::GenderRestriction, 2> genderIncompabilityBinding{
        EffectProto::GenderRestriction::ForMale, EffectProto::GenderRestriction::ForFemale};

    static void Describe(engine::Type<CharacterEffectsView>& type);

    /// The holders by state key, in the order of the row. For tests and the info panel.
    engine::OrderedMap<std::string, Shared<EffectIconHolder>>& Holders() { return _effectHolders; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Attach(const Ref<CharacterComponent>& character);
    void FollowPlayer(const Ref<PlayerControl>& player);
    void Detach();
    void OnEffectsChanged(const Shared<Effect>& effect);
    void Setup();
    void Clear();
    Ref<EffectIconView> TakeView(const std::string& name);
    Ref<EffectIconView> MakeView();
    void Add(const std::string& key, Shared<EffectIconHolder> holder);
    void CheckScaling();
    void MoveTo(const Ref<EffectIconView>& view, const Ref<SceneObject>& container) const;

    Ref<CharacterComponetStorage> _storage;
    Ref<EffectIconView> _template;
    Ref<SceneObject> _container;
    bool _scaling = false;
    Ref<engine::Animator> _animator;
    Ref<SceneObject> _invisibleContainer;
    Ref<SceneObject> _foldIndication;

    engine::OrderedMap<std::string, Shared<EffectIconHolder>> _effectHolders;
    std::unique_ptr<Common::ObjectPool<Ref<EffectIconView>>> _iconPool;
    /// Listens to both the additions and the removals of the character's effects.
    engine::Callback<void(const Shared<Effect>&)> _effectsChangedAction{this, &CharacterEffectsView::OnEffectsChanged};
    Shared<Character> _latestCharacter;
    Subscription _characterSubscription;
};

/// The restriction that hides an effect from a character of this gender.
constexpr EffectProto::GenderRestriction IncompatibleRestriction(bool male)
{
    return CharacterEffectsView::genderIncompabilityBinding[male ? 1 : 0];
}

} // namespace Zelk
