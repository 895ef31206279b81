/*
 * Draws one card of the save list and carries out what its buttons ask: load, save, delete, or
 * copy to the player's cloud account. The slot and mode are set first; Setup then reads the slot's
 * summary, sorts it into empty, damaged or readable, and fills the card to match. The screenshot
 * is only marked as wanted there and is decoded later by LoadImage. Selection, visibility and the
 * cloud marks are worked out from the flags Setup leaves, so they hold only until the slot's file
 * changes and Setup runs again. A cloud request sets _syncing, and its callback clears it and
 * redraws the marks.
 */
#include "frontend/saves/SaveSlotHUD.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/Extensions.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/services/Analytics.h"
#include "hud/hub/PlayerHUD.h"

#include <fmt/format.h>

#include <array>

namespace Zelk {

namespace {

using SaveLoad::SaveGameLogic;
using Meta = SaveGameLogic::SaveGameMeta;

constexpr std::string_view ScreenshotFile = "Screenshot.png";
constexpr std::string_view ScreenshotFallback = "UI/SaveLoad/SaveLoadMonitorBack";
constexpr std::string_view AvatarStem = "Entities/Ava/ava";
constexpr std::string_view PortraitExtension = ".png";
/// The training camp's day is the first of the game, so its date says nothing.
constexpr std::string_view TutorialLevel = "TrainingCamp";
constexpr std::string_view CloudEvent = "Cloud";

constexpr float BlinkOutSeconds = 0.3f;
constexpr float BlinkInSeconds = 0.6f;
constexpr float FadeInSeconds = 0.6f;

void Show(const Ref<SceneObject>& object, bool shown)
{
    // Parts missing from a card are passed over, and an object already in the wanted state is left
    // alone.
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void Show(const Ref<engine::Image>& image, bool shown)
{
    // Only the image component is switched; its object stays active.
    if (image)
        image->SetEnabled(shown);
}

void SetText(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SendCloudEvent(std::string_view parameter, std::string_view value)
{
    if (const Ref<Game>& game = Game::World())
        game->analytics().CustomEvent(CloudEvent, parameter, value);
}

std::string DateOf(std::int64_t time)
{
    // Without a running game there is no calendar to ask, so the clock reading alone stands in for
    // the date.
    const Ref<Game>& game = Game::World();
    if (!game)
        return Game::GetClockByTime(time);
    return game->GetDateByTime(time, Game::DayTimeFormat::NoTime);
}

} // namespace

void SaveSlotHUD::Describe(engine::Type<SaveSlotHUD>& type)
{
    type.Field("_locationText", &SaveSlotHUD::_locationText)
        .Field("_dateText", &SaveSlotHUD::_dateText)
        .Field("_screenshot", &SaveSlotHUD::_screenshot)
        .Field("_statsText", &SaveSlotHUD::_statsText)
        .Field("_actionLabel", &SaveSlotHUD::_actionLabel)
        .Field("_avatar", &SaveSlotHUD::_avatar)
        .Field("_avatarBack", &SaveSlotHUD::_avatarBack)
        .Field("_actionButton", &SaveSlotHUD::_actionButton)
        .Field("_selectButton", &SaveSlotHUD::_selectButton)
        .Field("_teamImages", &SaveSlotHUD::_teamImages)
        .Field("_teamGroup", &SaveSlotHUD::_teamGroup)
        .Field("_removeImage", &SaveSlotHUD::_removeImage)
        .Field("_removeImageBack", &SaveSlotHUD::_removeImageBack)
        .Field("_avatarMask", &SaveSlotHUD::_avatarMask)
        .Field("_emptyText", &SaveSlotHUD::_emptyText)
        .Field("_mainContent", &SaveSlotHUD::_mainContent)
        .Field("_cloudEmptyContent", &SaveSlotHUD::_cloudEmptyContent)
        .Field("_cloudControl", &SaveSlotHUD::_cloudControl)
        .Field("_cloudSyncError", &SaveSlotHUD::_cloudSyncError)
        .Field("_cloudInCloud", &SaveSlotHUD::_cloudInCloud)
        .Field("_cloudUpload", &SaveSlotHUD::_cloudUpload)
        .Field("_cloudInSync", &SaveSlotHUD::_cloudInSync)
        .Field("_trashButton", &SaveSlotHUD::_trashButton)
        .Field("_canvasGroup", &SaveSlotHUD::_canvasGroup)
        .Field("OnChanged", &SaveSlotHUD::OnChanged)
        .Field("OnCloudError", &SaveSlotHUD::OnCloudError)
        .Field("OnFocusRequest", &SaveSlotHUD::OnFocusRequest)
        .Operation("Select", &SaveSlotHUD::Select)
        .Operation("DeSelect", &SaveSlotHUD::DeSelect)
        .Operation("Do", &SaveSlotHUD::Do)
        .Operation("CopyToCloud", &SaveSlotHUD::CopyToCloud)
        .Operation("RemoveFromCloud", &SaveSlotHUD::RemoveFromCloud)
        .Operation("Blink", &SaveSlotHUD::Blink);
}

void SaveSlotHUD::SetSlotID(int slotId)
{
    // A change only marks the card as out of date; what it shows stays that of the old slot until
    // Setup runs.
    if (_slotId != slotId)
        _requireSetup = true;
    _slotId = slotId;
    _isCloud = CloudAccountManager::IsSlotValid(slotId);
}

void SaveSlotHUD::SetMode(SlotMode mode)
{
    if (_mode != mode)
        _requireSetup = true;
    _mode = mode;
}

std::filesystem::path SaveSlotHUD::Path() const
{
    std::filesystem::path path = SaveGameLogic::GetSaveGamePath(_slotId);
    // The += operator of a path adds plain text with no separator, so a path ending in "5" ends in
    // "5.as"; the / operator would make a folder of it.
    path += ".as";
    return path;
}

// May be run again on a card that showed another slot, so each branch sets every part that another
// branch could have left behind. The action button starts hidden, and only an empty card turns it
// back on here.
bool SaveSlotHUD::Setup()
{
    GetSceneObject().SetActive(true);
    Show(_selectButton, true);
    Show(_actionButton, false);
    Show(_mainContent, true);
    Show(_cloudEmptyContent, false);

    const Meta meta = SaveGameLogic::GetSaveGameMetaInfo(_slotId);
    engine::DateTime written;
    // A file whose summary cannot be read is still a file: the player sees it, and may throw it away.
    _isDamaged = meta.IsEmpty() && SaveGameLogic::GetSaveMetaSlotWriteTime(_slotId, written);
    // The two flags are never both set: a summary means a readable save, no summary but a write
    // time means a damaged one, and neither means an empty slot.
    _isEmpty = meta.IsEmpty() && !_isDamaged;
    _requireSetup = false;
    // A damaged save has no time in its summary, so the file's own write time is used.
    _modifiedTime = _isDamaged ? written : meta.lastModified;
    // Comes after the flags above, because the cloud marks depend on them.
    InvalidateCloud();

    // Cleared before the branches, since ShowSave may set it again; empty and damaged cards never
    // ask for a picture.
    _pictureWanted = false;
    if (_isDamaged)
        ShowDamaged();
    else if (_isEmpty)
        ShowEmpty();
    else
        ShowSave(meta);
    return true;
}

void SaveSlotHUD::ShowEmpty()
{
    SetText(_locationText, "");
    Show(_removeImage, false);
    Show(_removeImageBack, false);
    Show(_avatarMask, false);
    if (_dateText)
        Show(Ref<SceneObject>(&_dateText->GetSceneObject()), false);
    Show(_teamGroup, false);
    SetText(_emptyText, Localization::Localize("saveload.empty"));
    // An empty card offers its action without being selected first, and DeSelect keeps to the same
    // rule.
    Show(_actionButton, true);
    Show(_avatar, false);
    Show(_avatarBack, false);
    for (const Ref<engine::Image>& image : _teamImages)
        Show(image, false);
    SetText(_statsText, "");
    ShowActionLabel("saveload.slotsave");
    // An empty cloud slot shows its own content in place of the usual one until it is selected;
    // Select and DeSelect swap the two.
    if (_isCloud) {
        Show(_mainContent, false);
        Show(_cloudEmptyContent, true);
    }
    // Null asks for the fallback picture and also lets go of a picture the card decoded for an
    // earlier slot.
    ShowScreenshot(nullptr);
}

void SaveSlotHUD::ShowDamaged()
{
    SetText(_locationText, "");
    // The remove images stay on, as the file still takes up the slot and can be deleted.
    Show(_removeImage, true);
    Show(_removeImageBack, true);
    Show(_avatarMask, false);
    if (_dateText)
        Show(Ref<SceneObject>(&_dateText->GetSceneObject()), false);
    Show(_teamGroup, false);
    SetText(_emptyText, Localization::Localize("saveload.damaged"));
    Show(_avatar, false);
    Show(_avatarBack, false);
    for (const Ref<engine::Image>& image : _teamImages)
        Show(image, false);
    SetText(_statsText, "");
    // Nothing can be loaded from it; saving over it mends it.
    ShowActionLabel(_mode == SlotMode::Save ? "saveload.slotsave" : "saveload.slotload");
    ShowScreenshot(nullptr);
}

void SaveSlotHUD::ShowSave(const Meta& meta)
{
    SetText(_emptyText, "");
    Show(_removeImage, true);
    Show(_removeImageBack, true);
    Show(_avatarMask, true);
    if (_dateText)
        Show(Ref<SceneObject>(&_dateText->GetSceneObject()), true);
    // The autosave and survival slots keep one label in both modes; only the other slots change
    // theirs with the mode.
    if (_slotId == SaveGameLogic::AutoSlot)
        ShowActionLabel("saveload.slotload");
    else if (_slotId == SURVIVE_SLOT_ID)
        ShowActionLabel("saveload.surv");
    else
        ShowActionLabel(_mode == SlotMode::Load ? "saveload.slotload" : "saveload.slotsave");

    SetText(_locationText, LocationText(meta));
    SetText(_statsText, StatisticsText(meta));
    if (_avatar) {
        // The summary counts portraits from 0 and the resources from 1, so ava 0 loads
        // "Entities/Ava/ava1".
        const std::string avatar = fmt::format("{}{}", AvatarStem, meta.ava + 1);
        const Shared<engine::Sprite> portrait = ResourceManager::Load<engine::Sprite>(avatar, PortraitExtension);
        ExtensionMethods::SetSprite(*_avatar, portrait);
        Show(_avatar, portrait != nullptr);
        Show(_avatarBack, true);
    }
    ShowTeam(meta);
    // An empty string means there is no played time to tell, and the card then uses the text for a
    // game just begun.
    const std::string played = Game::GetDateDiffByTime(meta.time);
    SetText(_dateText, played.empty() ? Localization::Localize("saveload.ingame_start")
                                      : engine::Text::Format(Localization::Localize("saveload.ingame"), played));
    // The fallback stands in until LoadImage is called, so filling a card costs no picture
    // decoding. A card with no screenshot image never asks for one.
    ShowScreenshot(nullptr);
    _pictureWanted = _screenshot != nullptr;
}

// With two mates and four images, the first two get portraits and the last two are cleared, so a
// card used before keeps no faces from its earlier save. Mates beyond the number of images are not
// shown, and a mate with no portrait leaves a gap.
void SaveSlotHUD::ShowTeam(const Meta& meta)
{
    const std::vector<std::string> mates = meta.teamMates.value_or(std::vector<std::string>{});
    const std::size_t count = mates.size();
    Show(_teamGroup, count > 0);
    for (std::size_t i = 0; i < _teamImages.size(); ++i) {
        const Ref<engine::Image>& image = _teamImages[i];
        if (!image)
            continue;
        if (i >= count) {
            ExtensionMethods::SetSprite(*image, nullptr);
            Show(image, false);
            continue;
        }
        // Resource names are in lower case, so a mate "Max" loads "Entities/Ava/ava_max".
        const std::string portrait = fmt::format("{}_{}", AvatarStem, engine::Text::ToLower(mates[i]));
        const Shared<engine::Sprite> sprite = ResourceManager::Load<engine::Sprite>(portrait, PortraitExtension);
        ExtensionMethods::SetSprite(*image, sprite);
        Show(image, sprite != nullptr);
    }
}

void SaveSlotHUD::ShowActionLabel(const std::string& key)
{
    SetText(_actionLabel, Localization::Localize(key));
}

std::string SaveSlotHUD::LocationText(const Meta& meta)
{
    const std::string location = meta.locationId.value_or("");
    // The order here is the order on the card. The experience line sets the points held against
    // what the level asks for, so 120 points of 300 end in "120/300".
    const std::array<std::string, 7> lines{
        Localization::Localize("difficult.mode") + Localization::Localize(fmt::format("difficult.{}", meta.difficult)),
        Localization::Localize("saveload.name") + meta.playerName,
        engine::Text::Format(Localization::Localize("saveload.level_short"), meta.level),
        fmt::format("{}{}/{}", Localization::Localize("saveload.experience"), meta.exp,
                    Game::CalcUpLevelXP(meta.level, meta.childprodigy)),
        fmt::format("{}{}{}", Localization::TagBeginBold(), Localization::Localize("location." + location),
                    Localization::TagEndBold()),
        Localization::Localize("saveload.date") + DateOf(meta.time),
        Localization::Localize("saveload.time") + Game::GetClockByTime(meta.time),
    };
    std::string text;
    for (const std::string& line : lines) {
        // The break goes in before a line rather than after it, so the text neither starts nor
        // ends with an empty row.
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

std::string SaveSlotHUD::StatisticsText(const Meta& meta)
{
    const std::array<std::pair<std::string_view, int>, 7> stats{{
        {"playerinfo.st", meta.strength},
        {"playerinfo.en", meta.endurance},
        {"playerinfo.ag", meta.agility},
        {"playerinfo.in", meta.intelligence},
        {"playerinfo.pe", meta.perception},
        {"playerinfo.ch", meta.charisma},
        {"playerinfo.lk", meta.luck},
    }};
    std::string text;
    // Nothing is put between the entries, so any spacing or line break must come from the
    // localized strings themselves.
    for (const auto& [key, value] : stats)
        text += engine::Text::Format(Localization::Localize(key), value);
    return text;
}

std::string SaveSlotHUD::GetDateString(const std::string& location, std::int64_t time)
{
    // The training camp is tested first, so it shows only the clock even when a running game could
    // give the day's name.
    if (location == TutorialLevel)
        return Game::GetClockByTime(time);
    const Ref<Game>& game = Game::World();
    if (!game)
        return Game::GetClockByTime(time);
    return game->GetDateByTime(time, Game::DayTimeFormat::ShortDayName);
}

void SaveSlotHUD::LoadImage()
{
    // Cleared before anything can fail, so a picture that cannot be read is not asked for over and
    // over.
    _pictureWanted = false;
    if (!_screenshot)
        return;
    std::optional<std::string> bytes;
    // The picture packed in the save is the only one tried when the save exists; a loose image
    // file counts only for a slot without one.
    if (SaveGameLogic::SaveExist(_slotId)) {
        bytes = SaveGameLogic::GetFileFromSave(ScreenshotFile, Path());
    } else if (const std::filesystem::path loose = SaveGameLogic::GetSaveGameImagePath(_slotId);
               std::filesystem::exists(loose)) {
        // A folder of the same name is passed over, and with the error code a failed check gives
        // false instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(loose, ignored))
            bytes = engine::Files::TryRead(loose);
    }
    std::optional<engine::Picture> picture;
    if (bytes)
        picture = engine::Picture::Decode(*bytes);
    // Bytes that are missing and bytes that do not decode end the same way, with the fallback
    // picture.
    if (!picture) {
        ShowScreenshot(nullptr);
        return;
    }
    // Lets go of the old picture before the new one is made, so the card does not hold two at
    // once.
    CleanUp();
    _texture = MakeShared<engine::Texture>(*picture);
    _sprite = MakeShared<engine::Sprite>(_texture);
    _sprite->pivot = Vector2{0, 0};
    ShowScreenshot(_sprite);
}

void SaveSlotHUD::ShowScreenshot(Shared<engine::Sprite> sprite)
{
    if (!_screenshot)
        return;
    // Null stands for "no picture of its own": the decoded one is released first, then the shared
    // fallback is loaded.
    if (!sprite) {
        CleanUp();
        sprite = ResourceManager::Load<engine::Sprite>(ScreenshotFallback, ResourceManager::EXT_TEXTURE);
    }
    ExtensionMethods::SetSprite(*_screenshot, sprite);
    _screenshot->SetPreserveAspect(true);
}

// Takes the sprite off the image only if it is the card's own, so a fallback picture stays in
// place. A second call finds nothing to release and does no harm.
void SaveSlotHUD::CleanUp()
{
    if (_screenshot && _sprite && _screenshot->GetSprite() == _sprite)
        _screenshot->SetSprite(nullptr);
    _sprite = nullptr;
    _texture = nullptr;
}

void SaveSlotHUD::OnDisable()
{
    // A decoded picture is held only while the card is active, which keeps hidden cards from
    // holding textures.
    CleanUp();
    // Shown again, the card reads its picture again.
    _pictureWanted = _screenshot && !_isEmpty && !_isDamaged;
}

void SaveSlotHUD::OnDestroy()
{
    CleanUp();
}

// Decides whether the card belongs in the list at all. Leaving cloud slots aside, slot 3 with a
// save shows in both modes, slot -1 shows only for loading, and an empty slot is hidden. A cloud
// slot is offered for saving even when empty, provided the player is signed in. _showForce
// overrides all of this.
void SaveSlotHUD::Invalidate()
{
    const bool cloudOffer = _isCloud && CloudAccountManager::IsLogged() && _mode == SlotMode::Save;
    const bool ownSave = _mode == SlotMode::Load || _slotId >= 0;
    GetSceneObject().SetActive(_showForce || cloudOffer || (ownSave && !_isEmpty));
}

// At most one of the four marks shows: syncing comes before an error, and an error before the
// resting marks. The control around them shows exactly when one of them does. A selected local
// save, for instance, offers the upload, turns to syncing once the copy starts, and shows the
// error if that fails. Call this after changing any flag it reads, as nothing else redraws the
// marks.
void SaveSlotHUD::InvalidateCloud()
{
    const bool eligible = !_isEmpty && !_isDamaged && CloudAccountManager::IsLogged() && _slotId != SURVIVE_SLOT_ID;
    // A cloud slot whose file never reached the server is marked as failed, never as kept there.
    const bool unsent = _isCloud && !CloudAccountManager::IsSaveInCloud(_slotId);
    const bool inSyncError = _inSyncError || unsent;
    Show(_cloudControl, eligible && (_isCloud || _syncing || inSyncError || _selected));
    Show(_cloudInSync, eligible && _syncing);
    Show(_cloudSyncError, eligible && inSyncError && !_syncing);
    Show(_cloudInCloud, eligible && _isCloud && !_syncing && !inSyncError);
    Show(_cloudUpload, eligible && !_isCloud && !_syncing && !inSyncError && _selected);
}

void SaveSlotHUD::Select()
{
    if (_isCloud && _isEmpty) {
        Show(_mainContent, true);
        Show(_cloudEmptyContent, false);
    }
    Show(_trashButton, !_isEmpty);
    Show(_selectButton, false);
    // A damaged save cannot be loaded: only the trash is offered for it then.
    Show(_actionButton, !_isDamaged || _mode != SlotMode::Load);
    // Listeners run while _selected still has its old value. The flag is set next and the cloud
    // marks are redrawn last, because the upload offer depends on it.
    onSelected.Raise(*this);
    _selected = true;
    InvalidateCloud();
}

void SaveSlotHUD::DeSelect()
{
    if (_isCloud && _isEmpty) {
        Show(_mainContent, false);
        Show(_cloudEmptyContent, true);
    }
    Show(_trashButton, false);
    Show(_selectButton, true);
    // Only an empty card keeps its action button when it is not selected.
    Show(_actionButton, _isEmpty);
    _selected = false;
    InvalidateCloud();
}

void SaveSlotHUD::Do()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (_mode == SlotMode::Load) {
        // Neither an empty nor a damaged slot has anything to load, so the request is dropped
        // without a message.
        if (_isDamaged || _isEmpty)
            return;
        if (hud) {
            hud->LoadGame(_slotId);
        } else if (const Ref<Game>& game = Game::World()) {
            // The main menu has no HUD of the game.
            SaveLoad::LoadGameLogic::LoadGame(*game, _slotId);
        }
        return;
    }
    if (!hud)
        return;
    hud->SaveGame(_slotId);
    // Saving closes the menu, and the list with it; a card still shown tells what the slot holds now.
    if (GetSceneObject().ActiveInHierarchy()) {
        // The slot may have been empty or damaged a moment ago, so its summary is read again.
        // Invalidate has to follow, since Setup switches the card on and Invalidate decides from
        // the fresh flags whether it stays.
        Setup();
        Invalidate();
    }
    // The account's copy follows the slot whether or not the list is still open.
    if (_isCloud) {
        // Set ahead of the request, as the callback may clear it before the call returns; the
        // marks are then redrawn from whichever state holds.
        _syncing = true;
        CloudAccountManager::SetSaveData(_slotId, Action<CloudStatusCode>(this, &SaveSlotHUD::SaveToCloudCallback));
        InvalidateCloud();
    }
}

void SaveSlotHUD::CopyToCloud()
{
    // A new attempt forgets the last failure. If no cloud slot is free the error goes out through
    // OnCloudError, and the card can offer the upload again.
    _inSyncError = false;
    int cloudSlot = 0;
    if (CloudAccountManager::GetEmptySlot(cloudSlot)) {
        // Kept in a field because the callback is given a status and no slot number.
        _chachedNewSlotId = cloudSlot;
        std::filesystem::path target = SaveGameLogic::GetSaveGamePath(cloudSlot);
        target += ".as";
        try {
            // The request names only the slot, so the file has to be in place before it is sent.
            // The local save is copied, not moved, and stays whatever the answer is.
            engine::Files::Copy(Path(), target);
            // Marked first: a request refused at once answers before the call returns.
            _syncing = true;
            CloudAccountManager::SetSaveData(cloudSlot,
                                             Action<CloudStatusCode>(this, &SaveSlotHUD::MoveToCloudCallback));
        } catch (const engine::FileError& error) {
            // When the copy itself fails, _syncing has not been set yet, so the card shows the
            // error mark at once.
            engine::Log::Error("[CloudSave] Cannot copy the save of slot {}: {}", _slotId, error.what());
            _inSyncError = true;
        }
    } else {
        OnCloudError.Raise(Localization::Localize("cloud.noslots"));
        SendCloudEvent("Upload", "NoEmptySlots");
    }
    InvalidateCloud();
}

void SaveSlotHUD::MoveToCloudCallback(CloudStatusCode status)
{
    _syncing = false;
    if (status == CloudStatusCode::Ok) {
        SendCloudEvent("Upload", "Success");
        OnChanged.Raise();
        // Raised after OnChanged, so listeners have had the chance to list the new slot before
        // they are asked to bring it into view.
        OnFocusRequest.Raise(_chachedNewSlotId);
    } else {
        _inSyncError = true;
        SendCloudEvent("Upload", engine::EnumName(status));
        // The copy reached no server: the local save it came from is still there, and the cloud slot is left
        // free rather than showing a save that the account does not hold. A slot saved into since is kept.
        std::filesystem::path copy = SaveGameLogic::GetSaveGamePath(_chachedNewSlotId);
        copy += ".as";
        const std::optional<std::string> copied = engine::Files::TryRead(copy);
        // The copy is deleted only if it can be read and matches the local save byte for byte. If
        // the local save cannot be read the two differ, and the copy is kept as perhaps the only
        // one left.
        if (copied && copied == engine::Files::TryRead(Path()))
            CloudAccountManager::DeleteSaveFile(_chachedNewSlotId);
    }
    InvalidateCloud();
}

void SaveSlotHUD::SaveToCloudCallback(CloudStatusCode status)
{
    _syncing = false;
    // A success also clears the mark of an earlier failure. The slot's file is left alone in both
    // cases.
    _inSyncError = status != CloudStatusCode::Ok;
    InvalidateCloud();
}

// A local save is removed at once. For a cloud slot the account is asked first, and the file goes
// only when the answer is Ok, so the two do not drift apart.
void SaveSlotHUD::RemoveFromCloud()
{
    if (_isCloud) {
        // Marked first: a request refused at once answers before the call returns.
        _syncing = true;
        CloudAccountManager::DeleteSaveData(_slotId,
                                            Action<CloudStatusCode>(this, &SaveSlotHUD::RemoveFromCloudCallback));
        InvalidateCloud();
        return;
    }
    RemoveSave();
    OnChanged.Raise();
}

void SaveSlotHUD::RemoveFromCloudCallback(CloudStatusCode status)
{
    _syncing = false;
    if (status == CloudStatusCode::Ok) {
        // The file goes before OnChanged is raised, or a list rebuilt by it would find the save
        // still there. On a refusal the file is kept and the card goes on showing it.
        RemoveSave();
        OnChanged.Raise();
        SendCloudEvent("Remove", "Success");
    } else {
        SendCloudEvent("Remove", engine::EnumName(status));
    }
    InvalidateCloud();
}

void SaveSlotHUD::RemoveSave()
{
    try {
        // An error is logged and goes no further, so callers still raise OnChanged and the list
        // shows what is really on disk.
        SaveGameLogic::RemoveSave(_slotId);
    } catch (const engine::FileError& error) {
        engine::Log::Error("Cannot remove the save of slot {}: {}", _slotId, error.what());
    }
}

void SaveSlotHUD::Blink()
{
    if (!_canvasGroup)
        return;
    const Ref<engine::CanvasGroup> group = _canvasGroup;
    // Fades from the present alpha to 0 in 0.3 s, and only then back to 1 in 0.6 s, so a blink
    // takes 0.9 s and ends fully visible even if the card began half faded. Unscaled time lets it
    // run while the game is paused.
    engine::Tween::Start(this, group->Alpha(), 0, BlinkOutSeconds,
                         Action<float>(this,
                                       [group](float alpha) {
                                           if (group)
                                               group->SetAlpha(alpha);
                                       }))
        .WithEase(engine::Ease::InCubic)
        .Unscaled()
        .OnComplete(Action<>(this, [this] {
            engine::Tween::Start(this, 0, 1, BlinkInSeconds,
                                 Action<float>(this,
                                               [this](float alpha) {
                                                   if (_canvasGroup)
                                                       _canvasGroup->SetAlpha(alpha);
                                               }))
                .WithEase(engine::Ease::OutBounce)
                .Unscaled();
        }));
}

// Fades in only, from 0 to 1 in 0.6 s. An inactive card is left before its alpha is touched, so it
// is not made transparent with no running tween to bring it back.
void SaveSlotHUD::FadeIOut()
{
    if (!_canvasGroup || !GetSceneObject().ActiveInHierarchy())
        return;
    _canvasGroup->SetAlpha(0);
    engine::Tween::Start(this, 0, 1, FadeInSeconds,
                         Action<float>(this,
                                       [this](float alpha) {
                                           if (_canvasGroup)
                                               _canvasGroup->SetAlpha(alpha);
                                       }))
        .WithEase(engine::Ease::OutCubic)
        .Unscaled();
}

} // namespace Zelk
