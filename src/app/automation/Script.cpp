/*
 * Turns the text of an automation script into a list of checked steps. LoadScript reads the file
 * and hands its text to ParseScript, which takes it line by line, parses each as JSON and lets
 * ParseStep fill one ScriptStep through the typed getters of Fields. A fault inside a step travels
 * as a StepError up to ParseScript, which puts the file, line and command in front of it. Nothing
 * is run here, and a fault returns no partial script.
 */
#include "app/automation/Script.h"

#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/scene/KeyFeed.h"

namespace tenfold {

using nlohmann::json;

// The line is the 1-based one that ParseScript stored, and the command is the text as written, not
// the StepKind.
std::string ScriptStep::Where() const {
  return "line " + std::to_string(line) + " (" + cmd + ")";
}

namespace {

// Carries just the fault itself; ParseScript catches it and adds where it happened.
struct StepError {
  std::string message;
};

// Typed reads of one step's object. Each getter notes its key in _seen before looking it up, and
// CheckAllRead then refuses the keys that no getter asked for. Has() notes nothing, so a key that
// is merely tested still counts as unknown. The object is held by reference and must outlive the
// reader.
class Fields {
 public:
  explicit Fields(const json& j) : _j(j) {}

  bool Has(const char* key) const { return _j.contains(key); }
  int Int(const char* key, int minValue) {
    _seen.insert(key);
    auto it = _j.find(key);
    if (it == _j.end()) throw StepError{std::string("needs \"") + key + "\""};
    if (!it->is_number_integer()) throw StepError{std::string("\"") + key + "\" must be a whole number"};
    // Read as 64 bits so that the range is checked before the narrowing: 3000000000 is refused
    // instead of wrapping in an int. A value written as 30.0 has already failed above, as it
    // parses as a float.
    const int64_t v = it->get<int64_t>();
    if (v < minValue || v > 1000000000) throw StepError{std::string("\"") + key + "\" is out of range"};
    return static_cast<int>(v);
  }
  double Number(const char* key) {
    _seen.insert(key);
    auto it = _j.find(key);
    if (it == _j.end()) throw StepError{std::string("needs \"") + key + "\""};
    if (!it->is_number()) throw StepError{std::string("\"") + key + "\" must be a number"};
    const double v = it->get<double>();
    // Phrased as "not inside the range" so that a NaN, which fails both comparisons, would be
    // refused too.
    if (!(v >= 0 && v <= 1e6)) throw StepError{std::string("\"") + key + "\" is out of range"};
    return v;
  }
  // A number that may be negative (a direction).
  double SignedNumber(const char* key) {
    _seen.insert(key);
    auto it = _j.find(key);
    if (it == _j.end()) throw StepError{std::string("needs \"") + key + "\""};
    if (!it->is_number()) throw StepError{std::string("\"") + key + "\" must be a number"};
    const double v = it->get<double>();
    if (!(v >= -1e6 && v <= 1e6)) throw StepError{std::string("\"") + key + "\" is out of range"};
    return v;
  }
  std::string Text(const char* key) {
    _seen.insert(key);
    auto it = _j.find(key);
    if (it == _j.end()) throw StepError{std::string("needs \"") + key + "\""};
    if (!it->is_string() || it->get<std::string>().empty())
      throw StepError{std::string("\"") + key + "\" must be a non-empty text"};
    return it->get<std::string>();
  }
  bool Flag(const char* key) {
    _seen.insert(key);
    auto it = _j.find(key);
    // An absent flag is simply false; the other getters treat an absent key as an error.
    if (it == _j.end()) return false;
    if (!it->is_boolean()) throw StepError{std::string("\"") + key + "\" must be true or false"};
    return it->get<bool>();
  }
  void CheckAllRead() const {
    // "cmd" is exempt because ParseScript reads it directly, so it never enters _seen.
    for (auto it = _j.begin(); it != _j.end(); ++it)
      if (it.key() != "cmd" && !_seen.count(it.key())) throw StepError{"unknown field \"" + it.key() + "\""};
  }

 private:
  const json& _j;
  std::set<std::string> _seen;
};

void ParseStep(const json& j, ScriptStep& s) {
  Fields f(j);
  const std::string& c = s.cmd;
  if (c == "wait") {
    const bool hasFrames = f.Has("frames"), hasSeconds = f.Has("seconds"), hasUntil = f.Has("until");
    // Each flag adds 0 or 1: a bare wait sums to 0, one with both "frames" and "seconds" to 2, and
    // both are refused.
    if (int{hasFrames} + int{hasSeconds} + int{hasUntil} != 1)
      throw StepError{"needs exactly one of \"frames\", \"seconds\" and \"until\""};
    if (hasFrames) {
      s.kind = StepKind::WaitFrames;
      s.frames = f.Int("frames", 0);
    } else if (hasSeconds) {
      s.kind = StepKind::WaitSeconds;
      s.seconds = f.Number("seconds");
    } else {
      s.kind = StepKind::WaitUntil;
      s.until = f.Text("until");
      if (s.until != "clearable" && s.until != "shortest")
        throw StepError{"unknown \"until\" (known: clearable, shortest)"};
    }
  } else if (c == "tap") {
    s.kind = StepKind::Tap;
    s.path = f.Text("path");
    s.optional = f.Flag("optional");
  } else if (c == "tap_cell") {
    s.kind = StepKind::TapCell;
    // Only the number's range is checked; whether the board has such a cell is not known while
    // parsing.
    s.index = f.Int("index", 0);
  } else if (c == "drag") {
    s.kind = StepKind::Drag;
    s.fromCell = f.Int("from_cell", 0);
    s.toCell = f.Int("to_cell", 0);
  } else if (c == "key") {
    s.kind = StepKind::Key;
    // "back", or a keyboard shortcut's key name; the driver checks the latter
    // against the shortcut table when the step runs.
    s.key = KeyFeed::Normalize(f.Text("key"));
    // "enter" is the keyboard's Return key, by the name players use.
    if (s.key == "enter") s.key = "return";
  } else if (c == "screenshot" || c == "dump") {
    s.kind = c == "dump" ? StepKind::Dump : StepKind::Screenshot;
    s.file = f.Text("file");
  } else if (c == "scroll") {
    s.kind = StepKind::Scroll;
    s.path = f.Text("path");
    s.dy = f.SignedNumber("dy");
    // At least 1 here, whereas a wait accepts 0 frames.
    s.frames = f.Int("frames", 1);
  } else if (c == "quit") {
    s.kind = StepKind::Quit;
  } else {
    throw StepError{
        "unknown command (known: wait, tap, tap_cell, drag, key, screenshot, dump, scroll, quit)"};
  }
  // Must come last, after the chosen branch has read its fields. A tap with "frames" passes its
  // own branch and is refused here.
  f.CheckAllRead();
}

}  // namespace

// A text of nothing but blank and '#' lines is valid and gives a script without steps.
std::optional<Script> ParseScript(const std::string& text, const std::filesystem::path& file,
                                  std::string& error) {
  Script script;
  script.file = file;
  std::istringstream in(text);
  std::string lineText;
  int line = 0;
  while (std::getline(in, lineText)) {
    // Counted before the skip below, so that messages give the line number an editor shows.
    ++line;
    // Files with CRLF line ends leave a '\r' here; uncut, an otherwise blank line would not be
    // skipped and would fail as JSON.
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    const size_t first = lineText.find_first_not_of(" \t");
    if (first == std::string::npos || lineText[first] == '#') continue;
    const std::string where = "script " + file.string() + ":" + std::to_string(line) + ": ";
    // With exceptions off, bad syntax comes back as a discarded value. Valid JSON of another
    // shape, such as [1], is refused by the object test.
    json j = json::parse(lineText, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
      error = where + "not a JSON object";
      return std::nullopt;
    }
    ScriptStep step;
    step.line = line;
    auto cmd = j.find("cmd");
    if (cmd == j.end() || !cmd->is_string()) {
      error = where + "needs a \"cmd\" text";
      return std::nullopt;
    }
    // Set before ParseStep, which picks its branch by this text.
    step.cmd = cmd->get<std::string>();
    try {
      ParseStep(j, step);
    } catch (const StepError& e) {
      error = where + step.cmd + ": " + e.message;
      return std::nullopt;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error) {
  std::string text;
  const AtomicFile::ReadOutcome read = AtomicFile::Read(file, text, kMaxScriptBytes);
  switch (read.status) {
    case AtomicFile::ReadStatus::Ok:
      return ParseScript(text, file, error);
    case AtomicFile::ReadStatus::NotAFile:
      error = "script " + file.string() + ": is " + read.kind + ", not a file";
      break;
    case AtomicFile::ReadStatus::TooLarge:
      // The shift turns bytes into MB: 16777216 >> 20 is 16.
      error = "script " + file.string() + ": is over the limit of " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      break;
    case AtomicFile::ReadStatus::Missing:
    case AtomicFile::ReadStatus::Failed:
      error = "script " + file.string() + ": cannot be read";
      break;
  }
  return std::nullopt;
}

}  // namespace tenfold
