#pragma once
// A fresh game context per test: memory settings store, manual clock, and
// fresh managers, message center and pools. Build one as a member of the test
// fixture (or on the stack); it is current for its lifetime.

#include "engine/core/Clock.h"
#include "engine/core/MemorySettingsStore.h"
#include "foundation/Context.h"

namespace tenfold {

struct TestContext {
  MemorySettingsStore store;
  ManualClock clock;
  Context ctx{store, clock};
};

}  // namespace tenfold
