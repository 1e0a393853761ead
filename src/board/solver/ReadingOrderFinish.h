#pragma once
// ReadingOrderFinish: whether a board clears by pairs of reading-order
// neighbours alone (with at most one add), and the moves that do it.
//
// Under the classic rules two digits pair exactly when they are of one class
// of {1,9} {2,8} {3,7} {4,6} {5}, so the live digits read as a word of five
// letters, each its own inverse, and a reading-order pair deletes two equal
// neighbouring letters (the last live cell and the first are neighbours
// too). Deleting equal neighbours is confluent: whatever order the pairs are
// taken in, the word shrinks to the same core. So one pass with a stack,
// then taking the first and last letters while they are equal, decides it:
//  - an empty core: the pairs clear the board;
//  - a core of one letter: one add copies that single cell next to itself,
//    and the two clear;
//  - anything longer: no order of reading-order pairs and adds clears it (an
//    add turns the core c into cc, which is as stuck), only a column pair can.
// Column pairs can do more, so a longer core proves nothing about the board.
// The same moves are legal under the easy rules (their clearing pairs are
// the classic ones), where the pass is only a way-finder.
#include <optional>
#include <vector>

#include "board/rules/EndlessState.h"

namespace tenfold {

// The length of the board's core: live digits no reading-order pair can take.
// `scratch` is working room, kept by a caller that asks often.
int ReadingOrderCore(const EndlessState& board, std::vector<int>& scratch);

// The moves that clear the board by reading-order pairs, with one add when
// adds > 0 and the core is a single digit; nullopt when they cannot. Each
// move names its cells as they stand at that move.
std::optional<std::vector<EndlessMove>> ReadingOrderFinish(const EndlessState& board, int adds);

}  // namespace tenfold
