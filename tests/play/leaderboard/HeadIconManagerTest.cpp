// Avatars and flags: the addresses, one frame's delay, the cache, one pending
// request per row, downloads and failures that keep the default picture.
#include <gtest/gtest.h>

#include <map>

#include "LeaderboardFixture.h"
#include "engine/core/LaterFiles.h"
#include "engine/core/Log.h"

namespace tenfold::test {
namespace {

// The counters tell a picture delivered twice from one delivered once, which the last value alone
// would not show.
struct Row final : IHeadIconRequester {
  void SetIcon(const std::string& sprite) override {
    icon = sprite;
    ++icons;
  }
  void SetFlag(const std::string& sprite) override {
    flag = sprite;
    ++flags;
  }
  std::string icon, flag;
  int icons = 0, flags = 0;
};

// A download service that answers when the test says so.
struct ManualDownloader final : IPictureDownloader {
  void Download(const std::string& url, std::function<void(std::optional<std::string>)> done) override {
    ++asked[url];
    // One callback is kept per address, and a second request for the same address would overwrite
    // the first. The test of shared downloads therefore relies on the manager asking once.
    pending[url] = std::move(done);
  }
  void Answer(const std::string& url, std::optional<std::string> picture) {
    // The callback is taken out and erased before it runs, so it could ask for the same address
    // again without losing the new entry. Call this just for an address that is pending: otherwise
    // the function is empty and calling it throws.
    auto done = std::move(pending[url]);
    pending.erase(url);
    done(std::move(picture));
  }
  std::map<std::string, int> asked;
  std::map<std::string, std::function<void(std::optional<std::string>)>> pending;
};

UserInfo Opponent(const std::string& id, const std::string& country) {
  UserInfo u;
  u.ID = id;
  u.Country = country;
  return u;
}

class HeadIconManagerTest : public LeaderboardFixture {
 public:
  HeadIconManagerTest() {
    SetBands({{1, 0, 1000, "0"}});
    SetNames(3);
    Start();
  }
  HeadIconManager& icons() { return HeadIconManager::Instance(); }
};

TEST_F(HeadIconManagerTest, AddressesOfAvatarsAndFlags) {
  UserInfo bot = Opponent("plcu_7", "DE");
  // The part of the ID after "plcu_" becomes the file name, so "plcu_7" leads to picture 7.
  EXPECT_EQ(HeadIconManager::HeadAddress(bot), "Textures/headicons/7");
  EXPECT_EQ(bot.PicUrl, "Textures/headicons/7") << "written back";
  UserInfo player = Opponent("local_0001", "");
  // An ID without that prefix has no picture of its own, so the result is PicUrl as it stands:
  // empty at first, then the address set below.
  EXPECT_EQ(HeadIconManager::HeadAddress(player), "");
  player.PicUrl = "https://example.invalid/me.png";
  EXPECT_EQ(HeadIconManager::HeadAddress(player), "https://example.invalid/me.png");
  // The country code is lower-cased for the file name; no country gives no address.
  EXPECT_EQ(HeadIconManager::FlagAddress("DE"), "Textures/flags/flag_de");
  EXPECT_EQ(HeadIconManager::FlagAddress(""), "");
}

TEST_F(HeadIconManagerTest, OwnPicturesArriveOneFrameLaterAndThenComeFromTheCache) {
  Row first, second;
  UserInfo bot = Opponent("plcu_7", "DE");
  icons().LoadHeadIcon(&first, bot);
  // Nothing may arrive inside the call itself; the pictures come with the next scheduler update.
  EXPECT_EQ(first.icons + first.flags, 0);
  Frames(1);
  EXPECT_EQ(first.icon, "Textures/headicons/7");
  EXPECT_EQ(first.flag, "Textures/flags/flag_de");
  EXPECT_EQ(icons().PendingCount(), 0u) << "a request with both pictures is done";

  icons().LoadHeadIcon(&second, bot);  // cached: at once
  // No frame has run since the request, so the picture can come just from the cache.
  EXPECT_EQ(second.icon, "Textures/headicons/7");
  EXPECT_EQ(second.flag, "Textures/flags/flag_de");
}

TEST_F(HeadIconManagerTest, AskingAgainReplacesTheRowsRequest) {
  Row row;
  UserInfo a = Opponent("plcu_1", "US");
  UserInfo b = Opponent("plcu_2", "JP");
  icons().LoadHeadIcon(&row, a);
  icons().LoadHeadIcon(&row, b);  // the row was recycled for another entry
  Frames(1);
  EXPECT_EQ(row.icon, "Textures/headicons/2");
  EXPECT_EQ(row.flag, "Textures/flags/flag_jp");
  // A count of one shows that the first request's pictures were never delivered, not merely
  // overwritten by the second's.
  EXPECT_EQ(row.icons, 1);
  EXPECT_EQ(row.flags, 1);
}

TEST_F(HeadIconManagerTest, AMissingPictureIsLoggedAndLeavesTheDefault) {
  Log::ScopedCapture log;
  Row row;
  UserInfo bot = Opponent("plcu_99999", "ZZ");
  icons().LoadHeadIcon(&row, bot);
  Frames(1);
  EXPECT_EQ(row.icons + row.flags, 0);
  // One error for the avatar and one for the flag, as each is looked up on its own.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("cant download head icon :Textures/headicons/99999"));
  // A failed request is finished too and does not stay behind to be tried again.
  EXPECT_EQ(icons().PendingCount(), 0u);
}

TEST_F(HeadIconManagerTest, APictureStillToComeIsHandedOutAndShowsWhenItArrives) {
  struct Expecting {
    Expecting() { LaterFiles::Expect({"Textures/"}); }
    ~Expecting() { LaterFiles::Expect({}); }
  } expecting;
  Log::ScopedCapture log;
  Row row;
  UserInfo bot = Opponent("plcu_99999", "ZZ");
  icons().LoadHeadIcon(&row, bot);
  Frames(1);
  EXPECT_EQ(row.icon, "Textures/headicons/99999");
  EXPECT_EQ(row.flag, "Textures/flags/flag_zz");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HeadIconManagerTest, DownloadsAreFetchedOnceForEveryoneWaiting) {
  ManualDownloader web;
  icons().SetDownloader(&web);
  Row a, b;
  // With no country there is no flag to load, so the avatar is the one picture in play.
  UserInfo u = Opponent("someone", "");
  u.PicUrl = "https://example.invalid/u.png";
  icons().LoadHeadIcon(&a, u);
  icons().LoadHeadIcon(&b, u);
  // The second row joins the request already under way, and one answer then serves both rows.
  EXPECT_EQ(web.asked[u.PicUrl], 1);
  web.Answer(u.PicUrl, std::string("Textures/headicons/1"));
  EXPECT_EQ(a.icon, "Textures/headicons/1");
  EXPECT_EQ(b.icon, "Textures/headicons/1");

  Log::ScopedCapture log;
  Row c;
  UserInfo v = Opponent("other", "");
  v.PicUrl = "https://example.invalid/v.png";
  icons().LoadHeadIcon(&c, v);
  // An empty optional reports a failed download: the row keeps its default picture and one error
  // is logged.
  web.Answer(v.PicUrl, std::nullopt);
  EXPECT_EQ(c.icons, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // The downloader is a local of this test and the manager lives on with the fixture, so the
  // pointer is cleared before it dangles.
  icons().SetDownloader(nullptr);
}

TEST_F(HeadIconManagerTest, ACancelledRowGetsNothing) {
  Row row;
  UserInfo bot = Opponent("plcu_3", "FR");
  icons().LoadHeadIcon(&row, bot);
  // Cancelled while the one-frame delay is still running, so both the avatar and the flag are held
  // back.
  icons().Cancel(&row);
  Frames(1);
  EXPECT_EQ(row.icons + row.flags, 0);
}

}  // namespace
}  // namespace tenfold::test
