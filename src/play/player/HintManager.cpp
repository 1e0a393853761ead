/*
 * Serves as the boards' hint seam from construction to destruction, turning text ids into notices
 * and filling in the message box's arguments.
 */
#include "play/player/HintManager.h"

#include <any>

#include "board/seams/BoardSeams.h"
#include "play/player/CommonFunction_Play.h"
#include "progress/config/ConfigManager.h"
#include "uikit/UIManager.h"

namespace tenfold {

HintManager::HintManager() {
  BoardSeams::Get().SetHint(this);
}

HintManager::~HintManager() {
  // Another hint manager may have taken the seam since, and its registration must survive this
  // destructor.
  if (BoardSeams* seams = BoardSeams::FindInstance(); seams && &seams->Hint() == this)
    seams->SetHint(nullptr);
}

void HintManager::ShowHintById(int textId) {
  CommonFunction::ShowHint(ConfigManager::Instance().GetTextContent(textId));
}

void HintManager::ShowMessageBox(const std::string& content, std::function<void()> yes,
                                 std::function<void()> no, const std::string& yesStr,
                                 const std::string& noStr, const std::string& title) {
  ConfigManager& config = ConfigManager::Instance();
  // Each button falls back on its own: a yes text of "OK" with an empty no text shows "OK" beside
  // text 1003.
  const std::string yesText = yesStr.empty() ? config.GetTextContent(kDefaultYesText) : yesStr;
  const std::string noText = noStr.empty() ? config.GetTextContent(kDefaultNoText) : noStr;
  // Both callbacks are moved into the arguments, so yes and no must not be used after this call.
  UIManager::Instance().ShowGameUI(kMessageBoxName,
                                   MessageBoxUIArgs{content, yesText, noText, std::move(yes), std::move(no), title});
}

}  // namespace tenfold
