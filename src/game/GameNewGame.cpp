#include "game/Game.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/player/NewPlayerBody.h"
#include "game/save/LoadGameLogic.h"
#include "game/services/Analytics.h"
#include "game/services/GameServices.h"
#include "game/time/WorldTime.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

/// The level name that a new game leaves, so that its first switch keeps the start scene's entities apart.
constexpr std::string_view NewGameOldLevel = "old";
constexpr std::string_view DefaultEntrance = "EnterPoint";
constexpr std::string_view PlayerObjectName = "Player";
/// Followed by the portrait's number, from 1.
constexpr std::string_view AvaPathStem = "Entities/Ava/ava";
/// A final primary above this earns the player an achievement at the start.
constexpr int SavantAbove = 10;

Shared<Character> RecordOfObject(const Ref<SceneObject>& object)
{
    const Ref<CharacterComponent> component = object ? object->GetComponent<CharacterComponent>() : nullptr;
    return component ? component->GetCharacter() : nullptr;
}

/// The body's template may carry no record of its own; then it gets one of its prototype.
Shared<Character> EnsureBodyRecord(const Ref<SceneObject>& body, CreatureProto& proto)
{
    const Ref<CharacterComponent> component = body->GetComponent<CharacterComponent>();
    if (!component) {
        Log::ErrorOnce("The body {} has no character component", proto.Name());
        return nullptr;
    }
    if (Shared<Character> record = component->GetEntity().As<Character>())
        return record;
    Shared<Character> record = proto.CreateEntity().As<Character>();
    if (record)
        component->SetEntity(record);
    return record;
}

/// What the player made of the character stays when the body changes.
void CopyPlayerMaking(const Character& from, Character& to)
{
    to.SetCharProto(from.CharProto());
    to.SetHair(from.GetHair());
    to.SetHairColor(from.GetHairColor());
    to.SetBeard(from.GetBeard());
}

bool HasSavantPrimary(Character& character)
{
    return std::ranges::any_of(engine::EnumValues<Primary>(), [&character](Primary primary) {
        return character.Stats().GetPrimaryValue(primary) > SavantAbove;
    });
}

} // namespace

void Game::NewGame(bool skipTutorial)
{
    LoadNewPlayer();
    _worldTime->ClearTimers();
    SaveLoad::LoadGameLogic::PrepareLoadGame("");
    mLevelName = std::string(NewGameOldLevel);
    NextLevel(std::string(skipTutorial ? PrologueLevel : TutorialLevel), std::string(DefaultEntrance), skipTutorial,
              false);
}

// The new body takes what the player made of the character that stood in the menu. The record that is set up
// afterwards is the new body's: the one it replaces is on its way out.
void Game::LoadNewPlayer()
{
    const Shared<AvaProto> ava =
        ResourceManager::Load<AvaProto>(fmt::format("{}{}", AvaPathStem, _playerAva + 1), ".asset");
    const bool female = ava && ava->gender == CreatureProto::GenderType::Female;
    const Ref<SceneObject> old = engine::Scene::Find(PlayerObjectName);
    const Shared<Character> made = RecordOfObject(old);
    const std::string bodyName = NewPlayerBody(female, [&made](Perk perk) { return made && made->HasPerk(perk); });

    const Shared<CreatureProto> proto =
        LoadPrototype<CreatureProto>(EntityProto::KindPath(CreatureProto::KindFolder), bodyName);
    const Shared<engine::Template> bodyTemplate = proto ? proto->Template() : nullptr;
    if (!bodyTemplate) {
        Log::ErrorOnce("The player's body {} has no template", bodyName);
        return;
    }
    const Ref<SceneObject> body = engine::Instantiate(*bodyTemplate);
    const Shared<Character> record = EnsureBodyRecord(body, *proto);
    if (record && made)
        CopyPlayerMaking(*made, *record);
    if (old)
        engine::DestroyImmediate(old);
    body->SetName(std::string(PlayerObjectName));
    if (!record)
        return;

    // The body is the player's whatever its prototype says, so that it is steered by the player and travels with
    // the player's file. It belongs to the player's faction by name too: a record saved without one comes back
    // belonging to none, and after a load nobody would be the player's enemy.
    record->Caps.Set(Character::CharacterCaps::Player);
    record->SetFraction(std::string(Relationship::_playerFraction));
    record->BehaviorID.reset();
    _analytics->CustomEvent("NewGame", "ava", std::to_string(_playerAva + 1));
    if (!record->IsValid())
        return;
    record->SetHP(record->Stats().HitPoints());
    if (HasSavantPrimary(*record) && _services)
        _services->ApplyAchievement("SAVANT_1", 1);
}

void Game::SetPlayerNameBiography()
{
    _playerName = Localization::Localize("character.player.short");
    _playerBiography = Localization::Localize("character.player.full");
}

void Game::OnChangeLanguage()
{
    if (_cameraControl && _cameraControl->MainMenuMode)
        SetPlayerNameBiography();
}

int Game::GetSpecPointsPerLevelByGameDifficult() const
{
    switch (_gameDifficult) {
    case GameDifficult::Casual:
        return 3;
    case GameDifficult::Normal:
        return 2;
    default:
        return 1;
    }
}

bool Game::IsTutorialMode() const
{
    return LevelName() == TutorialLevel;
}

bool Game::IsPrologueMode() const
{
    return LevelName() == PrologueLevel;
}

bool Game::IsMainMenuMode() const
{
    return (mLevelName ? *mLevelName : engine::Scene::Name()) == MainMenuLevel;
}

// A level that is still loading belongs to the game that the loaded one replaces: it is never finished.
void Game::ClearDataOnLoad()
{
    AbandonLevelLoad();
    if (_hud)
        _hud->ShowLoadingSplash(true, false, false, false);
    _worldTime->ClearTimers();
    mLevelName = "";
    mLoadPlayer = true;
    LastEncounterType = "";
}

} // namespace Zelk
