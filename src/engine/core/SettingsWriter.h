#pragma once
// The settings store's disk side: turns a snapshot of the values into the
// file on disk (encode, keep the backup, write the temporary file, sync,
// rename, sync the folder). The store hands it a copy of its values and
// carries on; the writer decides where the work runs.
//
// Two writers share this interface and the one write routine, so they differ
// only in where it runs: InlineSettingsWriter writes in Submit (builds
// without threads, the browser's), ThreadSettingsWriter on a thread of its
// own, so the frame never waits on the disk. A snapshot submitted while an
// older one still waits replaces it: only the latest state matters.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SettingsValues.h"

namespace tenfold {

struct SettingsWriteJob {
  std::filesystem::path file;
  std::filesystem::path backup;
  SettingsMap values;
  // The file on disk holds a good state of ours, so it may become the backup.
  bool mainGood = false;
  // Leave the backup as it is (it is a damaged file that could not be moved
  // aside): no snapshot replaces it.
  bool keepBackup = false;
  uint64_t generation = 0;
};

struct SettingsWriteResult {
  uint64_t generation = 0;
  bool ok = false;
  std::string error;        // why the write failed (ok is false)
  std::string backupError;  // the backup could not be kept (the write went on)
};

class SettingsWriter {
 public:
  // Largest settings file written or read. A real save (a board of ten
  // thousand rows is about 300 KB of text, plus records and a leaderboard)
  // stays far below 1 MB; 4 MB leaves ten times that, while bounding what a
  // damaged or hostile file can cost: the text, its parse and the values,
  // each held once or twice, stay around 20 MB.
  static constexpr std::size_t MaxFileBytes = 4u << 20;

  virtual ~SettingsWriter() = default;
  // Takes the snapshot; it replaces one that has not started yet.
  virtual void Submit(SettingsWriteJob job) = 0;
  // Returns once every submitted snapshot is written (or has failed).
  virtual void WaitIdle() = 0;
  // The outcome of the latest write finished since the last call, if any.
  virtual std::optional<SettingsWriteResult> TakeResult() = 0;
  // A write has been submitted and its result not taken yet.
  virtual bool Busy() const = 0;

  // The write itself, shared by both writers. wroteBefore: this writer's
  // last write to the file succeeded (so the file is good even if the job
  // was made before the store knew).
  static SettingsWriteResult Perform(const SettingsWriteJob& job, bool wroteBefore);

  // The writer this build uses: on a thread where the platform has them.
  static std::unique_ptr<SettingsWriter> CreateDefault();
};

class InlineSettingsWriter : public SettingsWriter {
 public:
  void Submit(SettingsWriteJob job) override;
  void WaitIdle() override {}
  std::optional<SettingsWriteResult> TakeResult() override;
  bool Busy() const override { return _result.has_value(); }

 private:
  std::optional<SettingsWriteResult> _result;
  bool _wroteBefore = false;
};

}  // namespace tenfold
