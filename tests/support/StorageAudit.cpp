/*
 * Notes the type and the first writing test of each key that passes through AuditedSettingsStore,
 * then compares these notes with the key tables of docs/storage.md. The three setters call Record,
 * which fills a map shared by the whole program; IgnoreKey fills a separate set. A global gtest
 * environment, registered during static initialization, reads both in its TearDown, so a key may
 * be ignored before or after it is written. There ReadDocument turns the document's rows into
 * patterns, and Matches looks for one that fits the key.
 */
#include "support/StorageAudit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tenfold {

// The key is noted under the setter's own type before the value goes to the memory store; the
// other two setters work the same way.
void AuditedSettingsStore::SetInt(const std::string& key, int value) {
  StorageAudit::Record(key, StorageAudit::Type::Int);
  MemorySettingsStore::SetInt(key, value);
}

void AuditedSettingsStore::SetFloat(const std::string& key, float value) {
  StorageAudit::Record(key, StorageAudit::Type::Float);
  MemorySettingsStore::SetFloat(key, value);
}

void AuditedSettingsStore::SetString(const std::string& key, const std::string& value) {
  StorageAudit::Record(key, StorageAudit::Type::String);
  MemorySettingsStore::SetString(key, value);
}

namespace StorageAudit {
namespace {

struct Written {
  Type type;
  std::string firstTest;
};

// A function-local static is built on first use, so a write during another file's static
// initialization still finds the map ready.
std::map<std::string, Written>& Keys() {
  static std::map<std::string, Written> keys;
  return keys;
}

std::set<std::string>& Ignored() {
  static std::set<std::string> ignored;
  return ignored;
}

const char* Name(Type type) {
  switch (type) {
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::String: return "string";
  }
  return "?";
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string CurrentTestName() {
  // gtest returns null here while no test is running, for instance in a global environment's
  // SetUp.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "." + info->name() : "(outside a test)";
}

// Checks the keys of this program's run against the document once every test has run.
class Check : public ::testing::Environment {
 public:
  void TearDown() override {
    // A program that recorded nothing passes without the document being readable.
    if (Keys().empty()) return;
    const std::string path = std::string(TENFOLD_TESTS_DIR) + "/../docs/storage.md";
    std::ifstream in(path);
    if (!in) {
      ADD_FAILURE() << "cannot read " << path;
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::vector<Documented> documented = ReadDocument(text.str(), &error);
    if (!error.empty()) {
      ADD_FAILURE() << path << ": " << error;
      return;
    }
    for (const auto& [key, written] : Keys()) {
      if (Ignored().count(key)) continue;
      const Documented* found = nullptr;
      // The first matching row decides: where two patterns fit a key, the type of the earlier one
      // is compared.
      for (const Documented& d : documented)
        if (Matches(d.pattern, key)) {
          found = &d;
          break;
        }
      if (!found)
        ADD_FAILURE() << "the stored key \"" << key << "\" (" << Name(written.type) << ", first written in "
                      << written.firstTest << ") is not listed in docs/storage.md";
      else if (found->type != written.type)
        ADD_FAILURE() << "the stored key \"" << key << "\" is written as " << Name(written.type)
                      << " but docs/storage.md lists `" << found->pattern << "` as " << Name(found->type);
    }
  }
};

// gtest takes ownership of the Check. The comma expression gives the registration a bool value, so
// that it can run as a static's initializer.
const bool kRegistered = (::testing::AddGlobalTestEnvironment(new Check), true);

}  // namespace

void Record(const std::string& key, Type type) {
  (void)kRegistered;
  // try_emplace leaves an existing entry alone, so the type and the test name stay those of the
  // key's first write.
  Keys().try_emplace(key, Written{type, CurrentTestName()});
}

void IgnoreKey(const std::string& key) {
  Ignored().insert(key);
}

std::vector<Documented> ReadDocument(const std::string& markdown, std::string* error) {
  std::vector<Documented> out;
  std::istringstream lines(markdown);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes the key cell number 0: "| `coins` | int | gold |" gives
    // `coins`, int and gold.
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) cells.push_back(Trim(cell));
    if (cells.size() < 2 || cells[0].size() < 3 || cells[0].back() != '`') {
      if (error) *error = "line " + std::to_string(number) + ": a key row needs \"| `key` | type |\"";
      return {};
    }
    const std::string key = cells[0].substr(1, cells[0].size() - 2);
    Type type;
    if (cells[1] == "int") type = Type::Int;
    else if (cells[1] == "float") type = Type::Float;
    else if (cells[1] == "string") type = Type::String;
    else {
      if (error) *error = "line " + std::to_string(number) + ": unknown type \"" + cells[1] + "\"";
      return {};
    }
    out.push_back({key, type});
  }
  if (out.empty() && error) *error = "no key rows";
  return out;
}

namespace {

// Backtracking match of pattern[p..] against key[k..].
bool MatchFrom(const std::string& pattern, size_t p, const std::string& key, size_t k) {
  if (p == pattern.size()) return k == key.size();
  if (pattern[p] != '{') return k < key.size() && key[k] == pattern[p] && MatchFrom(pattern, p + 1, key, k + 1);
  const size_t close = pattern.find('}', p);
  if (close == std::string::npos) return false;
  const std::string name = pattern.substr(p + 1, close - p - 1);
  std::vector<std::string> words;
  if (name == "mode") words = {"Classic", "Dynamic", "Survival", "Easy", "Tutorial"};
  if (name == "prop") words = {"Tip", "Boom", "Undo", "Swap"};
  if (!words.empty()) {
    // compare stops at the key's end, so a word longer than what is left is simply unequal and k
    // never passes key.size().
    for (const std::string& w : words)
      if (key.compare(k, w.size(), w) == 0 && MatchFrom(pattern, close + 1, key, k + w.size())) return true;
    return false;
  }
  // Shortest run first, longer ones on failure: for a{n}b against a1b2b, taking "1" leaves "2b"
  // over, "1b" meets a 2 where b is due, and "1b2" fits.
  for (size_t end = k + 1; end <= key.size(); ++end)  // any other name: one or more characters
    if (MatchFrom(pattern, close + 1, key, end)) return true;
  return false;
}

}  // namespace

bool Matches(const std::string& pattern, const std::string& key) {
  return MatchFrom(pattern, 0, key, 0);
}

}  // namespace StorageAudit
}  // namespace tenfold
