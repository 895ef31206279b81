#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "game/Game.h"
#include "hud/overlays/BundleHUD.h"
#include "rules/prototypes/CreatureProto.h"

#include <array>
#include <utility>
#include <vector>

namespace engine {
class Image;
class InputField;
class Toggle;
} // namespace engine

namespace Zelk {

class Character;
class CharacterComponetStorage;
class LocText;
class PdaUpgradeChanges;
class PlayerControl;

/// The new-game screen. While it is open a fresh character stands in for the player: the player spends its creation
/// points, picks a face with a fitting name, a difficulty and a starting bundle, and sets out. Leaving without
/// setting out brings the previous player back as it was.
class NewGameCreator final : public engine::Component {
public:
    static void Describe(engine::Type<NewGameCreator>& type);

    static constexpr std::string_view _playerObjectName = "Player";
    static constexpr std::string_view CachedPlayerName = "Player_cached";
    static constexpr std::string_view RemovingName = "removing";
    /// Every primary starts at this, with `PendingPrimaryPoints` more that the player may take back.
    static constexpr int StartingPrimary = 1;
    static constexpr int PendingPrimaryPoints = 4;
    /// A character must be brighter than this to set out.
    static constexpr int DullIntelligence = 2;
    /// The faces offered here, and the random names drawn for each gender: the first 38 of the game's faces.
    static constexpr int _avaMaxIdx = 38;
    static constexpr int _nameMaxIdx = 38;
    /// The special perk that each starting bundle grants; a bundle not listed grants none.
    static constexpr std::array<std::pair<BundleHUD::Bundle, Perk>, 5> _bundleToPerkBinding{{
        {BundleHUD::Bundle::Op, Perk::Special_Op},
        {BundleHUD::Bundle::Ranger, Perk::Special_Ranger},
        {BundleHUD::Bundle::Spec, Perk::Special_Spec},
        {BundleHUD::Bundle::Stalker, Perk::Special_Stalker},
        {BundleHUD::Bundle::Veteran, Perk::Special_Veteran},
    }};

    /// The resource of face `avaIndex` (from 0): its picture and its preset.
    static std::string PortraitPath(int avaIndex);
    /// The random name `number` of a gender.
    static std::string NameKey(CreatureProto::GenderType gender, int number);

    /// The player's character, or the one that stands in the menu before there is a player.
    static Shared<Character> MadeCharacter();

    void SetDifficult(const Ref<engine::Toggle>& toggle);
    void SetDifficultObject(const Ref<SceneObject>& object);
    void SetDifficultName(const std::string& name);
    void SetClothes(const Ref<engine::Toggle>& toggle);
    void SetClothesObject(const Ref<SceneObject>& object);
    void SetClothesName(const std::string& name);
    /// Steps through the faces; each step draws a fresh name.
    void ChangeAva(int idxDiff);
    void SetCustomName(const std::string& name);
    /// Sets out with the character that is made.
    void Apply();

    Game::GameDifficult Difficult() const { return _difficult; }
    BundleHUD::Bundle GetBundle() const { return _bundle; }
    int AvaIndex() const { return _avaIdx; }
    int NameIndex() const { return _nameIdx; }
    const std::string& PlayerName() const { return _playerName; }
    CreatureProto::GenderType Gender() const { return _gender; }
    const Ref<SceneObject>& MadePlayer() const { return _player; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    void MakeCharacter();
    void GiveStartingPoints(CharacterComponent& made);
    void OnIntelligenceChanged(int intelligence);

    Ref<CharacterComponetStorage> _storage;
    std::string _protoPath;
    std::string _entityData;
    int _statPoints = 0;
    int _skillPoints = 0;
    int _perkPoints = 0;
    Ref<LocText> _difficultDescription;
    Ref<LocText> _clothesDescription;
    Ref<engine::InputField> _playerNameText;
    Ref<engine::Image> _avaImage;
    Ref<PdaUpgradeChanges> _upgradeChanges;
    engine::BoundEvent<bool> _startAlailabilityChanged;
    std::vector<Subscription> _subscriptions;
    Ref<SceneObject> _player;
    Ref<PlayerControl> _savedPlayer;
    Game::GameDifficult _difficult = Game::GameDifficult::Casual;
    BundleHUD::Bundle _bundle = BundleHUD::Bundle::None;
    CreatureProto::GenderType _gender = CreatureProto::GenderType::Male;
    int _avaIdx = 0;
    int _nameIdx = 0;
    std::string _playerName = "Player";
    // The object of the player that stood here, which a menu has even while nobody steers it.
    Ref<SceneObject> _savedPlayerObject;
};

} // namespace Zelk
