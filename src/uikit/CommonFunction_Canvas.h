#pragma once
// The control-group helper of CommonFunction, which needs the scene (the
// other pieces are listed in foundation/CommonFunction_Text.h).
namespace tenfold {
class Group;
}

namespace tenfold::CommonFunction {

// A group of controls fully visible and usable (opacity 1, takes input) or
// hidden and inert (opacity 0, no input). A null group is ignored.
void SetCanvasGroupEnable(Group* group, bool on);

}  // namespace tenfold::CommonFunction
