/*
 * Pins how MessageCenter delivers messages by name, at once through SendMessage or later through a
 * queue that ExecuteCallBack runs. Listeners are callbacks made from an object and a handler, and
 * the receivers write their calls to a shared journal, so one comparison checks order, arguments
 * and omissions together. Several tests change the listener list, send again or throw in the
 * middle of a delivery; game code may lean on the exact outcome, so a change to the delivery loop
 * has to keep it.
 */
#include "foundation/MessageCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "support/TestContext.h"

namespace tenfold::mctest {

// A message argument of an enumeration type, as the game's props are.
enum class Prop { Tip = 1, Undo = 3 };
static const char* ToString(Prop p) { return p == Prop::Undo ? "Undo" : "Tip"; }

// Records every call as "<name>:<args>" in a shared journal.
struct Receiver {
  std::vector<std::string>* journal;
  std::string name;

  void OnNone() { journal->push_back(name + ":none"); }
  void OnInt(int v) { journal->push_back(name + ":" + std::to_string(v)); }
  void OnBool(bool v) { journal->push_back(name + (v ? ":true" : ":false")); }
  void OnText(const std::string& s, int n) { journal->push_back(name + ":" + s + "/" + std::to_string(n)); }
  // The float is cut to an int for the journal: 1, true, Undo, "x" and 2.f become "a:1TUndox2".
  void OnFive(int a, bool b, Prop p, std::string s, float f) {
    journal->push_back(name + ":" + std::to_string(a) + (b ? "T" : "F") + ToString(p) + s +
                       std::to_string(static_cast<int>(f)));
  }
};

// Members are destroyed in reverse order, so the journal outlives the receivers that point to it,
// and the context outlives them all.
class MessageCenterTest : public ::testing::Test {
 protected:
  TestContext t;
  std::vector<std::string> journal;
  Receiver a{&journal, "a"};
  Receiver b{&journal, "b"};
  Receiver c{&journal, "c"};
};

// A name that was never listened to has no list at all, which ListenerCount reports as an empty
// optional, not as zero.
TEST_F(MessageCenterTest, UnknownNameDoesNothingAndLogsNothing) {
  Log::ScopedCapture log;
  MessageCenter::SendMessage("NOBODY_LISTENS", 3);
  MessageCenter::SendMessage("NOBODY_LISTENS");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(MessageCenter::ListenerCount("NOBODY_LISTENS").has_value());
}

// The second add finds an equal callback and is dropped, so one removal is enough. The name stays
// known with a count of 0, and sending to it does nothing.
TEST_F(MessageCenterTest, DuplicateAddRunsOnceAndOneRemovalLeavesAnEmptyKnownList) {
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::SendMessage("M", 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5"}));

  MessageCenter::RemoveListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  ASSERT_TRUE(MessageCenter::ListenerCount("M").has_value());
  EXPECT_EQ(*MessageCenter::ListenerCount("M"), 0u);
  MessageCenter::SendMessage("M", 6);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(MessageCenterTest, FreshlyBuiltCallbackRemovesOnlyTheMatchingListener) {
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&b, &Receiver::OnInt));
  // Same object, other handler, and same handler with another argument list:
  // neither is equal to a's OnInt.
  MessageCenter::RemoveListener("M", MAKE_CALLBACK(&a, &Receiver::OnBool));
  MessageCenter::RemoveListener("M", MAKE_CALLBACK(&a, &Receiver::OnNone));
  EXPECT_EQ(*MessageCenter::ListenerCount("M"), 2u);

  // Callbacks compare by object and handler, so a caller can remove a listener with a newly built
  // one and need not keep the one it added.
  const auto fresh = MAKE_CALLBACK(&a, &Receiver::OnInt);
  MessageCenter::RemoveListener("M", fresh);
  MessageCenter::SendMessage("M", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:1"}));
}

// The mismatched listener comes first in the list, so b's entry also shows that a mismatch does
// not stop the delivery. The error names the message, the receiver's type with its namespaces, and
// the handler.
TEST_F(MessageCenterTest, MismatchedListenerIsSkippedWithTheErrorLine) {
  MessageCenter::AddListener("MAP_IS_FULL", MAKE_CALLBACK(&a, &Receiver::OnBool));
  MessageCenter::AddListener("MAP_IS_FULL", MAKE_CALLBACK(&b, &Receiver::OnInt));
  Log::ScopedCapture log;
  MessageCenter::SendMessage("MAP_IS_FULL", 7);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:7"}));
  EXPECT_EQ(log.Lines(LogLevel::Error),
            (std::vector<std::string>{"事件发送参数与接收方法不匹配=>MsgName:MAP_IS_FULL,"
                                      "TargetName:tenfold::mctest::Receiver,MethodName:OnBool"}));
}

// A const reference parameter still matches a plain std::string argument, as OnText shows. No
// conversion is tried between other types: 3 is the value of Prop::Undo, yet as an int it is
// refused.
TEST_F(MessageCenterTest, ArgumentsAreMatchedByExactTypes) {
  MessageCenter::AddListener("P", MAKE_CALLBACK(&a, &Receiver::OnFive));
  MessageCenter::AddListener("T", MAKE_CALLBACK(&a, &Receiver::OnText));
  Log::ScopedCapture log;
  MessageCenter::SendMessage("P", 1, true, Prop::Undo, std::string("x"), 2.f);
  MessageCenter::SendMessage("T", std::string("hi"), 4);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1TUndox2", "a:hi/4"}));
  EXPECT_TRUE(log.lines.empty());

  // An int where an enumeration is expected, or a missing argument, is a mismatch.
  MessageCenter::SendMessage("P", 1, true, 3, std::string("x"), 2.f);
  MessageCenter::SendMessage("T", std::string("hi"));
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// A listener that registers another listener under the same name.
struct Adder {
  Receiver* late;
  // Registers in the middle of a delivery, so the list grows while it is being walked.
  void OnInt(int) { MessageCenter::AddListener("M", MAKE_CALLBACK(late, &Receiver::OnInt)); }
};

// The list starts as adder, a. The adder's call appends c, and the walk still reaches it because
// the end of the list is not fixed when the delivery starts.
TEST_F(MessageCenterTest, ListenerAddedDuringDeliveryRunsInThatDeliveryAfterTheOthers) {
  Adder adder{&c};
  MessageCenter::AddListener("M", MAKE_CALLBACK(&adder, &Adder::OnInt));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::SendMessage("M", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "c:1"}));
}

struct SelfRemover {
  std::vector<std::string>* journal;
  void OnInt(int) {
    journal->push_back("self");
    MessageCenter::RemoveListener("M", MAKE_CALLBACK(this, &SelfRemover::OnInt));
  }
};

// The list is a, self, b. When self at index 1 goes, b slides into index 1 while the walk moves on
// to index 2, which is now past the end. The second send walks a, b and reaches both.
TEST_F(MessageCenterTest, ListenerRemovingItselfMakesTheNextOneMissThatDelivery) {
  SelfRemover self{&journal};
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&self, &SelfRemover::OnInt));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&b, &Receiver::OnInt));
  MessageCenter::SendMessage("M", 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "self"}));
  journal.clear();
  MessageCenter::SendMessage("M", 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2"}));
}

struct Resender {
  std::vector<std::string>* journal;
  // Recurses before it sends OTHER, so the depths are logged on the way in and the OTHER calls on
  // the way out.
  void OnInt(int depth) {
    journal->push_back("depth" + std::to_string(depth));
    if (depth < 2) MessageCenter::SendMessage("M", depth + 1);
    MessageCenter::SendMessage("OTHER");
  }
};

// Sends for depths 0, 1 and 2 are nested, and then each level sends OTHER as it returns, giving
// three "a:none". The thread that is delivering must therefore be able to take the message lock
// again.
TEST_F(MessageCenterTest, SendingFromInsideADeliveryDoesNotDeadlock) {
  Resender resender{&journal};
  MessageCenter::AddListener("M", MAKE_CALLBACK(&resender, &Resender::OnInt));
  MessageCenter::AddListener("OTHER", MAKE_CALLBACK(&a, &Receiver::OnNone));
  MessageCenter::SendMessage("M", 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"depth0", "depth1", "depth2", "a:none", "a:none", "a:none"}));
}

struct Thrower {
  void OnNone() { throw std::runtime_error("listener failed"); }
};

// The exception leaves SendMessage at the first listener, so a is not called and the journal stays
// empty.
TEST_F(MessageCenterTest, ListenerFailureReachesTheSenderAndReleasesTheLock) {
  Thrower thrower;
  MessageCenter::AddListener("M", MAKE_CALLBACK(&thrower, &Thrower::OnNone));
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnNone));
  EXPECT_THROW(MessageCenter::SendMessage("M"), std::runtime_error);
  EXPECT_TRUE(journal.empty());

  // Another thread can take the lock afterwards (it would block forever if
  // the failed delivery had kept it).
  Context& ctx = t.ctx;
  // It has to be another thread: the sending thread can re-enter the lock, so locking here would
  // succeed even if the lock were still held.
  std::thread other([&] {
    std::lock_guard lock(ctx.Messages().lockObject);
    ctx.Messages().MsgList.erase("M");
  });
  other.join();
  EXPECT_FALSE(MessageCenter::ListenerCount("M").has_value());
}

// Broadcast checks for a list when it is called but looks up the listeners when the queue runs, so
// b, added afterwards, still gets the 9. The second ExecuteCallBack shows that a delivery leaves
// the queue once it has run.
TEST_F(MessageCenterTest, DeferredDeliveryUsesTheListAsItIsWhenTheQueueRuns) {
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::Broadcast("M", 9);
  MessageCenter::Broadcast("NOBODY", 9);  // not queued: no list
  MessageCenter::AddListener("M", MAKE_CALLBACK(&b, &Receiver::OnInt));
  EXPECT_TRUE(journal.empty());
  MessageCenter::ExecuteCallBack();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:9", "b:9"}));
  journal.clear();
  MessageCenter::ExecuteCallBack();
  EXPECT_TRUE(journal.empty());
}

// The label given to AddCallBack appears in the error line, here "Msg:FIRST". The empty callable
// is passed over without an error, which is why one line is expected and not two.
TEST_F(MessageCenterTest, FailingDeferredActionIsLoggedAndTheQueueGoesOn) {
  Log::ScopedCapture log;
  MessageCenter::AddCallBack([] { throw std::runtime_error("boom"); }, "FIRST");
  MessageCenter::AddCallBack([&] { journal.push_back("second"); }, "SECOND");
  MessageCenter::AddCallBack({}, "EMPTY");
  MessageCenter::ExecuteCallBack();
  EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Msg:FIRST,Error:boom"}));
}

// The broadcast is queued while M still has a listener, so the cleared state has to hold for
// pending work as well as for later sends.
TEST_F(MessageCenterTest, ClearForgetsNamesAndQueuedDeliveries) {
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  MessageCenter::Broadcast("M", 1);
  MessageCenter::Clear();
  MessageCenter::ExecuteCallBack();
  MessageCenter::SendMessage("M", 2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(MessageCenter::ListenerCount("M").has_value());
}

// The inner context is current while it lives, so the send of 1 finds no list there. When it is
// destroyed the outer context is current again with its listeners intact, and the 2 arrives.
TEST_F(MessageCenterTest, EachContextHasItsOwnListeners) {
  MessageCenter::AddListener("M", MAKE_CALLBACK(&a, &Receiver::OnInt));
  {
    TestContext inner;
    MessageCenter::SendMessage("M", 1);
    EXPECT_TRUE(journal.empty());
  }
  MessageCenter::SendMessage("M", 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
}

}  // namespace tenfold::mctest
