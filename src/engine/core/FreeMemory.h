#pragma once
// Handing the allocator's free pages back to the system. The allocator keeps
// what was freed for the next allocation, so the scratch work of a moment
// (the start-up's checks, on threads whose pools nothing else uses; a screen
// torn down) would otherwise stay in the game's resident memory for the run.
namespace tenfold {

// Returns the free pages of every pool; a few hundred microseconds, so call
// it between frames at a moment such work has ended, not every frame.
void ReturnFreeMemory();

}  // namespace tenfold
