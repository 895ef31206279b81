/*
 * Keeps a list of save cards drawn from a pool, one for each listed slot, and fills it over
 * several frames. CheckSlots decides which slots belong in the list, takes or returns cards and
 * queues them; the LoadSlots routine then sets up a batch per frame and sorts and places the whole
 * list after each batch. _slots maps a slot to its card and _slotsPriority holds the same slot
 * numbers in sorted order, so both must change together. LateUpdate relists after signing in or
 * out and decodes pictures for the cards in view. A new CheckSlots stops the fill under way and
 * starts over.
 */
#include "frontend/saves/SaveLoadPanel.h"

#include "combat/battle/Battle.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/saves/SaveRemoveHUD.h"
#include "game/Game.h"
#include "game/ui/PlayScrollSound.h"
#include "hud/uikit/LocText.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelk {

namespace {

using SaveLoad::SaveGameLogic;
using Mode = SaveSlotHUD::SlotMode;

constexpr float ScrollSeconds = 1;

// Takes null and calls SetActive only on a real change, so callers need not check either.
void ShowObject(const Ref<SceneObject>& object, bool shown)
{
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace

void SaveLoadPanel::Describe(engine::Type<SaveLoadPanel>& type)
{
    type.Field("_slotTemplate", &SaveLoadPanel::_slotTemplate)
        .Field("_slotsIndexFromTo", &SaveLoadPanel::_slotsIndexFromTo)
        .Field("_slotParent", &SaveLoadPanel::_slotParent)
        .Field("_autoSaveSeparator", &SaveLoadPanel::_autoSaveSeparator)
        .Field("_localHeader", &SaveLoadPanel::_localHeader)
        .Field("_scrollView", &SaveLoadPanel::_scrollView)
        .Field("_scrollbar", &SaveLoadPanel::_scrollbar)
        .Field("_title", &SaveLoadPanel::_title)
        .Field("_waitScreen", &SaveLoadPanel::_waitScreen)
        .Field("_removeWidget", &SaveLoadPanel::_removeWidget)
        .Operation("SetLoadMode", &SaveLoadPanel::SetLoadMode)
        .Operation("UpdateSlots", &SaveLoadPanel::UpdateSlots)
        .Operation("ScrollToSlot", &SaveLoadPanel::ScrollToSlot);
}

// Gives the text key of the reason that forbids saving, or nullopt when there is none. Survive
// forbids it everywhere; the later reasons count only in battle, and the first that holds is the
// one shown.
std::optional<std::string_view> SaveLoadPanel::SaveRefusal()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return std::nullopt;
    using Difficulty = Game::GameDifficult;
    if (game->GetGameDifficult() == Difficulty::Survive)
        return "notification.you.cantsave.survive";
    const Battle& battle = game->battle();
    if (!battle.mInBattle)
        return std::nullopt;
    // Relies on the order of the enum: a difficulty with a greater value than Expert is refused in
    // battle too.
    if (game->GetGameDifficult() >= Difficulty::Expert)
        return "notification.you.cantsave.inbattle";
    if (game->IsPrologueMode())
        return "notification.you.cantsave.prologue";
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player || !battle.IsOwnTurn(*player))
        return "notification.you.cantsave.notplayerturn";
    return std::nullopt;
}

void SaveLoadPanel::OnEnable()
{
    ShowObject(_waitScreen, false);
    if (_title)
        _title->SetKeyValues({engine::Text::ToLower(engine::EnumName(_mode))});
    if (_mode == Mode::Save) {
        if (const std::optional<std::string_view> refusal = SaveRefusal()) {
            // SaveRefusal gives a reason only when there is a game, so World() needs no check
            // here.
            Game::World()->Msg(true, *refusal);
            GetSceneObject().SetActive(false);
            return;
        }
    }
    // Made at the first opening and kept, so the cards released in OnDisable serve the next
    // opening.
    if (!_slotPool)
        _slotPool = std::make_unique<Common::ObjectPool<Ref<SaveSlotHUD>>>(
            [this] { return SlotFactory(); }, Common::ObjectPool<Ref<SaveSlotHUD>>::NO_GROWTH_LIMIT);
    CheckSlots();
    if (_scrollView)
        _scrollView->SetVerticalNormalizedPosition(1);
}

void SaveLoadPanel::OnDisable()
{
    // The fill stops first, or the routine could go on setting up cards that are handed back
    // below.
    StopLoading();
    if (_removeWidget)
        _removeWidget->Hide();
    if (_selected)
        _selected->DeSelect();
    _selected = nullptr;
    _reselect.reset();
    // ReleaseCard is not used here because it erases from the map this loop walks; both containers
    // are emptied after the loop instead.
    for (const auto& [slot, card] : _slots) {
        if (!card)
            continue;
        card->GetSceneObject().SetActive(false);
        if (_slotPool)
            _slotPool->Release(card);
    }
    _slots.clear();
    _slotsPriority.clear();
}

void SaveLoadPanel::LateUpdate()
{
    // Signing in or out changes which slots the list offers, whichever form did it.
    if (CloudAccountManager::IsLogged() != _listedSignedIn)
        CheckSlots();
    LoadPicturesInView();
}

// Decoding a picture costs more than all the rest of a card, so only the cards that can be seen decode theirs, a
// few a frame.
void SaveLoadPanel::LoadPicturesInView()
{
    int decoded = 0;
    bool placed = false;
    // The layout is rebuilt at most once in a call, and only when an active card still wants its
    // picture.
    for (const auto& [slot, card] : _slots) {
        if (!card || !card->WantsPicture() || !card->GetSceneObject().ActiveInHierarchy())
            continue;
        // Cards just filled or moved are placed by the frame's layout only later; where they are is asked now.
        if (!std::exchange(placed, true) && _slotParent)
            engine::Layout::Rebuild(*_slotParent);
        if (!IsInView(*card))
            continue;
        card->LoadImage();
        // The frame's share is used up. The next LateUpdate walks the map from its start again,
        // passing over cards that want no picture.
        if (++decoded >= PicturesPerFrame)
            return;
    }
}

bool SaveLoadPanel::IsInView(SaveSlotHUD& card) const
{
    // Without a scroll view nothing hides a card, so each counts as seen. Otherwise an overlap is
    // enough, and a card half scrolled out still gets its picture.
    if (!_scrollView)
        return true;
    return _scrollView->Viewport().ScreenRect().Overlaps(engine::RectTransform::Of(card.GetSceneObject()).ScreenRect());
}

// Cards out of view do not count, so this can be false while some pictures are still not decoded.
bool SaveLoadPanel::IsLoading() const
{
    if (_loader.IsRunning())
        return true;
    for (const auto& [slot, card] : _slots)
        if (card && card->WantsPicture() && card->GetSceneObject().ActiveInHierarchy() && IsInView(*card))
            return true;
    return false;
}

void SaveLoadPanel::SetLoadMode(bool isLoad)
{
    const Mode mode = isLoad ? Mode::Load : Mode::Save;
    if (_title)
        _title->SetKeyValues({engine::Text::ToLower(engine::EnumName(mode))});
    if (mode == _mode)
        return;
    _mode = mode;
    // The choice is dropped before CheckSlots could note it, so a change of mode does not carry it
    // over, unlike a plain relisting. While the panel is inactive just the mode is stored, and
    // OnEnable lists the slots later.
    if (_selected)
        _selected->DeSelect();
    _selected = nullptr;
    if (GetSceneObject().ActiveInHierarchy())
        CheckSlots();
}

void SaveLoadPanel::UpdateSlots(bool)
{
    CheckSlots();
}

// Drops the queue as well as the routine; cards that were waiting stay in _slots until CheckSlots
// queues them again or releases them.
void SaveLoadPanel::StopLoading()
{
    _loader.Stop();
    _loader = {};
    _slotsForLoad.clear();
    ShowObject(_waitScreen, false);
}

void SaveLoadPanel::CheckSlots()
{
    StopLoading();
    ShowObject(_waitScreen, true);
    // Every card is filled anew, and shows as not chosen until it is; the chosen one is chosen again once it is filled,
    // so that a list rebuilt under the player's finger (a synchronisation ended) keeps the choice.
    _reselect.reset();
    if (_selected) {
        _reselect = _selected->GetSlotID();
        _selected->DeSelect();
    }
    _selected = nullptr;
    const bool signedIn = CloudAccountManager::IsLogged();
    _listedSignedIn = signedIn;
    // Both ends of the range are included.
    for (int slot = _slotsIndexFromTo.x; slot <= _slotsIndexFromTo.y; ++slot) {
        if (slot == SaveGameLogic::QuickSlot)
            continue;
        const bool cloud = CloudAccountManager::IsSlotValid(slot);
        // The automatic save cannot be chosen for saving, and cloud slots need a signed-in
        // account. A cloud slot without a save is listed in Save mode, where it can be written to,
        // but not in Load mode.
        const bool skipped = (slot == AUTO_SAVE_SLOT_ID && _mode == Mode::Save) || (cloud && !signedIn);
        const bool listed = !skipped && (SaveGameLogic::SaveExist(slot) || (cloud && _mode == Mode::Save));
        if (listed) {
            // A slot that already has a card keeps it, so relisting does not draw a second one
            // from the pool.
            Ref<SaveSlotHUD> card = Card(slot);
            if (!card)
                card = GetNewSlot(slot);
            if (card)
                _slotsForLoad.push_back(card);
        } else if (_slots.contains(slot)) {
            ReleaseCard(slot);
        }
    }

    // Offers empty cards for the lowest free slots from 1 up. If slots 1, 2 and 4 have cards and
    // two are wanted, slots 3 and 5 get them, as far as the range reaches.
    const int firstNew = std::max(1, _slotsIndexFromTo.x);
    for (int created = 0, slot = firstNew; created < SAVE_EMPTY_SLOTS_COUNT && slot <= _slotsIndexFromTo.y; ++slot) {
        if (_slots.contains(slot))
            continue;
        if (const Ref<SaveSlotHUD> card = GetNewSlot(slot)) {
            card->SetShowForce(false);
            // Put at the front of the queue, so the empty cards are filled before the saves.
            _slotsForLoad.push_front(card);
        }
        // Counts a failed card too, so a missing template ends the loop after the wanted number of
        // tries instead of failing for each free slot in the range.
        ++created;
    }

    if (GetSceneObject().ActiveInHierarchy())
        _loader = StartRoutine(LoadSlots());
}

void SaveLoadPanel::ReleaseCard(int slotId)
{
    const auto found = _slots.find(slotId);
    if (found == _slots.end())
        return;
    const Ref<SaveSlotHUD> card = found->second;
    if (card) {
        if (card == _selected) {
            card->DeSelect();
            _selected = nullptr;
        }
        card->GetSceneObject().SetActive(false);
        if (_slotPool)
            _slotPool->Release(card);
    }
    // The number must leave both containers, or sorting and placing would go on visiting a slot
    // without a card.
    _slots.erase(found);
    std::erase(_slotsPriority, slotId);
}

// The slot must not have a card yet: a second call would list its number twice and lose hold of
// the first card. Both callers check this.
Ref<SaveSlotHUD> SaveLoadPanel::GetNewSlot(int slotId)
{
    if (!_slotPool)
        return nullptr;
    const Ref<SaveSlotHUD> card = _slotPool->Get();
    if (!card)
        return nullptr;
    // A card from the pool may have served another slot, so it starts hidden, not forced to show
    // and with a new number.
    card->GetSceneObject().SetActive(false);
    card->SetShowForce(false);
    card->SetSlotID(slotId);
    // Named for its slot, so that a card can be told from the others in the tree.
    card->GetSceneObject().SetName(fmt::format("Slot{}", slotId));
    _slots[slotId] = card;
    _slotsPriority.push_back(slotId);
    return card;
}

Ref<SaveSlotHUD> SaveLoadPanel::SlotFactory()
{
    if (!_slotTemplate || !_slotParent) {
        engine::Log::Error("The save list \"{}\" has no card template or no place for its cards",
                           GetSceneObject().Path());
        return nullptr;
    }
    const Ref<SaveSlotHUD> card = engine::Instantiate(*_slotTemplate, Ref<SceneObject>(&_slotParent->GetSceneObject()));
    if (!card)
        return nullptr;
    // The handlers are added where a card is made and not where it is taken from the pool, so a
    // reused card does not call them twice.
    card->onSelected.Add(this, &SaveLoadPanel::OnSlotSelected);
    card->OnChanged.Add(this, &SaveLoadPanel::OnSlotsChanged);
    card->OnFocusRequest.Add(this, &SaveLoadPanel::ScrollToSlot);
    if (const Ref<PlayScrollSound> sound = card->GetComponent<PlayScrollSound>())
        sound->SetScroll(_scrollbar);
    return card;
}

engine::Routine SaveLoadPanel::LoadSlots()
{
    co_await engine::NextFrame();
    std::vector<Ref<SaveSlotHUD>> filled;
    while (!_slotsForLoad.empty()) {
        filled.clear();
        // In a do loop, continue jumps to the condition, so a null card uses none of the frame's
        // share and an emptied queue still ends the loop.
        do {
            const Ref<SaveSlotHUD> card = _slotsForLoad.front();
            _slotsForLoad.pop_front();
            if (!card)
                continue;
            SetUpCard(*card);
            filled.push_back(card);
        } while (!_slotsForLoad.empty() && std::ssize(filled) < CardsPerFrame);
        // The whole list is sorted and placed after each batch, not just the new cards, so it
        // stands in order in the frames between batches as well.
        SortSlots();
        if (_mode == Mode::Load)
            EnableInLoadMode();
        else
            EnableInSaveMode();
        PlaceLocalSeparator();
        for (const Ref<SaveSlotHUD>& card : filled) {
            if (!card)
                continue;
            card->Invalidate();
            // The earlier choice returns once its card is filled and placed, and only if the card
            // is shown. An empty _reselect equals no slot number.
            if (_reselect == card->GetSlotID() && card->GetSceneObject().ActiveSelf()) {
                _reselect.reset();
                card->Select();
            }
        }
        co_await engine::NextFrame();
    }
    _loader = {};
    ShowObject(_waitScreen, false);
}

void SaveLoadPanel::SetUpCard(SaveSlotHUD& card)
{
    // The flag and the mode are set first, so that Setup finds both in place.
    card.SetRequireSetup(true);
    card.SetMode(_mode);
    card.Setup();
}

// Cloud cards come first, by slot number without its sign, so -1 stands before -2. Local cards
// follow, newest first: one changed at 12:00 stands before one changed at 10:00. A card not set up
// yet takes the default time. The sort is stable, so cards with equal times keep their order from
// one batch to the next.
void SaveLoadPanel::SortSlots()
{
    const auto before = [this](int x, int y) {
        const Ref<SaveSlotHUD> a = Card(x);
        const Ref<SaveSlotHUD> b = Card(y);
        const bool cloudA = a && a->IsCloud();
        const bool cloudB = b && b->IsCloud();
        if (cloudA != cloudB)
            return cloudA;
        if (cloudA)
            return std::abs(x) < std::abs(y);
        const engine::DateTime timeA = a && !a->RequiresSetup() ? a->ModifiedTime() : engine::DateTime{};
        const engine::DateTime timeB = b && !b->RequiresSetup() ? b->ModifiedTime() : engine::DateTime{};
        return timeB < timeA;
    };
    std::ranges::stable_sort(_slotsPriority, before);
}

void SaveLoadPanel::EnableInLoadMode()
{
    ShowObject(_autoSaveSeparator, true);
    LayoutAutoSaveSlots();
    // Moving each card to the end in sorted order leaves the tree in that order, below the
    // automatic save placed above.
    for (const int slot : _slotsPriority)
        if (const Ref<SaveSlotHUD> card = Card(slot); card && slot != AUTO_SAVE_SLOT_ID)
            card->GetSceneObject().SetAsLastSibling();
}

void SaveLoadPanel::LayoutAutoSaveSlots()
{
    const Ref<SaveSlotHUD> autoSave = Card(AUTO_SAVE_SLOT_ID);
    if (!autoSave || autoSave->IsEmpty()) {
        ShowObject(_autoSaveSeparator, false);
        return;
    }
    // The card goes first and the separator then goes in front of it; the other way round the
    // heading would end up below its card.
    autoSave->GetSceneObject().SetAsFirstSibling();
    if (_autoSaveSeparator)
        _autoSaveSeparator->SetAsFirstSibling();
}

void SaveLoadPanel::EnableInSaveMode()
{
    ShowObject(_autoSaveSeparator, false);
    for (const int slot : _slotsPriority) {
        const Ref<SaveSlotHUD> card = Card(slot);
        if (!card)
            continue;
        // Empty local cards go to the top, each in front of the one before, so they end up
        // reversed. The order -1, 7, 8, 9 with 8 and 9 empty becomes 9, 8, -1, 7. An empty slot
        // with a negative number keeps its sorted place.
        if (card->IsEmpty() && slot >= 0) {
            card->SetShowForce(true);
            card->GetSceneObject().SetAsFirstSibling();
        } else {
            card->GetSceneObject().SetAsLastSibling();
        }
    }
}

void SaveLoadPanel::PlaceLocalSeparator()
{
    if (!_localHeader)
        return;
    // The automatic save has a heading of its own above it; the saves made by hand follow under this one, or they
    // would read as saved on the way too.
    const bool autoSaveApart = _autoSaveSeparator && _autoSaveSeparator->ActiveSelf();
    // Stays -1 when no card belongs above the header, which then goes to the very top.
    int lastAbove = -1;
    bool anyBelow = false;
    for (const int slot : _slotsPriority) {
        const Ref<SaveSlotHUD> card = Card(slot);
        if (!card)
            continue;
        if (card->IsCloud() || (autoSaveApart && slot == AUTO_SAVE_SLOT_ID))
            lastAbove = std::max(lastAbove, card->GetSceneObject().SiblingIndex());
        else if (card->GetSceneObject().ActiveSelf())
            anyBelow = true;
    }
    // The header is hidden only when the automatic save has its own heading and no other local
    // card is shown.
    ShowObject(_localHeader, anyBelow || !autoSaveApart);
    if (lastAbove < 0) {
        _localHeader->SetAsFirstSibling();
        return;
    }
    // Right after the last card above it, wherever the header stood before.
    const int header = _localHeader->SiblingIndex();
    // Moving the header first takes it out of its old place, which shifts the cards behind it by
    // one. With the last card above at 4, a header at 1 goes to 4, since that card slides to 3; a
    // header at 6 goes to 5.
    _localHeader->SetSiblingIndex(header < lastAbove ? lastAbove : lastAbove + 1);
}

void SaveLoadPanel::OnSlotSelected(SaveSlotHUD& slot)
{
    // Choosing the same card again must not deselect it.
    if (_selected && _selected.Get() != &slot)
        _selected->DeSelect();
    _selected = Ref<SaveSlotHUD>(&slot);
    // The chosen card's buttons are at its foot, so all of it comes into sight.
    if (_scrollView)
        _scrollView->Reveal(engine::RectTransform::Of(slot.GetSceneObject()));
}

void SaveLoadPanel::OnSlotsChanged()
{
    UpdateSlots(true);
}

void SaveLoadPanel::ScrollToSlot(int id)
{
    const Ref<SaveSlotHUD> card = Card(id);
    if (!card || !_slotParent)
        return;
    engine::RectTransform& cardRect = engine::RectTransform::Of(card->GetSceneObject());
    // The content stops one card height short of the card's own offset: a card at y -300 with
    // height 100 gives 300 - 100 = 200.
    const float target = -cardRect.AnchoredPosition().y - cardRect.Height();
    const Ref<engine::RectTransform> content = _slotParent;
    const float from = content->AnchoredPosition().y;
    engine::Tween::Start(this, from, target, ScrollSeconds,
                         Action<float>(this,
                                       [content](float y) {
                                           // The tween runs for a second, in which the content or
                                           // the card may go away, so both are checked again when
                                           // used.
                                           if (content)
                                               content->SetAnchoredPosition(Vector2{content->AnchoredPosition().x, y});
                                       }))
        .WithEase(engine::Ease::InOutCubic)
        .Unscaled()
        .OnComplete(Action<>(this, [card] {
            if (card)
                card->Blink();
        }));
}

// Follows the order of the children in the tree, which is the order on screen, and not the order
// of the map.
std::vector<Ref<SaveSlotHUD>> SaveLoadPanel::Cards() const
{
    std::vector<Ref<SaveSlotHUD>> cards;
    if (!_slotParent)
        return cards;
    for (const Ref<SceneObject>& child : _slotParent->GetSceneObject().Children())
        if (const Ref<SaveSlotHUD> card = child->GetComponent<SaveSlotHUD>();
            card && _slots.contains(card->GetSlotID()))
            if (Card(card->GetSlotID()) == card)
                cards.push_back(card);
    return cards;
}

// Gives null for a slot without a card; find is used because indexing the map would add an empty
// entry.
Ref<SaveSlotHUD> SaveLoadPanel::Card(int slotId) const
{
    const auto found = _slots.find(slotId);
    return found == _slots.end() ? nullptr : found->second;
}

} // namespace Zelk
