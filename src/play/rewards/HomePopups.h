#pragma once
// The home screen opens at most one screen by itself per visit, and none
// before the player has played a game. A visit lasts from the home screen's
// showing until the next game starts: the home screen rebuilt by a theme
// change, or seen again on the way back from the settings, is the same visit,
// so a pop-up closed there does not bring the next one. A new run starts a
// new visit.
//
// Which pop-up it is, in order: the theme choice (once per installation),
// the daily reward, the rating prompt, the mode recommendation; each answers
// its own "is it due" (and shows itself) through the caller.
#include <functional>

#include "foundation/Singleton.h"

namespace tenfold {

class HomePopups : public Singleton<HomePopups> {
 public:
  // Whether this visit may still open a pop-up by itself.
  bool MayOpen() const;
  // Tries the pop-ups in order until one shows (each returns whether it
  // did); `recommend` shows the mode recommendation when it is due. True
  // when one opened: the visit has had its pop-up.
  bool OpenOne(const std::function<bool()>& recommend);

 private:
  bool _opened = false;
  int _gamesAtOpen = 0;
};

}  // namespace tenfold
