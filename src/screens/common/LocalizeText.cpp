/*
 * Writes the caption for TextID into the Text on the same node at wake; Apply looks it up afresh
 * on each call, so it can also restore a caption that was overwritten.
 */
#include "screens/common/LocalizeText.h"

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "foundation/MDebug.h"
#include "progress/config/ConfigManager.h"

namespace tenfold {

void LocalizeText::Awake() {
  Apply();
}

void LocalizeText::Apply() {
  Text* text = GetNode().GetComponent<Text>();
  if (!text) {
    MDebug::LogError("[LocalizeText] node \"" + GetNode().Path() + "\" has no text to fill");
    return;
  }
  text->text = ConfigManager::Instance().GetTextContent(TextID);
}

}  // namespace tenfold
