#pragma once
// DealCheck: the test a daily deal passes to be dealt, kept exactly as it was
// when the first daily deals were published. The day's deal is the first of
// the day's seeds this check clears within the adds and positions given, so
// the deal every player already met on a past day depends on which positions
// this search visits, in which order. It must never change: the solver in
// board/solver is free to grow stronger (and would pass deals this check
// gives up on), this one is not.
//
// The search: a depth-first walk repeated with 0, 1, ... maxAdds adds
// allowed; pairs in the order EndlessState::LegalPairs lists them, then the
// add; a position met again in the same walk with as many adds used or more
// is passed over (by a 128-bit key of its cells and the adds used); without
// adds left the fives, and each pair of partners 1+9, 2+8, 3+7, 4+6 taken
// together, must be even in number. Every position entered counts against
// the budget; a board cleared on entry does not.
#include <cstdint>
#include <vector>

#include "board/rules/EndlessState.h"

namespace tenfold::DealCheck {

// The way found, when the check clears the deal within maxAdds adds and
// maxNodes positions; empty otherwise (a deal already clear is not one).
std::vector<EndlessMove> Clears(const std::vector<int>& digits, int maxAdds, int64_t maxNodes);

}  // namespace tenfold::DealCheck
