/*
 * Keeps a row of pooled icons in step with one character. `OnEnable` attaches to the current
 * character and subscribes to its replacement; `Attach` listens to the effect list and calls
 * `Setup`, which frees the old holders and builds new ones. Each holder then reports through
 * `OnActiveChanged` to `CheckScaling`, which decides which icons stay in the row, which are folded
 * away and whether a lone one is enlarged. `OnDisable` drops the subscriptions first and then
 * returns the views to the pool.
 */
#include "screens/effects/CharacterEffectsView.h"

#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "hud/overlays/BlindEffectIconHolder.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/effects/Effect.h"
#include "scene/character/CharacterComponent.h"
#include "screens/effects/ConditionEffectIconHolder.h"
#include "screens/effects/EffectIconView.h"
#include "screens/effects/PerkEffectIconHolder.h"

namespace Zelk {

namespace {

constexpr std::string_view EffectCountParameter = "effectcount";

} // namespace

void CharacterEffectsView::Describe(engine::Type<CharacterEffectsView>& type)
{
    type.Field("_storage", &CharacterEffectsView::_storage)
        .Field("_template", &CharacterEffectsView::_template)
        .Field("_container", &CharacterEffectsView::_container)
        .Field("_scaling", &CharacterEffectsView::_scaling)
        .Field("_animator", &CharacterEffectsView::_animator)
        .Field("_invisibleContainer", &CharacterEffectsView::_invisibleContainer)
        .Field("_foldIndication", &CharacterEffectsView::_foldIndication);
}

void CharacterEffectsView::OnEnable()
{
    // Made once and kept while the component is disabled, so views are reused. It has to exist
    // before `Attach`, whose `Setup` takes views from it.
    if (!_iconPool) {
        _iconPool = std::make_unique<Common::ObjectPool<Ref<EffectIconView>>>(
            [this] { return MakeView(); }, Common::ObjectPool<Ref<EffectIconView>>::NO_GROWTH_LIMIT);
    }
    if (_storage) {
        Attach(_storage->CharacterComponent.Value());
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &CharacterEffectsView::Attach);
    } else if (const Ref<Game>& game = Game::World()) {
        Attach(Game::PlayerCharacter());
        _characterSubscription = game->PlayerObservable.Subscribe(this, &CharacterEffectsView::FollowPlayer);
    }
}

void CharacterEffectsView::FollowPlayer(const Ref<PlayerControl>& player)
{
    // A null player only detaches; the icons on show are not cleared.
    Attach(player ? player->GetCharacterComponent() : nullptr);
}

void CharacterEffectsView::OnDisable()
{
    // The subscription goes first, so that no change of character can attach again during the
    // teardown.
    _characterSubscription.Dispose();
    Detach();
    Clear();
}

Ref<EffectIconView> CharacterEffectsView::MakeView()
{
    if (!_template || !_container)
        return nullptr;
    Ref<EffectIconView> view = engine::Instantiate(*_template, _container);
    if (view)
        view->GetSceneObject().GetTransform().SetLocalScale(Vector3(1));
    return view;
}

void CharacterEffectsView::Detach()
{
    // Removes the same callback object that `Attach` added. `_latestCharacter` is then null, so a
    // second call does nothing.
    if (_latestCharacter) {
        _latestCharacter->Effects.ItemAdded.Remove(_effectsChangedAction);
        _latestCharacter->Effects.ItemRemoved.Remove(_effectsChangedAction);
    }
    _latestCharacter = nullptr;
}

// Without a character the icons stay as they were.
void CharacterEffectsView::Attach(const Ref<CharacterComponent>& character)
{
    // Detaching first keeps the callback from being registered twice when the same character is
    // attached again.
    Detach();
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    if (!record)
        return;
    // Set before `Setup`, which reads the character from this field.
    _latestCharacter = record;
    record->Effects.ItemAdded.Add(_effectsChangedAction);
    record->Effects.ItemRemoved.Add(_effectsChangedAction);
    Setup();
}

void CharacterEffectsView::OnEffectsChanged(const Shared<Effect>&)
{
    Setup();
}

void CharacterEffectsView::Clear()
{
    for (auto& [key, holder] : _effectHolders) {
        // The handler has to go before `Free`: freeing an active holder raises `OnActiveChanged`,
        // and `CheckScaling` would then walk the map in the middle of this loop, over holders
        // already without a view.
        holder->OnActiveChanged.Remove(this, &CharacterEffectsView::CheckScaling);
        if (const Ref<EffectIconView> view = holder->Free())
            _iconPool->Release(view);
    }
    _effectHolders.Clear();
}

Ref<EffectIconView> CharacterEffectsView::TakeView(const std::string& name)
{
    Ref<EffectIconView> view = _iconPool ? _iconPool->Get() : nullptr;
    if (view) {
        // A pooled view may still hang under `_invisibleContainer` from its last use, so it is
        // brought back to the row. Placed last, the views follow the order in which `Setup` takes
        // them.
        MoveTo(view, _container);
        view->GetSceneObject().SetAsLastSibling();
        view->GetSceneObject().SetName(name);
    }
    return view;
}

void CharacterEffectsView::Add(const std::string& key, Shared<EffectIconHolder> holder)
{
    // A holder already under this key is released as in `Clear`; merely overwriting it would lose
    // its view to the pool and leave its listeners attached.
    if (Shared<EffectIconHolder>* existing = _effectHolders.Find(key)) {
        (*existing)->OnActiveChanged.Remove(this, &CharacterEffectsView::CheckScaling);
        if (const Ref<EffectIconView> view = (*existing)->Free())
            _iconPool->Release(view);
    }
    _effectHolders.Set(key, std::move(holder));
}

void CharacterEffectsView::Setup()
{
    Clear();
    const Shared<Character> record = _latestCharacter;
    const Ref<CharacterComponent> character = record ? record->GetCharacterComponent() : nullptr;
    if (!record)
        return;

    // Blindness comes first, then the conditions, then the effects, and this is the order of the
    // row. Blindness alone needs the scene component; the others are read from the record.
    if (character) {
        const std::string key(BlindEffectIconHolder::Name);
        if (const Ref<EffectIconView> view = TakeView(key))
            Add(key, MakeShared<BlindEffectIconHolder>(view, *character));
    }

    const Character::Conditions& conditions = record->GetConditions();
    for (int index = 0; index < std::ssize(conditions); ++index) {
        const std::string key(ConditionEffectIconHolder::TypeName(index));
        // An empty name means that the condition has no icon. For a repeated name the first
        // condition keeps the place, while a repeated effect key below replaces the earlier
        // holder.
        if (!conditions[index] || key.empty() || _effectHolders.Contains(key))
            continue;
        if (const Ref<EffectIconView> view = TakeView(key))
            Add(key, MakeShared<ConditionEffectIconHolder>(view, *conditions[index], key));
    }

    // A male character hides `ForFemale` effects. When there is no scene component the character
    // counts as not male, so `ForMale` effects are hidden.
    const EffectProto::GenderRestriction hidden = IncompatibleRestriction(character && character->IsMale());
    for (const Shared<Effect>& effect : record->Effects.ToVector()) {
        const Shared<EffectProto>& proto = effect ? effect->Proto() : nullptr;
        const Shared<engine::Sprite> sprite = proto ? proto->Icon.Get() : nullptr;
        if (!proto || proto->_genderRestriction == hidden || !sprite)
            continue;
        // The ID keeps effects with a common sprite apart: sprite "Burn" with IDs "a" and "b"
        // gives "Burn_a" and "Burn_b", two icons. The scene object is named after the sprite
        // alone.
        const std::string key = sprite->Name() + "_" + effect->ID;
        const Ref<EffectIconView> view = TakeView(key);
        if (!view)
            continue;
        MoveTo(view, _container);
        view->GetSceneObject().SetName(sprite->Name());
        Add(key, MakeShared<PerkEffectIconHolder>(view, effect));
    }

    // Connected only after all holders exist. Their constructors may already turn them active, and
    // this way the layout runs once at the end instead of on a half-built row.
    for (auto& [key, holder] : _effectHolders)
        holder->OnActiveChanged.Add(this, &CharacterEffectsView::CheckScaling);
    CheckScaling();
}

void CharacterEffectsView::MoveTo(const Ref<EffectIconView>& view, const Ref<SceneObject>& container) const
{
    if (!view || !container)
        return;
    SceneObject& object = view->GetSceneObject();
    object.SetParent(container, engine::Keep::LocalPlacement);
    // Resets any enlargement, so `SetScaled` has to come after a move, as it does in
    // `CheckScaling`.
    object.GetTransform().SetLocalScale(Vector3(1));
}

void CharacterEffectsView::CheckScaling()
{
    // Folding is decided afresh each time: first every folded icon returns to the row, then the
    // count below folds the surplus again.
    if (_invisibleContainer) {
        std::vector<Ref<EffectIconView>> hidden;
        for (auto& [key, holder] : _effectHolders) {
            const Ref<EffectIconView>& view = holder->View();
            if (view && view->GetSceneObject().Parent() == &*_invisibleContainer)
                hidden.push_back(view);
        }
        for (const Ref<EffectIconView>& view : hidden)
            MoveTo(view, _container);
        // Those that come back go last; the row keeps the order of the states.
        if (!hidden.empty()) {
            for (auto& [key, holder] : _effectHolders) {
                if (const Ref<EffectIconView>& view = holder->View())
                    view->GetSceneObject().SetAsLastSibling();
            }
        }
    }

    int active = 0;
    Shared<EffectIconHolder> first;
    for (auto& [key, holder] : _effectHolders) {
        if (!holder->Active())
            continue;
        ++active;
        // The twelfth place belongs to the fold indicator. With 11 active icons all stay; with 12,
        // the first 11 stay and the twelfth is folded; with 15, four are folded. Without an
        // invisible container all of them stay in the row.
        if (active >= MAX_VISIBLE && _invisibleContainer)
            MoveTo(holder->View(), _invisibleContainer);
        if (active == 1) {
            first = holder;
            holder->SetScaled(_scaling);
        } else {
            // Only a lone icon is enlarged: the first was scaled on the guess that it is alone,
            // and the second active one takes that back.
            if (active == 2)
                first->SetScaled(false);
            holder->SetScaled(false);
        }
    }

    // The count includes the folded icons. A row that enlarges its lone icon does not report to
    // the animator.
    if (!_scaling && _animator)
        _animator->SetInteger(std::string(EffectCountParameter), active);
    if (_foldIndication) {
        _foldIndication->SetActive(active >= MAX_VISIBLE);
        // Moved last again, because returning icons may have been placed after it.
        _foldIndication->SetAsLastSibling();
    }
}

} // namespace Zelk
