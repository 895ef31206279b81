/*
 * Prepares the HUD at start and runs its frame. Start connects the canvas stack, looks up the
 * objects that the panels rely on and hides what must not show yet. Each frame then gives the
 * waiting state its step and, once the player has a character, refreshes the board and reports
 * pending notifications, unless a waiting state is current. Notifications are flags raised
 * elsewhere and consumed here, so they can outlast a wait. The modal queries build on each other,
 * from windows to menus to waiting states.
 */
#include "hud/hub/PlayerHUD.h"

#include "combat/control/PlayerControl.h"
#include "combat/effects/Blood.h"
#include "combat/overlays/CellRenderer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Type.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/settings/BlurImageEffectEx.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/WaitState.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BombTimerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/MsgBoxHUD.h"
#include "hud/items/PinMenuHUD.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/BoardHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/GeigerMobile.h"
#include "hud/overlays/WhoopPopup.h"
#include "hud/uikit/ConsoleCursorHUD.h"
#include "hud/uikit/PanelOnClickHandler.h"
#include "hud/uikit/SlidingPanelHUD.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/dialog/GameLog.h"
#include "screens/dialog/MemoHUD.h"

namespace Zelk {

namespace {

constexpr std::string_view MoveCellsPath = "3D/MoveCells";
constexpr std::string_view BloodPath = "3D/Blood";
constexpr std::string_view ChineseLanguage = "zh";

} // namespace

// The stack exists from construction, so its getter can always dereference it, but it has no
// switcher until `Start` calls `Init`.
PlayerHUD::PlayerHUD() : _canvasesStackedSwitcher(std::make_unique<UI::Utils::CanvasesStackedSwitcher>()) {}

PlayerHUD::~PlayerHUD() = default;

void PlayerHUD::Start()
{
    UI_LAYER_MASK = engine::LayerMask::Only(engine::Layers::Find("UI"));
    _canvasesStackedSwitcher->Init(_canvasesSwitcher);
    FindStartObjects();
    HideStartPanels();
    if (const Ref<Game>& game = Game::World())
        game->SetPaused(false);
    ChooseBthLabel();
    SetJoystickEnabled(GameSettings::GetJoystick(), true);
    // The menu listens from the start: a recogniser made during the first press would miss that press.
    if (_contextMenu)
        _contextMenu->InitGestures();
}

void PlayerHUD::FindStartObjects()
{
    // Each lookup stands alone: a missing camera, path or image leaves its member as it was, and
    // the rest are still tried.
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) {
        if (const Ref<Render::BlurImageEffectHolder> holder = camera->GetComponent<Render::BlurImageEffectHolder>())
            _blurEffect = holder->GetBlurEffect();
    }
    if (const Ref<SceneObject> cells = GetSceneObject().Find(MoveCellsPath))
        MovesCells = cells->GetComponent<CellRenderer>();
    if (const Ref<SceneObject> blood = GetSceneObject().Find(BloodPath))
        _blood = blood->GetComponent<Blood>();
    if (_blurImage)
        _blurEffectClickHandler = _blurImage->GetComponent<PanelOnClickHandler>();
    if (m_Menu)
        _menuSlidingPanel = m_Menu->GetComponent<SlidingPanelHUD>();
}

void PlayerHUD::HideStartPanels()
{
    if (_inputBlocker)
        _inputBlocker->SetEnabled(false);
    // Borrowed pointers for the loop below; panels that the layout left unset are null here, and
    // `SetActive` passes over them.
    const engine::Component* panels[] = {_dragSlot.Get(),    _inventory.Get(), _dialog.Get(),     _barter.Get(),
                                         _contextMenu.Get(), moveItem.Get(),   m_BombTimer.Get(), itemMenu.Get(),
                                         aimMenu.Get(),      m_MsgBox.Get(),   m_Memo.Get()};
    for (const engine::Component* panel : panels)
        SetActive(panel, false);
    SetActive(m_Menu, false);
    SetActive(m_MenuSaveSlots, false);
    // Images and a label share only the `Graphic` base, hence the casts. The graphics are
    // disabled, not their objects, which keep their active state.
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(m_LoadingSplash.Get()),
                                     static_cast<engine::Graphic*>(m_LoadingSplashPicture.Get()),
                                     static_cast<engine::Graphic*>(m_LoadingSplashText.Get())}) {
        if (graphic)
            graphic->SetEnabled(false);
    }
}

void PlayerHUD::ChooseBthLabel()
{
    const bool chinese = Localization::GetDetectLanguage() == ChineseLanguage;
    // Code that writes the chance to hit can use `_bthText` without asking for the language: "zh"
    // selects `_bthZh`, "en" selects `_bth`.
    _bthText = chinese ? _bthZh : _bth;
    SetActive(_bth.Get(), !chinese);
    SetActive(_bthZh.Get(), chinese);
}

void PlayerHUD::Update()
{
    // Comes before the early returns, so it also runs while a level loads or when there is no
    // player.
    EndStrayItemDrag();
    const Ref<Game>& game = Game::World();
    if (game && game->IsLevelLoading())
        return;
    // Must precede the player check, so that a waiting state gets its frame even without a
    // player's character. `_waitState` is read only after this step.
    UpdateWaitState();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    if (!player || !player->GetCharacterComponent())
        return;
    // During a wait the notification flags stay raised and are reported in the first frame without
    // one.
    if (!_waitState) {
        if (Board)
            Board->Invalidate();
        if (_geiger)
            _geiger->Invalidate();
        ShowNotifications();
    }
    // Outside the check above: a dragged cell keeps following the pointer during a waiting state.
    FollowPointerWithDragSlot();
}

void PlayerHUD::ShowNotifications()
{
    // Not checked for null: the one caller, `Update`, gets here only with a player that came from
    // the game.
    const Ref<Game>& game = Game::World();
    // Reading the flag also clears it, so three updates within one frame give one sound and one
    // message.
    if (std::exchange(_notifyInventoryUpdate, false)) {
        PlayUISound(m_Sounds.inventoryUpdated);
        game->Msg(true, "notification.you.inventory.update");
    }
    if (std::exchange(_notifyQuestUpdate, false))
        game->Msg(true, "notification.quest.update");
}

void PlayerHUD::FollowPointerWithDragSlot()
{
    if (!_dragSlot || !_dragSlot->GetSceneObject().ActiveSelf())
        return;
    const Vector2 pointer = engine::Input::MousePosition();
    _dragSlot->GetTransform().SetPosition(Vector3(pointer.x, pointer.y, 0.0f));
}

bool PlayerHUD::HasWindowModal() const
{
    // A panel that the layout left unset counts as closed. The menu is a plain scene object, so
    // its active flag stands for being open.
    return (_inventory && _inventory->IsShown()) || (_dialog && _dialog->IsOpen()) || (_barter && _barter->IsShown()) ||
           (moveItem && moveItem->IsShown()) || (m_BombTimer && m_BombTimer->IsShown()) ||
           (m_Menu && m_Menu->ActiveSelf()) || (m_Memo && m_Memo->IsShown()) || (pinMenu && pinMenu->IsShown());
}

bool PlayerHUD::HasUIModal() const
{
    return HasWindowModal() || (_contextMenu && _contextMenu->InContextMenu()) || (aimMenu && aimMenu->IsShown());
}

bool PlayerHUD::HasModal() const
{
    // A waiting state counts as modal even when no panel is open.
    return HasUIModal() || _waitState;
}

void PlayerHUD::ResetNotifications()
{
    _notifyInventoryUpdate = false;
    _notifyQuestUpdate = false;
}

void PlayerHUD::NotifyPlayerItemAdded(const Item& item)
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    const Shared<ItemProto> proto = item.Prototype();
    // An item without a prototype is still announced, with an empty caption.
    const std::string caption = proto ? proto->Caption() : std::string();
    // A single item is named without a number; 5 of them use the other text, with the caption and
    // 5.
    if (item.Count() < 2)
        game->Msg(true, "notification.you.item.add", caption);
    else
        game->Msg(true, "notification.you.item.adds", caption, item.Count());
    PlayUISound(m_Sounds.addItem);
}

void PlayerHUD::SetActionCursor(ActionCursorMode mode)
{
    // The mode starts as `MAX`, so the first call with `Normal` is not taken for a repeat and does
    // set the cursor.
    if (mode == _actionCursorMode)
        return;
    _actionCursorMode = mode;
    const int index = engine::ToInt(mode);
    // `Normal` to `CapturePoint` are 0 to 3 and index the table; `MAX` is 4, fails the check and
    // gives the default shape.
    if (index >= 0 && index < ActionCursorCount) {
        const ActionCursor& cursor = actionCursors[index];
        engine::Cursor::SetShape({cursor.texture, cursor.hotSpot});
    } else {
        engine::Cursor::SetShape({});
    }
    // Gets the index even when it lies beyond the table.
    if (m_consoleCursor)
        m_consoleCursor->SetMode(index);
}

void PlayerHUD::ActivateConsole()
{
    SetActive(_consoleButton, true);
}

void PlayerHUD::ShowConsole()
{
    if (const Ref<Game>& game = Game::World())
        game->ToggleConsole();
}

void PlayerHUD::Reset()
{
    ResetHighlightButton();
    if (GameSettings::ClearLogOnLoad && _log)
        _log->Clear();
}

void PlayerHUD::ResetHighlightButton()
{
    if (!_highlightBtn)
        return;
    // Without notifying, so only the button's look is reset and the toggle's listeners are not
    // called.
    if (const Ref<engine::Toggle> toggle = _highlightBtn->GetComponent<engine::Toggle>())
        toggle->SetIsOnWithoutNotify(false);
}

void PlayerHUD::SetHighlightLoot(bool isHighlighted)
{
    const Ref<Game>& game = Game::World();
    // Without a game or a player the request is dropped, not kept for later.
    if (const Ref<PlayerControl> player = game ? game->Player() : nullptr)
        player->SetHighlightLoot(isHighlighted);
}

void PlayerHUD::SetActive(const Ref<SceneObject>& object, bool active)
{
    // Compares the object's own flag, not whether its parents are active, so a panel beneath an
    // inactive parent can still be switched.
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void PlayerHUD::SetActive(const engine::Component* component, bool active)
{
    // Switches the whole object that carries the component, not the component's enabled flag.
    if (component && component->GetSceneObject().ActiveSelf() != active)
        component->GetSceneObject().SetActive(active);
}

} // namespace Zelk
