#pragma once
// A fresh context with the leaderboard's managers on small tables: the bands
// and opponent names are given per test, texts come from the game's tables,
// the random draws and the wall clock are fixed, and every reward handed out
// is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/MemorySettingsStore.h"
#include "support/ScopedResourceRoot.h"
#include "foundation/Context.h"
#include "foundation/DateTime.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "foundation/Scheduler.h"
#include "platform/UserSDK.h"
#include "play/leaderboard/HeadIconManager.h"
#include "play/leaderboard/LeaderBoardManager.h"
#include "play/leaderboard/UserManager.h"
#include "play/player/PlayerData.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/LocalizeManager.h"
#include "support/TestContext.h"

namespace tenfold::test {

struct Band {
  uint32_t id;
  int min, max;
  std::string reward;  // a prop list, "0" for none
};

struct RewardRecord {
  std::vector<ShopDataItem> items;
  std::string icon;
  std::string text;
};

// The signatures must match what each message sends, as the callbacks are bound to these methods.
// Lists are copied on arrival, so later refreshes do not alter what was recorded.
struct LeaderboardMessages {
  void Reward(const std::vector<ShopDataItem>& items, const std::string& icon, const std::string& text) {
    rewards.push_back({items, icon, text});
  }
  void LoginState(bool on) { loginStates.push_back(on); }
  void Global(const std::vector<RankInfo>& list) { globals.push_back(list); }
  void Friend(const std::vector<RankInfo>& list) { friends.push_back(list); }
  void GotScore() { ++gotScores; }
  void ScoreChange() { ++scoreChanges; }

  std::vector<RewardRecord> rewards;
  std::vector<bool> loginStates;
  std::vector<std::vector<RankInfo>> globals;
  std::vector<std::vector<RankInfo>> friends;
  int gotScores = 0;
  int scoreChanges = 0;
};

inline const DateTime kNow = MakeDateTime(2026, 12, 24, 20, 0, 0);

// Tables are installed before the managers start; Start() runs them in the
// game's order.
class LeaderboardFixture : public ::testing::Test {
 public:
  explicit LeaderboardFixture(MemorySettingsStore* shared = nullptr)
      : _ownStore(shared ? nullptr : std::make_unique<MemorySettingsStore>()),
        store(shared ? *shared : *_ownStore),
        ctx(std::make_unique<Context>(store, clock)) {
    LocalizeManager::Instance().Load();
    using M = LeaderboardMessages;
    MessageCenter::AddListener(MessageID::UI_REWARD_SET_REWARD, MAKE_CALLBACK(&log, &M::Reward));
    MessageCenter::AddListener(MessageID::LOGIN_STATE_CHANGE, MAKE_CALLBACK(&log, &M::LoginState));
    MessageCenter::AddListener(MessageID::UI_LEADERBOARD_SHOW_GLOBAL, MAKE_CALLBACK(&log, &M::Global));
    MessageCenter::AddListener(MessageID::UI_LEADERBOARD_SHOW_FRIEND, MAKE_CALLBACK(&log, &M::Friend));
    MessageCenter::AddListener(MessageID::GET_DB_USER_SCORE, MAKE_CALLBACK(&log, &M::GotScore));
    MessageCenter::AddListener(MessageID::USER_SCORE_CHANGE, MAKE_CALLBACK(&log, &M::ScoreChange));
  }

  void SetBands(const std::vector<Band>& bands) {
    auto table = std::make_unique<RankDataConfig>();
    for (const Band& b : bands) {
      auto r = std::make_unique<RankData>();
      r->ID = b.id;
      r->Icon = "Rank_" + std::to_string(b.id);
      r->NameCN = "段" + std::to_string(b.id);
      r->NameEN = "Band" + std::to_string(b.id);
      r->MinScore = b.min;
      r->MaxScore = b.max;
      r->Reward = b.reward;
      (void)r->DeserializeMember();
      table->AddData(std::move(r));
    }
    ConfigManager::Instance().SetRankConfig(std::move(table));
  }

  void SetNames(int count) {
    auto table = std::make_unique<AINameDataConfig>();
    for (int i = 1; i <= count; ++i) {
      auto n = std::make_unique<AINameData>();
      n->ID = static_cast<uint32_t>(i);
      n->Name = "Bot" + std::to_string(i);
      n->Country = i % 2 ? "DE" : "JP";
      table->AddData(std::move(n));
    }
    ConfigManager::Instance().SetAINameConfig(std::move(table));
  }

  void Start() {
    // Reseeded first, so that draws made while the managers start are the same in each run.
    ctx->ReseedGlobalRandom(7);
    PlayerData::Instance().Initialize();
    UserManager::Instance().Initialize();
    HeadIconManager::Instance().Initialize();
    LeaderBoardManager::Instance().Initialize();
    uint32_t scoreSeed = 1;
    // Replaces the random source after Initialize. Each score list gets the next seed, 1, 2, 3 and
    // so on, from a counter the lambda owns, and the time is read from now at each call, so
    // changing the field is enough to move the clock.
    LeaderBoardManager::Instance().SetRandomSource({12345, [scoreSeed]() mutable { return scoreSeed++; },
                                                    [this] { return now; }});
  }

  void Frames(int n) {
    // The clock is not stepped, so work that waits for frames goes on while game time stands
    // still.
    for (int i = 0; i < n; ++i) Scheduler::Instance().Update();
  }

  // Signs in as the player would (from the leaderboard) and lets the answers arrive.
  void SignIn() {
    UserManager::Instance().Login("leader_board");
    // The answers to a login come through the scheduler; without these frames the player would not
    // be signed in yet.
    Frames(3);
  }

  UserManager& user() { return UserManager::Instance(); }
  LeaderBoardManager& board() { return LeaderBoardManager::Instance(); }

  const ScopedResourceRoot _assets{TENFOLD_ASSETS_DIR};
  // Must stay above store: members are set up in the order they are declared, and store may refer
  // to what this pointer holds.
  std::unique_ptr<MemorySettingsStore> _ownStore;
  MemorySettingsStore& store;
  ManualClock clock;
  LeaderboardMessages log;  // outlives the context, whose managers may still talk
  std::unique_ptr<Context> ctx;
  // Starts at kNow for each test, as a new fixture is built every time.
  DateTime now = kNow;
};

}  // namespace tenfold::test
