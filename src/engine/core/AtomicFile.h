#pragma once
// Small POSIX file helpers for writes that must survive a crash or a kill at
// any moment: the reader sees either the old content or the new one, never a
// mix or a truncated file.

#include <filesystem>
#include <string>
#include <string_view>

namespace tenfold::AtomicFile {

// Writes content to a temporary file next to target, flushes it to disk,
// renames it over target and syncs the folder. On failure returns false with
// *error set (naming the file and the system's reason) and leaves target as it
// was.
bool Write(const std::filesystem::path& target, std::string_view content, std::string* error);

// Makes backup a copy of source's current content, atomically: backup is
// either its old content or source's, never a partial file. Uses a hard link
// (no copying) and falls back to a copy where links are not supported.
bool Snapshot(const std::filesystem::path& source, const std::filesystem::path& backup, std::string* error);

// Reads the whole file. Returns false with *error set when it cannot be opened
// or read; *missing tells whether it simply does not exist.
bool Read(const std::filesystem::path& file, std::string& content, bool* missing, std::string* error);

// Flushes the folder's entries (renames, new files) to disk.
bool SyncFolder(const std::filesystem::path& dir, std::string* error);

}  // namespace tenfold::AtomicFile
