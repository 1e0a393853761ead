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

// What Read found.
enum class ReadStatus {
  Ok,
  Missing,   // nothing at that path
  NotAFile,  // a folder, a FIFO, a device or a socket: refused without reading
  TooLarge,  // over the limit: refused without reading the rest
  Failed,    // it could not be opened or read
};

struct ReadOutcome {
  ReadStatus status = ReadStatus::Ok;
  std::string error;        // a sentence naming the file and the cause (not Ok)
  std::string kind;         // NotAFile: what is there instead ("a folder", "a FIFO", ...)
  std::uintmax_t size = 0;  // TooLarge: the bytes seen
  bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads the whole file into content (cleared unless Ok). Outside input can
// be anything, so nothing here waits or grows without bound: the file is
// opened without blocking (a FIFO with no writer would otherwise hang the
// open) and its type checked before a byte is read, so only a regular file
// (or a link to one) is read; and at most limit bytes are taken, also from a
// file that grows while it is read.
ReadOutcome Read(const std::filesystem::path& file, std::string& content,
                 std::size_t limit = std::numeric_limits<std::size_t>::max());

// What is at path if it is not a regular file ("a folder", "a FIFO", "a
// device", "a socket"), following links; "" for a regular file or nothing.
// For checks before a start; Read checks again on the file it opens.
std::string NotAFileKind(const std::filesystem::path& path);

// Flushes the folder's entries (renames, new files) to disk.
bool SyncFolder(const std::filesystem::path& dir, std::string* error);

}  // namespace tenfold::AtomicFile
