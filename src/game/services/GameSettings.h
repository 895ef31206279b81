/*
 * Holds the options as static members, so that they are shared by the whole program and need no
 * instance. The fields carry usable defaults before Init has run, and the load and save methods
 * connect them with the preferences through the ID_ keys.
 */
#pragma once

#include <string_view>

namespace Zelk {

/// The game's options with their preference keys. Booleans are stored as 1 and 0.
class GameSettings {
public:
    // The text of a key is what finds a player's stored value, spelling included. Changing it
    // makes HasKey fail for values stored earlier, and the option falls back to its default.
    static constexpr std::string_view ID_BattleSpeed = "Setttings BattleSpeed";
    static constexpr std::string_view ID_Blood = "Setttings Blood";
    static constexpr std::string_view ID_SelectionColorInvert = "Selection Color Invert";
    static constexpr std::string_view ID_ReflectionMode = "Reflection Mode";
    static constexpr std::string_view ID_MasterVolume = "Master Volume";
    static constexpr std::string_view ID_GrassBending = "Grass Bending";
    /// 1 means: pause while in the background.
    static constexpr std::string_view ID_RunInBackground = "Run in background";
    static constexpr std::string_view ID_ClearLogOnLoad = "Clear Log On Load";
    static constexpr std::string_view ID_MovePointAnimation = "Move Point Animation";
    static constexpr std::string_view ID_SnapCameraInDialog = "Snap Camera In Dialog";
    static constexpr std::string_view ID_SnapCameraInBattle = "Snap Camera In Battle";
    // The stored text differs from the constant's name; values are found by the text.
    static constexpr std::string_view ID_ShowWhoopPopup = "Snap Whoop Popup";
    static constexpr std::string_view ID_PlayerTab = "Show Player Tab";
    static constexpr std::string_view ID_Joystick = "Show Joystick";

    // These defaults apply to options with no stored value, and Reset repeats them.
    static inline float BattleSpeed = 1;
    static inline bool Blood = true;
    static inline bool SelectionColorInvert = false;
    // Stored under ID_RunInBackground without being inverted; only the call to the engine negates
    // it.
    static inline bool PauseInBackground = true;
    static inline bool GrassBending = true;
    static inline int ReflectionMode = 2;
    static inline bool ClearLogOnLoad = false;
    static inline bool MovePointAnimation = true;
    static inline bool PlayerTab = true;
    static inline bool SnapCameraInDialog = true;
    static inline bool SnapCameraInBattle = true;
    static inline bool Joystick = true;
    static inline bool ShowWhoopPopup = true;

    /// Reads every option that is stored; the others keep their defaults.
    static void Init();
    static void LoadPrefsBattleSpeed();
    static void LoadPrefsMasterVolume();

    // Each of these writes the present value of its field, so set the field first.
    static void SavePrefsBattleSpeed();
    static void SavePrefsBlood();
    static void SavePrefsSelectionColor();
    static void SavePrefsRunInBackground();
    static void SavePrefsGrassBending();
    static void SavePrefsReflectionMode();
    static void SavePrefsClearLogOnLoad();
    static void SavePrefsMovePointAnimation();
    static void SavePrefsPlayerTab();
    static void SavePrefsSnapCameraInDialog();
    static void SavePrefsSnapCameraInBattle();
    static void SavePrefsJoystick();
    static void SavePrefsShowWhoopPopup();

    static bool GetJoystick();
    // The stored volume, or the audio listener's own when none is stored.
    static float GetMasterVolume();
    static void SetMasterVolume(float volume);

    /// The defaults, as at the start of the process.
    static void Reset();
};

} // namespace Zelk
