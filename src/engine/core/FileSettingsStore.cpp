#include "engine/core/FileSettingsStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsFileFormat.h"

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace tenfold {
namespace {

std::string Quoted(const std::filesystem::path& path) {
  // Built by appending: g++ 12 at -O3 misreports "literal + string&&" as an
  // overlapping copy (-Wrestrict), which would fail the warnings-as-errors build.
  std::string text = "\"";
  text += path.string();
  text += '"';
  return text;
}

// Gives `from` the name `to` unless something has that name already. A hard
// link cannot replace what is there, so no check-then-rename race can put a
// file over another; where there are no hard links (the browser's file
// system) the rename follows a check.
bool MoveNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, int& err) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  err = errno;
  if (err == EEXIST) return false;
  std::error_code ec;
  if (std::filesystem::exists(to, ec) || ec) {
    err = EEXIST;
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  err = errno;
  return false;
}

// Renames a damaged file to the first free "<file>.damaged-<n>" so it is kept
// for inspection and never read or overwritten again. With every numbered
// name taken it takes one made of the time and the process; nullopt (and
// *error) when it cannot be moved at all: the caller must then leave it be.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string* error) {
  std::vector<std::string> suffixes;
  for (int n = 1; n < 10000; ++n) suffixes.push_back(std::to_string(n));
  const std::string stamp = std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
  for (int n = 1; n <= 100; ++n) suffixes.push_back(stamp + "-" + std::to_string(n));
  for (const std::string& suffix : suffixes) {
    std::filesystem::path target = file;
    target += ".damaged-" + suffix;
    int err = 0;
    if (MoveNoReplace(file, target, err)) return target;
    if (err == EEXIST) continue;
    if (error) *error = std::strerror(err);
    return std::nullopt;
  }
  if (error) *error = "no free name for it";
  return std::nullopt;
}

std::string MovedText(const std::optional<std::filesystem::path>& moved, const std::string& moveError) {
  return moved ? "moved it to " + Quoted(*moved) : "could not move it aside (" + moveError + ")";
}

// What reading one settings file gave.
enum class FileState { Good, Missing, Damaged, Unreadable };

FileState ReadSettingsFile(const std::filesystem::path& file, SettingsMap& values, std::string& why) {
  std::string content;
  const AtomicFile::ReadOutcome read = AtomicFile::Read(file, content, SettingsWriter::MaxFileBytes);
  why = read.error;
  switch (read.status) {
    case AtomicFile::ReadStatus::Ok:
      return SettingsFileFormat::Decode(content, values, &why) ? FileState::Good : FileState::Damaged;
    case AtomicFile::ReadStatus::Missing:
      return FileState::Missing;
    case AtomicFile::ReadStatus::TooLarge:
      return FileState::Damaged;
    case AtomicFile::ReadStatus::NotAFile:
      // A FIFO, a device or a folder in the file's place is not ours to
      // move: it is left alone like any file that cannot be read.
    case AtomicFile::ReadStatus::Failed:
      break;
  }
  return FileState::Unreadable;
}

// What is wrong with a main file that gave no values. Its problem and the
// backup's outcome go into one line, so a damaged file shows up as one clear
// message: `report` is that line's start.
struct MainProblem {
  std::string report;
  LogLevel level = LogLevel::Error;
  // Set for a file that exists but cannot be read: why saving waits.
  std::optional<std::string> blocked;
};

// Describes the main file's problem; a damaged one is moved aside.
MainProblem HandleUnusableMain(const std::filesystem::path& file, FileState main, const std::string& why) {
  MainProblem problem;
  switch (main) {
    case FileState::Missing:
      problem.report = "Settings file " + Quoted(file) + " is missing";
      problem.level = LogLevel::Warning;
      break;
    case FileState::Damaged: {
      std::string moveError;
      const auto moved = MoveAside(file, &moveError);
      problem.report =
          "Settings file " + Quoted(file) + " is damaged (" + why + "); " + MovedText(moved, moveError);
      if (!moved) {
        // Saving would put a new file over it: it waits until the damaged
        // one can be moved.
        problem.blocked = "the damaged settings file " + Quoted(file) + " cannot be moved aside (" + moveError + ")";
        problem.report += ", so it is left as it is and progress is not being saved";
      }
      break;
    }
    case FileState::Unreadable:
      // It may hold all of the player's progress: it is left alone, and
      // nothing is written until it can be read.
      problem.blocked = "the settings file " + Quoted(file) + " cannot be read (" + why + ")";
      problem.report = "Settings file " + Quoted(file) + " cannot be read (" + why +
                       "); progress is not being saved until it can be read, the file is left as it is";
      break;
    case FileState::Good:
      break;
  }
  return problem;
}

// Reads the backup into `values` after the main file gave none, and logs the
// whole outcome. False when the run must start with empty settings (a damaged
// backup is moved aside; *pinned when it cannot be, so that no save replaces it).
bool RestoreFromBackup(const std::filesystem::path& backup, FileState main, const MainProblem& problem,
                       SettingsMap& values, bool* pinned) {
  std::string backupWhy;
  switch (ReadSettingsFile(backup, values, backupWhy)) {
    case FileState::Good:
      Log::Write(problem.level, problem.report + "; restored " + std::to_string(values.size()) +
                                    " values from the backup " + Quoted(backup));
      return true;
    case FileState::Missing:
      // No file and no backup: the first run, nothing to report.
      if (main != FileState::Missing)
        Log::Error(problem.report + "; there is no backup, starting with empty settings");
      break;
    case FileState::Damaged: {
      if (main != FileState::Missing) Log::Error(problem.report);
      std::string moveError;
      const auto moved = MoveAside(backup, &moveError);
      *pinned = !moved;
      Log::Error("Settings backup " + Quoted(backup) + " is damaged too (" + backupWhy + "); " +
                 MovedText(moved, moveError) + (moved ? "" : ", so it is left as it is and no backup is kept") +
                 "; starting with empty settings");
      break;
    }
    case FileState::Unreadable:
      if (main != FileState::Missing) Log::Error(problem.report);
      Log::Error("Settings backup " + Quoted(backup) + " cannot be read (" + backupWhy +
                 "); starting with empty settings");
      break;
  }
  return false;
}

// A key as part of a file name: letters, digits, '-' and '_' only.
std::string FileNamePart(const std::string& key) {
  std::string out;
  for (char c : key.substr(0, 64)) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    out += plain ? c : '_';
  }
  return out.empty() ? "key" : out;
}

// The data folder's write test: "<prefix><pid>", written through
// "<prefix><pid>.tmp".
constexpr std::string_view kProbePrefix = ".tenfold-write-test-";

// A start killed during its write test leaves the probe (or its temporary
// file) behind: remove those of processes that are gone. A live process's
// are its own business (two starts on one folder at once).
void RemoveStaleProbes(const std::filesystem::path& dir) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kProbePrefix)) continue;
    std::string_view rest = std::string_view(name).substr(kProbePrefix.size());
    if (rest.ends_with(".tmp")) rest.remove_suffix(4);
    long pid = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (err != std::errc() || end != rest.data() + rest.size() || pid <= 0) continue;
#ifndef __EMSCRIPTEN__
    // The browser's page is the only process on its folder.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
#endif
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file, std::unique_ptr<SettingsWriter> writer)
    : _file(std::move(file)), _writer(writer ? std::move(writer) : SettingsWriter::CreateDefault()) {
  Load();
}

FileSettingsStore::~FileSettingsStore() {
  if (_dirty && !_blocked) Submit(/*loud=*/!_failing);
  _writer->WaitIdle();
  TakeResults();
}

std::optional<std::string> FileSettingsStore::PeekString(const std::filesystem::path& file, const std::string& key) {
  std::filesystem::path backup = file;
  backup += ".bak";
  for (const std::filesystem::path& candidate : {file, backup}) {
    SettingsMap values;
    std::string why;
    if (ReadSettingsFile(candidate, values, why) != FileState::Good) continue;
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
  }
  return std::nullopt;
}

std::filesystem::path FileSettingsStore::BackupFile() const {
  std::filesystem::path backup = _file;
  backup += ".bak";
  return backup;
}

void FileSettingsStore::Load() {
  std::string why;
  const FileState main = ReadSettingsFile(_file, _values, why);
  if (main == FileState::Good) {
    _mainGood = true;
    return;
  }
  MainProblem problem = HandleUnusableMain(_file, main, why);
  if (problem.blocked) _blocked = std::move(problem.blocked);
  if (RestoreFromBackup(BackupFile(), main, problem, _values, &_backupPinned)) {
    // Write a fresh main file soon so the backup is not the only copy.
    if (!_blocked) MarkDirty();
    return;
  }
  _values.clear();
}

void FileSettingsStore::RetryBlockedRead() {
  SettingsMap fromFile;
  std::string why;
  const FileState state = ReadSettingsFile(_file, fromFile, why);
  if (state == FileState::Unreadable) return;  // still not: try again later, quietly

  std::string outcome;
  if (state == FileState::Good) {
    // The file's values are the player's progress; what changed while it
    // was unreadable is newer and goes on top.
    for (auto& [key, value] : _changedWhileBlocked) {
      if (value)
        fromFile.insert_or_assign(key, std::move(*value));
      else
        fromFile.erase(key);
    }
    _values = std::move(fromFile);
    _mainGood = true;
    _reloaded = true;
    outcome = "can be read again; its values are back";
  } else if (state == FileState::Damaged) {
    std::string moveError;
    const auto moved = MoveAside(_file, &moveError);
    if (!moved) return;  // still in the way: try again later, quietly
    outcome = "can be read again but is damaged (" + why + "); " + MovedText(moved, moveError) +
              "; the values in memory will be saved";
  } else {
    outcome = "is gone; the values in memory will be saved";
  }
  Log::Error("Settings file " + Quoted(_file) + " " + outcome + "; saving resumes");
  _blocked.reset();
  _changedWhileBlocked.clear();
  _nextReadAttempt.reset();
  if (state != FileState::Good || !_values.empty()) MarkDirty();
}

bool FileSettingsStore::HasKey(const std::string& key) const {
  return _values.count(key) != 0;
}

int FileSettingsStore::GetInt(const std::string& key, int def) const {
  return SettingsGetInt(_values, key, def);
}

float FileSettingsStore::GetFloat(const std::string& key, float def) const {
  return SettingsGetFloat(_values, key, def);
}

std::string FileSettingsStore::GetString(const std::string& key, const std::string& def) const {
  return SettingsGetString(_values, key, def);
}

void FileSettingsStore::Assign(const std::string& key, SettingsValue value) {
  auto it = _values.find(key);
  if (it == _values.end()) {
    it = _values.emplace(key, std::move(value)).first;
  } else {
    if (it->second == value) return;  // unchanged: nothing new to write
    it->second = std::move(value);
  }
  if (_blocked) _changedWhileBlocked.insert_or_assign(key, it->second);
  MarkDirty();
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
  Assign(key, value);
}

void FileSettingsStore::SetFloat(const std::string& key, float value) {
  Assign(key, value);
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
  Assign(key, value);
}

void FileSettingsStore::DeleteKey(const std::string& key) {
  // While blocked, a delete counts even for a key memory lacks: the file
  // that comes back may hold it, and the game meant it gone.
  if (_blocked) _changedWhileBlocked.insert_or_assign(key, std::nullopt);
  if (_values.erase(key) == 0) return;
  MarkDirty();
}

void FileSettingsStore::BeginPlay() {
  // What the start-up wrote was made from the backup or the defaults, not
  // from the file: the file's own values win over it.
  _changedWhileBlocked.clear();
}

void FileSettingsStore::ReplaceValues(SettingsMap values) {
  if (values == _values) return;
  if (_blocked) {
    // Every key counts as changed (or deleted): the whole state is the run's.
    for (const auto& [key, value] : _values)
      if (!values.count(key)) _changedWhileBlocked.insert_or_assign(key, std::nullopt);
    for (const auto& [key, value] : values) _changedWhileBlocked.insert_or_assign(key, value);
  }
  _values = std::move(values);
  MarkDirty();
}

void FileSettingsStore::MarkDirty() {
  if (_dirty) return;
  _dirty = true;
  // The change happened after the last frame's Tick; counting from there
  // keeps the promise of "written within one second of the change".
  _dirtySince = _lastTick;
}

void FileSettingsStore::Save() {
  TakeResults();
  if (_blocked) return;
  if (_dirty || !_mainGood) Submit(/*loud=*/true);
  _writer->WaitIdle();
  TakeResults();
}

void FileSettingsStore::Tick(double nowSeconds) {
  const std::optional<double> previousTick = _lastTick;
  _lastTick = nowSeconds;
  TakeResults();
  if (_blocked) {
    if (!_nextReadAttempt || nowSeconds < *_nextReadAttempt - ReadRetryInterval)
      _nextReadAttempt = nowSeconds + ReadRetryInterval;  // first Tick, or the clock was reset
    if (nowSeconds < *_nextReadAttempt) return;
    _nextReadAttempt = nowSeconds + ReadRetryInterval;
    RetryBlockedRead();
    if (_blocked) return;
  }
  if (!_dirty) return;
  if (!_dirtySince) _dirtySince = previousTick.value_or(nowSeconds);
  if (nowSeconds < *_dirtySince) _dirtySince = nowSeconds;  // the clock was reset; start counting again
  if (nowSeconds - *_dirtySince < WriteInterval) return;
  Submit(/*loud=*/false);
  TakeResults();  // an inline writer is done already
}

void FileSettingsStore::WaitForWrites() {
  if (!_writer->Busy()) return;
  _writer->WaitIdle();
  TakeResults();
}

void FileSettingsStore::Submit(bool loud) {
  SettingsWriteJob job;
  job.file = _file;
  job.backup = BackupFile();
  job.values = _values;
  job.mainGood = _mainGood;
  job.keepBackup = _backupPinned;
  job.generation = ++_generation;
  if (loud) _loudGeneration = job.generation;
  _dirty = false;
  _dirtySince.reset();
  _writer->Submit(std::move(job));
}

void FileSettingsStore::TakeResults() {
  const std::optional<SettingsWriteResult> result = _writer->TakeResult();
  if (!result) return;
  const bool report = !_failing || result->generation <= _loudGeneration;
  if (!result->backupError.empty() && report)
    Log::Error("Settings: could not keep a backup: " + result->backupError);
  if (!result->ok) {
    if (!_failing) _failureToTell = result->error;
    if (report)
      Log::Error("Settings: could not save " + Quoted(_file) + ": " + result->error +
                 "; the values stay in memory and will be written again");
    _failing = true;
    // Written again after another interval, not every frame.
    if (!_dirty) {
      _dirty = true;
      _dirtySince = _lastTick;
    }
    return;
  }
  if (_failing) Log::Info("Settings: saved " + Quoted(_file) + " again");
  _failing = false;
  _mainGood = true;
}

void FileSettingsStore::SetAside(const std::string& key, const std::string& reason) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  const std::string* text = std::get_if<std::string>(&it->second);
  std::string content = text ? *text : SettingsFileFormat::Encode(SettingsMap{{key, it->second}});
  // A free name: the store may set aside the same key more than once a run.
  std::optional<std::filesystem::path> target;
  while (!target && _setAsideCount < 10000) {
    std::filesystem::path candidate = _file;
    candidate += ".refused-" + FileNamePart(key) + "-" + std::to_string(++_setAsideCount);
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec) && !ec) target = std::move(candidate);
  }
  std::string error = "no free name for it";
  if (target && AtomicFile::Write(*target, content, &error))
    Log::Error("Settings: the value of \"" + key + "\" was refused (" + reason + "); kept it in " + Quoted(*target));
  else
    Log::Error("Settings: the value of \"" + key + "\" was refused (" + reason + ") and could not be kept: " + error);
}

bool FileSettingsStore::CanWrite(const std::filesystem::path& dir, std::string* why) {
  auto fail = [&](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("Cannot create the data folder " + Quoted(dir) + ": " + ec.message());
  }
  if (!std::filesystem::is_directory(dir, ec))
    return fail("The data folder " + Quoted(dir) + " is not a folder");
  RemoveStaleProbes(dir);
  // Probe with the same write path the store uses, so "can write" means the
  // store's saves will work.
  const auto probe = dir / (std::string(kProbePrefix) + std::to_string(::getpid()));
  std::string error;
  const bool ok = AtomicFile::Write(probe, "ok\n", &error);
  std::filesystem::remove(probe, ec);
  if (!ok) return fail("The data folder " + Quoted(dir) + " is not writable: " + error);
  return true;
}

}  // namespace tenfold
