#include "engine/core/FileSettingsStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsFileFormat.h"

#include <unistd.h>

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

// Renames a damaged file to the first free "<file>.damaged-<n>" so it is kept
// for inspection and never read or overwritten again.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string* error) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path target = file;
    target += ".damaged-" + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || ec) continue;
    std::filesystem::rename(file, target, ec);
    if (ec) {
      if (error) *error = ec.message();
      return std::nullopt;
    }
    return target;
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
  bool missing = false;
  if (!AtomicFile::Read(file, content, &missing, &why))
    return missing ? FileState::Missing : FileState::Unreadable;
  return SettingsFileFormat::Decode(content, values, &why) ? FileState::Good : FileState::Damaged;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : _file(std::move(file)) {
  Load();
}

FileSettingsStore::~FileSettingsStore() {
  if (_dirty) WriteNow(/*quiet=*/_failing);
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

  // The main file is unusable or gone: its problem and the backup's outcome
  // go into one line, so a damaged file shows up as one clear message.
  std::string report;
  LogLevel level = LogLevel::Error;
  switch (main) {
    case FileState::Missing:
      report = "Settings file " + Quoted(_file) + " is missing";
      level = LogLevel::Warning;
      break;
    case FileState::Damaged: {
      std::string moveError;
      const auto moved = MoveAside(_file, &moveError);
      report = "Settings file " + Quoted(_file) + " is damaged (" + why + "); " + MovedText(moved, moveError);
      break;
    }
    case FileState::Unreadable:
      report = "Settings file " + Quoted(_file) + " cannot be read (" + why + ")";
      break;
    case FileState::Good:
      break;
  }

  const std::filesystem::path backup = BackupFile();
  std::string backupWhy;
  const FileState fromBackup = ReadSettingsFile(backup, _values, backupWhy);
  switch (fromBackup) {
    case FileState::Good:
      Log::Write(level, report + "; restored " + std::to_string(_values.size()) + " values from the backup " +
                            Quoted(backup));
      // Write a fresh main file soon so the backup is not the only copy.
      MarkDirty();
      return;
    case FileState::Missing:
      // No file and no backup: the first run, nothing to report.
      if (main != FileState::Missing)
        Log::Error(report + "; there is no backup, starting with empty settings");
      break;
    case FileState::Damaged: {
      if (main != FileState::Missing) Log::Error(report);
      std::string moveError;
      const auto moved = MoveAside(backup, &moveError);
      Log::Error("Settings backup " + Quoted(backup) + " is damaged too (" + backupWhy + "); " +
                 MovedText(moved, moveError) + "; starting with empty settings");
      break;
    }
    case FileState::Unreadable:
      if (main != FileState::Missing) Log::Error(report);
      Log::Error("Settings backup " + Quoted(backup) + " cannot be read (" + backupWhy +
                 "); starting with empty settings");
      break;
  }
  _values.clear();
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
    _values.emplace(key, std::move(value));
  } else {
    if (it->second == value) return;  // unchanged: nothing new to write
    it->second = std::move(value);
  }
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
  if (_values.erase(key) != 0) MarkDirty();
}

void FileSettingsStore::MarkDirty() {
  if (_dirty) return;
  _dirty = true;
  // The change happened after the last frame's Tick; counting from there
  // keeps the promise of "written within one second of the change".
  _dirtySince = _lastTick;
}

void FileSettingsStore::Save() {
  if (!_dirty && _mainGood) return;
  WriteNow(/*quiet=*/false);
}

void FileSettingsStore::Tick(double nowSeconds) {
  const std::optional<double> previousTick = _lastTick;
  _lastTick = nowSeconds;
  if (!_dirty) return;
  if (!_dirtySince) _dirtySince = previousTick.value_or(nowSeconds);
  if (nowSeconds < *_dirtySince) _dirtySince = nowSeconds;  // the clock was reset; start counting again
  if (nowSeconds - *_dirtySince < WriteInterval) return;
  if (!WriteNow(/*quiet=*/_failing))
    _dirtySince = nowSeconds;  // retry after another interval, not every frame
}

bool FileSettingsStore::WriteNow(bool quiet) {
  std::string error;
  bool written = false;
  try {
    const std::string content = SettingsFileFormat::Encode(_values);
    // Keep the current good file as the backup before replacing it. If that
    // fails the older backup stays, which is still a good file, so the
    // write goes on.
    std::string backupError;
    if (_mainGood && !AtomicFile::Snapshot(_file, BackupFile(), &backupError) && !quiet)
      Log::Error("Settings: could not keep a backup: " + backupError);
    written = AtomicFile::Write(_file, content, &error);
  } catch (const std::exception& e) {
    error = e.what();
  }

  if (!written) {
    if (!quiet)
      Log::Error("Settings: could not save " + Quoted(_file) + ": " + error +
                 "; the values stay in memory and will be written again");
    _failing = true;
    return false;
  }
  if (_failing) Log::Info("Settings: saved " + Quoted(_file) + " again");
  _failing = false;
  _mainGood = true;
  _dirty = false;
  _dirtySince.reset();
  return true;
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
  // Probe with the same write path the store uses, so "can write" means the
  // store's saves will work.
  const auto probe = dir / (".tenfold-write-test-" + std::to_string(::getpid()));
  std::string error;
  const bool ok = AtomicFile::Write(probe, "ok\n", &error);
  std::filesystem::remove(probe, ec);
  if (!ok) return fail("The data folder " + Quoted(dir) + " is not writable: " + error);
  return true;
}

}  // namespace tenfold
