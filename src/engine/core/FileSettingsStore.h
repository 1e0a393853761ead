#pragma once
// The settings store of the real game: one JSON file of typed values.
//
// File form: {"version":1,"values":{"key":{"i":3}|{"f":1.5}|{"s":"text"}}}, so
// a value reads back with the type it was written with.
//
// Writes never lose the last good state: the new content goes to a temporary
// file in the same folder, is flushed to disk and renamed over the old file,
// and the folder is synced. The previous good file is kept as "<file>.bak"
// (replaced the same way). Save() writes at once; besides, Tick(now) writes a
// changed store within WriteInterval seconds of its first unsaved change.
//
// Loading: a missing file is a fresh, empty store. A file that does not parse
// is moved aside as "<file>.damaged-<n>", reported with one error line naming
// it, and the backup's values are used (an unusable backup too: start empty,
// also reported). I/O failures never throw into the game: they are logged and
// the values in memory stay, to be written on the next attempt.

#include "engine/core/SettingsStore.h"
#include "engine/core/SettingsValues.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tenfold {

class FileSettingsStore : public ISettingsStore {
 public:
  // Longest time a change waits in memory before Tick writes it.
  static constexpr double WriteInterval = 1.0;

  explicit FileSettingsStore(std::filesystem::path file);
  // Writes unsaved changes, so an orderly shutdown that forgot Save() loses nothing.
  ~FileSettingsStore() override;
  FileSettingsStore(const FileSettingsStore&) = delete;
  FileSettingsStore& operator=(const FileSettingsStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int def = 0) const override;
  float GetFloat(const std::string& key, float def = 0) const override;
  std::string GetString(const std::string& key, const std::string& def = "") const override;

  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;

  void Save() override;
  void Tick(double nowSeconds) override;

  // True when there are changes not yet on disk (also after a failed write).
  bool IsDirty() const { return _dirty; }
  const std::filesystem::path& File() const { return _file; }
  std::filesystem::path BackupFile() const;

  // Whether the game may keep its data in dir: it exists (or can be created)
  // and a file can be written, synced and removed there. On failure *why (if
  // given) holds a sentence naming the folder and the cause.
  static bool CanWrite(const std::filesystem::path& dir, std::string* why = nullptr);

 private:
  void Load();
  void Assign(const std::string& key, SettingsValue value);
  void MarkDirty();
  // Writes the store; quiet skips the error line (a retry of a known failure).
  bool WriteNow(bool quiet);

  std::filesystem::path _file;
  SettingsMap _values;
  bool _dirty = false;
  // The file on disk holds a good state of ours, so it may become the backup.
  bool _mainGood = false;
  // The last write failed; Tick's retries stay quiet until one succeeds.
  bool _failing = false;
  // When the first unsaved change happened, as a Tick time: the Tick before
  // the change (the stores' setters have no clock).
  std::optional<double> _dirtySince;
  std::optional<double> _lastTick;
};

}  // namespace tenfold
