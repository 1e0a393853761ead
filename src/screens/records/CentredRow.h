#pragma once
// Lays the shown cells of a row side by side around the row's middle, `pitch`
// apart (hidden and missing cells take no place): the award cells of the
// reward box and of an achievement's description.
#include <span>

namespace tenfold {

class Node;

void CentreShownCells(std::span<Node* const> cells, float pitch);

}  // namespace tenfold
