/*
 * Puts a fresh character in the player's place while the screen is enabled, then either starts the
 * game with it or puts the old one back. OnEnable remembers the previous player, builds the new
 * object under the player's name and fills the widgets; the choices made afterwards are held here
 * until Apply writes them to the game. Apply clears the object references, so a later OnDisable
 * finds nothing to undo, while closing without Apply gives the old object its name back and
 * destroys the new one. The made character travels from MakeCharacter to Apply through the shared
 * storage.
 */
#include "frontend/newgame/NewGameCreator.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/levelup/PdaUpgradeChanges.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view FemaleBundleSuffix = "_fm";
constexpr std::string_view PortraitFormat = "Entities/Ava/ava{0}";
constexpr std::string_view NameFormat = "names.{0}.{1}";

// The default bundle, None, is not in the table, so Apply adds no perk until a listed bundle is
// chosen.
std::optional<Perk> PerkOfBundle(BundleHUD::Bundle bundle)
{
    for (const auto& [listed, perk] : NewGameCreator::_bundleToPerkBinding)
        if (listed == bundle)
            return perk;
    return std::nullopt;
}

template<class E>
std::optional<E> ReadMember(const std::string& name)
{
    // A text that parses must also be a defined member; for anything else the callers keep their
    // earlier choice.
    const std::optional<E> value = engine::ParseEnum<E>(name);
    if (value && engine::IsDefined(*value))
        return value;
    return std::nullopt;
}

} // namespace

void NewGameCreator::Describe(engine::Type<NewGameCreator>& type)
{
    type.Field("_storage", &NewGameCreator::_storage)
        .Field("_protoPath", &NewGameCreator::_protoPath)
        .Field("_entityData", &NewGameCreator::_entityData)
        .Field("_statPoints", &NewGameCreator::_statPoints)
        .Field("_skillPoints", &NewGameCreator::_skillPoints)
        .Field("_perkPoints", &NewGameCreator::_perkPoints)
        .Field("_difficultDescription", &NewGameCreator::_difficultDescription)
        .Field("_clothesDescription", &NewGameCreator::_clothesDescription)
        .Field("_playerNameText", &NewGameCreator::_playerNameText)
        .Field("_avaImage", &NewGameCreator::_avaImage)
        .Field("_upgradeChanges", &NewGameCreator::_upgradeChanges)
        .Field("_startAlailabilityChanged", &NewGameCreator::_startAlailabilityChanged)
        .Operation("SetDifficult", &NewGameCreator::SetDifficult)
        .Operation("SetDifficultObject", &NewGameCreator::SetDifficultObject)
        .Operation("SetDifficultName", &NewGameCreator::SetDifficultName)
        .Operation("SetClothes", &NewGameCreator::SetClothes)
        .Operation("SetClothesObject", &NewGameCreator::SetClothesObject)
        .Operation("SetClothesName", &NewGameCreator::SetClothesName)
        .Operation("ChangeAva", &NewGameCreator::ChangeAva)
        .Operation("SetCustomName", &NewGameCreator::SetCustomName)
        .Operation("Apply", &NewGameCreator::Apply);
}

// Faces count from 0 in the code but from 1 in the resource names: index 0 gives Entities/Ava/ava1
// and index 37 gives Entities/Ava/ava38.
std::string NewGameCreator::PortraitPath(int avaIndex)
{
    return fmt::format(fmt::runtime(PortraitFormat), avaIndex + 1);
}

// The gender goes into the key in lower case: Male with number 5 gives names.male.5.
std::string NewGameCreator::NameKey(CreatureProto::GenderType gender, int number)
{
    return fmt::format(fmt::runtime(NameFormat), engine::Text::ToLower(engine::EnumName(gender)), number);
}

Shared<Character> NewGameCreator::MadeCharacter()
{
    Ref<CharacterComponent> component = Game::PlayerCharacter();
    if (!component) {
        // MakeCharacter names the new object for the player, so this search by name finds it even
        // while the game has no player.
        if (const Ref<SceneObject> made = engine::Scene::Find(_playerObjectName))
            component = made->GetComponent<CharacterComponent>();
    }
    return component ? component->GetCharacter() : nullptr;
}

void NewGameCreator::OnEnable()
{
    const Ref<Game>& game = Game::World();
    _savedPlayer = game ? game->Player() : nullptr;
    // The search by name must come before MakeCharacter, which gives the same name to the new
    // object.
    _savedPlayerObject =
        _savedPlayer ? Ref<SceneObject>(&_savedPlayer->GetSceneObject()) : engine::Scene::Find(_playerObjectName);
    MakeCharacter();
    Setup();
}

void NewGameCreator::MakeCharacter()
{
    const Shared<engine::Template> proto =
        ResourceManager::Load<engine::Template>(_protoPath, ResourceManager::EXT_TEMPLATE);
    if (!proto) {
        Log::Error("{}: the new character's template {} is not there", GetSceneObject().Path(), _protoPath);
        return;
    }
    _player = engine::Instantiate(*proto);
    // The old object gives up the name before the new one takes it, so a search for the player
    // finds the new one.
    if (_savedPlayerObject)
        _savedPlayerObject->SetName(std::string(CachedPlayerName));
    _player->SetName(std::string(_playerObjectName));
    // A return from here on leaves _player set, so OnDisable still removes the half-made object
    // and restores the old one.
    const Ref<CharacterComponent> made = _player->GetComponent<CharacterComponent>();
    if (!made) {
        Log::Error("{}: the new character's template {} has no character", GetSceneObject().Path(), _protoPath);
        return;
    }
    made->LoadEntity(_entityData);
    const Shared<Character> character = made->GetCharacter();
    if (!character) {
        Log::Error("{}: the new character's record is no character", GetSceneObject().Path());
        return;
    }
    character->Invalidate();
    // Apply reads the character from this storage and not from _player; without a storage it gives
    // neither perk nor looks.
    if (_storage)
        _storage->CharacterComponent.Set(made);
    GiveStartingPoints(*made);
    // Subscribed after the starting points are given, so the handler does not run for each of
    // those steps. It captures this, so OnDisable has to dispose of it.
    _subscriptions.push_back(character->Stats().GetValue(Stat::Intelligence).Subscribe(this, [this](int intelligence) {
        OnIntelligenceChanged(intelligence);
    }));
    // A control left unavailable by an earlier visit must follow the fresh character at once.
    OnIntelligenceChanged(character->Stats().Intelligence());
}

void NewGameCreator::GiveStartingPoints(CharacterComponent& made)
{
    CharacterProtoStats& stats = made.GetCharacter()->ProtoStats();
    stats.FreeStatPointsObservable.Set(_statPoints);
    stats.FreeSkillPointsObservable.Set(_skillPoints);
    // Perk points are kept by the game and not by the character, unlike the two kinds above.
    if (const Ref<Game>& game = Game::World())
        game->freePerkPoints.Set(_perkPoints);
    for (const Primary primary : engine::EnumValues<Primary>()) {
        const Stat stat = CharacterStats::PrimaryToStatBinding[primary];
        // Set overwrites whatever the record held, so it must come before the pending points.
        // Without a record of changes, Inc then takes the base from 1 to 1 + 4 = 5; in the other
        // order it would end at 1.
        stats.GetBaseObservable(stat).Set(StartingPrimary);
        // Without a record of pending points the screen cannot take them back, so they are simply given.
        if (_upgradeChanges)
            _upgradeChanges->ModifyValue(Ref<CharacterComponent>(&made), stat, PendingPrimaryPoints);
        else
            stats.GetBaseObservable(stat).Inc(PendingPrimaryPoints);
    }
}

void NewGameCreator::OnIntelligenceChanged(int intelligence)
{
    _startAlailabilityChanged.Raise(intelligence > DullIntelligence);
}

// Refreshes all that follows from the face. The order matters: the preset gives the gender, and
// the gender gives both the name key and the clothes suffix.
void NewGameCreator::Setup()
{
    const std::string path = PortraitPath(_avaIdx);
    const Shared<AvaProto> preset = ResourceManager::Load<AvaProto>(path, ResourceManager::EXT_ASSET);
    if (_avaImage)
        _avaImage->SetSprite(ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_TEXTURE));
    // A face without a preset counts as male.
    _gender = preset ? preset->gender : CreatureProto::GenderType::Male;
    // This replaces a name the player typed, so such a name lasts until the next change of face.
    _playerName = Localization::Localize(NameKey(_gender, _nameIdx));
    if (_playerNameText)
        _playerNameText->SetTextWithoutNotify(_playerName);
    const bool female = _gender != CreatureProto::GenderType::Male;
    if (_clothesDescription)
        _clothesDescription->SetKeyValues({std::string(female ? FemaleBundleSuffix : ""), engine::EnumName(_bundle)});
    if (_difficultDescription)
        _difficultDescription->SetKeyValues({engine::Text::ToLower(engine::EnumName(_difficult))});
}

// A toggle that is off is ignored. The choice travels as the name of the toggle's object, which
// must therefore be spelled like the enum member, for example Survive.
void NewGameCreator::SetDifficult(const Ref<engine::Toggle>& toggle)
{
    if (toggle && toggle->IsOn())
        SetDifficultObject(&toggle->GetSceneObject());
}

void NewGameCreator::SetDifficultObject(const Ref<SceneObject>& object)
{
    if (object)
        SetDifficultName(object->Name());
}

// An unknown name leaves both the earlier choice and its description as they were.
void NewGameCreator::SetDifficultName(const std::string& name)
{
    const std::optional<Game::GameDifficult> difficult = ReadMember<Game::GameDifficult>(name);
    if (!difficult)
        return;
    _difficult = *difficult;
    if (_difficultDescription)
        _difficultDescription->SetKeyValues({engine::Text::ToLower(engine::EnumName(_difficult))});
}

// Reads the toggle the same way as SetDifficult. The bundle is merely remembered here and its perk
// added in Apply, so trying several bundles does not pile up perks.
void NewGameCreator::SetClothes(const Ref<engine::Toggle>& toggle)
{
    if (toggle && toggle->IsOn())
        SetClothesObject(&toggle->GetSceneObject());
}

void NewGameCreator::SetClothesObject(const Ref<SceneObject>& object)
{
    if (object)
        SetClothesName(object->Name());
}

void NewGameCreator::SetClothesName(const std::string& name)
{
    const std::optional<BundleHUD::Bundle> bundle = ReadMember<BundleHUD::Bundle>(name);
    if (!bundle)
        return;
    _bundle = *bundle;
    const bool female = _gender != CreatureProto::GenderType::Male;
    if (_clothesDescription)
        _clothesDescription->SetKeyValues({std::string(female ? FemaleBundleSuffix : ""), engine::EnumName(_bundle)});
}

void NewGameCreator::ChangeAva(int idxDiff)
{
    // In C++ the remainder takes the sign of the left side, so the maximum is added and the
    // remainder taken again. From face 0 a step of -1 gives -1, then 37; from face 37 a step of 1
    // gives 38, then 0.
    _avaIdx = ((_avaIdx + idxDiff) % _avaMaxIdx + _avaMaxIdx) % _avaMaxIdx;
    _nameIdx = engine::Random::Range(0, _nameMaxIdx);
    Setup();
}

void NewGameCreator::SetCustomName(const std::string& name)
{
    _playerName = name;
}

void NewGameCreator::Apply()
{
    // Without a game nothing is cleared, so OnDisable can still bring the old player back.
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    game->SetGameDifficult(_difficult);
    game->SetPlayerAva(_avaIdx);
    game->SetPlayerName(_playerName);
    const Ref<CharacterComponent> made = _storage ? _storage->CharacterComponent.Value() : nullptr;
    const Shared<Character> character = made ? made->GetCharacter() : nullptr;
    // A missing character costs the perk and the looks, but the new game still starts.
    if (character) {
        if (const std::optional<Perk> perk = PerkOfBundle(_bundle))
            character->ProtoStats().PerksObservable.Add(*perk);
        if (const Shared<AvaProto> preset =
                ResourceManager::Load<AvaProto>(PortraitPath(_avaIdx), ResourceManager::EXT_ASSET)) {
            character->SetHairColor(preset->hairColor);
            character->SetHair(preset->hair);
            character->SetBeard(preset->beard);
            // Comes last, when hair colour, hair and beard are already set on the character.
            made->InitAppearance();
        }
    }
    if (_savedPlayerObject)
        engine::DestroyImmediate(_savedPlayerObject);
    // With these cleared, OnDisable neither hands back the old player nor destroys the made
    // object, which stays for the new game.
    _savedPlayer = nullptr;
    _savedPlayerObject = nullptr;
    _player = nullptr;
    game->SetPaused(false);
    game->NewGame(false);
}

void NewGameCreator::OnDisable()
{
    for (Subscription& subscription : _subscriptions)
        subscription.Dispose();
    _subscriptions.clear();
    // A set _player means the screen closes without Apply. The made object gives up the player's
    // name before the old one takes it back, so the two do not share it.
    if (_player) {
        _player->SetName(std::string(RemovingName));
        if (_savedPlayerObject)
            _savedPlayerObject->SetName(std::string(_playerObjectName));
        if (const Ref<Game>& game = Game::World())
            game->SetPlayer(_savedPlayer);
        engine::Destroy(_player);
    }
    _player = nullptr;
    _savedPlayer = nullptr;
    _savedPlayerObject = nullptr;
}

} // namespace Zelk
