/*
 * Copies files between a folder and the page's local storage, using a prefix plus the file name as
 * the entry's key. Restore writes the entries out as files and ends with a Sync, which fills _seen
 * with each file's size and time. Later Sync calls compare the folder with _seen, so that files
 * with the same size and time are not written again. Strings from the JavaScript helpers are
 * allocated with malloc, and Take copies and frees them.
 */
#include "app/web/LocalStorageMirror.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

// The page's local storage, reached through small JavaScript helpers. A
// failed write (storage full, or switched off in a private window) returns 0
// and the game goes on from memory.
EM_JS(char*, tf_storage_keys, (const char* prefix), {
  const p = UTF8ToString(prefix);
  const keys = [];
  try {
    // The names go back without the prefix, joined by newlines, which Restore splits again with
    // getline.
    for (let i = 0; i < localStorage.length; i++) {
      const k = localStorage.key(i);
      if (k && k.startsWith(p)) keys.push(k.substring(p.length));
    }
  } catch (e) {
  }
  return stringToNewUTF8(keys.join("\n"));
});

// Returns null both for a missing entry and for storage that throws; Take turns either into an
// empty string.
EM_JS(char*, tf_storage_get, (const char* key), {
  let v = null;
  try {
    v = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
  }
  return v === null ? 0 : stringToNewUTF8(v);
});

EM_JS(int, tf_storage_set, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, tf_storage_remove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

namespace tenfold {

namespace {

// Owns s from here on: the caller must not use the pointer again. A null is fine, since free
// accepts it.
std::string Take(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

// A name with a slash would point into a subfolder, which Sync does not walk.
bool Mirrored(const std::string& name) {
  return name.find('/') == std::string::npos && name.find(".tmp") == std::string::npos;
}

// Backups first, the main file last: see the header.
int WriteOrder(const std::string& name) {
  // For example, "a.json.bak" gives 0, "a.json.damaged-1" gives 1 and "a.json" gives 2.
  if (name.ends_with(".bak")) return 0;
  if (name.find(".damaged-") != std::string::npos) return 1;
  return 2;
}

}  // namespace

LocalStorageMirror::LocalStorageMirror(std::filesystem::path folder, std::string keyPrefix)
    : _folder(std::move(folder)), _prefix(std::move(keyPrefix)) {}

int LocalStorageMirror::Restore() {
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  std::istringstream names(Take(tf_storage_keys(_prefix.c_str())));
  int restored = 0;
  for (std::string name; std::getline(names, name);) {
    if (!Mirrored(name)) continue;
    const std::string content = Take(tf_storage_get((_prefix + name).c_str()));
    std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Tested after the write, so it catches a failed open as well.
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
    Seen seen{entry.file_size(ec), entry.last_write_time(ec)};
    auto old = _seen.find(name);
    // Size is compared as well as time, so a rewrite that leaves the time unchanged still shows if
    // the length differs.
    if (old == _seen.end() || old->second.size != seen.size || old->second.time != seen.time)
      changed.push_back(name);
    now[name] = seen;
  }
  // Stable, so files of equal rank keep the order in which the folder listed them.
  std::stable_sort(changed.begin(), changed.end(),
                   [](const std::string& a, const std::string& b) { return WriteOrder(a) < WriteOrder(b); });
  for (const auto& name : changed) {
    std::ifstream in(_folder / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in || !tf_storage_set((_prefix + name).c_str(), content.str().c_str())) {
      Log::Error("LocalStorageMirror: cannot keep " + name + " in the browser's storage");
      now.erase(name);  // try again next time
    }
  }
  for (const auto& [name, seen] : _seen) {
    if (!now.count(name)) tf_storage_remove((_prefix + name).c_str());
  }
  _seen = std::move(now);
}

}  // namespace tenfold
