#pragma once
// LaterFiles: asset files that reach the assets folder only after the game
// has started. The browser's page loads a second data package after its first
// frame (music, sound effects, the leaderboard's and the achievements'
// pictures); until it has arrived, a file under one of its resource path
// prefixes is "coming", not missing: readers neither report it nor remember
// it as missing, and they get it once it is there. On the desktop nothing is
// expected and every call below is a no-op or false.
//
// Everything runs on the frame thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {
namespace LaterFiles {

// Resource path prefixes ("StreamingAssets/", "Image/Ach_") of the files to
// come. Replaces what was expected before.
void Expect(std::vector<std::string> prefixes);

// Files are expected and have not arrived yet.
bool Pending();

// A resource path (without extension, as Resources takes it) that is still to
// come: Pending() and under one of the prefixes. Callers ask after they found
// the file missing.
bool Coming(std::string_view resPath);

// Every expected file is there (or will never be): Coming() is false from
// now on and each listener is told once.
void Arrived();

// `listener` is told at the arrival, once; `owner` names it for Forget (an
// owner's earlier listener is replaced). Nothing is told when nothing is
// pending: ask Pending() first.
void WhenArrived(const void* owner, std::function<void()> listener);
void Forget(const void* owner);

}  // namespace LaterFiles
}  // namespace tenfold
