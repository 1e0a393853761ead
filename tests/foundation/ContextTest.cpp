/*
 * Checks that a Context owns its managers: it builds each on first use, destroys them newest first
 * and keeps them apart from those of an outer context. Small managers write their construction and
 * destruction to a shared journal, whose order is then compared. Other tests cover replacing a
 * manager, one that asks for itself while being built, and reseeding the random numbers.
 */
#include "foundation/Context.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/MessageCenter.h"
#include "foundation/ObjectPool.h"
#include "foundation/Singleton.h"
#include "support/TestContext.h"

namespace tenfold::ctxtest {

// Shared by all tests in the process, so a test that compares it must clear it first.
std::vector<std::string> g_journal;

struct Audio : Singleton<Audio> {
  Audio() { g_journal.push_back("+Audio"); }
  ~Audio() override { g_journal.push_back("-Audio"); }
  int volume = 1;
};

// Reaches another manager while being built and while being torn down.
struct Screens : Singleton<Screens> {
  Screens() {
    // Asked for before this manager's own entry, so Audio is finished first and, going newest
    // first, outlives Screens.
    Audio::Instance();
    g_journal.push_back("+Screens");
    MessageCenter::AddListener("M", MAKE_CALLBACK(this, &Screens::OnMsg));
  }
  ~Screens() override {
    MessageCenter::RemoveListener("M", MAKE_CALLBACK(this, &Screens::OnMsg));
    g_journal.push_back("-Screens");
  }
  void OnMsg() {}
};

struct Game : Singleton<Game> {
  Game() { g_journal.push_back("+Game"); }
  ~Game() override {
    // Gives its pooled object back during teardown: the pool must still exist.
    ObjectPool::Recycle(held);
    g_journal.push_back("-Game");
  }
  // Member initialisers run before the constructor body, so the pool is used before "+Game" is
  // written.
  std::vector<int>* held = ObjectPool::Spawn<std::vector<int>>();
};

struct LoudAudio : Audio {
  LoudAudio() { volume = 11; }
};

// Its constructor asks for the instance that is still being built, which would otherwise recurse
// without end.
struct SelfReacher : Singleton<SelfReacher> {
  SelfReacher() { SelfReacher::Instance(); }
};

TEST(ContextTest, ManagersAreCreatedOnceAndDestroyedNewestFirst) {
  g_journal.clear();
  {
    TestContext t;
    Game::Instance();
    Screens& s = Screens::Instance();
    EXPECT_EQ(&Screens::Instance(), &s);
    EXPECT_EQ(Audio::FindInstance(), &Audio::Instance());
  }
  // Screens was asked for before Audio but finishes after it, so the order follows completed
  // construction and teardown is its exact reverse.
  EXPECT_EQ(g_journal,
            (std::vector<std::string>{"+Game", "+Audio", "+Screens", "-Screens", "-Audio", "-Game"}));
}

TEST(ContextTest, ContextsStackAndEachHasFreshManagers) {
  EXPECT_FALSE(Context::HasCurrent());
  EXPECT_THROW(Context::Current(), std::logic_error);
  TestContext outer;
  Audio::Instance().volume = 5;
  {
    TestContext inner;
    EXPECT_EQ(&Context::Current(), &inner.ctx);
    // FindInstance only looks and creates nothing, so it must come before the Instance call below,
    // which builds the inner Audio.
    EXPECT_EQ(Audio::FindInstance(), nullptr);
    EXPECT_EQ(Audio::Instance().volume, 1);
  }
  EXPECT_EQ(&Context::Current(), &outer.ctx);
  EXPECT_EQ(Audio::Instance().volume, 5);
}

TEST(ContextTest, SetInstallsADerivedInstance) {
  TestContext t;
  Audio::Instance();
  // Stored under Audio, not LoudAudio, so it takes the place of the plain Audio made just above.
  t.ctx.Set<Audio>(std::make_unique<LoudAudio>());
  EXPECT_EQ(Audio::Instance().volume, 11);
}

TEST(ContextTest, ManagerReachingItselfWhileBuiltIsAnError) {
  TestContext t;
  EXPECT_THROW(SelfReacher::Instance(), std::logic_error);
  // The failed build leaves no half-made manager behind.
  EXPECT_EQ(SelfReacher::FindInstance(), nullptr);
}

TEST(ContextTest, GlobalRandomCanBeReseededForRepeatableRuns) {
  TestContext t;
  t.ctx.ReseedGlobalRandom(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(t.ctx.GlobalRandom().Range(0, 1000));
  t.ctx.ReseedGlobalRandom(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t.ctx.GlobalRandom().Range(0, 1000), first[i]);
}

}  // namespace tenfold::ctxtest
