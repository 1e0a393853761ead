// Fuzz targets for the values the game keeps or is handed from outside that
// had no target of their own: the stored local profile, deal codes, the
// command line, stored dates, the pending achievement reward, and the
// browser's local-storage entries that become the data folder.
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/LocalStorageMirror.h"
#include "board/deal/DealCode.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/MemorySettingsStore.h"
#include "foundation/Context.h"
#include "foundation/DateTime.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/CommandLine.h"
#include "platform/UserSDK.h"
#include "play/player/PlayerData.h"
#include "screens/records/PendingAchievementAward.h"

namespace tenfold::fuzz {
namespace {

// The stored profile is read as far as it makes sense; what is read is
// written back and read again the same.
void LocalProfile(const uint8_t* data, size_t size) {
  Quiet quiet;
  MemorySettingsStore store;
  ManualClock clock;
  std::optional<UserInfo> first;
  {
    Context context(store, clock);
    store.SetString(UserSDK::kProfileKey, std::string(Text(data, size)));
    store.SetInt(UserSDK::kSignedInKey, 1);
    UserSDK& sdk = UserSDK::Instance();
    sdk.Initialize();
    first = sdk.Profile();
    if (!first) return;
    if (first->Name.size() > UserSDK::kMaxNameLength) Broken("local_profile", "a name longer than one can type");
    if (first->Score < 0) Broken("local_profile", "a negative score");
    sdk.SaveScore(first->Score == INT_MAX ? 0 : first->Score + 1);  // stores the profile as the game writes it
    first = sdk.Profile();
  }
  Context context(store, clock);
  UserSDK::Instance().Initialize();
  const auto& again = UserSDK::Instance().Profile();
  if (!again || again->ID != first->ID || again->Name != first->Name || again->Country != first->Country ||
      again->PicUrl != first->PicUrl || again->Score != first->Score)
    Broken("local_profile", "the stored profile reads back differently");
}

// A code is refused with a reason, or names a deal whose code reads back as it.
void DealCodes(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  std::string why;
  const std::optional<DealId> id = DealCode::Decode(text, &why);
  if (!id) {
    if (why.empty()) Broken("deal_code", "refused without a reason");
    if (DealCode::IsAsWritten(text)) Broken("deal_code", "a refused code passes as written");
    return;
  }
  const std::string written = DealCode::Encode(*id);
  if (!DealCode::IsAsWritten(written)) Broken("deal_code", "its own code is not as written: " + written);
  if (DealCode::Decode(written) != id) Broken("deal_code", "the written code names another deal");
  if (DealCode::IsAsWritten(text) && text != written) Broken("deal_code", "two forms pass as written");
}

// The bytes as arguments (split at NULs): the parser answers with options or
// an exit code and a message, never throws.
void CommandLineArgs(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(std::move(current));
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(std::move(current));
  const std::vector<std::string_view> views(args.begin(), args.end());
  const CommandLineResult r = ParseCommandLine(views, "0.0.0");
  if (r.ShouldExit()) {
    if (*r.exitCode != 0 && *r.exitCode != kUsageExitCode) Broken("command_line", "an unknown exit code");
    if (*r.exitCode == kUsageExitCode && r.err.empty()) Broken("command_line", "a usage error without a message");
    return;
  }
  if (!r.err.empty()) Broken("command_line", "a message without stopping");
  if (r.options.windowSize && (r.options.windowSize->width <= 0 || r.options.windowSize->height <= 0))
    Broken("command_line", "a window of no size");
}

// A stored date reads strictly, and what reads writes back as the same text.
void StoredDates(const uint8_t* data, size_t size) {
  const std::string_view text = Text(data, size);
  const std::optional<DateTime> date = ParseDateTime(text);
  if (!date) return;
  const std::string written = FormatDateTime(*date);
  if (written != text) Broken("dates", "a date that reads is not in the written form: " + written);
  if (ParseDateTime(written) != date) Broken("dates", "the written date reads differently");
}

// The pending reward reads as four counts of at least 0 (or none), which the
// next start hands out without a prop count going wrong.
void PendingReward(const uint8_t* data, size_t size) {
  Quiet quiet;
  MemorySettingsStore store;
  ManualClock clock;
  Context context(store, clock);
  store.SetString(PendingAchievementAward::kKey, std::string(Text(data, size)));
  const std::array<int, 4> totals = PendingAchievementAward::Load();
  for (int n : totals)
    if (n < 0) Broken("pending_reward", "a negative count");
  for (EPropType type : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
    PlayerData::Instance().GetProp(type)->SetNum(INT_MAX - 1);
  PendingAchievementAward::GrantLeftOver();
  for (EPropType type : {EPropType::Tip, EPropType::Boom, EPropType::Undo, EPropType::Swap})
    if (PlayerData::Instance().GetPropCount(type) < 0) Broken("pending_reward", "a prop count wrapped");
  if (!store.GetString(PendingAchievementAward::kKey, "").empty()) Broken("pending_reward", "not cleared once given");
  PendingAchievementAward::Save(totals);
  if (PendingAchievementAward::Load() != totals) Broken("pending_reward", "the written reward reads differently");
}

class MapStorage : public KeyValueStorage {
 public:
  std::vector<std::string> Keys(const std::string& prefix) override {
    std::vector<std::string> out;
    for (const auto& [key, value] : entries)
      if (key.starts_with(prefix)) out.push_back(key.substr(prefix.size()));
    return out;
  }
  std::optional<std::string> Get(const std::string& key) override {
    auto it = entries.find(key);
    return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Set(const std::string& key, const std::string& value) override {
    entries[key] = value;
    return true;
  }
  void Remove(const std::string& key) override { entries.erase(key); }
  std::map<std::string, std::string> entries;
};

// Entries "name\x01content\x02name\x01content..." restored into a fresh
// folder: only plain file names become files (nothing lands outside the
// folder), each with its entry's bytes, and the mirror then leaves every
// entry as it was.
void StorageMirror(const uint8_t* data, size_t size) {
  Quiet quiet;
  MapStorage storage;
  const std::string_view all = Text(data, size);
  for (size_t at = 0; at <= all.size();) {
    size_t end = all.find('\x02', at);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view entry = all.substr(at, end - at);
    const size_t split = entry.find('\x01');
    storage.entries["tenfold:" + std::string(entry.substr(0, split))] =
        split == std::string_view::npos ? "" : std::string(entry.substr(split + 1));
    at = end + 1;
  }
  const auto before = storage.entries;
  static const std::filesystem::path root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tenfold-fuzz-mirror-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Broken("storage_mirror", "no temporary folder");
    return std::filesystem::path(pattern);
  }();
  const std::filesystem::path folder = root / "data";
  std::filesystem::remove_all(root);
  LocalStorageMirror mirror(storage, folder, "tenfold:");
  const int restored = mirror.Restore();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path() == folder) continue;
    const std::string name = entry.path().filename().string();
    if (entry.path().parent_path() != folder) Broken("storage_mirror", "a file outside the folder: " + entry.path().string());
    auto it = before.find("tenfold:" + name);
    if (it == before.end() || !LocalStorageMirror::Mirrored(name)) Broken("storage_mirror", "a file of no entry: " + name);
    std::string content;
    if (!AtomicFile::Read(entry.path(), content).Ok() || content != it->second)
      Broken("storage_mirror", "a file unlike its entry: " + name);
    ++files;
  }
  if (files != restored) Broken("storage_mirror", "files and the count restored differ");
  mirror.Sync();
  if (storage.entries != before) Broken("storage_mirror", "restoring changed the entries");
  std::filesystem::remove_all(root);
}

}  // namespace

std::vector<NamedTarget> StoredValueTargets() {
  return {{"local_profile", LocalProfile},   {"deal_code", DealCodes},        {"command_line", CommandLineArgs},
          {"dates", StoredDates},            {"pending_reward", PendingReward}, {"storage_mirror", StorageMirror}};
}

}  // namespace tenfold::fuzz
