#pragma once
// Where a toast goes: its own row, unless the toast would hide something of
// a card there. It must never hide a card's title or one of its buttons or
// switches (what the player reads first and must press), and had rather
// hide none of its words either: it takes the nearest row, below or above,
// that hides nothing of the card, else the nearest that hides neither title
// nor control, staying on the screen.
#include <vector>

#include "engine/scene/Math2D.h"

namespace tenfold::ToastPlace {

struct KeepClear {
  std::vector<Rect> must;    // titles, buttons and switches
  std::vector<Rect> rather;  // the other words
};

// The vertical shift that places `toast` so (0 when its row is clear
// already, or when no row is).
float Shift(const Rect& toast, const KeepClear& keep, const Rect& screen);

// What a toast keeps clear of on the screens showing a card (a "BG"), but
// on `except`.
KeepClear OfShowingCards(const char* except);

}  // namespace tenfold::ToastPlace
