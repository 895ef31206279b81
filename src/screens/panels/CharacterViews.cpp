/*
 * Keeps texts, sliders and icons in step with the character held in a shared storage. The common
 * base listens to the storage; on a change it drops the subscriptions made for the former
 * character, lets the view subscribe to the new one through SubscribeTo, and calls Refresh.
 * Handlers mostly ignore the value they are given and call Refresh, which reads the current state
 * again. The select button copies a character from one storage to another, which moves the views
 * listening to the latter, and the stats view creates the stat lines at start.
 */
#include "screens/panels/CharacterViews.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/panels/CharacterStatModel.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr float UnselectedIconAlpha = 0.5f;
constexpr int GramsInKilogram = 1000;
constexpr std::string_view ViewPortraitStem = "Entities/Ava/ava";

// A zero whole gives 0 instead of a division by zero. The result is not clamped: 120 of 100 gives
// 1.2.
float Share(float part, float whole)
{
    return whole != 0 ? part / whole : 0.0f;
}

// Moves the slider without telling its listeners, so a refresh is not taken for a change made by
// the user.
void SetQuietly(const Ref<engine::Slider>& slider, float value)
{
    if (slider)
        slider->SetValueWithoutNotify(value);
}

} // namespace

// ----- CharacterStorageView

void CharacterStorageView::OnEnable()
{
    if (!_storage)
        return;
    // Shows the character already in the storage straight away; the subscription below is for
    // later changes. The old subscription is disposed before it is replaced, so enabling twice
    // does not leave two handlers.
    SetUp(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &CharacterStorageView::SetUp);
}

void CharacterStorageView::OnDisable()
{
    // A null character only drops the value subscriptions. The last shown text stays, as SetUp
    // returns before Refresh.
    SetUp(nullptr);
    _characterSubscription.Dispose();
    _characterSubscription = {};
}

// The former character's subscriptions go first, or its changes would still refresh the view.
// SubscribeTo runs only for a character that has a record, which is why the overrides use
// GetCharacter() without a check.
void CharacterStorageView::SetUp(const Ref<CharacterComponent>& character)
{
    DropValues();
    if (!character || !character->GetCharacter())
        return;
    SubscribeTo(*character);
    Refresh();
}

void CharacterStorageView::DropValues()
{
    for (Subscription& subscription : _valueSubscriptions)
        subscription.Dispose();
    _valueSubscriptions.clear();
}

// Asks the storage each time instead of keeping a copy, so a Refresh always works on the character
// stored at that moment.
Ref<CharacterComponent> CharacterStorageView::Shown() const
{
    return _storage ? _storage->CharacterComponent.Value() : nullptr;
}

Shared<Character> CharacterStorageView::ShownRecord() const
{
    const Ref<CharacterComponent> shown = Shown();
    return shown ? shown->GetCharacter() : nullptr;
}

// ----- Health, hunger, poison

void CharacterHealthView::Describe(engine::Type<CharacterHealthView>& type)
{
    type.Field("_storage", &CharacterHealthView::_storage)
        .Field("_text", &CharacterHealthView::_text)
        .Field("_progress", &CharacterHealthView::_progress);
}

void CharacterHealthView::SubscribeTo(CharacterComponent& character)
{
    // The damage only serves as a signal; Refresh works from HP() and the maximum.
    Follow(character.GetCharacter()->ReceivedDamage.Subscribe(this, [this](int) { Refresh(); }));
}

void CharacterHealthView::Refresh()
{
    const Shared<Character> record = ShownRecord();
    if (!record)
        return;
    const int hp = record->HP();
    const int maximum = record->Stats().HitPoints();
    if (_text)
        _text->SetTextValues({hp, maximum});
    // Both numbers become floats before the division, so 30 of 120 gives 0.25 and not an integer
    // 0.
    SetQuietly(_progress, Share(static_cast<float>(hp), static_cast<float>(maximum)));
}

void CharacterHungerView::Describe(engine::Type<CharacterHungerView>& type)
{
    type.Field("_storage", &CharacterHungerView::_storage)
        .Field("_text", &CharacterHungerView::_text)
        .Field("_progress", &CharacterHungerView::_progress);
}

void CharacterHungerView::SubscribeTo(CharacterComponent& character)
{
    // A character need not have a hunger record. Then nothing is followed, and Refresh returns
    // early and leaves text and slider as they were.
    if (HungerAddiction* hunger = character.GetCharacter()->HungerAddiction())
        Follow(hunger->Hunger.Subscribe(this, [this](int) { Refresh(); }));
}

void CharacterHungerView::Refresh()
{
    const Shared<Character> record = ShownRecord();
    const HungerAddiction* hunger = record ? record->HungerAddiction() : nullptr;
    if (!hunger)
        return;
    const int value = hunger->Value();
    if (_text)
        _text->SetTextValues({value, HungerAddiction::CriticalThreshold});
    // The bar is full at the critical threshold, which the text also shows as the maximum.
    SetQuietly(_progress, Share(static_cast<float>(value), static_cast<float>(HungerAddiction::CriticalThreshold)));
}

void CharacterToxicView::Describe(engine::Type<CharacterToxicView>& type)
{
    type.Field("_storage", &CharacterToxicView::_storage)
        .Field("_text", &CharacterToxicView::_text)
        .Field("_progress", &CharacterToxicView::_progress);
}

void CharacterToxicView::SubscribeTo(CharacterComponent& character)
{
    // As with hunger, the record may be absent, and then neither the subscription nor the refresh
    // does anything.
    if (Toxic* toxic = character.GetCharacter()->Toxic())
        Follow(toxic->ObservableValue.Subscribe(this, [this](float) { Refresh(); }));
}

void CharacterToxicView::Refresh()
{
    const Shared<Character> record = ShownRecord();
    const Toxic* toxic = record ? record->Toxic() : nullptr;
    if (!toxic)
        return;
    if (_text)
        _text->SetTextValues({toxic->Value(), Toxic::MaxToxic});
    SetQuietly(_progress, Share(toxic->Value(), Toxic::MaxToxic));
}

// ----- CharacterPointsView

void CharacterPointsView::Describe(engine::Type<CharacterPointsView>& type)
{
    type.Field("_storage", &CharacterPointsView::_storage)
        .Field("_primaryPoints", &CharacterPointsView::_primaryPoints)
        .Field("_secondaryPoints", &CharacterPointsView::_secondaryPoints)
        .Field("_perkPoints", &CharacterPointsView::_perkPoints)
        .Field("_onPointsChanged", &CharacterPointsView::_onPointsChanged);
}

void CharacterPointsView::OnEnable()
{
    // Perk points belong to the game and not to a character, so their subscription is kept apart
    // from those made with Follow and survives a change of character. It must be dropped here and
    // in OnDisable, because DropValues does not know of it.
    _perkPointsSubscription.Dispose();
    if (const Ref<Game>& game = Game::World())
        _perkPointsSubscription = game->freePerkPoints.Subscribe(this, [this](int) { Refresh(); });
    // The base does the first SetUp, which fills the texts for the stored character.
    CharacterStorageView::OnEnable();
}

void CharacterPointsView::OnDisable()
{
    CharacterStorageView::OnDisable();
    _perkPointsSubscription.Dispose();
    _perkPointsSubscription = {};
}

void CharacterPointsView::SubscribeTo(CharacterComponent& character)
{
    CharacterProtoStats& points = character.GetCharacter()->ProtoStats();
    Follow(points.FreeStatPointsObservable.Subscribe(this, [this](int) { Refresh(); }));
    Follow(points.FreeSkillPointsObservable.Subscribe(this, [this](int) { Refresh(); }));
}

void CharacterPointsView::Refresh()
{
    const Shared<Character> record = ShownRecord();
    if (!record)
        return;
    const int stat = record->ProtoStats().FreeStatPointsObservable.Value();
    const int skill = record->ProtoStats().FreeSkillPointsObservable.Value();
    const Ref<Game>& game = Game::World();
    // Without a game the perk points count as 0, so the other two texts are still filled.
    const int perk = game ? game->freePerkPoints.Value() : 0;
    if (_primaryPoints)
        _primaryPoints->SetTextValues({stat});
    if (_secondaryPoints)
        _secondaryPoints->SetTextValues({skill});
    if (_perkPoints)
        _perkPoints->SetTextValues({perk});
    // Raises true when there is nothing left to spend: 0, 0 and 0 give true, 0, 0 and 1 give
    // false. It is raised on every refresh that finds a record, even if the answer is the same as
    // before.
    _onPointsChanged.Raise(stat <= 0 && skill <= 0 && perk <= 0);
}

// ----- CharInfoView

void CharInfoView::Describe(engine::Type<CharInfoView>& type)
{
    type.Field("_storage", &CharInfoView::_storage)
        .Field("_levelText", &CharInfoView::_levelText)
        .Field("_experienceText", &CharInfoView::_experienceText)
        .Field("_experiencePercentageText", &CharInfoView::_experiencePercentageText)
        .Field("_nameText", &CharInfoView::_nameText)
        .Field("_experienceProgress", &CharInfoView::_experienceProgress)
        .Field("_levelup", &CharInfoView::_levelup);
}

// The progress within the current level. With an offset of 1000, a next level at 3000 and 1500
// points it is 500 / 2000 = 0.25. It can pass 1, and is 0 when offset and next level are equal.
// The caller must make sure that the character has a prototype.
float CharInfoView::ExperienceFraction(const Character& character)
{
    const CharacterProto& role = *character.CharProto();
    // Widened to 64 bits so that the subtractions below cannot overflow an int.
    const auto experience = static_cast<std::int64_t>(character.ProtoStats().ExperiencePointsObservable.Value());
    const auto offset = static_cast<std::int64_t>(role.GetExperienceOffset());
    const auto next = static_cast<std::int64_t>(role.GetNextLevelExp());
    return Share(static_cast<float>(experience - offset), static_cast<float>(next - offset));
}

void CharInfoView::SubscribeTo(CharacterComponent& character)
{
    // Takes all level-ups that are due before the view subscribes, so they do not run the handlers
    // below, and the Refresh that follows in SetUp shows the final level. The loop ends only once
    // HasLevelUp turns false, so NextXPLevel has to use up what is due.
    if (const Ref<Game>& game = Game::World()) {
        while (game->HasLevelUp())
            game->NextXPLevel();
    }
    const Shared<Character> record = character.GetCharacter();
    Follow(record->Stats().GetValue(Stat::Level).Subscribe(this, [this](int) { Refresh(); }));
    Follow(record->ProtoStats().ExperiencePointsObservable.Subscribe(this, [this](int) { Refresh(); }));
}

void CharInfoView::Refresh()
{
    const Ref<CharacterComponent> shown = Shown();
    const Shared<Character> record = ShownRecord();
    if (!record || !record->CharProto())
        return;
    const CharacterProto& role = *record->CharProto();
    const auto experience = static_cast<std::int64_t>(record->ProtoStats().ExperiencePointsObservable.Value());
    const auto offset = static_cast<std::int64_t>(role.GetExperienceOffset());
    const auto next = static_cast<std::int64_t>(role.GetNextLevelExp());
    const float fraction = ExperienceFraction(*record);
    if (_levelText)
        _levelText->SetTextValues({record->Stats().Level()});
    // Both numbers count from the start of the level, matching the bar: 500 and 2000 in the case
    // of 1500 points between 1000 and 3000.
    if (_experienceText)
        _experienceText->SetTextValues({experience - offset, next - offset});
    if (_experiencePercentageText)
        _experiencePercentageText->SetTextValues({fraction});
    if (_nameText)
        _nameText->SetTextValues({shown->GetShortName()});
    // Uses the plain setter, unlike the views that go through SetQuietly.
    if (_experienceProgress)
        _experienceProgress->SetValue(fraction);
    // Shown once the experience reaches the next level's mark, and hidden again by the refresh
    // that finds it below.
    if (_levelup)
        _levelup->SetActive(fraction >= 1.0f);
}

// ----- CharacterSimpleStatView

void CharacterSimpleStatView::Describe(engine::Type<CharacterSimpleStatView>& type)
{
    type.Field("_storage", &CharacterSimpleStatView::_storage)
        .Field("_model", &CharacterSimpleStatView::_model)
        .Field("_text", &CharacterSimpleStatView::_text)
        .Field("_description", &CharacterSimpleStatView::_description);
}

// Armour class comes from the component, the rest from the final stats. Carry weight is cut down
// to whole kilograms by integer division, so 25900 grams shows as 25. A character without a record
// gives 0.
int CharacterSimpleStatView::ShownValue(CharacterComponent& character, Stat stat)
{
    const Shared<Character> record = character.GetCharacter();
    if (!record)
        return 0;
    if (stat == Stat::ArmorClass)
        return character.DodgeClass();
    const int value = record->Stats().GetValue(stat).Value();
    return stat == Stat::CarryWeight ? value / GramsInKilogram : value;
}

void CharacterSimpleStatView::SubscribeTo(CharacterComponent& character)
{
    // The statistic is read once, at this point, so the model must be set up before the view
    // subscribes; otherwise the view follows the value of the former statistic.
    if (_model)
        Follow(character.GetCharacter()->Stats().GetValue(_model->GetStatId()).Subscribe(this, [this](int) {
            Refresh();
        }));
}

void CharacterSimpleStatView::Refresh()
{
    const Ref<CharacterComponent> shown = Shown();
    if (!shown || !_model)
        return;
    const Stat stat = _model->GetStatId();
    // The lower-case name of the enum value is used as the text key, so renaming a Stat value also
    // changes which text is looked up.
    const std::string name = engine::Text::ToLower(engine::EnumName(stat));
    if (_text) {
        _text->SetKeyValues({name});
        _text->SetTextValues({ShownValue(*shown, stat)});
    }
    // The description keys keep an old spelling of this one.
    if (_description)
        _description->SetKeyValues({stat == Stat::MeleeDamage ? std::string("melledamage") : name});
}

// ----- Name and icon

void CharacterNameView::Describe(engine::Type<CharacterNameView>& type)
{
    type.Field("_storage", &CharacterNameView::_storage).Field("_text", &CharacterNameView::_text);
}

// Works from the new character alone. Refresh passes the stored one through here as well, so both
// ways write the same text, and a null leaves the old name standing.
void CharacterNameView::ReSubscribeOnPlayer(const Ref<CharacterComponent>&, const Ref<CharacterComponent>& to)
{
    if (_text && to)
        _text->SetTextValues({to->GetShortName()});
}

void CharacterNameView::Refresh()
{
    ReSubscribeOnPlayer(nullptr, Shown());
}

void CharacterIconView::Describe(engine::Type<CharacterIconView>& type)
{
    type.Field("_storage", &CharacterIconView::_storage).Field("_icon", &CharacterIconView::_icon);
}

// The prototype's own icon wins; otherwise the path is built from the stem. For the player it is
// the avatar index plus one, so index 0, or no game, gives "Entities/Ava/ava1". Others use the
// lower-case name of their scene object: "Guard" gives "Entities/Ava/ava_guard".
Shared<engine::Sprite> CharacterIconView::IconOf(CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    if (record && record->CharProto()) {
        if (Shared<engine::Sprite> icon = record->CharProto()->Icon.Get())
            return icon;
    }
    const Ref<Game>& game = Game::World();
    const std::string path =
        character.IsPlayer()
            ? fmt::format("{}{}", ViewPortraitStem, (game ? game->PlayerAva() : 0) + 1)
            : fmt::format("{}_{}", ViewPortraitStem, engine::Text::ToLower(character.GetSceneObject().Name()));
    return ResourceManager::Load<engine::Sprite>(path, ".png");
}

void CharacterIconView::ReSubscribeOnPlayer(const Ref<CharacterComponent>&, const Ref<CharacterComponent>& to)
{
    if (_icon && to)
        ExtensionMethods::SetSprite(*_icon, IconOf(*to));
}

void CharacterIconView::Refresh()
{
    ReSubscribeOnPlayer(nullptr, Shown());
}

// ----- CharacterItemCountView

void CharacterItemCountView::Describe(engine::Type<CharacterItemCountView>& type)
{
    type.Field("_storage", &CharacterItemCountView::_storage)
        .Field("_itemProto", &CharacterItemCountView::_itemProto)
        .Field("_text", &CharacterItemCountView::_text);
}

void CharacterItemCountView::DropValues()
{
    // A storage that lets its character go stops the count listening to that character's inventory.
    CharacterStorageView::DropValues();
    // The inventory handlers are added by hand and not through Follow, so the base cannot remove
    // them.
    ListenToInventory(nullptr);
}

void CharacterItemCountView::SubscribeTo(CharacterComponent& character)
{
    ListenToInventory(character.GetCharacter());
}

std::string CharacterItemCountView::CountedName() const
{
    const Shared<ItemProto> proto = _itemProto.Get();
    // An empty name means that no item is set, and FindStack then looks for nothing.
    return proto ? proto->Name() : std::string();
}

// Moves the handlers from one inventory to another; null only removes them. The old ones must go
// before _prevCharacter and _stack are overwritten, since these alone tell where the handlers were
// added.
void CharacterItemCountView::ListenToInventory(const Shared<Character>& character)
{
    if (_prevCharacter) {
        Inventory& inventory = _prevCharacter->GetInventory();
        inventory.OnItemAdded.Remove(this, &CharacterItemCountView::OnItemsChanged);
        inventory.OnItemRemoved.Remove(this, &CharacterItemCountView::OnItemsChanged);
    }
    if (_stack)
        _stack->OnCountChanged.Remove(this, &CharacterItemCountView::OnCountChanged);
    _stack = nullptr;
    _prevCharacter = character;
    if (!_prevCharacter)
        return;
    Inventory& inventory = _prevCharacter->GetInventory();
    inventory.OnItemAdded.Add(this, &CharacterItemCountView::OnItemsChanged);
    inventory.OnItemRemoved.Add(this, &CharacterItemCountView::OnItemsChanged);
    // Comes after _prevCharacter is set, because the search runs in that character's inventory.
    FindStack();
}

// Lets go of the old stack before searching. Without that, finding the same stack again would add
// the handler a second time, and a replaced stack would still call this view.
void CharacterItemCountView::FindStack()
{
    if (_stack)
        _stack->OnCountChanged.Remove(this, &CharacterItemCountView::OnCountChanged);
    const std::string name = CountedName();
    _stack = _prevCharacter && !name.empty() ? _prevCharacter->GetInventory().FindByName(name) : nullptr;
    if (_stack)
        _stack->OnCountChanged.Add(this, &CharacterItemCountView::OnCountChanged);
}

void CharacterItemCountView::OnItemsChanged(const Shared<Item>& item)
{
    const std::string name = CountedName();
    // Items of another name cannot alter the count shown, so they cause no search. One of the same
    // name may be the followed stack leaving or a new one arriving, hence the fresh search before
    // the refresh.
    const EntityProto* proto = item ? item->Prototype().Get() : nullptr;
    if (!proto || proto->Name() != name)
        return;
    FindStack();
    Refresh();
}

void CharacterItemCountView::OnCountChanged(int)
{
    Refresh();
}

void CharacterItemCountView::Refresh()
{
    // No stack found shows as 0, so a character without the item gets a number and not an old
    // text.
    if (_text)
        _text->SetTextValues({_stack ? _stack->Count() : 0});
}

// ----- CharacterSelectButton

void CharacterSelectButton::Describe(engine::Type<CharacterSelectButton>& type)
{
    type.Field("_selectedStorage", &CharacterSelectButton::_selectedStorage)
        .Field("_storage", &CharacterSelectButton::_storage)
        .Field("_icon", &CharacterSelectButton::_icon)
        .Operation("Select", &CharacterSelectButton::Select);
}

// Setting the storage notifies its subscribers, this button among them, so the icon needs no
// update here.
void CharacterSelectButton::Select()
{
    if (_selectedStorage && _storage)
        _selectedStorage->CharacterComponent.Set(_storage->CharacterComponent.Value());
}

void CharacterSelectButton::OnEnable()
{
    _selectedSubscription.Dispose();
    _characterSubscription.Dispose();
    // Both storages are followed, because the button's state depends on whether they hold the same
    // character and either may change.
    if (_selectedStorage)
        _selectedSubscription =
            _selectedStorage->CharacterComponent.Subscribe(this, &CharacterSelectButton::OnCharacterChanged);
    if (_storage)
        _characterSubscription =
            _storage->CharacterComponent.Subscribe(this, &CharacterSelectButton::OnCharacterChanged);
    // Sets the first alpha. The argument does not matter: the handler reads both storages itself.
    OnCharacterChanged(nullptr);
}

void CharacterSelectButton::OnDisable()
{
    _selectedSubscription.Dispose();
    _characterSubscription.Dispose();
}

void CharacterSelectButton::OnCharacterChanged(const Ref<CharacterComponent>&)
{
    if (!_icon)
        return;
    const Ref<CharacterComponent> selected = _selectedStorage ? _selectedStorage->CharacterComponent.Value() : nullptr;
    const Ref<CharacterComponent> own = _storage ? _storage->CharacterComponent.Value() : nullptr;
    // Two empty storages do not count as a match, so a button without a character stays dimmed.
    _icon->SetAlpha(selected && selected == own ? 1.0f : UnselectedIconAlpha);
}

// ----- CharacterStatsView

void CharacterStatsView::Describe(engine::Type<CharacterStatsView>& type)
{
    type.Field("_template", &CharacterStatsView::_template)
        .Field("_templateZh", &CharacterStatsView::_templateZh)
        .Field("_stats", &CharacterStatsView::_stats);
}

void CharacterStatsView::Start()
{
    // The Chinese template is used only if one is set; otherwise that language falls back to the
    // common one.
    _mainTemplate = Localization::GetDetectLanguage() == "zh" && _templateZh ? _templateZh : _template;
    if (!_mainTemplate)
        return;
    for (const Stat stat : _stats) {
        const Ref<SceneObject> line = engine::Instantiate(*_mainTemplate, Ref<SceneObject>(&GetSceneObject()));
        if (!line)
            continue;
        line->GetTransform().SetLocalScale({1, 1, 1});
        // The statistic is set before the line is activated, so views that wake with the line
        // already find it in the model.
        if (const Ref<CharacterStatModel> model = line->GetComponent<CharacterStatModel>())
            model->Setup(stat);
        line->SetActive(true);
    }
}

} // namespace Zelk
