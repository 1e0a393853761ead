#pragma once
// The settings store of the real game: one JSON file of typed values.
//
// File form (SettingsFileFormat.h): {"version":2,"values":{"key":{"i":3}|
// {"f":1.5}|{"s":"text"}},"crc32":"<hex>"}, so a value reads back with the
// type it was written with and a file changed in any way shows it.
//
// Writes never lose the last good state: the new content goes to a temporary
// file in the same folder, is flushed to disk and renamed over the old file,
// and the folder is synced. The previous good file is kept as "<file>.bak"
// (replaced the same way). The disk work runs in a SettingsWriter, on a thread
// of its own where the build has threads: the frame only copies the values.
// Save() writes at once and waits for it; besides, Tick(now) hands a changed
// store to the writer within WriteInterval seconds of its first unsaved
// change (and not more often), so a crash loses at most that second.
//
// Loading: a missing file is a fresh, empty store. A file that does not parse
// or match its checksum, or is larger than SettingsWriter::MaxFileBytes, is
// moved aside as "<file>.damaged-<n>", reported with one error line naming
// it, and the backup's values are used (an unusable backup too: start empty,
// also reported). A file that exists but cannot be read is never
// overwritten: the store runs from memory (the backup's values, if any),
// SavingBlocked() says why, and Tick tries to read it again every
// ReadRetryInterval seconds; once it reads, its values win over those the
// run started from: only the changes made since BeginPlay() (the player's,
// not the start-up's defaults) are laid over them, saving resumes, and
// TakeReloaded() tells the game to read its values anew. I/O failures never throw into the game: they are
// logged and the values in memory stay, to be written on the next attempt.
#include "engine/core/SettingsStore.h"
#include "engine/core/SettingsValues.h"
#include "engine/core/SettingsWriter.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tenfold {

class FileSettingsStore : public ISettingsStore {
 public:
  // Longest time a change waits in memory before Tick writes it.
  static constexpr double WriteInterval = 1.0;
  // How often a file that could not be read is tried again.
  static constexpr double ReadRetryInterval = 2.0;

  // The build's default writer unless one is given (tests pick either).
  explicit FileSettingsStore(std::filesystem::path file, std::unique_ptr<SettingsWriter> writer = nullptr);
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
  // Waits for a write in hand and takes its outcome, as Tick would once it
  // is done: for a run whose clock is not the real one (a headless script),
  // where a write on the writer's thread could otherwise land any number of
  // game seconds later, depending on how busy the machine is.
  void WaitForWrites();
  void SetAside(const std::string& key, const std::string& reason) override;

  // The start-up is over: changes from here on are the player's. While the
  // file cannot be read, those are kept to be laid over its values when it
  // comes back; earlier ones (a first launch's defaults, dates the start-up
  // stamps) give way to the file's.
  void BeginPlay();
  // The file that could not be read came back with its values (the changes
  // since BeginPlay laid over them), once: what the game read before is
  // stale.
  bool TakeReloaded() { return std::exchange(_reloaded, false); }
  // Every value, as it stands.
  const SettingsMap& Values() const { return _values; }
  // Sets every value at once (the game's own values after a reload, put back
  // over whatever its teardown wrote); written like any change.
  void ReplaceValues(SettingsMap values);

  // True when there are changes not yet on disk (also after a failed write,
  // and while a write is in hand).
  bool IsDirty() const { return _dirty || _writer->Busy(); }
  // The Tick time the oldest change not yet handed to the writer counts
  // from (nullopt when every change has been handed over, or before the
  // first Tick): Tick hands it over once WriteInterval has passed.
  std::optional<double> UnsavedSince() const { return _dirty ? _dirtySince : std::nullopt; }
  // Why nothing is being saved (the file exists but cannot be read), or
  // nullopt while saving works.
  const std::optional<std::string>& SavingBlocked() const { return _blocked; }
  // A save failed after the last one succeeded (or since the start): the
  // reason, once per such run of failures, for the player to be told. The
  // store goes on retrying; the values stay in memory meanwhile.
  std::optional<std::string> TakeSaveFailure() { return std::exchange(_failureToTell, std::nullopt); }
  const std::filesystem::path& File() const { return _file; }
  std::filesystem::path BackupFile() const;

  // Whether the game may keep its data in dir: it exists (or can be created)
  // and a file can be written, synced and removed there (the write tests of
  // earlier starts that were killed on the way are removed first). On failure *why (if
  // given) holds a sentence naming the folder and the cause.
  static bool CanWrite(const std::filesystem::path& dir, std::string* why = nullptr);

  // One string value as a store opened on `file` would find it (in the file,
  // or in its backup when the file gives none), read without touching
  // either: for what must be known before the store may be opened (the
  // window's place, before the window). nullopt when neither has it as a
  // string.
  static std::optional<std::string> PeekString(const std::filesystem::path& file, const std::string& key);

 private:
  void Load();
  void RetryBlockedRead();
  void Assign(const std::string& key, SettingsValue value);
  void MarkDirty();
  // Hands the values to the writer; loud: report a failure even if the last
  // write failed too (an explicit Save).
  void Submit(bool loud);
  // Takes the writer's latest outcome: logs failures, arms the retry.
  void TakeResults();

  std::filesystem::path _file;
  std::unique_ptr<SettingsWriter> _writer;
  SettingsMap _values;
  bool _dirty = false;
  // The file on disk holds a good state of ours, so it may become the backup.
  bool _mainGood = false;
  // The last write failed; Tick's retries stay quiet until one succeeds.
  bool _failing = false;
  uint64_t _generation = 0;
  uint64_t _loudGeneration = 0;
  // When the first unsaved change happened, as a Tick time: the Tick before
  // the change (the stores' setters have no clock).
  std::optional<double> _dirtySince;
  std::optional<double> _lastTick;
  // Saving is blocked: the reason, the changes made since (nullopt: deleted),
  // and when to try reading again.
  std::optional<std::string> _blocked;
  std::map<std::string, std::optional<SettingsValue>, std::less<>> _changedWhileBlocked;
  std::optional<double> _nextReadAttempt;
  int _setAsideCount = 0;
  std::optional<std::string> _failureToTell;
  bool _reloaded = false;
  // The backup is damaged and could not be moved aside: saves leave it be.
  bool _backupPinned = false;
};

}  // namespace tenfold
