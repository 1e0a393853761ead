/*
 * Bridges C++ strings to the page's localStorage. The EM_JS helpers run in JavaScript, catch its
 * exceptions there and return texts as newly allocated C strings, which Take copies and frees for
 * the class methods.
 */
#include "app/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

EM_JS(char*, tf_storage_keys, (const char* prefix), {
  const p = UTF8ToString(prefix);
  const keys = [];
  try {
    // Keys come back without the prefix, joined by newlines into one text that Keys() splits
    // again.
    for (let i = 0; i < localStorage.length; i++) {
      const k = localStorage.key(i);
      if (k && k.startsWith(p)) keys.push(k.substring(p.length));
    }
  } catch (e) {
  }
  return stringToNewUTF8(keys.join("\n"));
});

EM_JS(char*, tf_storage_get, (const char* key), {
  let v = null;
  try {
    v = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
  }
  return v === null ? 0 : stringToNewUTF8(v);
});

// Returns 0 when the browser throws, for example on a full quota, and Set() turns that into false.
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

// Takes ownership of the helper's buffer, which stringToNewUTF8 allocated with malloc. Null means
// no entry; an empty text is still a value.
std::optional<std::string> Take(char* s) {
  if (!s) return std::nullopt;
  std::string out = s;
  std::free(s);
  return out;
}

}  // namespace

std::vector<std::string> BrowserStorage::Keys(const std::string& prefix) {
  std::istringstream names(Take(tf_storage_keys(prefix.c_str())).value_or(""));
  std::vector<std::string> out;
  for (std::string name; std::getline(names, name);) out.push_back(name);
  return out;
}

std::optional<std::string> BrowserStorage::Get(const std::string& key) {
  return Take(tf_storage_get(key.c_str()));
}

bool BrowserStorage::Set(const std::string& key, const std::string& value) {
  return tf_storage_set(key.c_str(), value.c_str()) != 0;
}

void BrowserStorage::Remove(const std::string& key) {
  tf_storage_remove(key.c_str());
}

}  // namespace tenfold
