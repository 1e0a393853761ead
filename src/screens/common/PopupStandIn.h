#pragma once
// PopupStandIn: a pop-up opened from another pop-up takes its place while it
// shows, so the player sees one shade and one close button, not a card over a
// card. Enter (in the pop-up's OnShow, before it answers the back key) closes
// the first of its openers that is showing; Leave (in OnClose) shows it again,
// so closing the pop-up, by its button or the back key, goes back to where it
// was opened from. MoveOn says the pop-up led elsewhere (a deal code that
// starts its game): the opener stays closed. An opener discarded meanwhile
// (every screen rebuilt) is not brought back.
//
// Stand-ins nest: a pop-up that is itself closed by a stand-in (the profile
// under the sign-in gift) keeps its way back instead of showing its own
// opener beneath the new pop-up, and takes it up again when it comes back.
#include <string>
#include <vector>

namespace tenfold {

class PopupStandIn {
 public:
  explicit PopupStandIn(std::vector<std::string> openers) : _openers(std::move(openers)) {}

  void Enter();
  void Leave();
  void MoveOn() { _return.clear(); }
  // The opener it stands in for now, or "".
  const std::string& StandingInFor() const { return _return; }

 private:
  // Above 0 while an Enter closes its opener.
  inline static int s_settingAside = 0;

  std::vector<std::string> _openers;
  std::string _return;
  bool _setAside = false;  // closed by another pop-up's stand-in, _return kept
};

}  // namespace tenfold
