#include "board/solver/BoardSolver.h"

#include <string>
#include <unordered_map>

namespace tenfold {

namespace {

struct Key {
  uint64_t a, b;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const { return static_cast<size_t>(k.a ^ (k.b * 0x9E3779B97F4A7C15ull)); }
};

// Two independent FNV-1a style hashes of the board text: a collision in both
// 64-bit halves at once is not a practical concern for a few million positions.
Key HashOf(const std::string& text, int addsUsed) {
  uint64_t a = 1469598103934665603ull, b = 0x84222325CBF29CE4ull;
  for (unsigned char c : text) {
    a = (a ^ c) * 1099511628211ull;
    b = (b ^ (c + 0x5Bu)) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull;
  }
  a ^= static_cast<uint64_t>(addsUsed) * 0xFF51AFD7ED558CCDull;
  b ^= static_cast<uint64_t>(addsUsed + 1) * 0xC4CEB9FE1A85EC53ull;
  return {a, b};
}

bool PartnersPairUp(const SolverBoard& board) {
  int c[10];
  board.DigitCounts(c);
  return c[5] % 2 == 0 && (c[1] + c[9]) % 2 == 0 && (c[2] + c[8]) % 2 == 0 && (c[3] + c[7]) % 2 == 0 &&
         (c[4] + c[6]) % 2 == 0;
}

class Search {
 public:
  explicit Search(const SolverBudget& budget) : _budget(budget), _start(std::chrono::steady_clock::now()) {}

  // True when cleared; false when this walk (with this add limit) finds none.
  bool Walk(const SolverBoard& board, int addsUsed, int addLimit) {
    if (board.Cleared()) return true;
    if (OutOfBudget()) return false;
    ++nodes;
    const int addsLeft = addLimit - addsUsed;
    if (addsLeft == 0 && board.Rules() == SolverRules::Classic && !PartnersPairUp(board)) return false;
    // A position already searched with no more adds used (so at least as
    // many left) holds no solution this walk can find.
    const Key key = HashOf(board.Text(), addsUsed);
    auto [it, fresh] = _seen.try_emplace(key, addsUsed);
    if (!fresh) {
      if (it->second <= addsUsed) return false;
      it->second = addsUsed;
    }

    std::vector<SolverMove> pairs;
    board.LegalPairs(pairs);
    for (const SolverMove& m : pairs) {
      SolverBoard next = board;
      next.Apply(m);
      path.push_back(m);
      if (Walk(next, addsUsed, addLimit)) return true;
      path.pop_back();
      if (exhausted) return false;
    }
    if (addsLeft > 0 && board.CanAdd()) {
      SolverBoard next = board;
      next.Apply({true});
      path.push_back({true});
      if (Walk(next, addsUsed + 1, addLimit)) return true;
      path.pop_back();
    }
    return false;
  }

  void NewWalk() { _seen.clear(); }
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

  std::vector<SolverMove> path;
  int64_t nodes = 0;
  bool exhausted = false;

 private:
  bool OutOfBudget() {
    if (exhausted) return true;
    if (nodes >= _budget.maxNodes ||
        ((nodes & 1023) == 0 && std::chrono::steady_clock::now() - _start > _budget.maxTime))
      exhausted = true;
    return exhausted;
  }

  const SolverBudget& _budget;
  std::chrono::steady_clock::time_point _start;
  std::unordered_map<Key, int, KeyHash> _seen;
};

}  // namespace

SolverResult SolveBoard(const SolverBoard& board, int maxAdds, const SolverBudget& budget) {
  SolverResult result;
  Search search(budget);
  for (int limit = 0; limit <= maxAdds; ++limit) {
    search.NewWalk();
    search.path.clear();
    if (search.Walk(board, 0, limit)) {
      result.verdict = SolverVerdict::Cleared;
      result.moves = search.path;
      for (const auto& m : result.moves) result.adds += m.add ? 1 : 0;
      break;
    }
    if (search.exhausted) break;
    result.verdict = SolverVerdict::NotWithin;
  }
  if (search.exhausted && result.verdict != SolverVerdict::Cleared) result.verdict = SolverVerdict::Unknown;
  result.nodes = search.nodes;
  result.seconds = search.Seconds();
  return result;
}

}  // namespace tenfold
