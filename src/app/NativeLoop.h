#pragma once
// The desktop's frame loop around GameApp: one frame, then wait out the rest
// of the 1/60 s (vsync usually has done that already in Present).
namespace tenfold {

int RunNativeGame(int argc, const char* const* argv);

}  // namespace tenfold
