#pragma once
// Small POSIX file helpers for writes that must survive a crash or a kill at
// any moment: the reader sees either the old content or the new one, never a
// mix or a truncated file.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace tenfold::AtomicFile {

// The steps of a write that leave a mark on disk, in the order a settings
// save takes them (a write without a backup skips the first).
enum class Step { BackupMade, TempWritten, TempSynced, Renamed, FolderSynced };
const char* StepName(Step step);

// Fault-injection seam for crash tests: the hook runs after each step, on
// the thread doing the write; a test ends the process there to prove that
// recovery works from every intermediate state. nullptr (the default) for none.
using StepHook = void (*)(Step step);
void SetStepHook(StepHook hook);

// Test seam for files that exist but cannot be read (as root, mode 000 is no
// obstacle): a hook answering a non-zero errno makes Read fail with it.
using ReadHook = int (*)(const std::filesystem::path& file);
void SetReadHook(ReadHook hook);

// Writes content to a temporary file next to target, flushes it to disk,
// renames it over target and syncs the folder. On failure returns false with
// *error set (naming the file and the system's reason) and leaves target as it
// was. The temporary file is always a fresh one of ours: a stale one (or a
// link planted in its place) is removed and the new one created exclusively,
// never following a link, so a write cannot land outside the folder and
// target never becomes a link.
bool Write(const std::filesystem::path& target, std::string_view content, std::string* error);

// Makes backup a copy of source's current content, atomically: backup is
// either its old content or source's, never a partial file. Uses a hard link
// (no copying) and falls back to a copy where links are not supported.
bool Snapshot(const std::filesystem::path& source, const std::filesystem::path& backup, std::string* error);

// Reads the whole file. Returns false with *error set when it cannot be opened
// or read; *missing tells whether it simply does not exist. A file longer than
// limit bytes is not read: false, with *tooLarge set.
bool Read(const std::filesystem::path& file, std::string& content, bool* missing, std::string* error,
          std::size_t limit = std::numeric_limits<std::size_t>::max(), bool* tooLarge = nullptr);

// Flushes the folder's entries (renames, new files) to disk.
bool SyncFolder(const std::filesystem::path& dir, std::string* error);

}  // namespace tenfold::AtomicFile
