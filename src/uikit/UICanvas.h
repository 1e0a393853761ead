#pragma once
// The screen manager's three layers, drawn in this order (Bottom under the
// board scene, Middle and Top over it).

namespace tenfold {

enum class EUICanvas { Bottom = 0, Middle = 1, Top = 2 };

// The member name; "" for a value outside the enumeration.
const char* ToString(EUICanvas canvas);

}  // namespace tenfold
