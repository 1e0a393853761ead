#pragma once
// The names of the game's sounds, as the sound manager asks the audio output
// for them: the one-shot effects (board commands, the screens' buttons, the
// controller) and the background tracks.

#include <array>

namespace tenfold::Const::Sound {

inline constexpr const char* BtnClick = "btn";
inline constexpr const char* Achievement = "achievement";
inline constexpr const char* Add_Number = "add_number";
inline constexpr const char* Bomb = "bomb";
inline constexpr const char* Hint = "hint";
inline constexpr const char* LoseGame = "lose";
inline constexpr const char* Number_delete = "number_delete";
inline constexpr const char* Number_delete_hang = "number_delete_hang";
inline constexpr const char* Pop_Window = "pop_window";
inline constexpr const char* StartGame = "start";
inline constexpr const char* Undo = "undo";
inline constexpr const char* WinGame = "win";
inline constexpr const char* Swap = "swap";
// Two digits that make no pair: a soft low knock (loaded when first played).
inline constexpr const char* WrongPair = "wrong_pair";

inline constexpr std::array<const char*, 13> AllEffectSounds = {
    BtnClick,           Achievement, Add_Number, Bomb, Hint,    LoseGame, Number_delete,
    Number_delete_hang, Pop_Window,  StartGame,  Undo, WinGame, Swap};

inline constexpr std::array<const char*, 5> BgmList = {"bgm_xiaoyequ", "bgm_ruge", "bgm_air", "bgm_cello",
                                                       "bgm_axiaodiao"};

}  // namespace tenfold::Const::Sound
