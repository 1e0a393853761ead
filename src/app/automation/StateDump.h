#pragma once
// The state that the automation "dump" step writes, as one JSON object:
//   frame, time          the engine clock
//   first_launch         this run is the game's first (Main)
//   loading              the loading cover is up
//   screens              the showing screens, in the order they became visible
//   current_screen       the screen most recently brought to the front
//   mode, playing, paused, board (saved-board text), score, seconds, props
//   ({"Tip":n,...}), can_undo, selected, tip_marked (cell indices),
//   board_scroll (how far an endless board's rows are scrolled down, in
//   design units)
//   leaderboard          {"total", "band", "signed_in", "guest_total", and
//                        while the leaderboard shows: "list" (each entry's
//                        "rank", "name", "score", "self"), "marked_rows"
//                        (names on the rows drawn as the player's own)}
// Every key is always present; a value the running game cannot tell yet (no
// game controller, no board) is null, so a test can tell "no board" from
// "empty board".
#include <nlohmann/json.hpp>

namespace tenfold {

class IClock;

nlohmann::json DumpState(const IClock& clock);
// The game keys (mode ... tip_marked), from the game controller, the current
// board and the selection.
void DescribeGame(nlohmann::json& out);
// The "leaderboard" key.
void DescribeLeaderboard(nlohmann::json& out);

}  // namespace tenfold
