/*
 * Searches for a way to clear a deal with as few adds as possible. Clears runs one Walk per add
 * limit, and Visit tries moves on copies of the board, so going back needs nothing undone but the
 * path.
 */
#include "board/deal/DealCheck.h"

#include <unordered_map>

namespace tenfold::DealCheck {

namespace {

// Mixing in the adds used keeps the same cells reached with 1 add and with 2 adds apart in the
// table.
BoardKey KeyOf(const EndlessState& board, int addsUsed) {
  BoardKey key = board.Key();
  key.a ^= static_cast<uint64_t>(addsUsed) * 0xFF51AFD7ED558CCDull;
  key.b ^= static_cast<uint64_t>(addsUsed + 1) * 0xC4CEB9FE1A85EC53ull;
  return key;
}

// A pair takes two equal digits or two that sum to ten, so it changes these five counts by 0 or 2;
// an odd one can never reach zero without an add.
bool PartnersPairUp(const EndlessState& board) {
  int c[10];
  board.DigitCounts(c);
  return c[5] % 2 == 0 && (c[1] + c[9]) % 2 == 0 && (c[2] + c[8]) % 2 == 0 && (c[3] + c[7]) % 2 == 0 &&
         (c[4] + c[6]) % 2 == 0;
}

struct Walk {
  int limit = 0;
  int64_t maxNodes = 0;
  int64_t nodes = 0;
  bool exhausted = false;
  std::unordered_map<BoardKey, int, BoardKeyHash> seen;
  std::vector<EndlessMove> path;

  bool Visit(const EndlessState& board, int addsUsed) {
    if (board.Cleared()) return true;
    if (exhausted || nodes >= maxNodes) {
      exhausted = true;
      return false;
    }
    ++nodes;
    const int addsLeft = limit - addsUsed;
    if (addsLeft == 0 && !PartnersPairUp(board)) return false;
    auto [it, fresh] = seen.try_emplace(KeyOf(board, addsUsed), addsUsed);
    if (!fresh) {
      if (it->second <= addsUsed) return false;
      it->second = addsUsed;
    }
    std::vector<EndlessMove> moves;
    board.LegalPairs(moves);
    if (addsLeft > 0 && board.CanAdd()) moves.push_back({true});
    for (const EndlessMove& m : moves) {
      EndlessState child = board;
      child.Apply(m);
      // On success the move stays on the path, so the full way is there when the recursion
      // returns.
      path.push_back(m);
      if (Visit(child, addsUsed + (m.add ? 1 : 0))) return true;
      path.pop_back();
      if (exhausted) return false;
    }
    return false;
  }
};

}  // namespace

std::vector<EndlessMove> Clears(const std::vector<int>& digits, int maxAdds, int64_t maxNodes) {
  const EndlessState root(digits, EndlessRules::Classic());
  Walk walk;
  // The node count is not reset between limits: one budget covers all rounds.
  walk.maxNodes = maxNodes;
  for (walk.limit = 0; walk.limit <= maxAdds; ++walk.limit) {
    walk.seen.clear();
    walk.path.clear();
    if (walk.Visit(root, 0)) return walk.path;
    if (walk.exhausted) return {};
  }
  return {};
}

}  // namespace tenfold::DealCheck
