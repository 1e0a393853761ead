/*
 * Checks when two callbacks count as equal, which names they report and what calling them does.
 * Equality rests on the receiver or owner together with the handler or its name, so a callback
 * built afresh can stand for one made earlier.
 */
#include "foundation/Callback.h"

#include <gtest/gtest.h>

#include <string>

namespace tenfold::cbtest {

// The virtual destructor makes the class polymorphic, which lets the receiver's real class be
// found through a Base pointer.
struct Base {
  virtual ~Base() = default;
  int hits = 0;
  void OnHit() { ++hits; }
  void OnOther() {}
  void OnConst(int) const {}
};
struct Derived : Base {};

TEST(CallbackTest, IdentityIsReceiverPlusHandler) {
  Base x, y;
  EXPECT_EQ(MAKE_CALLBACK(&x, &Base::OnHit), MAKE_CALLBACK(&x, &Base::OnHit));
  EXPECT_FALSE(MAKE_CALLBACK(&x, &Base::OnHit) == MAKE_CALLBACK(&y, &Base::OnHit));
  EXPECT_FALSE(MAKE_CALLBACK(&x, &Base::OnHit) == MAKE_CALLBACK(&x, &Base::OnOther));
  EXPECT_EQ(MAKE_CALLBACK(&x, &Base::OnConst), MAKE_CALLBACK(&x, &Base::OnConst));
}

TEST(CallbackTest, NamesComeFromTheMacroAndTheReceiversClass) {
  Derived d;
  Base* asBase = &d;
  const auto cb = MAKE_CALLBACK(asBase, &Base::OnHit);
  EXPECT_EQ(cb.MethodName(), "OnHit");
  // The receiver's own class, even through a base pointer.
  EXPECT_EQ(cb.TargetName(), "tenfold::cbtest::Derived");
  // Registered through the derived pointer, removed through the base one.
  EXPECT_EQ(MAKE_CALLBACK(&d, &Base::OnHit), cb);
  cb();
  cb();
  EXPECT_EQ(d.hits, 2);
}

TEST(CallbackTest, FunctionCallbacksAreIdentifiedByOwnerAndName) {
  int owner = 0;
  int calls = 0;
  auto f1 = Callback<int>::FromFunction(&owner, "tick", [&](int n) { calls += n; });
  // A different body under the same owner and name still compares equal to f1; the function itself
  // takes no part in the comparison.
  auto f2 = Callback<int>::FromFunction(&owner, "tick", [](int) {});
  auto f3 = Callback<int>::FromFunction(&owner, "tock", [](int) {});
  EXPECT_EQ(f1, f2);
  EXPECT_FALSE(f1 == f3);
  f1(4);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(f1.MethodName(), "tick");
}

TEST(CallbackTest, EmptyCallbackDoesNothing) {
  Callback<> empty;
  EXPECT_FALSE(static_cast<bool>(empty));
  // Unlike an empty std::function, which throws when called, this must simply return.
  empty();
}

}  // namespace tenfold::cbtest
