#pragma once
// The end cards' middle rows (new best, a mode's own lines, what the game
// earned) stacked under the stats box: each shown row takes its own height
// and a gap, hidden rows take none, and the panel grows or shrinks by what
// the rows need, so the buttons anchored to its bottom keep their place
// under them. Rows are anchored to the panel's top with their pivot on their
// top edge (the template's convention).
//
// A card that would grow taller than the screen holds (kMaxHeight) goes
// compact: its decoration (the badge and its confetti) is hidden and the
// stats box and the rows move up into the room it leaves.
#include <span>
#include <vector>

namespace tenfold {

class Node;
struct GameResult;

// The "new best" ribbon ("BG/NewBest", its words in "Text"): shown with the
// words for a new best score, time or both; hidden when there is none.
void ShowNewBest(Node* ribbon, const GameResult& result);

class EndCardLayout {
 public:
  // The tallest panel that leaves a margin on the 1280-unit design screen.
  static constexpr float kMaxHeight = 1210.f;

  // `baseHeight`: the panel with no middle row; `firstRowTop`: from the
  // panel's top to the first row; `compactSaving`: the room the decoration
  // takes above the stats box.
  EndCardLayout(float baseHeight, float firstRowTop, float compactSaving, float gap = 16.f);

  // The decoration to hide and the nodes to move up (the stats box and its
  // values) in compact form; their template places are remembered here.
  void Bind(std::span<Node* const> decoration, std::span<Node* const> lifted);

  // Places the shown rows and sizes the panel; returns the panel's height.
  float Apply(Node& panel, std::span<Node* const> rows);
  bool Compact() const { return _compact; }

 private:
  float _baseHeight;
  float _firstRowTop;
  float _compactSaving;
  float _gap;
  std::vector<Node*> _decoration;
  std::vector<Node*> _lifted;
  std::vector<float> _liftedY;
  bool _compact = false;
};

}  // namespace tenfold
