/*
 * Maps a layer to its text; values outside the switch reach the last return.
 */
#include "uikit/UICanvas.h"

namespace tenfold {

const char* ToString(EUICanvas canvas) {
  switch (canvas) {
    case EUICanvas::Bottom:
      return "Bottom";
    case EUICanvas::Middle:
      return "Middle";
    case EUICanvas::Top:
      return "Top";
  }
  return "";
}

}  // namespace tenfold
