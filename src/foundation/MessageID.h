#pragma once
// Names of the messages of the message center. Each text equals its constant's
// name. The comment after each name gives the arguments the senders pass
// ("none" for no argument); a listener must take exactly those types.

namespace tenfold::MessageID {

inline constexpr const char* MAP_SCORE_CHANGE = "MAP_SCORE_CHANGE";                          // int
inline constexpr const char* MAP_UPDATE_TIMER = "MAP_UPDATE_TIMER";                          // int
inline constexpr const char* MAP_UPDATE_BOOMCENTER = "MAP_UPDATE_BOOMCENTER";                // NumItem*
inline constexpr const char* MAP_IS_FULL = "MAP_IS_FULL";                                    // bool
inline constexpr const char* MAP_CAN_UNDO = "MAP_CAN_UNDO";                                  // bool
inline constexpr const char* MAP_DYNAMIC_CAN_REFRESH = "MAP_DYNAMIC_CAN_REFRESH";            // bool
inline constexpr const char* MAP_FLY_SCORE = "MAP_FLY_SCORE";                                // transform,int
inline constexpr const char* UI_UPDATE_PROPNUM = "UI_UPDATE_PROPNUM";                        // EPropType
inline constexpr const char* GUIDE_SHOW_BTN = "GUIDE_SHOW_BTN";                              // none
inline constexpr const char* GUIDE_SHOW_TITLE = "GUIDE_SHOW_TITLE";                          // int
inline constexpr const char* GUIDE_SHOW_CONTENT = "GUIDE_SHOW_CONTENT";                      // int
inline constexpr const char* GUIDE_ADD_BTN_GUIDE = "GUIDE_ADD_BTN_GUIDE";          // none
inline constexpr const char* FLY_PROP = "FLY_PROP";  // transform,EPropType,int,string,string
inline constexpr const char* UI_LEADERBOARD_SHOW_GLOBAL = "UI_LEADERBOARD_SHOW_GLOBAL";  // list<RankInfo>
inline constexpr const char* UI_LEADERBOARD_SHOW_FRIEND = "UI_LEADERBOARD_SHOW_FRIEND";  // list<RankInfo>
inline constexpr const char* LOGIN_STATE_CHANGE = "LOGIN_STATE_CHANGE";                  // bool
inline constexpr const char* NATIVE_LOGIN_STATE_CHANGE = "NATIVE_LOGIN_STATE_CHANGE";    // none
inline constexpr const char* GET_DB_USER_SCORE = "GET_DB_USER_SCORE";                    // none
inline constexpr const char* USER_SCORE_CHANGE = "USER_SCORE_CHANGE";                    // none
inline constexpr const char* UI_REWARD_SET_REWARD = "UI_REWARD_SET_REWARD";  // items,string,string
inline constexpr const char* ACCESSIBILITY_CHANGE = "ACCESSIBILITY_CHANGE";  // none

}  // namespace tenfold::MessageID
