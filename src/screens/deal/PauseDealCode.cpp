/*
 * Shows the classic deal's code on the pause screen; Init finds the line and Show decides its
 * visibility on each call.
 */
#include "screens/deal/PauseDealCode.h"

#include "board/Map_Classic.h"
#include "engine/scene/Text.h"
#include "play/game/LevelManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenText.h"

namespace tenfold {

void PauseDealCode::Init(Node* uiRoot) {
  _line = uiRoot ? uiRoot->Find("BG/DealCode") : nullptr;
  _text = _line ? _line->GetComponent<Text>() : nullptr;
}

void PauseDealCode::Show() {
  if (!_line) return;
  LevelManager& level = LevelManager::Instance();
  // The null test matters: without it, two null map pointers would compare equal and count as a
  // classic game.
  const bool classic = level.CurMap != nullptr && level.CurMap == level.Map_Classic;
  const std::string& code = level.ClassicDealCode();
  _line->SetActive(classic && !code.empty());
  if (_text && classic && !code.empty())
    _text->text = ScreenText::Format(ConfigManager::Instance().GetTextContent(kText), code);
}

}  // namespace tenfold
