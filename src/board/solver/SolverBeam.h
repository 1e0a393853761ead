#pragma once
// SolverBeam: a way-finder for boards too big to search to the end. It walks
// the moves layer by layer (every position of a layer has made as many
// moves), keeps only the `width` most promising positions of each layer, and
// stops at the first position that reading-order pairs (and an add) finish
// (ReadingOrderFinish).
//
// Promising: a short reading-order core first. Reading-order pairs never
// change the core (they only take equal neighbours out of the word), so only
// column pairs and adds do; an add doubles it. So a position is ranked by the
// shortest core one of its open column pairs would leave, then by its own
// core, then fewer adds used, then more column pairs open.
//
// A layer that never had more positions than the width was searched whole:
// a beam that ends without a way then proves that none exists within the
// adds (every position reachable was met, each once). Once a layer was cut,
// an ending without a way proves nothing.
//
// One position evaluated a call to Expand, so a caller can spread the beam
// over many slices; the same calls give the same result, whatever the
// slices. Memory, whatever the board and the budget: `width` boards in each
// of two layers, the best 2 x `width` positions met in the layer being
// expanded (56 bytes each), a set of the layer's positions met (at most
// kMaxSeen keys, 4 MiB and the set's own overhead) and, to read the way back,
// one link of 8 bytes per position kept (at most kMaxLinks, 16 MiB).
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "board/rules/EndlessState.h"

namespace tenfold {

class SolverBeam {
 public:
  static constexpr std::size_t kMaxLinks = std::size_t{1} << 21;
  static constexpr std::size_t kMaxSeen = std::size_t{1} << 18;

  enum class State {
    Running,
    Found,      // Way() clears the board
    Exhausted,  // searched whole: no way within maxAdds adds
    GaveUp,     // ran out of positions to follow after cutting a layer, or of links
  };

  SolverBeam(const EndlessState& root, int maxAdds, int width);

  // Evaluates the next position (at most one); answers the state after it.
  State Expand();
  State Current() const { return _state; }
  // Whether an Expand call evaluated a position (a call that only ends a
  // layer or the beam evaluates none).
  bool Evaluated() const { return _evaluated; }
  const std::vector<EndlessMove>& Way() const { return _way; }

 private:
  struct Entry {
    EndlessState board;
    int adds = 0;
    uint32_t link = 0;  // its place in _links
  };
  struct Link {
    uint32_t parent = 0;
    int16_t first = -1;  // -1 with second -1: an add
    int16_t second = -1;
  };
  struct Candidate {
    int nextCore = 0;  // the shortest core one column pair open here leaves
    int core = 0;
    int adds = 0;
    int columnPairs = 0;
    uint32_t parent = 0;  // in the layer
    uint32_t order = 0;   // the move's place among the parent's
    EndlessMove move;
    BoardKey key;
  };
  // The order positions are kept in: a total one, so every library keeps
  // and sorts alike.
  static bool Better(const Candidate& x, const Candidate& y);
  void Keep(Candidate c);

  void EndLayer();
  void Found(uint32_t parentLink, const EndlessMove& move, std::vector<EndlessMove> finish);
  static Link LinkOf(uint32_t parent, const EndlessMove& m);

  int _maxAdds;
  std::size_t _width;
  State _state = State::Running;
  bool _evaluated = false;
  bool _cut = false;  // a layer had more positions than the width
  std::vector<Entry> _layer;
  std::size_t _parent = 0;   // the layer's position being expanded
  std::size_t _next = 0;     // its next move
  bool _listed = false;      // its moves are in _moves
  std::vector<EndlessMove> _moves;
  std::vector<Candidate> _candidates;  // a heap, the worst on top
  std::unordered_set<BoardKey, BoardKeyHash> _seen;  // this layer's positions
  std::vector<Link> _links;
  std::vector<int> _scratch;
  std::vector<std::pair<int, int>> _cuts;
  std::vector<EndlessMove> _way;
};

}  // namespace tenfold
