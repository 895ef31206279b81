#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "frontend/cloud/CloudStatusCode.h"
#include "game/save/SaveGameLogic.h"

#include <filesystem>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
class Texture;
} // namespace engine

namespace Zelk {

/// One card of the save list: a slot's screenshot, the player's name, level and place, the date in the game and the
/// time played, and the buttons that save into the slot, load it or throw it away.
///
/// A slot whose file is there but cannot be read shows as damaged: it can be thrown away, or saved over, but never
/// loaded.
class SaveSlotHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(SlotMode, Save, Load);

    static constexpr int SURVIVE_SLOT_ID = SaveLoad::SaveGameLogic::SurviveSlot;

    static void Describe(engine::Type<SaveSlotHUD>& type);

    void SetSlotID(int slotId);
    int GetSlotID() const { return _slotId; }
    void SetMode(SlotMode mode);
    SlotMode Mode() const { return _mode; }

    /// Reads the slot's summary and fills the card.
    bool Setup();
    /// Shows or hides the card by its mode and its slot.
    void Invalidate();
    void InvalidateCloud();

    void Select();
    void DeSelect();
    bool IsSelected() const { return _selected; }

    /// Saves into the slot or loads it.
    void Do();
    void CopyToCloud();
    /// Removes a save of the account from the server, or throws a save of the device away.
    void RemoveFromCloud();
    void RemoveSave();

    void LoadImage();
    /// A save's picture is decoded only once the card comes into view; until then it shows the common one.
    bool WantsPicture() const { return _pictureWanted; }
    void CleanUp();
    void Blink();
    void FadeIOut();

    /// The slot's file.
    std::filesystem::path Path() const;
    bool IsEmpty() const { return _isEmpty; }
    /// The slot has a file whose summary cannot be read.
    bool IsDamaged() const { return _isDamaged; }
    bool IsCloud() const { return _isCloud; }
    bool ShowForce() const { return _showForce; }
    void SetShowForce(bool show) { _showForce = show; }
    bool RequiresSetup() const { return _requireSetup; }
    void SetRequireSetup(bool require) { _requireSetup = require; }
    const engine::DateTime& ModifiedTime() const { return _modifiedTime; }
    /// Manual saves and the quick save; the automatic, Survive and account saves are the game's own.
    bool IsEditable() const { return _slotId >= 0; }

    /// The game date of a time with its short day name; in the training camp, only its clock time.
    static std::string GetDateString(const std::string& location, std::int64_t time);
    /// The lines that tell a save apart: difficulty, name, level, experience, place and date.
    static std::string LocationText(const SaveLoad::SaveGameLogic::SaveGameMeta& meta);
    /// The seven primary statistics, each in its own format.
    static std::string StatisticsText(const SaveLoad::SaveGameLogic::SaveGameMeta& meta);

    /// Raised with the card when it is selected.
    Event<SaveSlotHUD&> onSelected;

    /// The list's slots changed.
    engine::BoundEvent<> OnChanged;
    engine::BoundEvent<std::string> OnCloudError;
    /// Asks the list to show that slot.
    engine::BoundEvent<int> OnFocusRequest;

private:
    void OnDisable() override;
    void OnDestroy() override;

    void ShowEmpty();
    void ShowDamaged();
    void ShowSave(const SaveLoad::SaveGameLogic::SaveGameMeta& meta);
    void ShowTeam(const SaveLoad::SaveGameLogic::SaveGameMeta& meta);
    void ShowScreenshot(Shared<engine::Sprite> sprite);
    void ShowActionLabel(const std::string& key);
    void MoveToCloudCallback(CloudStatusCode status);
    void SaveToCloudCallback(CloudStatusCode status);
    void RemoveFromCloudCallback(CloudStatusCode status);

    Ref<engine::Label> _locationText;
    Ref<engine::Label> _dateText;
    Ref<engine::Image> _screenshot;
    Ref<engine::Label> _statsText;
    Ref<engine::Label> _actionLabel;
    Ref<engine::Image> _avatar;
    Ref<SceneObject> _avatarBack;
    Ref<SceneObject> _actionButton;
    Ref<SceneObject> _selectButton;
    std::vector<Ref<engine::Image>> _teamImages;
    Ref<SceneObject> _teamGroup;
    Ref<SceneObject> _removeImage;
    Ref<SceneObject> _removeImageBack;
    Ref<SceneObject> _avatarMask;
    Ref<engine::Label> _emptyText;
    Ref<SceneObject> _mainContent;
    Ref<SceneObject> _cloudEmptyContent;
    Ref<SceneObject> _cloudControl;
    Ref<SceneObject> _cloudSyncError;
    Ref<SceneObject> _cloudInCloud;
    Ref<SceneObject> _cloudUpload;
    Ref<SceneObject> _cloudInSync;
    Ref<SceneObject> _trashButton;
    Ref<engine::CanvasGroup> _canvasGroup;

    int _slotId = 0;
    bool _isCloud = false;
    bool _showForce = false;
    bool _isEmpty = true;
    bool _isDamaged = false;
    bool _pictureWanted = false;
    engine::DateTime _modifiedTime;
    SlotMode _mode = SlotMode::Load;
    bool _requireSetup = true;
    bool _selected = false;
    bool _syncing = false;
    bool _inSyncError = false;
    int _chachedNewSlotId = 0;
    /// The decoded screenshot, the card's own.
    Shared<engine::Texture> _texture;
    Shared<engine::Sprite> _sprite;
};

} // namespace Zelk
