/*
 * Keeps the game's options in static fields and carries them to and from the engine's preferences.
 * Init fills the fields from what is stored and passes the background option and the master volume
 * on to the engine. From then on a change takes two steps: set the field, then call its SavePrefs
 * method. The master volume has no field here; it lives in the audio listener and in its
 * preference.
 */
#include "game/services/GameSettings.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Preferences.h"

namespace Zelk {

namespace {

using engine::Preferences;

// A missing key leaves the option as it was, which is how the defaults survive. Only a stored 1
// reads as true; 0 or 2 gives false.
void ReadFlag(std::string_view key, bool& option)
{
    if (Preferences::HasKey(key))
        option = Preferences::GetInt(key) == 1;
}

void WriteFlag(std::string_view key, bool option)
{
    Preferences::SetInt(key, option ? 1 : 0);
}

} // namespace

void GameSettings::Init()
{
    LoadPrefsBattleSpeed();
    ReadFlag(ID_Blood, Blood);
    ReadFlag(ID_PlayerTab, PlayerTab);
    ReadFlag(ID_SelectionColorInvert, SelectionColorInvert);
    ReadFlag(ID_RunInBackground, PauseInBackground);
    // Runs even when nothing is stored, so that the engine also follows the default:
    // PauseInBackground true gives SetRunInBackground(false).
    engine::Application::SetRunInBackground(!PauseInBackground);
    ReadFlag(ID_GrassBending, GrassBending);
    ReadFlag(ID_ClearLogOnLoad, ClearLogOnLoad);
    if (Preferences::HasKey(ID_ReflectionMode))
        ReflectionMode = Preferences::GetInt(ID_ReflectionMode);
    LoadPrefsMasterVolume();
    ReadFlag(ID_SnapCameraInDialog, SnapCameraInDialog);
    ReadFlag(ID_SnapCameraInBattle, SnapCameraInBattle);
    ReadFlag(ID_ShowWhoopPopup, ShowWhoopPopup);
    ReadFlag(ID_MovePointAnimation, MovePointAnimation);
    // The first run stores the default as well, because GetJoystick reads the preference without
    // asking whether the key exists.
    if (!Preferences::HasKey(ID_Joystick)) {
        Joystick = true;
        WriteFlag(ID_Joystick, true);
    } else {
        Joystick = Preferences::GetInt(ID_Joystick) == 1;
    }
}

void GameSettings::LoadPrefsBattleSpeed()
{
    if (Preferences::HasKey(ID_BattleSpeed))
        BattleSpeed = Preferences::GetFloat(ID_BattleSpeed, BattleSpeed);
}

void GameSettings::LoadPrefsMasterVolume()
{
    if (Preferences::HasKey(ID_MasterVolume))
        engine::AudioListener::SetVolume(Preferences::GetFloat(ID_MasterVolume));
}

void GameSettings::SavePrefsBattleSpeed()
{
    Preferences::SetFloat(ID_BattleSpeed, BattleSpeed);
}

void GameSettings::SavePrefsBlood()
{
    WriteFlag(ID_Blood, Blood);
}

void GameSettings::SavePrefsSelectionColor()
{
    WriteFlag(ID_SelectionColorInvert, SelectionColorInvert);
}

// Stores the option and applies it at once. The engine's switch has the opposite sense: true is
// stored as 1 and passed on as false.
void GameSettings::SavePrefsRunInBackground()
{
    WriteFlag(ID_RunInBackground, PauseInBackground);
    engine::Application::SetRunInBackground(!PauseInBackground);
}

void GameSettings::SavePrefsGrassBending()
{
    WriteFlag(ID_GrassBending, GrassBending);
}

void GameSettings::SavePrefsReflectionMode()
{
    Preferences::SetInt(ID_ReflectionMode, ReflectionMode);
}

void GameSettings::SavePrefsClearLogOnLoad()
{
    WriteFlag(ID_ClearLogOnLoad, ClearLogOnLoad);
}

void GameSettings::SavePrefsMovePointAnimation()
{
    WriteFlag(ID_MovePointAnimation, MovePointAnimation);
}

void GameSettings::SavePrefsPlayerTab()
{
    WriteFlag(ID_PlayerTab, PlayerTab);
}

void GameSettings::SavePrefsSnapCameraInDialog()
{
    WriteFlag(ID_SnapCameraInDialog, SnapCameraInDialog);
}

void GameSettings::SavePrefsSnapCameraInBattle()
{
    WriteFlag(ID_SnapCameraInBattle, SnapCameraInBattle);
}

void GameSettings::SavePrefsJoystick()
{
    WriteFlag(ID_Joystick, Joystick);
}

void GameSettings::SavePrefsShowWhoopPopup()
{
    WriteFlag(ID_ShowWhoopPopup, ShowWhoopPopup);
}

// Answers from the preference, not from the field, so a new value of Joystick shows here only
// after SavePrefsJoystick.
bool GameSettings::GetJoystick()
{
    return Preferences::GetInt(ID_Joystick) == 1;
}

// Falls back to the listener's present volume when none is stored, so a caller may set the result
// again without changing anything.
float GameSettings::GetMasterVolume()
{
    if (Preferences::HasKey(ID_MasterVolume))
        return Preferences::GetFloat(ID_MasterVolume);
    return engine::AudioListener::Volume();
}

// Applies and stores in one call, so no separate save is needed. The value is passed on as given,
// without a clamp.
void GameSettings::SetMasterVolume(float volume)
{
    engine::AudioListener::SetVolume(volume);
    Preferences::SetFloat(ID_MasterVolume, volume);
}

// Sets the fields only; the preferences keep their values until the SavePrefs methods run. The
// numbers repeat the initialisers in the header, so change both together.
void GameSettings::Reset()
{
    BattleSpeed = 1;
    Blood = true;
    SelectionColorInvert = false;
    PauseInBackground = true;
    GrassBending = true;
    ReflectionMode = 2;
    ClearLogOnLoad = false;
    MovePointAnimation = true;
    PlayerTab = true;
    SnapCameraInDialog = true;
    SnapCameraInBattle = true;
    Joystick = true;
    ShowWhoopPopup = true;
}

} // namespace Zelk
