#pragma once
// Whether a window manager runs on the window's X display. Full screen is a
// request to the window manager (SDL asks it through _NET_WM_STATE): with
// none running (a bare X server such as Xvfb, some kiosks), the request is
// never answered, SDL believes the window is display-sized and the game would
// lay its screen out for a size the window does not have. Answers true
// wherever it cannot tell (not X11, or built without Xlib), so only a bare X
// display changes how full screen is done.
struct SDL_Window;

namespace tenfold {

bool HasWindowManager(SDL_Window* window);

}  // namespace tenfold
