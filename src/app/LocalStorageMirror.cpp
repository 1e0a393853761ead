/*
 * Copies the files of one folder to prefixed key-value entries and back. Restore() runs first,
 * turning acceptable entries into files, and ends in Sync(), which fills the table of sizes and
 * times that later Sync() calls compare the folder with. Both directions pass names through the
 * same filter, so a name refused on the way in is never written or removed on the way out.
 */
#include "app/LocalStorageMirror.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace tenfold {

namespace {

// Backups first, the main file last: see the header.
int WriteOrder(const std::string& name) {
  // Tested first, so a name holding both marks sorts as a backup. With settings.json,
  // settings.json.bak and a ".damaged-" copy all changed, the order is backup, damaged copy,
  // settings.json.
  if (name.ends_with(".bak")) return 0;
  if (name.find(".damaged-") != std::string::npos) return 1;
  return 2;
}

}  // namespace

// The storage is held by reference and must outlive the mirror.
LocalStorageMirror::LocalStorageMirror(KeyValueStorage& storage, std::filesystem::path folder, std::string keyPrefix)
    : _storage(storage), _folder(std::move(folder)), _prefix(std::move(keyPrefix)) {}

bool LocalStorageMirror::Mirrored(const std::string& name) {
  // The explicit length 3 keeps the NUL in the set; as a plain C string it would end after the
  // backslash. ".tmp" is refused anywhere in the name, not just at its end.
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string("/\\\0", 3)) == std::string::npos && name.find(".tmp") == std::string::npos;
}

int LocalStorageMirror::Restore() {
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  int restored = 0;
  for (const std::string& name : _storage.Keys(_prefix)) {
    if (!Mirrored(name)) {
      // Cut to 64 characters because a refused name can be of any length.
      Log::Error("LocalStorageMirror: the entry \"" + _prefix + name.substr(0, 64) + "\" is no file name; left alone");
      continue;
    }
    const std::optional<std::string> content = _storage.Get(_prefix + name);
    if (!content) continue;  // gone meanwhile
    if (content->size() > kMaxEntryBytes) {
      Log::Error("LocalStorageMirror: the entry \"" + _prefix + name + "\" is " + std::to_string(content->size()) +
                 " bytes, over the limit of " + std::to_string(kMaxEntryBytes) + "; left alone");
      continue;
    }
    std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
    out.write(content->data(), static_cast<std::streamsize>(content->size()));
    if (!out) {
      Log::Error("LocalStorageMirror: cannot restore " + name);
      continue;
    }
    ++restored;
  }
  Sync();  // what was restored counts as synced
  return restored;
}

void LocalStorageMirror::Sync() {
  std::error_code ec;
  std::vector<std::string> changed;
  std::map<std::string, Seen> now;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (!Mirrored(name)) continue;
    // Taken before the content is read, so a later write to the file still differs at the next
    // call.
    Seen seen{entry.file_size(ec), entry.last_write_time(ec)};
    auto old = _seen.find(name);
    if (old == _seen.end() || old->second.size != seen.size || old->second.time != seen.time)
      changed.push_back(name);
    now[name] = seen;
  }
  std::stable_sort(changed.begin(), changed.end(),
                   [](const std::string& a, const std::string& b) { return WriteOrder(a) < WriteOrder(b); });
  for (const auto& name : changed) {
    std::string content;
    const AtomicFile::ReadOutcome read = AtomicFile::Read(_folder / name, content, kMaxEntryBytes);
    if (!read.Ok() || !_storage.Set(_prefix + name, content)) {
      Log::Error("LocalStorageMirror: cannot keep " + name + " in the browser's storage");
      now.erase(name);  // try again next time
    }
  }
  for (const auto& [name, seen] : _seen) {
    if (!now.count(name)) _storage.Remove(_prefix + name);
  }
  _seen = std::move(now);
}

}  // namespace tenfold
