/*
 * Turns what the board does into plain values that a test can compare. OnMove flattens each move
 * into positions at the time of the call, so later changes to the cells do not alter the record.
 * MessageLog collects message payloads, Parse and Text convert between board text and numbers, and
 * Consistent checks the cell list against its indices and, for an endless board, against the
 * rules' state.
 */
#include "BoardFixture.h"

#include <algorithm>
#include <sstream>

namespace tenfold::test {

namespace {

int PlaceOf(const NumNode* cell) {
  return cell != nullptr ? cell->Index.Position() : -1;
}

const char* KindName(MoveShown::Kind kind) {
  switch (kind) {
    case MoveShown::Kind::Pair: return "pair";
    case MoveShown::Kind::Sum: return "sum";
    case MoveShown::Kind::Bomb: return "bomb";
    case MoveShown::Kind::Add: return "add";
    case MoveShown::Kind::Swap: return "swap";
  }
  return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ShownMove& m) {
  out << (m.undone ? "undone " : "") << KindName(m.kind) << " first " << m.first << " second " << m.second
      << " cells";
  for (int c : m.cells) out << ' ' << c;
  out << " rows";
  for (int r : m.rows) out << ' ' << r;
  return out << " added " << m.added << " digit " << m.digit << " points " << m.points;
}

void RecordingSeams::OnMove(const MoveShown& move) {
  ShownMove shown{move.kind, move.undone, PlaceOf(move.first), PlaceOf(move.second), {}, {},
                  move.added, move.digit, move.points};
  for (const NumNode* cell : move.cells) shown.cells.push_back(PlaceOf(cell));
  for (const NumNode* head : move.rows) shown.rows.push_back(PlaceOf(head));
  moves.push_back(shown);
  // Both lists grow by one per move, so their entry i belongs to moves[i]; a cell count of -1
  // stands for a move told without a board.
  tellLevelEnds.push_back(levelSuccess);
  tellCellCounts.push_back(move.board != nullptr ? static_cast<int>(move.board->NodeList.size()) : -1);
  // An undone pair is logged as "move undone pair", so CountCalls("move pair") leaves it out while
  // CountCalls("move ") takes in both.
  calls.push_back(std::string("move ") + (move.undone ? "undone " : "") + KindName(move.kind));
}

bool RecordingSeams::Called(const std::string& call) const {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

int RecordingSeams::CountCalls(const std::string& prefix) const {
  // rfind with start 0 can match only at the beginning, which makes this a prefix test; an empty
  // prefix counts every call.
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

void FakeCellView::InitItem(NumNode* c) {
  cell = c;
  _shown = c != nullptr ? c->Number : 0;
}

void FakeCellView::Refresh() {
  ++refreshes;
  // A digit is recorded only when it changed: after InitItem with 5, refreshes that see 5, 5 and 3
  // leave just 3 in numbers.
  if (cell == nullptr || cell->Number == _shown) return;
  _shown = cell->Number;
  numbers.push_back(_shown);
}

MessageLog::MessageLog() {
  MessageCenter::AddListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &MessageLog::OnCanUndo));
  MessageCenter::AddListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &MessageLog::OnIsFull));
  MessageCenter::AddListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &MessageLog::OnScore));
}

MessageLog::~MessageLog() {
  // Takes back what the constructor added, since the callbacks point at this log and must not
  // outlast it.
  MessageCenter::RemoveListener(MessageID::MAP_CAN_UNDO, MAKE_CALLBACK(this, &MessageLog::OnCanUndo));
  MessageCenter::RemoveListener(MessageID::MAP_IS_FULL, MAKE_CALLBACK(this, &MessageLog::OnIsFull));
  MessageCenter::RemoveListener(MessageID::MAP_SCORE_CHANGE, MAKE_CALLBACK(this, &MessageLog::OnScore));
}

std::vector<int> Parse(const std::string& text) {
  std::vector<int> values;
  std::stringstream in(text);
  std::string piece;
  while (std::getline(in, piece, ',')) {
    piece.erase(std::remove(piece.begin(), piece.end(), ' '), piece.end());
    // Empty pieces are skipped, so "1, -2,,3" gives 1, -2, 3; a piece that does not start with a
    // number makes std::stoi throw.
    if (!piece.empty()) values.push_back(std::stoi(piece));
  }
  return values;
}

std::string Text(const MapBase& board) {
  std::string out;
  for (const NumNode* cell : board.NodeList) {
    if (!out.empty()) out += ',';
    out += std::to_string(cell->IsActive ? cell->Number : -cell->Number);
  }
  return out;
}

std::string Squeeze(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

::testing::AssertionResult Consistent(const MapBase& board) {
  const auto& list = board.NodeList;
  for (std::size_t p = 0; p < list.size(); ++p) {
    // Null is ruled out for the whole list here, which the loops below depend on when they read
    // each cell.
    if (list[p] == nullptr) return ::testing::AssertionFailure() << "hole at " << p;
    if (list[p]->Index != NodeIndex::SwitchIndex(static_cast<int>(p)))
      return ::testing::AssertionFailure() << "cell at " << p << " has Index " << list[p]->Index.ToString();
  }
  // The cells show what the rules hold.
  if (const auto* endless = dynamic_cast<const Map_Endless*>(&board)) {
    const EndlessState& state = endless->State();
    // Sizes are compared first, so that state.Value is asked only for positions the rules hold.
    if (state.CellCount() != static_cast<int>(list.size()))
      return ::testing::AssertionFailure() << "the rules hold " << state.CellCount() << " cells, the list "
                                           << list.size();
    for (std::size_t p = 0; p < list.size(); ++p) {
      const int value = list[p]->IsActive ? list[p]->Number : -list[p]->Number;
      if (state.Value(static_cast<int>(p)) != value)
        return ::testing::AssertionFailure() << "the cell at " << p << " shows " << value << ", the rules hold "
                                             << state.Value(static_cast<int>(p));
    }
  }
  // The last row may be short: with 20 cells, row 2 covers only positions 18 and 19. An empty list
  // has no row to check.
  for (std::size_t row = 0; row * 9 < list.size(); ++row) {
    bool any = false;
    for (std::size_t p = row * 9; p < std::min(list.size(), row * 9 + 9); ++p) any = any || list[p]->IsActive;
    if (!any) return ::testing::AssertionFailure() << "row " << row << " is all cleared";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tenfold::test
