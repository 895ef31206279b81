#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/stats/CharacterStats.h"

#include <vector>

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace Zelk {

class Character;
class CharacterComponent;
class CharacterComponetStorage;
class CharacterStatModel;
class Item;
class LocText;

/// A panel of the touch layout bound to the character that a storage holds. While enabled it follows the storage and
/// the character's values, refreshing on each change; it lets go of everything when disabled.
class CharacterStorageView : public engine::Component {
public:
    Ref<CharacterComponetStorage> _storage;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Drops what the last character's values were followed by, then follows this one's; null follows nothing.
    void SetUp(const Ref<CharacterComponent>& character);
    /// Subscribes to the character's values; each handler keeps its handle in `Follow`.
    virtual void SubscribeTo(CharacterComponent& character) = 0;
    virtual void Refresh() = 0;
    void Follow(Subscription subscription) { _valueSubscriptions.push_back(std::move(subscription)); }
    /// The character shown now; null without one.
    Ref<CharacterComponent> Shown() const;
    Shared<Character> ShownRecord() const;
    /// Stops following the last character's values.
    virtual void DropValues();

    Subscription _characterSubscription;

private:
    std::vector<Subscription> _valueSubscriptions;
};

class CharacterHealthView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterHealthView>& type);
    Ref<LocText> _text;
    Ref<engine::Slider> _progress;

private:
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
};

class CharacterHungerView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterHungerView>& type);
    Ref<LocText> _text;
    Ref<engine::Slider> _progress;

private:
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
};

class CharacterToxicView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterToxicView>& type);
    Ref<LocText> _text;
    Ref<engine::Slider> _progress;

private:
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
};

/// Free statistic, skill and perk points; tells whether none is left to spend.
class CharacterPointsView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterPointsView>& type);
    Ref<LocText> _primaryPoints;
    Ref<LocText> _secondaryPoints;
    Ref<LocText> _perkPoints;
    /// True when no point of the three kinds is free.
    engine::BoundEvent<bool> _onPointsChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;

    Subscription _perkPointsSubscription;
};

/// Level, experience towards the next level and the short name.
class CharInfoView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharInfoView>& type);

    /// The share of the way from this level's experience to the next level's.
    static float ExperienceFraction(const Character& character);

    Ref<LocText> _levelText;
    Ref<LocText> _experienceText;
    Ref<LocText> _experiencePercentageText;
    Ref<LocText> _nameText;
    Ref<engine::Slider> _experienceProgress;
    Ref<SceneObject> _levelup;

private:
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
};

/// One statistic of the character, named and valued; the statistic comes from the line's model.
class CharacterSimpleStatView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterSimpleStatView>& type);

    /// What the line shows for the statistic: the dodge class for armour, whole kilograms for the carry weight.
    static int ShownValue(CharacterComponent& character, Stat stat);

    Ref<CharacterStatModel> _model;
    Ref<LocText> _text;
    Ref<LocText> _description;

private:
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
};

class CharacterNameView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterNameView>& type);
    void ReSubscribeOnPlayer(const Ref<CharacterComponent>& from, const Ref<CharacterComponent>& to);
    Ref<LocText> _text;

private:
    void SubscribeTo(CharacterComponent&) override {}
    void Refresh() override;
};

class CharacterIconView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterIconView>& type);
    void ReSubscribeOnPlayer(const Ref<CharacterComponent>& from, const Ref<CharacterComponent>& to);
    /// The role's icon; else the portrait of the player's choice, or the one named after the character.
    static Shared<engine::Sprite> IconOf(CharacterComponent& character);
    Ref<engine::Image> _icon;

private:
    void SubscribeTo(CharacterComponent&) override {}
    void Refresh() override;
};

/// How many of one kind of item the character carries.
class CharacterItemCountView : public CharacterStorageView {
public:
    static void Describe(engine::Type<CharacterItemCountView>& type);
    ItemProtoRef _itemProto;
    Ref<LocText> _text;

private:
    void DropValues() override;
    void SubscribeTo(CharacterComponent& character) override;
    void Refresh() override;
    void ListenToInventory(const Shared<Character>& character);
    void FindStack();
    void OnItemsChanged(const Shared<Item>& item);
    void OnCountChanged(int count);
    std::string CountedName() const;

    Shared<Character> _prevCharacter;
    Shared<Item> _stack;
};

/// A button for one member of the party: it selects that member, and is dimmed while another is selected.
class CharacterSelectButton : public engine::Component {
public:
    static void Describe(engine::Type<CharacterSelectButton>& type);
    void Select();

    Ref<CharacterComponetStorage> _selectedStorage;
    Ref<CharacterComponetStorage> _storage;
    Ref<engine::Image> _icon;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterChanged(const Ref<CharacterComponent>& character);

    Subscription _selectedSubscription;
    Subscription _characterSubscription;
};

/// Makes one line for each statistic of its list, from the template of the language.
class CharacterStatsView : public engine::Component {
public:
    static void Describe(engine::Type<CharacterStatsView>& type);

    Ref<SceneObject> _template;
    Ref<SceneObject> _templateZh;
    std::vector<Stat> _stats;

private:
    void Start() override;

    Ref<SceneObject> _mainTemplate;
};

} // namespace Zelk
