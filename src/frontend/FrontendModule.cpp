#include "frontend/FrontendModule.h"

#include "engine/core/Type.h"
#include "frontend/cloud/AppServicesService.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/cloud/CloudAuthForm.h"
#include "frontend/cloud/CloudAuthItem.h"
#include "frontend/cloud/CloudEulaForm.h"
#include "frontend/cloud/CloudTextControl.h"
#include "frontend/cloud/SocialService.h"
#include "frontend/console/Console.h"
#include "frontend/console/ConsoleScript.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/gamepad/ConsoleBattleTarget.h"
#include "frontend/gamepad/ConsoleGlyphs.h"
#include "frontend/gamepad/ConsoleSelectors.h"
#include "frontend/gamepad/ConsoleSlotCursor.h"
#include "frontend/gamepad/DragForwarding.h"
#include "frontend/gamepad/FocusHolders.h"
#include "frontend/gamepad/GamepadHelp.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "frontend/gamepad/ScrollSelection.h"
#include "frontend/menu/CreditsHUD.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MainMenuCamera.h"
#include "frontend/menu/MainMenuContinueChecker.h"
#include "frontend/menu/MainMenuScreen.h"
#include "frontend/menu/MenuPictures.h"
#include "frontend/menu/PublicEventMenu.h"
#include "frontend/mods/GameModHUD.h"
#include "frontend/newgame/CreateCharMenu.h"
#include "frontend/newgame/NewGameCreator.h"
#include "frontend/saves/SaveLoadPanel.h"
#include "frontend/saves/SaveRemoveHUD.h"
#include "frontend/saves/SaveSlotHUD.h"
#include "frontend/settings/BlurImageEffectEx.h"
#include "frontend/settings/QualityObjects.h"
#include "frontend/settings/SettingCamera.h"
#include "frontend/settings/SettingDisplay.h"
#include "frontend/settings/SettingForm.h"
#include "frontend/settings/SettingInput.h"
#include "frontend/settings/SettingLanguage.h"
#include "frontend/settings/SettingOptions.h"
#include "frontend/settings/SettingQuality.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "frontend/settings/SettingSound.h"
#include "frontend/video/IntroMovie.h"
#include "frontend/video/Movie.h"
#include "frontend/video/VideoPlayerCommon.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "frontend/video/VideoScenario.h"

namespace Zelk {

void RegisterFrontendClasses()
{
    engine::Types::Register<MainMenu, MainMenuContinueChecker, IntroMovie, GamepadLayout, ConsoleScript,
                            ConsoleActivation>();
    // The blur behind modal screens, and the terrain's detail.
    engine::Types::Register<Render::BlurImageEffectEx, Render::BlurImageEffectHolder, Render::OfflineBlur,
                            Render::TerrainLODSwitcher>();
    // The graphics quality, and the objects that depend on it.
    engine::Types::Register<SettingQualityMobile, SettingQuality, QualityCheck, QualityLightShadow, HBAOPlus,
                            SettingHBAOPlus, NvidiaHBAOPlusSupport, NvidiaHighlightSupport>();
    // The films, their subtitles, and what a film tells those who wait for it.
    engine::Types::Register<VideoPlayerCommon, VideoScenario, Movie>();
    // The mods screen, which lists mod libraries and never loads them.
    engine::Types::Register<GameModHUD>();
    // The main menu's canvas, its help and credits, and the making of a new character.
    engine::Types::Register<MainMenuScreen, PublicEventMenu, HelpScreenHUD, VersionText, ChangeChineseText,
                            CreditsHUD>();
    engine::Types::Register<NewGameCreator, CreateCharMenu, DifficultSelector>();
    // The slow swing of the camera over the menu's backdrop.
    engine::Types::Register<MainMenuCamera>();
    // The client of the save server, and the wrappers of the social network and the app services.
    engine::Types::Register<CloudAccountManager, Services::SocialService, Services::AppServicesService>();
    // The account's sign-in and registration form, its licence panel, its fields, who is signed in, and whether
    // the service answers.
    engine::Types::Register<CloudAuthForm, CloudEulaForm, CloudTextControl, CloudAuthItem, CloudIndicator>();
    // The save and load screens.
    engine::Types::Register<SaveLoadPanel, SaveSlotHUD, SaveRemoveHUD, SaveMonitorHUD>();
    // Gamepad play of the screens: the focus, lists that follow it, glyphs and the help rows.
    engine::Types::Register<SelectableScript, MultiSelectableScript, ScrollBarSelection, ScrollToSelected,
                            ConsoleScroller, ConsoleToggleSelector, ConsoleToggleSelector2, ConsoleButtonSelector>();
    engine::Types::Register<ConsoleButtonSprite, ConsoleSceneObjectSelector, ConsoleAction,
                            UI::Utils::ScrollRectInputWrapper, UI::SelectTextOnFocusHandler, GamepadHelp,
                            GamepadHelpController, ConsoleSlotCursor, ConsoleBattleTarget>();
    // The settings form and its controls.
    engine::Types::Register<SettingControl, SettingForm, SettingsInitializer, SettingsWaitGamepad>();
    engine::Types::Register<SettingBlood, SettingBattleSnap, SettingSnapCameraInDialog, SettingShowWhoopPopup,
                            SettingPlayerTab, SettingMovePointAnimation, SettingSelectionColorInvert,
                            SettingClearLogOnLoad, SettingRunInBackground, SettingGrassBending, SettingVideoClip,
                            SettingImageEffects, SettingSSAO, SettingNVSPH>();
    engine::Types::Register<SettingCameraInvert, SettingCameraIsometric, SettingCameraMaxDistance, SettingBattleSpeed,
                            SettingSoundMasterVolume, SettingSoundVolume, SettingLanguage>();
    engine::Types::Register<SettingDPI, SettingVSync, SettingFullscreen, SettingFullscreenMode, SettingResolution,
                            SettingMonitor, SettingReflection>();
    engine::Types::Register<SettingInput, SettingInputType, SettingJoystick, KeyboardScreenSlider>();
}

void ResetFrontend()
{
    Console::Reset();
    DeviceMetrics::Reset();
    VideoPlayerSettings::Reset();
    SettingQualityMobile::Reset();
    HBAOPlus::useHBOAPlus = true;
}

} // namespace Zelk
