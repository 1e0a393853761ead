/*
 * Carries one GameApp from Start through paced frames to Finish; an exit code from Start skips
 * both.
 */
#include "app/NativeLoop.h"

#include <chrono>
#include <thread>

#include "app/GameApp.h"

namespace tenfold {

int RunNativeGame(int argc, const char* const* argv) {
  GameApp app;
  if (auto exitCode = app.Start(argc, argv)) return *exitCode;
  using Clock = std::chrono::steady_clock;
  const auto target = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  while (app.Running()) {
    const auto begin = Clock::now();
    app.Frame();
    if (!app.PacedToRealTime()) continue;
    const auto spent = Clock::now() - begin;
    // A 5 ms frame sleeps about 11.7 ms; one longer than 16.7 ms goes straight on.
    if (spent < target) std::this_thread::sleep_for(target - spent);
  }
  return app.Finish();
}

}  // namespace tenfold
