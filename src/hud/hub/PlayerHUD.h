#pragma once

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/WeaponProto.h"
#include "rules/stats/Modifier.h"

#include <array>
#include <memory>

namespace engine {
class AudioMixer;
class AudioSource;
class Canvas;
class CanvasGroup;
class HitArea;
class Image;
class Joystick;
class Label;
class Material;
class RawImage;
class RectTransform;
class Sprite;
class Texture;
} // namespace engine

namespace Zelk {

class AimMenuHUD;
class BarterHUD;
class Blood;
class BoardHUD;
class BombTimerHUD;
class CellRenderer;
class CharacterComponent;
class CharStatsHUD;
class ConsoleCursorHUD;
class ContextMenuHUD;
class DialogHUD;
class GameLog;
class GeigerMobile;
class InfoMessage;
class Inventory;
class InventoryHUD;
class InventorySlot;
class Item;
class ItemInfoHUD;
class ItemMenuHUD;
class LevelUpHUD;
class MemoHUD;
class MoveItemHUD;
class MovePointHUD;
class MsgBoxHUD;
class PanelOnClickHandler;
class PdaHUD;
class PinMenuHUD;
class PocketHUD;
class ScanEffect;
class SlidingPanelHUD;
class StatusHUD;
class TargetInfoPool;
class Trajectory3DRenderer;
class TurnSkipHUD;
class WhoopHUD;
class WhoopPopup;
class WaitState;
enum class WeaponType : std::int32_t;

namespace Render {
class BlurImageEffectEx;
}

namespace UI {
class CellMarker;
}

/// The in-game HUD: every panel, the current waiting state, the canvas stack, the cursors, the UI sounds and the
/// questions of whether the player may act. The layout sets the references to its panels; the HUD does not own them.
class PlayerHUD : public engine::Component {
public:
    static void Describe(engine::Type<PlayerHUD>& type);

    /// Floating texts: experience, harm, healing.
    static constexpr engine::Color DefaultWhoopColor{1.0f, 0.964f, 0.658f, 1.0f};
    static constexpr engine::Color RedWhoopColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color HealWhoopColor{0.0f, 1.0f, 0.0f, 1.0f};
    /// A remark about a friend's shot.
    static constexpr engine::Color FrendlyFireWhoopColor{1.0f, 0.6f, 0.0f, 1.0f};
    /// Locks that gave way and locks that held.
    static constexpr engine::Color SuccessWhoopColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color FailWhoopColor{1.0f, 0.0f, 0.0f, 1.0f};
    /// The bars over targets.
    static constexpr engine::Color DefaultTargetInfoEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color DefaultTargetInfoTeammateColor{0.0f, 1.0f, 0.0f, 1.0f};

    // The waiting states of the HUD itself, in WaitState.h.
    class LoadingWaitState;
    class VideoWaitState;
    class ShowDeathWaitState;
    class FlashSplashState;
    class ShowPopupState;

    /// The pointer's look while it means something else than a tap.
    NESTED_NAMED_ENUM(ActionCursorMode, Normal, Attack, BestTarget, CapturePoint, MAX);
    static constexpr int ActionCursorCount = 4;

    struct ActionCursor {
        static void Describe(engine::Type<ActionCursor>& type);

        Shared<engine::Texture> texture;
        /// In pixels from the picture's top left.
        Vector2 hotSpot{0};
    };

    // The sound sets of the UI kit's controls, which name theirs by its place in the table.
    struct ButtonSound {
        static void Describe(engine::Type<ButtonSound>& type);
        AudioClipRef m_AudioDown;
        AudioClipRef m_AudioUp;
        AudioClipRef m_AudioSelection;
    };
    struct ToggleSound {
        static void Describe(engine::Type<ToggleSound>& type);
        AudioClipRef off;
        AudioClipRef on;
    };
    struct DropListSound {
        static void Describe(engine::Type<DropListSound>& type);
        AudioClipRef show;
        AudioClipRef confirm;
        AudioClipRef select;
    };
    struct SliderSound {
        static void Describe(engine::Type<SliderSound>& type);
        AudioClipRef change;
        AudioClipRef select;
    };
    struct ScrollbarSound {
        static void Describe(engine::Type<ScrollbarSound>& type);
        AudioClipRef change;
    };

    /// The HUD's sound table. The HUD plays the item sounds itself; the rest are played by those they belong to.
    struct Sounds {
        static void Describe(engine::Type<Sounds>& type);

        /// The battle music, the same while hallucinating, and the music of a hallucination.
        AudioClipRef m_Battle;
        AudioClipRef m_BattleMushrooms;
        AudioClipRef mushrooms;
        AudioClipRef m_BattleBegin;
        AudioClipRef m_BattleEnd;
        AudioClipRef m_BattleTurnBegin;
        AudioClipRef m_BattleTurnEnd;
        AudioClipRef m_Locked;
        AudioClipRef m_LockpickDone;
        AudioClipRef m_LockpickFail;
        AudioClipRef changeClothes;
        AudioClipRef m_PickItem;
        AudioClipRef m_PutItem;
        std::vector<ButtonSound> m_Buttons;
        std::vector<DropListSound> droplists;
        std::vector<SliderSound> sliders;
        std::vector<ToggleSound> toggles;
        std::vector<ScrollbarSound> scrollbars;
        AudioClipRef m_LogMessage;
        AudioClipRef m_LevelUp;
        AudioClipRef inventoryUpdated;
        AudioClipRef takeItem;
        AudioClipRef dropItem;
        AudioClipRef addItem;
        AudioClipRef removeItem;
        AudioClipRef dialogOpen;
        AudioClipRef dialogClick;
        AudioClipRef dialogClose;
        std::vector<AudioClipRef> tradeSucces;
        std::vector<AudioClipRef> tradeFail;
        std::vector<AudioClipRef> weaponUnload;
        /// Going through a body, and through a living character's pockets.
        std::vector<AudioClipRef> bodyLoot;
        std::vector<AudioClipRef> bodyPocket;
    };

    PlayerHUD();
    ~PlayerHUD() override;

    // ----- Panels and the level's aids, set in the layout.

    Shared<engine::AudioMixer> AudioMixer;
    Ref<engine::Canvas> m_Canvas;
    /// The cells that the player's character can reach in its battle turn; found at start under "3D/MoveCells".
    Ref<CellRenderer> MovesCells;
    Ref<BoardHUD> Board;
    /// The bottom bar, which makes room for the joystick on phones.
    Ref<engine::RectTransform> _mainBar;
    Ref<engine::AudioSource> m_AudioSource;
    Ref<engine::AudioSource> _battleMusic;
    Ref<engine::AudioSource> _musicOverride;
    /// The chance-to-hit label, for most languages and for Chinese; `_bthText` is the one in use.
    Ref<engine::Label> _bth;
    Ref<engine::Label> _bthZh;
    Ref<engine::Label> _bthText;
    Ref<engine::Label> _fPSText;
    Ref<SceneObject> _highlightBtn;
    Ref<SceneObject> m_Menu;
    Ref<SceneObject> m_MenuButtons;
    Ref<SceneObject> m_MenuSaveSlots;
    /// The disc of a blast and the throw's arc.
    Ref<Transform> _damageRadius;
    Ref<Trajectory3DRenderer> _trajectory;
    /// A container's picture in the loot screen.
    Shared<engine::Sprite> _boxSprite;
    Ref<Blood> _blood;
    Ref<ScanEffect> _scanEffect;
    /// Follows the pointer while an item is dragged.
    Ref<InventorySlot> _dragSlot;
    /// Takes every hit while an item is dragged.
    Ref<engine::HitArea> _inputBlocker;
    /// What the player's selection adds to the materials of what it outlines and makes glow.
    Shared<engine::Material> OutlineMaterial;
    Shared<engine::Material> StencilWriteMaterial;
    Shared<engine::Material> HighlightMaterial;
    Shared<engine::Material> ZWritePassMaterial;
    Ref<PdaHUD> Pda;
    Ref<PocketHUD> Pocket;
    /// Where a first tap would send the player's character, and where it was sent.
    Ref<MovePointHUD> highlightedMovePoint;
    Ref<MovePointHUD> approvedMovePoint;
    /// The cell that the player points at, with what going there costs.
    Ref<UI::CellMarker> cellMarker;
    Ref<MoveItemHUD> moveItem;
    Ref<PinMenuHUD> pinMenu;
    Ref<BombTimerHUD> m_BombTimer;
    Ref<ItemMenuHUD> itemMenu;
    Ref<ItemInfoHUD> itemInfo;
    Ref<AimMenuHUD> aimMenu;
    Ref<WhoopHUD> m_Whoop;
    Ref<CharStatsHUD> m_CharStats;
    Ref<TurnSkipHUD> m_TurnSkip;
    Ref<LevelUpHUD> m_LevelUp;
    Ref<MsgBoxHUD> m_MsgBox;
    Ref<engine::Joystick> JoystickInput;
    /// The splash of a flash and of a fade, the loading and death picture, and their texts.
    Ref<engine::Image> m_LoadingSplash;
    Ref<engine::Image> m_LoadingSplashPicture;
    Ref<engine::Label> m_LoadingSplashText;
    Ref<engine::Label> m_LoadingSplashCenterText;
    Ref<MemoHUD> m_Memo;
    Ref<SceneObject> _quests;
    bool _highlightLoot = false;
    Ref<StatusHUD> _status;
    Ref<GeigerMobile> _geiger;
    Ref<Zelk::InfoMessage> _infoMessage;
    Ref<SceneObject> _playerPathVisuzalizer;
    /// Shows the blurred frame behind modal screens.
    Ref<engine::RawImage> _blurImage;
    Ref<engine::Canvas> _whoopCanvas;
    Ref<engine::Canvas> _overlayCanvas;
    Ref<engine::CanvasGroup> _canvasGroup;
    Ref<SceneObject> _consoleButton;
    /// Closes the PDA.
    engine::BoundEvent<> _onPDADeactivator;
    Ref<ConsoleCursorHUD> m_consoleCursor;
    Sounds m_Sounds;
    std::array<ActionCursor, ActionCursorCount> actionCursors;

    const Ref<GameLog>& Log() const { return _log; }
    const Ref<DialogHUD>& Dialog() const { return _dialog; }
    const Ref<ContextMenuHUD>& ContextMenu() const { return _contextMenu; }
    const Ref<InventoryHUD>& Inventory() const { return _inventory; }
    const Ref<BarterHUD>& Barter() const { return _barter; }
    const Ref<TargetInfoPool>& GetTargetInfoPool() const { return _targetInfoPool; }
    const Ref<MemoHUD>& Memo() const { return m_Memo; }
    const Ref<Zelk::InfoMessage>& InfoMessage() const { return _infoMessage; }
    const Ref<MovePointHUD>& GetApprovedMovePoint() const { return approvedMovePoint; }
    const Ref<UI::Utils::CanvasesSwitcher>& GetCanvasesSwitcher() const { return _canvasesSwitcher; }
    UI::Utils::CanvasesStackedSwitcher& GetCanvasesStackedSwitcher() const { return *_canvasesStackedSwitcher; }
    /// The mixer of the game's sounds, whose snapshots set the mood; null when there is none.
    Shared<engine::AudioMixer> GetAudioMixer() const { return AudioMixer; }
    ActionCursorMode GetActionCursorMode() const { return _actionCursorMode; }
    int UIsVisibleCount() const { return _uisVisibleCount; }

    // ----- Modal queries: PlayerHUD.cpp

    /// The inventory, a dialog, barter, the count or bomb-timer dialog, the menu, a memo or the PIN dialog is open.
    bool HasWindowModal() const;
    /// A modal window, or the context menu or aim menu shown.
    bool HasUIModal() const;
    bool HasModal() const;
    /// Whether a waiting state is current.
    bool HasWaitState() const;

    // ----- Waiting states: PlayerHUDWaitStates.cpp

    /// Ends the current waiting state and begins this one.
    void SetWaitState(const Shared<WaitState>& state);
    void ShowLoadingSplash(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward);
    /// Null while no loading screen shows.
    LoadingWaitState* GetLoadingWaitState();
    void ShowFlashSplash(float seconds);
    void ShowDeathSplash();
    /// Plays a film, then asks for the level switch; with films turned off it asks at once.
    void ShowVideo(const std::string& name, const std::string& nextLevel, const std::string& enterPoint, bool levelOut,
                   bool canAutoSave);
    /// Null while none is current.
    const Shared<WaitState>& GetWaitState() const { return _waitState; }
    bool HasWaitLoading() const;
    bool HasWaitStateTeamMateBestTarget() const;
    /// A team-mate order that follows the gamepad's cursor.
    bool HasWaitStateCursorPosition() const;
    /// The point of that order's cursor; zero without one.
    Vector3 GetWaitStateCursorPosition() const;
    /// The current state's frame: the first step of the HUD's own, skipped while a level loads.
    void UpdateWaitState();

    // ----- The menu, saving and loading: PlayerHUDMenu.cpp

    /// Opens the in-game menu and pauses the game, when the player may act.
    void ShowMenu();
    /// Slides the menu out; the game goes on once it is gone.
    void CloseMenu();
    /// The back key: closes the save list when it is open, else the menu at once.
    void BackMenu();
    /// Refused, with a message, on Survive, in a battle on Expert, in the prologue's battle and in another's turn.
    void SaveGame(int slotId);
    void LoadGame(int slotId);
    void NewGame();
    /// Asks, then leaves for the main menu.
    void ToMainMenu();

    // ----- What shows: PlayerHUDVisibility.cpp

    void SetHUDVisible(bool visible);
    /// Hides every canvas and later gives each back its state.
    void SetUIEnabled(bool enabled);
    void HideUI(bool hide);
    /// The player's own game canvases on or off. Unforced calls nest: each "off" needs its "on".
    void SetPlayerUIEnabled(bool isEnabled, bool isForce, bool onlyIfNotEnabled);
    void ShowPlayerMenu();
    void HidePlayerMenu();
    void ShowFps(bool show);
    Ref<engine::Canvas> GetDebugCanvas() const;
    /// Sets, despite its name: the overlay and floating-text canvases on or off.
    void GetLockCanvas(bool enabled);
    /// Shows or hides the line of the player's path, when there is one.
    void EnablePlayerPathVisualizer(bool state);
    /// The blurred frame behind a modal screen. `onBlurClick` answers a click on it, at most once, and only while
    /// this blur lasts.
    void SetBlur(bool enabled, const Action<>& onBlurClick, bool isChangePlayerUI);
    bool IsBlurred() const;
    /// Shows or hides the on-screen joystick, as far as its setting allows.
    void SetJoystickEnabled(bool isEnabled, bool settings);
    void DeactivateBarter();
    void DeactivateInventory();
    void DeactivatePDA();
    void DeactivateQuests();
    /// Sets the object active or inactive, only when it exists and differs.
    static void SetActive(const Ref<SceneObject>& object, bool active);
    static void SetActive(const engine::Component* component, bool active);

    // ----- Sounds and music: PlayerHUDSounds.cpp

    /// Once, on the HUD's own source; nothing without a clip.
    void PlayUISound(const AudioClipRef& clip);
    /// One of the clips, chosen at random.
    void PlayRandomUISound(const std::vector<AudioClipRef>& clips);
    void PlayLogMessageSound();
    /// Null beyond the table.
    const ButtonSound* GetButtonSound(int index) const;
    const SliderSound* GetSliderSound(int index) const;
    const ScrollbarSound* GetScrollbarSound(int index) const;
    const DropListSound* GetDropListSound(int index) const;
    /// Starts the battle music of the sound set unless it already plays.
    void PlayBattleMusic();
    /// The music of a hallucination, while the player's character has one.
    void PlayMusicMushrooms();
    void StopMusicMushrooms();
    void SoundMixToBattle();
    void SoundMixOutBattle();

    // ----- Floating texts, forwarded to the floating-text layer: PlayerHUDWhoops.cpp

    /// A floating speech text at `pos`; with a `tracking` transform `pos` is an offset from it, and the text follows.
    void Whoop(const std::string& text, const Vector3& pos, const Ref<Transform>& tracking, const Color& textColor,
               const Action<>& onEnd);
    /// A floating text that follows the player's character at the offset `pos`.
    void WhoopPlayer(const std::string& text, const Vector3& pos, const Color& textColor);
    /// A rising text at a point of the level, after `waitTime` seconds; null when none could be made.
    Shared<Zelk::WhoopPopup> WhoopPopup(const std::string& text, const Vector3& pos, const Color& textColor,
                                        float waitTime);
    /// Ends every floating text.
    void ResetWhoops();

    // ----- Battle aids: PlayerHUDBattleAids.cpp

    /// The weapon button: fixes a jam, reloads, or turns the manual aim on and off.
    void OnWeaponClick();
    void SwitchManualTarget();
    void ReloadWeapon();
    /// Ends the player's turn, keeping the action points that are left.
    void SkipTurn();
    /// The chance to hit, near the screen point.
    void ShowBTH(const Vector3& screenPosition, const std::string& text, bool trackTarget);
    void HideBTH();
    bool HasTrackTarget() const { return _trackTarget; }
    /// The area that a blast would cover, scaled to the radius in cells; 0 hides it.
    void SetDamageRadius(int radius);
    void SetPosDamageRadius(const Vector3& position, const Vector3& offset);
    /// The blast area at the point and the throw's curve from the player's eye to it.
    void ShowDamageAreaAndTrajectory(const Vector3& position);
    void HideDamageAreaAndTrajectory();
    bool DamageRadiusValid() const { return _damageRadiusValid; }
    /// A spray of blood at a hit, as large as the damage; nothing while the blood setting is off.
    void ShowHitBlood(const Vector3& position, const Quaternion& rotation, int damage, bool crit, int bloodType);
    /// Shows the scanner's wave around `center`.
    void ShowScan(float radius, float alpha, const Vector3& center);
    void HideScan();

    // ----- Notifications, cursors and the rest: PlayerHUD.cpp

    void NotifyInventoryUpdate() { _notifyInventoryUpdate = true; }
    void NotifyQuestUpdate() { _notifyQuestUpdate = true; }
    void ResetNotifications();
    void NotifyPlayerItemAdded(const Item& item);
    void SetActionCursor(ActionCursorMode mode);
    /// Shows the button that opens the developer console.
    void ActivateConsole();
    void ShowConsole();
    void Reset();
    void ResetHighlightButton();
    void SetHighlightLoot(bool isHighlighted);
    void SetCutSceneMode(bool) {}
    void ShowFocusEffect(float) {}
    void OnDropRightWeapon(InventorySlot*) {}

    // ----- Item handling between the cells and the item screens: PlayerHUDItems.cpp

    /// The inventory button: opens the player's inventory, when the player may act.
    void ShowInventory();
    /// The loot or pickpocket screen between the opener's inventory and `pocket`, unless barter is open. In battle the
    /// opener needs more than 3 action points; otherwise `notify` is called at once.
    void ShowPocket(CharacterComponent& characterComponent, Zelk::Inventory& pocket, bool steal,
                    const std::string& fraction, const Action<>& notify,
                    const Ref<CharacterComponent>& targetCharacter);
    void BeginItemMenu(const Ref<InventorySlot>& slot);
    void EndItemMenu(const Ref<InventorySlot>& slot);
    /// The primary action of a cell, from the phone's item panel.
    void UseSlotItem(const Ref<InventorySlot>& slot);
    void BeginItemDrag(const Ref<InventorySlot>& slot);
    /// True when the pointer was over an active drop zone, which was then given the cell.
    bool EndItemDrag(const Ref<InventorySlot>& slot);
    /// Lights the equipment cells or the picture that would take the cell's item.
    void HighlightSlotForItem(const Ref<InventorySlot>& slot);
    void StopHighlightSlot();
    bool ItemDragging() const;
    /// The gamepad's confirm on a cell: the move that the open screen makes of it.
    void DoConsoleAction(const Ref<InventorySlot>& slot);
    void DoConsoleToGround(const Ref<InventorySlot>& slot);
    /// A backpack item into its wearable place, or into a hand.
    void DoConsoleEquip(const Ref<InventorySlot>& slot, bool secondary);

    // ----- Item descriptions: PlayerHUDItemTexts.cpp

    /// The item info popup beside the cell; a duration of 0 keeps it until hidden.
    void ShowItemSlotInfo(const Ref<InventorySlot>& slot, float offsetX, float offsetY, float duration);
    /// The same beside any control; nothing without an item.
    void ShowItemInfo(const engine::Component& component, const Shared<Item>& item, float offsetX, float offsetY);
    void HideItemSlotInfo();
    /// The whole text of the info popup: the description, then the two columns of facts.
    std::string GetItemDesc(const Item& item) const;
    /// The facts that depend on the item's kind, measured against the character that the team screens show.
    void GetItemDesc(const Item& item, std::string& columnLeft, std::string& columnRight) const;
    /// Appends what an effect does; `itemMode` describes a consumable's effect, without it a status tooltip's.
    static void GetEffectDesc(const EffectProto& effect, std::string& desc, bool itemMode);
    static void GetModifiersDesc(const std::vector<Modifier>& modifiers, std::string& desc);
    static std::string GetDistanceName(int range, WeaponType weaponType);
    /// "melee", "short", "mid" or "long", not localized.
    static std::string GetRangeName(int value, int rangeShort, int rangeMid);
    static std::string GetApplyerName(EffectApplyer::ApplyerType type);

protected:
    void Start() override;
    void Update() override;

private:
    void FindStartObjects();
    void HideStartPanels();
    void ChooseBthLabel();
    void ShowNotifications();
    void FollowPointerWithDragSlot();
    void OnMenuClosed();
    void ExitToMainMenu();
    void OnBlurReady();
    void ForgetBlurClicks();
    // Item handling
    void HighlightMainSlots();
    void HighlightAvatar();
    void ConsoleActionInInventory(const Ref<InventorySlot>& slot);
    void StopItemDrag();
    void EndStrayItemDrag();
    void PutInputBlockerUnderDragSlot();

    Ref<GameLog> _log;
    Ref<DialogHUD> _dialog;
    Ref<ContextMenuHUD> _contextMenu;
    Ref<InventoryHUD> _inventory;
    Ref<BarterHUD> _barter;
    Ref<TargetInfoPool> _targetInfoPool;
    Ref<UI::Utils::CanvasesSwitcher> _canvasesSwitcher;

    engine::LayerMask UI_LAYER_MASK{0};
    Shared<WaitState> _waitState;
    std::unique_ptr<UI::Utils::CanvasesStackedSwitcher> _canvasesStackedSwitcher;
    Ref<engine::Camera> _lastCamera;
    ActionCursorMode _actionCursorMode = ActionCursorMode::MAX;
    std::vector<Ref<InventorySlot>> _highlightSlot;
    int _uisVisibleCount = 1;
    Ref<Render::BlurImageEffectEx> _blurEffect;
    Ref<PanelOnClickHandler> _blurEffectClickHandler;
    engine::LayerMask _storedCameraMask = engine::LayerMask::All();
    engine::CameraClearFlags _storedClearFlags = engine::CameraClearFlags::Skybox;
    Ref<SlidingPanelHUD> _menuSlidingPanel;
    bool _isUIEnabled = true;
    bool _isUIHide = false;
    bool _trackTarget = false;
    bool _hallucinating = false;
    Vector3 _damageRadiusPos{0};
    Vector3 _damageRadiusPosOffset{0};
    int _damageRadiusValue = 0;
    bool _damageRadiusValid = false;
    bool _notifyInventoryUpdate = false;
    bool _notifyQuestUpdate = false;
};

} // namespace Zelk
