/*
 * Asks the X server for the property by which a window manager announces itself on the root
 * window, and takes a well-formed answer as a yes.
 */
#include "sdl/WindowManagerProbe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TENFOLD_HAVE_XLIB
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tenfold {

bool HasWindowManager(SDL_Window* window) {
#ifdef TENFOLD_HAVE_XLIB
  SDL_SysWMinfo info;
  // SDL compares this version with its own before filling info, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A conforming window manager names its check window on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // The lookup does not create the atom, so None means nobody has named it on this server.
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &items, &after, &data);
  // Success is not enough: a property that is not set also returns Success, with type None and no
  // items.
  const bool found = status == Success && type == XA_WINDOW && items == 1;
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace tenfold
