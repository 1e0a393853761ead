#pragma once
// LocalStorageMirror: the browser build keeps its data folder in an in-memory
// file system, so the desktop's settings store (temporary file, rename,
// backup, damaged files set aside) runs there unchanged; this mirror copies
// each file of that folder to one entry of the page's local storage and back.
//
// Restore() fills the folder from local storage before the store opens it.
// Sync() writes every file that changed since the last call to its entry and
// removes the entries of removed files. One entry is replaced whole by one
// call, so a page closed at any moment leaves each entry old or new, never
// mixed; the backup entry is written before the main one, so the backup is
// never newer than what the main entry came from. A damaged entry is simply a
// damaged file to the store: it is set aside under a name of its own (and so
// under an entry of its own), never lost. Temporary files are not mirrored.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace tenfold {

class LocalStorageMirror {
 public:
  LocalStorageMirror(std::filesystem::path folder, std::string keyPrefix);

  // Returns the number of files written into the folder.
  int Restore();
  void Sync();

 private:
  struct Seen {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
  };

  std::filesystem::path _folder;
  std::string _prefix;
  std::map<std::string, Seen> _seen;
};

}  // namespace tenfold
