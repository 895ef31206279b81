#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"
#include "foundation/utils/ObjectPool.h"
#include "frontend/saves/SaveSlotHUD.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace engine {
class RectTransform;
class ScrollView;
class Scrollbar;
} // namespace engine

namespace Zelk {

class LocText;
class SaveRemoveHUD;

/// The list of save slots, for saving the running game into one or for loading one. It opens when its object becomes
/// active, and fills its cards a few at a time behind a wait screen, for each reads a slot file and decodes a picture.
class SaveLoadPanel : public engine::Component {
public:
    static constexpr int AUTO_SAVE_SLOT_ID = SaveLoad::SaveGameLogic::AutoSlot;
    /// Empty cards offered for a new save.
    static constexpr int SAVE_EMPTY_SLOTS_COUNT = 1;
    /// Cards set up in one frame, and pictures decoded in one: counts rather than times, so that a list fills the same
    /// way on every machine (a card takes some 60 microseconds, a picture some 600).
    static constexpr int CardsPerFrame = 32;
    static constexpr int PicturesPerFrame = 4;

    static void Describe(engine::Type<SaveLoadPanel>& type);

    void SetLoadMode(bool isLoad);
    bool IsLoadMode() const { return _mode == SaveSlotHUD::SlotMode::Load; }
    /// Rebuilds the list; the argument is there for the events that call it.
    void UpdateSlots(bool force);
    void ScrollToSlot(int id);

    /// The cards in the order in which the list shows them, hidden ones too.
    std::vector<Ref<SaveSlotHUD>> Cards() const;
    Ref<SaveSlotHUD> Card(int slotId) const;
    const Ref<SaveSlotHUD>& Selected() const { return _selected; }
    /// Whether cards still wait to be filled, or cards in view for their pictures.
    bool IsLoading() const;
    const Ref<SaveRemoveHUD>& RemoveWidget() const { return _removeWidget; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CheckSlots();
    engine::Routine LoadSlots();
    void SetUpCard(SaveSlotHUD& card);
    void SortSlots();
    void EnableInLoadMode();
    void EnableInSaveMode();
    void LayoutAutoSaveSlots();
    void PlaceLocalSeparator();
    Ref<SaveSlotHUD> GetNewSlot(int slotId);
    Ref<SaveSlotHUD> SlotFactory();
    void ReleaseCard(int slotId);
    void StopLoading();
    void LoadPicturesInView();
    bool IsInView(SaveSlotHUD& card) const;
    void OnSlotSelected(SaveSlotHUD& slot);
    void OnSlotsChanged();
    /// Why the game cannot be saved now, or none.
    static std::optional<std::string_view> SaveRefusal();

    Ref<SaveSlotHUD> _slotTemplate;
    Vector2Int _slotsIndexFromTo{-5, 100};
    Ref<engine::RectTransform> _slotParent;
    Ref<SceneObject> _autoSaveSeparator;
    Ref<SceneObject> _localHeader;
    Ref<engine::ScrollView> _scrollView;
    Ref<engine::Scrollbar> _scrollbar;
    Ref<LocText> _title;
    Ref<SceneObject> _waitScreen;
    Ref<SaveRemoveHUD> _removeWidget;

    SaveSlotHUD::SlotMode _mode = SaveSlotHUD::SlotMode::Load;
    std::map<int, Ref<SaveSlotHUD>> _slots;
    std::vector<int> _slotsPriority;
    std::deque<Ref<SaveSlotHUD>> _slotsForLoad;
    Ref<SaveSlotHUD> _selected;
    std::unique_ptr<Common::ObjectPool<Ref<SaveSlotHUD>>> _slotPool;
    engine::RoutineHandle _loader;
    /// Whether the player was signed in to the cloud when the list was last made.
    bool _listedSignedIn = false;
    /// The slot of the card that was chosen when the list was last rebuilt, until that card is filled again.
    std::optional<int> _reselect;
};

} // namespace Zelk
