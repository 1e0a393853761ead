#pragma once
// A fresh game context per test: memory settings store, manual clock, and
// fresh managers, message center and pools, with fresh scene services (no
// component types but the engine's, no templates loaded, the estimating text
// measurer, an empty key feed). Build one as a member of the test fixture (or
// on the stack); it is current for its lifetime. Every key the test writes is
// checked against docs/storage.md (StorageAudit.h).

#include "engine/core/Clock.h"
#include "engine/scene/SceneServices.h"
#include "foundation/Context.h"
#include "support/StorageAudit.h"

namespace tenfold {

struct TestContext {
  TestContext() : ctx(store, clock) {}
  // The game on another store (the kill soak's file store); `store` is then
  // unused and nothing is audited.
  explicit TestContext(ISettingsStore& other) : ctx(other, clock) {}

  // Outlives the context: the managers' scene goes first.
  SceneServices services;
  AuditedSettingsStore store;
  ManualClock clock;
  Context ctx;
};

}  // namespace tenfold
