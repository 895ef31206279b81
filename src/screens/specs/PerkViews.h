#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/ObservableProperty.h"
#include "foundation/utils/ObjectPool.h"
#include "rules/stats/CharacterStats.h"
#include "screens/specs/SpecRules.h"
#include "screens/specs/SpecTreeView.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterComponetStorage;
class LocText;

/// The node of the perks screen that is selected, shared by the graph and the description panel.
class PerkModel : public engine::Component {
public:
    static void Describe(engine::Type<PerkModel>&) {}

    /// `None` while nothing is selected.
    ObservableProperty<CharacterStats::Perk> Perk{CharacterStats::Perk::None};
};

/// One node of the touch tree: learned, available or locked, after the character it follows.
class PerkView : public engine::Component {
public:
    /// Between two grid places of the tree, in units.
    static constexpr float SpecScale = 110.0f;

    static void Describe(engine::Type<PerkView>& type);

    void SetSpec(const SpecTreeView::SpecItem& spec);
    /// Bound to the node's toggle.
    void SetSelected(bool selected);
    void SetIcon(const Shared<engine::Sprite>& sprite);

    Perk GetPerk() const { return _spec.perk; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);
    void Attach(const Ref<CharacterComponent>& character);
    void Detach();
    void OnPerkChanged(const Perk& perk);
    void OnModelChanged(Perk perk);
    void Refresh();

    Ref<engine::Image> _icon;
    Ref<engine::Animator> _animator;
    Ref<PerkModel> _perkModel;
    Ref<CharacterComponetStorage> _storage;
    Ref<SceneObject> _selection;
    SpecTreeView::SpecItem _spec;
    Ref<CharacterComponent> _latestCharacter;
    /// Whose perk set the handlers are on; it may outlive the component.
    Shared<Character> _latestRecord;
    Subscription _characterSubscription;
    Subscription _modelSubscription;
};

/// The touch tree of the character in the storage: a node for each item and a line from each to its parent.
class PerksTreeView : public engine::Component {
public:
    static void Describe(engine::Type<PerksTreeView>& type);

    /// The node of a perk while it is shown, for the layout and its checks.
    Ref<PerkView> ViewOf(Perk perk) const;
    int ConnectionCount() const { return static_cast<int>(_connections.size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);
    void Rebuild();
    Ref<PerkView> TakeView(const SpecTreeView::SpecItem& item);
    void Connect(const SpecTreeView::SpecItem& item, const SpecTreeView::SpecItem& parent);
    Ref<engine::RectTransform> MakeConnection();

    Ref<CharacterComponetStorage> _storage;
    Ref<SceneObject> _container;
    Ref<PerkView> _template;
    Ref<PerkModel> _perkModel;
    Ref<engine::RectTransform> _connectionTemplate;
    Ref<SceneObject> _connectionContainer;
    engine::BoundEvent<> _onTreeChanged;
    std::vector<Ref<engine::RectTransform>> _connections;
    std::unique_ptr<Common::ObjectPool<Ref<engine::RectTransform>>> _connectionPool;
    /// Kept while the screen lives, so that a perk in two trees keeps its node.
    std::map<Perk, Ref<PerkView>> _views;
    Subscription _characterSubscription;
};

/// What the selected node is, whether it can be learned, and the button that learns it.
class PerkInfoView : public engine::Component {
public:
    static constexpr std::string_view PERK_KOMPENSATE_KEYWORD = SpecRules::PERK_KOMPENSATE_KEYWORD;

    static void Describe(engine::Type<PerkInfoView>& type);

    /// Bound to the learn button: the perk, its price and its effects, at once and for good.
    void Learn();
    /// Bound to the close control.
    void CloseInfo();
    static void ApplySpecPerk(Character& character, Perk perk);
    static void CompensatePerks(Character& character);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);
    void Attach(const Ref<CharacterComponent>& character);
    void Detach();
    void OnPerkChanged(const Perk& perk);
    void OnPointsChanged(int points);
    void OnSelectionChanged(Perk perk);
    void Setup();
    const SpecTreeView::SpecItem* SelectedItem() const;

    Ref<PerkModel> _model;
    Ref<CharacterComponetStorage> _storage;
    Ref<SceneObject> _mainInfo;
    Ref<SceneObject> _infoPanel;
    Ref<LocText> _title;
    Ref<LocText> _description;
    Ref<LocText> _status;
    Ref<SceneObject> _learnButton;
    Ref<CharacterComponent> _lastCharacter;
    Shared<Character> _lastRecord;
    Subscription _characterSubscription;
    Subscription _pointsSubscription;
    Subscription _perkSubscription;
};

/// One distinction in the list: its name and what it does.
class SpecView : public engine::Component {
public:
    static void Describe(engine::Type<SpecView>& type);

    void Setup(Perk perk);

private:
    Ref<LocText> _header;
    Ref<LocText> _description;
};

/// The story perks, traits and tattoos that the character holds, in a fixed order.
class SpecsView : public engine::Component {
public:
    static void Describe(engine::Type<SpecsView>& type);

    SpecsView();

    int ShownCount() const { return static_cast<int>(_specs.size()); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);
    void Rebuild();
    void Clear();
    Ref<SpecView> MakeView();

    Ref<SpecView> _template;
    Ref<CharacterComponetStorage> _storage;
    std::unique_ptr<Common::ObjectPool<Ref<SpecView>>> _specPool;
    std::vector<Ref<SpecView>> _specs;
    Subscription _characterSubscription;
    std::vector<Perk> _availablePerks;
};

/// A label that follows one number of the character in the storage.
class SpecNumberView : public engine::Component {
public:
    static void Describe(engine::Type<SpecNumberView>& type);

protected:
    /// The number that the label follows.
    virtual ObservableIntProperty* Source(Character& character) const = 0;
    virtual void Show(int value) = 0;

    Ref<CharacterComponetStorage> _storage;
    Ref<LocText> _text;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);
    void Follow(const Ref<CharacterComponent>& character);

    Subscription _characterSubscription;
    Subscription _valueSubscription;
};

/// The specialization level; the text may also name it as "$SPEC_LVLP$".
class SpecLevelView : public SpecNumberView {
private:
    ObservableIntProperty* Source(Character& character) const override;
    void Show(int value) override;
};

/// The free specialization points.
class SpecPointsView : public SpecNumberView {
private:
    ObservableIntProperty* Source(Character& character) const override;
    void Show(int value) override;
};

} // namespace Zelk
