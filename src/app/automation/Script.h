#pragma once
// An automation script: a JSON-lines file, one step per line. Blank lines and
// lines starting with '#' are skipped. The steps and their fields:
//   {"cmd":"wait","frames":30}          {"cmd":"wait","seconds":1.5}
//   {"cmd":"wait","until":"clearable"}  (the still-clearable badge's verdict
//     answers for the board as it stands; "shortest": the search for the
//     opening's shortest way has answered)
//   {"cmd":"tap","path":"MenuUI/Classic","optional":true}
//   {"cmd":"tap_cell","index":12}        {"cmd":"drag","from_cell":3,"to_cell":12}
//   {"cmd":"key","key":"back"}           {"cmd":"screenshot","file":"out/menu.png"}
//   {"cmd":"dump","file":"out/state.json"}  {"cmd":"quit"}
//   {"cmd":"scroll","path":"/Map_Classic/Scroll View","dy":-2,"frames":60}
//     (dy: mouse-wheel steps each frame, positive towards the top)
// The whole file is checked before the game starts, so a typo on line 40
// fails at once and not after a minute of play: an unknown command, a missing
// or mistyped field and an unknown field each give one message naming the
// file, the line and the command.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tenfold {

enum class StepKind { WaitFrames, WaitSeconds, WaitUntil, Tap, TapCell, Drag, Key, Screenshot, Dump, Quit, Scroll };

struct ScriptStep {
  int line = 0;     // 1-based line in the file
  std::string cmd;  // as written ("wait", "tap", ...)
  StepKind kind = StepKind::Quit;
  int frames = 0;              // wait, scroll
  double seconds = 0;          // wait
  std::string until;           // wait: the condition ("clearable", "shortest")
  std::string path;            // tap, scroll
  double dy = 0;               // scroll: wheel steps per frame
  bool optional = false;       // tap
  int index = -1;              // tap_cell
  int fromCell = -1;           // drag
  int toCell = -1;             // drag
  std::string key;             // key ("back", or a shortcut's key: "t", "ctrl+z")
  std::filesystem::path file;  // screenshot, dump

  // "line 12 (tap)": how a message names the step.
  std::string Where() const;
};

struct Script {
  std::filesystem::path file;
  std::vector<ScriptStep> steps;
};

// The longest script read: a demo of a whole game is a few hundred KB.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

// nullopt and one message on the first fault.
std::optional<Script> ParseScript(const std::string& text, const std::filesystem::path& file,
                                  std::string& error);
// Reads the file with the bounds of every outside input (a regular file of
// at most kMaxScriptBytes; a FIFO or a device is refused without waiting).
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error);

}  // namespace tenfold
