#pragma once
// Interface helpers of CommonFunction that need the scene (the text and timer
// helpers live in foundation/CommonFunction.h).
namespace tenfold {
class Group;
}

namespace tenfold::CommonFunction {

// A group of controls fully visible and usable (opacity 1, takes input) or
// hidden and inert (opacity 0, no input). A null group is ignored.
void SetCanvasGroupEnable(Group* group, bool on);

}  // namespace tenfold::CommonFunction
