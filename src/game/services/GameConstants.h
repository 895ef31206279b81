/*
 * Holds the key strings and numeric limits that game code shares, as compile-time constants with
 * one definition however many files include them.
 */
#pragma once

#include <string_view>

namespace Zelk::GameConstants {

// A key's text need not follow its name: `KEY_CC_CLOTHES` is "__CLOTHES" and `KEY_SHOW_ALIAS_NAME`
// is "__SHOWALIASNAME", so search for both when tracing a key.
inline constexpr std::string_view KEY_SHOWNAME = "__SHOWNAME";
inline constexpr std::string_view KEY_SHOW_ALIAS_NAME = "__SHOWALIASNAME";
inline constexpr std::string_view KEY_MEMO_SEEN = "__MEMO_SEEN";
inline constexpr std::string_view KEY_AI_CLOSECOMBAT = "__AI_CLOSE_COMBAT";
inline constexpr std::string_view KEY_AI_BEHAVIOR = "__AI_BEHAVIOR";
inline constexpr std::string_view KEY_AI_BESTTARGET = "__AI_BESTTARGET";
inline constexpr std::string_view KEY_AI_CAPTUREPOINT_ID = "__AI_CAPTUREPOINT_ID";
inline constexpr std::string_view KEY_AI_CHECKDROPWEAPON = "__AI_CHECKDROPWEAPON";
/// The owner faction of a stolen item.
inline constexpr std::string_view KEY_ITEM_STOLEN = "_stolen_";
inline constexpr std::string_view KEY_COMMUNICATION_OBJ = "__COMMUNICATIONOBJ";
inline constexpr std::string_view KEY_PLAYER_IN_DUST = "__PLAYER_IN_DUST";
inline constexpr std::string_view KEY_CC_CLOTHES = "__CLOTHES";
// `GameServices::CheckKillAchievement` adds this to the notebook as a note when the player is the
// killer.
inline constexpr std::string_view KEY_PLAYER_IS_KILLER = "__PLAYER_IS_KILLER";
inline constexpr std::string_view KEY_LOOTED = "__LOOTED";
inline constexpr int MAX_STAT_CAP = 11;
inline constexpr int MAX_SKILL_CAP = 199;
inline constexpr int SAVE_TABS = 9;
inline constexpr float PDA_VALUE_CHANGE_DURATION = 1.0f;

} // namespace Zelk::GameConstants
