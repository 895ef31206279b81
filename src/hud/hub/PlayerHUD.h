#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "hud/hub/CanvasesStackedSwitcher.h"

#include <memory>

namespace engine {
class AudioMixer;
class Canvas;
class Image;
class Label;
class Material;
class Joystick;
} // namespace engine

namespace Zelk {

class AimMenuHUD;
class CellRenderer;
class BarterHUD;
class CharacterComponent;
class ContextMenuHUD;
class DialogHUD;
class GameLog;
class Inventory;
class InventoryHUD;
class MovePointHUD;
class PdaHUD;
class PinMenuHUD;
class TargetInfoPool;
class WhoopHUD;
class WhoopPopup;
class WaitState;

namespace UI {
class CellMarker;
}

namespace UI::Utils {
class CanvasesSwitcher;
class CanvasesStackedSwitcher;
} // namespace UI::Utils

/// The in-game HUD: every panel, the current waiting state and the screen stack.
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

    // The sound sets of the UI kit's controls, which name theirs by its place in the table.
    struct ButtonSound {
        AudioClipRef m_AudioDown;
        AudioClipRef m_AudioUp;
        AudioClipRef m_AudioSelection;
    };
    struct ToggleSound {
        AudioClipRef off;
        AudioClipRef on;
    };
    struct DropListSound {
        AudioClipRef show;
        AudioClipRef confirm;
        AudioClipRef select;
    };
    struct SliderSound {
        AudioClipRef change;
        AudioClipRef select;
    };
    struct ScrollbarSound {
        AudioClipRef change;
    };

    /// The HUD's own sounds.
    struct Sounds {
        std::vector<ButtonSound> m_Buttons;
        std::vector<DropListSound> droplists;
        std::vector<SliderSound> sliders;
        std::vector<ToggleSound> toggles;
        std::vector<ScrollbarSound> scrollbars;
        /// A battle starts with sound.
        AudioClipRef m_BattleBegin;
        AudioClipRef m_BattleEnd;
        /// The battle music; a level may put its own in its place.
        AudioClipRef m_Battle;
        AudioClipRef m_BattleTurnBegin;
        AudioClipRef m_BattleTurnEnd;
        AudioClipRef m_Locked;
        AudioClipRef takeItem;
        AudioClipRef m_LockpickDone;
        AudioClipRef m_LockpickFail;
        /// Going through a body, and through a living character's pockets.
        std::vector<AudioClipRef> bodyLoot;
        std::vector<AudioClipRef> bodyPocket;
        /// The dialog screen opens, an answer is taken, the screen closes.
        AudioClipRef dialogOpen;
        AudioClipRef dialogClick;
        AudioClipRef dialogClose;
    };

    Ref<UI::Utils::CanvasesSwitcher> canvasesSwitcher;
    Sounds m_Sounds;

    const Ref<GameLog>& Log() const { return _log; }
    const Ref<DialogHUD>& Dialog() const { return _dialog; }
    const Ref<ContextMenuHUD>& ContextMenu() const { return _contextMenu; }
    const Ref<InventoryHUD>& Inventory() const { return _inventory; }
    const Ref<BarterHUD>& Barter() const { return _barter; }
    const Ref<TargetInfoPool>& GetTargetInfoPool() const { return _targetInfoPool; }
    /// The one stack of canvas kinds that modal screens push and pop.
    UI::Utils::CanvasesStackedSwitcher& GetCanvasesStackedSwitcher() const { return *_canvasesStackedSwitcher; }
    void DeactivatePDA();
    void DeactivateQuests();
    void DeactivateInventory();

    void ShowLoadingSplash(bool msgOnEnd, bool autoSave, bool shouldUpdate, bool fastForward);
    /// Null while no loading screen shows.
    LoadingWaitState* GetLoadingWaitState();
    void ShowFlashSplash(float seconds);
    void ResetHighlightButton();
    /// Turns the glow of the loot around the player on or off.
    void SetHighlightLoot(bool on);
    void Reset();
    bool HasModal() const;
    /// A modal window, or the context menu or aim menu shown.
    bool HasUIModal() const;
    /// Shows or hides the line of the player's path, when there is one.
    void EnablePlayerPathVisualizer(bool state);
    /// Whether a waiting state is current.
    bool HasWaitState() const;
    /// Once, on the HUD's own source; nothing without a clip.
    void PlayUISound(const AudioClipRef& clip);
    /// One of the clips, chosen at random.
    void PlayRandomUISound(const std::vector<AudioClipRef>& clips);
    void PlayLogMessageSound();
    /// The mixer of the game's sounds, whose snapshots set the mood; null when there is none.
    Shared<engine::AudioMixer> GetAudioMixer() const;
    /// A floating speech text at `pos`; with a `tracking` transform `pos` is an offset from it, and the text follows.
    void Whoop(const std::string& text, const Vector3& pos, const Ref<Transform>& tracking, const Color& textColor,
               const Action<>& onEnd);
    /// A floating text that follows the player's character, `pos` above it.
    void WhoopPlayer(const std::string& text, const Vector3& pos, const Color& textColor);
    /// A spray of blood at a hit, as large as the damage; nothing while the blood setting is off.
    void ShowHitBlood(const Vector3& position, const Quaternion& rotation, int damage, bool crit, int bloodType);
    /// A rising text at a point of the level, after `waitTime` seconds; null when none could be made.
    Shared<Zelk::WhoopPopup> WhoopPopup(const std::string& text, const Vector3& pos, const Color& textColor,
                                        float waitTime);
    /// Ends every floating text.
    void ResetWhoops();
    /// Shows the scanner's wave around `center`.
    void ShowScan(float radius, float alpha, const Vector3& center);
    void HideScan();
    /// Plays a film, then asks for the level switch; with films turned off it asks at once.
    void ShowVideo(const std::string& name, const std::string& nextLevel, const std::string& enterPoint, bool levelOut,
                   bool canAutoSave);

    /// Starts the battle music of the sound set unless it already plays.
    void PlayBattleMusic();
    /// The music of a hallucination, while the player's character has one.
    void PlayMusicMushrooms();
    void StopMusicMushrooms();
    void SoundMixToBattle();
    void SoundMixOutBattle();
    /// Shows or hides the on-screen joystick, as far as its setting allows.
    void SetJoystickEnabled(bool enabled, bool force);

    /// Slides the in-game menu out and closes it.
    void CloseMenu();
    /// Null past the end of the table.
    const ButtonSound* GetButtonSound(int index) const;

    Ref<PinMenuHUD> pinMenu;
    Ref<PdaHUD> Pda;
    Ref<AimMenuHUD> aimMenu;
    /// The floating texts.
    Ref<WhoopHUD> m_Whoop;
    /// The cell that the player points at, with what going there costs.
    Ref<UI::CellMarker> cellMarker;
    /// Where a first tap would send the player's character, and where it was sent.
    Ref<MovePointHUD> highlightedMovePoint;
    Ref<MovePointHUD> approvedMovePoint;
    Ref<engine::Joystick> JoystickInput;

    /// Ends the current waiting state and begins this one.
    void SetWaitState(const Shared<WaitState>& state);
    /// The area that a blast would cover, scaled to the radius in cells; 0 hides it.
    void SetDamageRadius(int radius);
    void SetPosDamageRadius(const Vector3& position, const Vector3& offset);
    /// The blast area at the point and the throw's curve from the player's eye to it.
    void ShowDamageAreaAndTrajectory(const Vector3& position);
    void HideDamageAreaAndTrajectory();
    /// The chance to hit, near the screen point.
    void ShowBTH(const Vector3& screenPosition, const std::string& text, bool trackTarget);
    void HideBTH();
    void ShowDeathSplash();
    /// The cells that the player's character can reach in its battle turn.
    Ref<CellRenderer> MovesCells;
    /// What the player's selection adds to the materials of what it outlines and makes glow.
    Shared<engine::Material> OutlineMaterial;
    Shared<engine::Material> StencilWriteMaterial;
    Shared<engine::Material> HighlightMaterial;

    /// The loot or pickpocket screen between the opener's inventory and `pocket`, unless barter is open. In battle the
    /// opener needs more than 3 action points; otherwise `notify` is called at once.
    void ShowPocket(CharacterComponent& characterComponent, Zelk::Inventory& pocket, bool steal,
                    const std::string& fraction, const Action<>& notify,
                    const Ref<CharacterComponent>& targetCharacter);

    // Waiting states: PlayerHUDWaitStates.cpp, WaitStates.cpp, TeamMateOrders.cpp (the states are in WaitState.h).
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
    /// A black splash that covers the screen and fades.
    Ref<engine::Image> m_LoadingSplash;
    /// The loading and death pictures, with the line over the loading picture and the centred death text.
    Ref<engine::Image> m_LoadingSplashPicture;
    Ref<engine::Label> m_LoadingSplashText;
    Ref<engine::Label> m_LoadingSplashCenterText;

    // Hub operations that the waiting states call.
    /// The HUD's main canvas, hidden under a film.
    Ref<engine::Canvas> m_Canvas;
    /// The in-game menu; no death picture covers it.
    Ref<SceneObject> m_Menu;
    void SetBlur(bool enabled, const Action<>& onBlurClick, bool isChangePlayerUI);
    void SetPlayerUIEnabled(bool isEnabled, bool isForce, bool onlyIfNotEnabled);
    void SetActionCursor(ActionCursorMode mode);
    void DeactivateBarter();

private:
    Ref<GameLog> _log;
    Ref<DialogHUD> _dialog;
    Ref<ContextMenuHUD> _contextMenu;
    Ref<InventoryHUD> _inventory;
    Ref<BarterHUD> _barter;
    Ref<TargetInfoPool> _targetInfoPool;
    std::unique_ptr<UI::Utils::CanvasesStackedSwitcher> _canvasesStackedSwitcher =
        std::make_unique<UI::Utils::CanvasesStackedSwitcher>();

    // Waiting states.
    void Update() override;
    Shared<WaitState> _waitState;
};

} // namespace Zelk
