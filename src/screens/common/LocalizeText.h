#pragma once
// LocalizeText: lets a template name a caption by its text id instead of
// spelling it. When the screen's tree wakes, the Text (or UIText) on the same
// node gets text `TextID` of the text table, so every caption the player reads
// comes from the table, and a second language is a second table.
//
//   { "type": "UIText", "fontSize": 34, "color": "#FFFFFF" },
//   { "type": "LocalizeText", "TextID": 5101 }
//
// Code that writes the text itself later (scores, counts) simply overwrites it.
#include <cstdint>

#include "engine/scene/Component.h"

namespace tenfold {

class LocalizeText : public ClonableComponent<LocalizeText> {
 public:
  int32_t TextID = 0;

  void Awake() override;
  // Writes the text again (after the table changed).
  void Apply();
};

}  // namespace tenfold
