#pragma once
// HintManager: the toast by text id (the boards' way of telling the player
// something) and the two-button message box. It also keeps the text the toast
// screen shows when it opens (NeedShowInfo): the screen sits above this layer,
// so the text waits here for it.
#include <functional>
#include <string>

#include "board/seams/IHintManager.h"
#include "foundation/Singleton.h"

namespace tenfold {

// The message box's arguments: its texts, what each answer does, and a title
// in place of the box's own.
struct MessageBoxUIArgs {
  std::string content;
  std::string yes;
  std::string no;
  std::function<void()> onYes;
  std::function<void()> onNo;
  std::string title;  // empty: the box's own
};

class HintManager : public Singleton<HintManager>, public IHintManager {
 public:
  static constexpr const char* kMessageBoxName = "MessageBoxUI";
  static constexpr int kDefaultYesText = 1002;
  static constexpr int kDefaultNoText = 1003;

  HintManager();
  ~HintManager() override;

  // The message the toast screen shows when it is shown.
  std::string NeedShowInfo;

  // CommonFunction::ShowHint with text `textId` of the text table.
  void ShowHintById(int textId) override;
  // Empty button texts become texts 1002 and 1003. The box gets, in order:
  // content, yes text, no text, yes callback, no callback, title (empty: the
  // box's own "please confirm").
  void ShowMessageBox(const std::string& content, std::function<void()> yes = {},
                      std::function<void()> no = {}, const std::string& yesStr = {},
                      const std::string& noStr = {}, const std::string& title = {});
};

}  // namespace tenfold
