/*
 * Draws a character's tree of perks, lets one be chosen and bought, and lists the distinctions,
 * level and points. The views that have a storage follow its character: they subscribe when
 * enabled, let go when disabled, and attach or rebuild when the character changes. PerksTreeView
 * keeps a PerkView for each item and draws lines to the parents. A selected PerkView writes its
 * perk to the model, whose event makes PerkInfoView fill its panel. Learn buys through SpecRules,
 * and the perk and point events of the record bring the views up to date.
 */
#include "screens/specs/PerkViews.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/Localization.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using SpecItem = SpecTreeView::SpecItem;

// Gives the form used in text keys: Goon becomes "goon".
std::string LowerName(Perk perk)
{
    return engine::Text::ToLower(engine::EnumName(perk));
}

Shared<Character> RecordOf(const Ref<CharacterComponent>& character)
{
    return character ? character->GetCharacter() : nullptr;
}

// A missing storage counts as one without a character, so callers need a single null test.
Ref<CharacterComponent> StoredCharacter(const Ref<CharacterComponetStorage>& storage)
{
    return storage ? storage->CharacterComponent.Value() : nullptr;
}

// One handler serves gains and losses alike, because the listeners work out their state again from
// the record and need not know which of the two happened.
void Listen(const Shared<Character>& record, const engine::Event<const Perk&>::Handler& handler)
{
    if (!record)
        return;
    record->ProtoStats().PerksObservable.OnItemAdded.Add(handler);
    record->ProtoStats().PerksObservable.OnItemRemoved.Add(handler);
}

// Needs the record and the handler that Listen was given. The callers therefore keep the record in
// a field, since the storage may name another character by now.
void StopListening(const Shared<Character>& record, const engine::Event<const Perk&>::Handler& handler)
{
    if (!record)
        return;
    record->ProtoStats().PerksObservable.OnItemAdded.Remove(handler);
    record->ProtoStats().PerksObservable.OnItemRemoved.Remove(handler);
}

void PlaceOnGrid(SceneObject& object, Vector2 place)
{
    // A UI object is placed relative to its anchors, any other by its local position at depth 0.
    if (const Ref<engine::RectTransform> rect = object.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(place);
    else
        object.GetTransform().SetLocalPosition(Vector3(place.x, place.y, 0));
}

// Cell (2, 3) lands at 2 and 3 times PerkView::SpecScale. Nodes and the lines between them both
// use this, which keeps them aligned.
Vector2 GridPlace(const SpecItem& item)
{
    return Vector2(static_cast<float>(item.x), static_cast<float>(item.y)) * PerkView::SpecScale;
}

/// Made under a parent, at unit scale, and shown.
void Adopt(SceneObject& object, const Ref<SceneObject>& parent)
{
    if (parent)
        object.SetParent(parent, engine::Keep::LocalPlacement);
    object.GetTransform().SetLocalScale(Vector3(1));
    object.SetActive(true);
}

} // namespace

// The node.

void PerkView::Describe(engine::Type<PerkView>& type)
{
    type.Field("_icon", &PerkView::_icon)
        .Field("_animator", &PerkView::_animator)
        .Field("_perkModel", &PerkView::_perkModel)
        .Field("_storage", &PerkView::_storage)
        .Field("_selection", &PerkView::_selection)
        .Operation("SetSelected", &PerkView::SetSelected);
}

void PerkView::SetSpec(const SpecTreeView::SpecItem& spec)
{
    // Stored before Refresh, which reads the place, the perk and the parent from it.
    _spec = spec;
    SetIcon(spec.icon);
    Refresh();
}

void PerkView::SetSelected(bool selected)
{
    if (_selection)
        _selection->SetActive(selected);
    // The model's event reaches OnModelChanged in the subscribed nodes. Those with another perk
    // drop their mark, while this one keeps the mark set just above because the perk is its own.
    // Deselecting writes Perk::None, which closes the description panel as well.
    if (_perkModel)
        _perkModel->Perk.Set(selected ? _spec.perk : Perk::None);
}

void PerkView::SetIcon(const Shared<engine::Sprite>& sprite)
{
    if (_icon)
        _icon->SetSprite(sprite);
}

void PerkView::OnEnable()
{
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &PerkView::OnCharacterChanged);
    if (_perkModel)
        _modelSubscription = _perkModel->Perk.Subscribe(this, &PerkView::OnModelChanged);
    // This and the OnModelChanged call below catch up with whatever changed while the node was
    // disabled and had no subscriptions.
    Attach(StoredCharacter(_storage));
    OnModelChanged(_perkModel ? _perkModel->Perk.Value() : Perk::None);
}

void PerkView::OnDisable()
{
    _characterSubscription.Dispose();
    _modelSubscription.Dispose();
    Detach();
}

void PerkView::OnCharacterChanged(const Ref<CharacterComponent>& character)
{
    Attach(character);
}

void PerkView::Attach(const Ref<CharacterComponent>& character)
{
    // Must come before the fields change, as it takes the handler off the record that they still
    // name.
    Detach();
    _latestCharacter = character;
    _latestRecord = RecordOf(character);
    Listen(_latestRecord, {this, &PerkView::OnPerkChanged});
    Refresh();
}

void PerkView::Detach()
{
    StopListening(_latestRecord, {this, &PerkView::OnPerkChanged});
    _latestRecord = nullptr;
    _latestCharacter = nullptr;
}

void PerkView::OnPerkChanged(const Perk& perk)
{
    // The parent matters too: gaining it makes this node available before its own perk is learned.
    if (perk == _spec.perk || perk == _spec.parentPerk)
        Refresh();
}

void PerkView::OnModelChanged(Perk perk)
{
    // Another node chosen, or the panel closed, leaves this one unmarked.
    if (_selection && perk != _spec.perk)
        _selection->SetActive(false);
}

void PerkView::Refresh()
{
    PlaceOnGrid(GetSceneObject(), GridPlace(_spec));
    const bool learned = _latestRecord && _latestRecord->HasPerk(_spec.perk);
    // A held perk counts as available even without its parent, and a perk without a parent is
    // available even when no character is attached.
    const bool available =
        learned || _spec.parentPerk == Perk::None || (_latestRecord && _latestRecord->HasPerk(_spec.parentPerk));
    if (_animator) {
        _animator->SetBool("learned", learned);
        _animator->SetBool("available", available);
    }
}

// The graph.

void PerksTreeView::Describe(engine::Type<PerksTreeView>& type)
{
    type.Field("_storage", &PerksTreeView::_storage)
        .Field("_container", &PerksTreeView::_container)
        .Field("_template", &PerksTreeView::_template)
        .Field("_perkModel", &PerksTreeView::_perkModel)
        .Field("_connectionTemplate", &PerksTreeView::_connectionTemplate)
        .Field("_connectionContainer", &PerksTreeView::_connectionContainer)
        .Field("_onTreeChanged", &PerksTreeView::_onTreeChanged);
}

Ref<PerkView> PerksTreeView::ViewOf(Perk perk) const
{
    // Nodes of an earlier tree stay in the map, hidden, so an entry counts only while its object
    // is active.
    const auto found = _views.find(perk);
    if (found == _views.end() || !found->second || !found->second->GetSceneObject().ActiveSelf())
        return nullptr;
    return found->second;
}

void PerksTreeView::OnEnable()
{
    // Made once and kept while disabled. It must exist before Rebuild runs, since Connect uses it
    // without a null test.
    if (!_connectionPool) {
        _connectionPool = std::make_unique<Common::ObjectPool<Ref<engine::RectTransform>>>(
            [this] { return MakeConnection(); }, Common::ObjectPool<Ref<engine::RectTransform>>::NO_GROWTH_LIMIT);
    }
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &PerksTreeView::OnCharacterChanged);
    Rebuild();
}

void PerksTreeView::OnDisable()
{
    _characterSubscription.Dispose();
}

void PerksTreeView::OnCharacterChanged(const Ref<CharacterComponent>&)
{
    Rebuild();
}

void PerksTreeView::Rebuild()
{
    // Nodes are only hidden and stay in the map under their perk, while lines go back to the pool.
    // The loop over the new tree then shows again what it needs, so switching between characters
    // reuses both.
    for (const auto& [perk, view] : _views) {
        if (view)
            view->GetSceneObject().SetActive(false);
    }
    for (const Ref<engine::RectTransform>& line : _connections) {
        if (line) {
            line->GetSceneObject().SetActive(false);
            _connectionPool->Release(line);
        }
    }
    _connections.clear();

    const Ref<CharacterComponent> character = StoredCharacter(_storage);
    const Shared<SpecTreeView> tree = SpecRules::TreeOf(character.Get());
    if (!tree)
        return;
    // A tree without items hides the container; without a tree the container keeps its state, its
    // nodes being hidden already.
    if (_container)
        _container->SetActive(!tree->specs.empty());
    if (tree->specs.empty())
        return;
    for (const SpecItem& item : tree->specs) {
        if (const Ref<PerkView> view = TakeView(item)) {
            view->SetSpec(item);
            view->GetSceneObject().SetActive(true);
        }
        // An item whose parent is not found in the tree, as with the first perk of a branch, gets
        // no line.
        if (const SpecItem* parent = tree->GetSpecItem(item.parentPerk))
            Connect(item, *parent);
    }
    // Raised last, when ViewOf already answers for the new tree. A missing or empty tree returns
    // earlier and raises nothing.
    _onTreeChanged.Raise();
}

Ref<PerkView> PerksTreeView::TakeView(const SpecItem& item)
{
    // A reference into the map, so assigning the new view below also stores it. A failed attempt
    // leaves a null entry, which the next call tries to fill again and for which Rebuild and
    // ViewOf test.
    Ref<PerkView>& view = _views[item.perk];
    if (view)
        return view;
    if (!_template)
        return nullptr;
    view = engine::Instantiate(*_template);
    if (!view)
        return nullptr;
    view->GetSceneObject().SetName(std::string(engine::EnumName(item.perk)));
    Adopt(view->GetSceneObject(), _container);
    view->SetIcon(item.icon);
    return view;
}

void PerksTreeView::Connect(const SpecItem& item, const SpecItem& parent)
{
    const Ref<engine::RectTransform> line = _connectionPool->Get();
    if (!line)
        return;
    _connections.push_back(line);
    line->GetSceneObject().SetActive(true);
    // Runs from the item to its parent. For an item at (1, 2) and a parent at (4, 6) the step is
    // (3, 4), so the line becomes 5 times SpecScale long, keeps the thickness of its template,
    // starts at the item's place and is turned from the x axis towards the parent.
    const Vector2 d =
        Vector2(static_cast<float>(parent.x - item.x), static_cast<float>(parent.y - item.y)) * PerkView::SpecScale;
    line->SetSizeDelta(Vector2(engine::Magnitude(d), line->SizeDelta().y));
    line->SetAnchoredPosition(GridPlace(item));
    const Vector3 forward(0, 0, 1);
    const float angle = engine::SignedAngle(Vector3(1, 0, 0), Vector3(d.x, d.y, 0), forward);
    line->GetTransform().SetLocalRotation(engine::AngleAxis(angle, forward));
}

Ref<engine::RectTransform> PerksTreeView::MakeConnection()
{
    // Without a template the pool has nothing to hand out, and Connect skips the line while the
    // nodes still show.
    if (!_connectionTemplate)
        return nullptr;
    Ref<engine::RectTransform> line = engine::Instantiate(*_connectionTemplate);
    if (line)
        Adopt(line->GetSceneObject(), _connectionContainer);
    return line;
}

// The description panel.

void PerkInfoView::Describe(engine::Type<PerkInfoView>& type)
{
    type.Field("_model", &PerkInfoView::_model)
        .Field("_storage", &PerkInfoView::_storage)
        .Field("_mainInfo", &PerkInfoView::_mainInfo)
        .Field("_infoPanel", &PerkInfoView::_infoPanel)
        .Field("_title", &PerkInfoView::_title)
        .Field("_description", &PerkInfoView::_description)
        .Field("_status", &PerkInfoView::_status)
        .Field("_learnButton", &PerkInfoView::_learnButton)
        .Operation("Learn", &PerkInfoView::Learn)
        .Operation("CloseInfo", &PerkInfoView::CloseInfo);
}

void PerkInfoView::Learn()
{
    const SpecItem* item = SelectedItem();
    if (!_lastRecord || !item)
        return;
    CharacterProtoStats& points = _lastRecord->ProtoStats();
    // The button shows only while the perk may be bought; a press that comes after the state changed does nothing.
    if (!SpecRules::CanBuy(points, item->perk, item->parentPerk))
        return;
    const Perk perk = item->perk;
    ApplySpecPerk(*_lastRecord, perk);
    SpecRules::Buy(points, perk);
}

void PerkInfoView::CloseInfo()
{
    // Only the model is changed here; its event runs Setup, which swaps the panels, and makes the
    // marked node drop its mark.
    if (_model)
        _model->Perk.Set(Perk::None);
}

void PerkInfoView::ApplySpecPerk(Character& character, Perk perk)
{
    SpecRules::ApplySpecPerk(character, perk);
}

void PerkInfoView::CompensatePerks(Character& character)
{
    SpecRules::CompensatePerks(character);
}

void PerkInfoView::OnEnable()
{
    Attach(StoredCharacter(_storage));
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &PerkInfoView::OnCharacterChanged);
    if (_model)
        _perkSubscription = _model->Perk.Subscribe(this, &PerkInfoView::OnSelectionChanged);
}

void PerkInfoView::OnDisable()
{
    Detach();
    _characterSubscription.Dispose();
    _perkSubscription.Dispose();
}

void PerkInfoView::OnCharacterChanged(const Ref<CharacterComponent>& character)
{
    Attach(character);
}

void PerkInfoView::Attach(const Ref<CharacterComponent>& character)
{
    Detach();
    _lastCharacter = character;
    _lastRecord = RecordOf(character);
    if (_lastRecord) {
        Listen(_lastRecord, {this, &PerkInfoView::OnPerkChanged});
        _pointsSubscription =
            _lastRecord->ProtoStats().FreeSpecPointsObservable.Subscribe(this, &PerkInfoView::OnPointsChanged);
    }
    Setup();
    // Runs once the handlers are in place, so that a change it makes to the perks or the points
    // reaches the panel through them.
    if (_lastRecord)
        CompensatePerks(*_lastRecord);
}

void PerkInfoView::Detach()
{
    StopListening(_lastRecord, {this, &PerkInfoView::OnPerkChanged});
    _pointsSubscription.Dispose();
    _lastRecord = nullptr;
    _lastCharacter = nullptr;
}

void PerkInfoView::OnPerkChanged(const Perk& perk)
{
    const SpecItem* item = SelectedItem();
    // Of the perk changes, only those of the chosen perk and its parent bear on the status shown;
    // points have a handler of their own.
    if (item && (perk == item->perk || perk == item->parentPerk))
        Setup();
}

void PerkInfoView::OnPointsChanged(int)
{
    Setup();
}

void PerkInfoView::OnSelectionChanged(Perk)
{
    Setup();
}

// Null without a model, without a tree, or when the tree has no item for the chosen perk, which
// can happen after a change to a character with another tree.
const SpecItem* PerkInfoView::SelectedItem() const
{
    if (!_model)
        return nullptr;
    const Shared<SpecTreeView> tree = SpecRules::TreeOf(_lastCharacter.Get());
    return tree ? tree->GetSpecItem(_model->Perk.Value()) : nullptr;
}

void PerkInfoView::Setup()
{
    const bool selected = _model && _model->Perk.Value() != Perk::None;
    if (!selected) {
        if (_infoPanel)
            _infoPanel->SetActive(false);
        if (_mainInfo)
            _mainInfo->SetActive(true);
        return;
    }
    const SpecItem* item = SelectedItem();
    // A perk is chosen but cannot be described for this character, so both panels stay as they
    // are.
    if (!item || !_lastRecord)
        return;
    const std::string name = LowerName(item->perk);
    if (_title)
        _title->SetKeyValues({name});
    if (_description)
        _description->SetKeyValues({name});

    const CharacterProtoStats& points = _lastRecord->ProtoStats();
    const bool held = points.PerksObservable.Contains(item->perk);
    const bool parentOk = item->parentPerk == Perk::None || points.PerksObservable.Contains(item->parentPerk);
    const bool canLearn = SpecRules::CanBuy(points, item->perk, item->parentPerk);
    if (_status) {
        // The first case that fits wins. A perk whose parent is missing reads "block" even when
        // points are short as well, and "not_enough" is left for a perk that has its parent, is
        // not held and still cannot be bought.
        if (held) {
            // Clears the parent's name that an earlier "block" status may have left in the label.
            _status->SetTextValues({});
            _status->SetKeyValues({"active"});
        } else if (canLearn) {
            _status->SetTextValues({});
            _status->SetKeyValues({"open"});
        } else if (!parentOk) {
            // The message for a blocked perk names the parent to be learned first, in the player's
            // language.
            _status->SetTextValues({Localization::Localize("perks." + LowerName(item->parentPerk))});
            _status->SetKeyValues({"block"});
        } else {
            _status->SetTextValues({});
            _status->SetKeyValues({"not_enough"});
        }
    }
    // Follows the same CanBuy test that Learn repeats, so the button and the purchase keep to one
    // rule.
    if (_learnButton)
        _learnButton->SetActive(canLearn);
    if (_infoPanel)
        _infoPanel->SetActive(true);
    if (_mainInfo)
        _mainInfo->SetActive(false);
}

// The distinctions.

void SpecView::Describe(engine::Type<SpecView>& type)
{
    type.Field("_header", &SpecView::_header).Field("_description", &SpecView::_description);
}

void SpecView::Setup(Perk perk)
{
    const std::string name = LowerName(perk);
    // Views are reused for other perks, so the object is renamed along with its texts.
    GetSceneObject().SetName(name);
    if (_header)
        _header->SetKeyValues({name});
    if (_description)
        _description->SetKeyValues({name});
}

void SpecsView::Describe(engine::Type<SpecsView>& type)
{
    type.Field("_template", &SpecsView::_template).Field("_storage", &SpecsView::_storage);
}

// The list settles both which perks may appear as distinctions and in what order: a character with
// Hero, Goon and BlackBelt shows BlackBelt, Goon, Hero. A perk left out of it never gets a view
// here, even when held.
SpecsView::SpecsView()
    : _availablePerks{
          Perk::BlackBelt,
          Perk::MorphineDoctor,
          Perk::Cannibal,
          Perk::HobbyEngineer,
          Perk::SexAppeal,
          Perk::Glutton,
          Perk::ChildProdigy,
          Perk::Shifty,
          Perk::Goon,
          Perk::Pathfinder,
          Perk::Entomologist,
          Perk::RogueSlang,
          Perk::Possessed,
          Perk::Rojo,
          Perk::Chaos,
          Perk::Hero,
          Perk::Special_Stalker,
          Perk::Special_Ranger,
          Perk::AnimalFriend,
          Perk::Technophobe,
          Perk::LoneWolf,
          Perk::Diplomat,
          Perk::FrequentShooter,
          Perk::Ascetic,
          Perk::MinionFortune,
          Perk::Dealer,
          Perk::Leader,
          Perk::Jaeger,
          Perk::Goreyka,
          Perk::SP_Tattoo_Starts,
          Perk::SP_Tattoo_Mother,
          Perk::SP_Tattoo_ZELK,
          Perk::SP_Tattoo_KingOfChukhans,
          Perk::SP_Tattoo_Lyarva,
          Perk::SP_Tattoo_Wings,
          Perk::SP_Zelk_Tripper,
          Perk::SP_Sophisticated_Curses,
          Perk::KMS,
          Perk::MS,
          Perk::CloseCombat,
      }
{}

void SpecsView::OnEnable()
{
    // Created before the subscription and Rebuild, which takes views from it without a null test.
    if (!_specPool) {
        _specPool = std::make_unique<Common::ObjectPool<Ref<SpecView>>>(
            [this] { return MakeView(); }, Common::ObjectPool<Ref<SpecView>>::NO_GROWTH_LIMIT);
    }
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &SpecsView::OnCharacterChanged);
    Rebuild();
}

void SpecsView::OnDisable()
{
    _characterSubscription.Dispose();
    Clear();
}

void SpecsView::OnCharacterChanged(const Ref<CharacterComponent>&)
{
    Rebuild();
}

void SpecsView::Clear()
{
    // Each view is hidden before it goes back, so that none waits in the pool still on screen.
    // Emptying the list afterwards keeps a view from being released twice.
    for (const Ref<SpecView>& view : _specs) {
        if (view) {
            view->GetSceneObject().SetActive(false);
            _specPool->Release(view);
        }
    }
    _specs.clear();
}

void SpecsView::Rebuild()
{
    Clear();
    const Shared<Character> record = RecordOf(StoredCharacter(_storage));
    if (!record)
        return;
    for (const Perk perk : _availablePerks) {
        if (!record->HasPerk(perk))
            continue;
        const Ref<SpecView> view = _specPool->Get();
        if (!view)
            continue;
        _specs.push_back(view);
        view->GetSceneObject().SetActive(true);
        view->Setup(perk);
        // Pooled views are already children of this object and may come back in any order; moving
        // each one to the end restores the order of the list.
        view->GetSceneObject().SetAsLastSibling();
    }
}

Ref<SpecView> SpecsView::MakeView()
{
    if (!_template)
        return nullptr;
    Ref<SpecView> view = engine::Instantiate(*_template);
    if (view)
        Adopt(view->GetSceneObject(), &GetSceneObject());
    return view;
}

// The level and the points.

void SpecNumberView::Describe(engine::Type<SpecNumberView>& type)
{
    type.Field("_storage", &SpecNumberView::_storage).Field("_text", &SpecNumberView::_text);
}

void SpecNumberView::OnEnable()
{
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &SpecNumberView::OnCharacterChanged);
    // Shows the present number at once, since the subscription to the old value was dropped on
    // disabling.
    Follow(StoredCharacter(_storage));
}

void SpecNumberView::OnDisable()
{
    _characterSubscription.Dispose();
    _valueSubscription.Dispose();
}

void SpecNumberView::OnCharacterChanged(const Ref<CharacterComponent>& character)
{
    Follow(character);
}

void SpecNumberView::Follow(const Ref<CharacterComponent>& character)
{
    // Dropped before anything else, so that the number of the previous character no longer reaches
    // the text, even when the new one has no record.
    _valueSubscription.Dispose();
    const Shared<Character> record = RecordOf(character);
    // The subclass chooses the number to follow through Source and writes it through Show; the
    // rest is common to the level and the points.
    ObservableIntProperty* source = record ? Source(*record) : nullptr;
    if (!source)
        return;
    _valueSubscription = source->Subscribe(this, &SpecNumberView::Show);
    // Shown by hand because the value may not change for a long time after the subscription.
    Show(source->Value());
}

ObservableIntProperty* SpecLevelView::Source(Character& character) const
{
    return &character.ProtoStats().SpecLevelObservable;
}

void SpecLevelView::Show(int value)
{
    if (!_text)
        return;
    _text->SetTextValues({value});
    // The number goes to the text twice, as a value and in place of this mark: level 3 puts "3"
    // where the mark stands.
    _text->AddReplace("$SPEC_LVLP$", std::to_string(value));
}

// The same property that PerkInfoView listens to, so a purchase that spends points updates this
// number and the panel together.
ObservableIntProperty* SpecPointsView::Source(Character& character) const
{
    return &character.ProtoStats().FreeSpecPointsObservable;
}

void SpecPointsView::Show(int value)
{
    if (_text)
        _text->SetTextValues({value});
}

} // namespace Zelk
