#pragma once
// LocalStorageMirror: the browser build keeps its data folder in an in-memory
// file system, so the desktop's settings store (temporary file, rename,
// backup, damaged files set aside) runs there unchanged; this mirror copies
// each file of that folder to one entry of the page's local storage and back.
//
// Restore() fills the folder from the entries before the store opens it.
// Sync() writes every file that changed since the last call to its entry and
// removes the entries of removed files. One entry is replaced whole by one
// call, so a page closed at any moment leaves each entry old or new, never
// mixed; the backup entry is written before the main one, so the backup is
// never newer than what the main entry came from. A damaged entry is simply a
// damaged file to the store (the settings file proves itself with its
// checksum): it is set aside under a name of its own (and so under an entry
// of its own), never lost. Temporary files are not mirrored.
//
// The entries are outside input (anything on the page's origin can write
// them): an entry is restored only under a plain file name of the folder
// (no path, not "." or "..", not a temporary file's) and only up to
// kMaxEntryBytes; the others are left in storage and logged.
//
// The storage itself is behind KeyValueStorage: the page's local storage in
// the browser (web/BrowserStorage), a map in the tests.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tenfold {

class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // The names after the prefix of every entry whose key starts with it.
  virtual std::vector<std::string> Keys(const std::string& prefix) = 0;
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  // False when the storage refused (full, or switched off).
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
};

class LocalStorageMirror {
 public:
  // Far above a real save (under 1 MB; the store refuses over 4 MB), and
  // above what a browser's local storage holds for a whole origin.
  static constexpr std::size_t kMaxEntryBytes = 8u << 20;

  LocalStorageMirror(KeyValueStorage& storage, std::filesystem::path folder, std::string keyPrefix);

  // Whether an entry's name may become a file of the folder (and a file of
  // the folder an entry).
  static bool Mirrored(const std::string& name);

  // Returns the number of files written into the folder.
  int Restore();
  void Sync();

 private:
  struct Seen {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
  };

  KeyValueStorage& _storage;
  std::filesystem::path _folder;
  std::string _prefix;
  std::map<std::string, Seen> _seen;
};

}  // namespace tenfold
