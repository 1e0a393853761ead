#pragma once
// The last finished games of one mode (won or lost), oldest first, at most
// kMaxGames: the statistics screen draws them as a chart. Stored as one text
// under "{mode}_key_History", written through on every change like every other
// record, so it is as durable as the statistics beside it.
//
// The text: one entry per game joined by ';', each "score,seconds,W" for a win
// or "score,seconds,L" for a loss ("612,95,W;80,40,L"). An entry that does not
// read (a damaged file, a hand edit) is dropped with one log line; the others
// are kept, so a single bad entry never costs the rest of the history.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/StatisticItemLv.h"

namespace tenfold {

struct GameRecord {
  int score = 0;
  int seconds = 0;
  bool won = false;
  bool operator==(const GameRecord&) const = default;
};

class GameHistory {
 public:
  static constexpr std::size_t kMaxGames = 100;

  explicit GameHistory(EGameMode mode);

  const std::vector<GameRecord>& Games() const { return _games; }

  // Appends a finished game; the oldest one goes when more than kMaxGames are kept.
  void Add(GameRecord game);
  // Takes back the newest game when it is a loss (a revived game goes on, so its
  // loss was not the end of it).
  void TakeBackLastLoss();

  // `damaged` (when given) receives the number of entries that did not read.
  static std::vector<GameRecord> Parse(std::string_view text, int* damaged = nullptr);
  static std::string Format(const std::vector<GameRecord>& games);

 private:
  void Write();

  StatisticItemStr _text;
  std::vector<GameRecord> _games;
};

}  // namespace tenfold
