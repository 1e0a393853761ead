#include "board/seams/BoardSeams.h"

namespace tenfold {

QuietBoardSeams::QuietBoardSeams()
    : _effects(&BoardSeams::Get().Effects()),
      _sound(&BoardSeams::Get().Sound()),
      _propGift(&BoardSeams::Get().PropGift()),
      _scrollSpeed(&BoardSeams::Get().ScrollSpeed()),
      _mask(&BoardSeams::Get().FullScreenMask()),
      _hint(&BoardSeams::Get().Hint()),
      _user(&BoardSeams::Get().User()),
      _achieve(&BoardSeams::Get().Achieve()),
      _select(&BoardSeams::Get().Select()),
      _quietLevel(BoardSeams::Get().Level()),
      _level(&BoardSeams::Get().Level()) {
  BoardSeams& s = BoardSeams::Get();
  s.SetEffects(nullptr);
  s.SetSound(nullptr);
  s.SetPropGift(nullptr);
  s.SetScrollSpeed(nullptr);
  s.SetFullScreenMask(nullptr);
  s.SetHint(nullptr);
  s.SetUser(nullptr);
  s.SetAchieve(nullptr);
  s.SetSelect(nullptr);
  s.SetLevel(&_quietLevel);
}

QuietBoardSeams::~QuietBoardSeams() {
  BoardSeams& s = BoardSeams::Get();
  s.SetEffects(_effects);
  s.SetSound(_sound);
  s.SetPropGift(_propGift);
  s.SetScrollSpeed(_scrollSpeed);
  s.SetFullScreenMask(_mask);
  s.SetHint(_hint);
  s.SetUser(_user);
  s.SetAchieve(_achieve);
  s.SetSelect(_select);
  s.SetLevel(_level);
}

}  // namespace tenfold
