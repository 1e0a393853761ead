/*
 * Holds a mode's recent results both as a list and as one stored text. Construction parses the
 * text once; from then on the list leads, and Add and TakeBackLastLoss change it and have Write
 * format the whole of it back.
 */
#include "board/records/GameHistory.h"

#include <charconv>

#include "foundation/MDebug.h"

namespace tenfold {

namespace {
bool ReadInt(std::string_view piece, int& out) {
  if (piece.empty()) return false;
  const char* end = piece.data() + piece.size();
  const auto [ptr, ec] = std::from_chars(piece.data(), end, out);
  // from_chars accepts a minus sign and stops quietly at a stray character, so "-5" and "12x" are
  // refused by these last two tests.
  return ec == std::errc() && ptr == end && out >= 0;
}

bool ReadEntry(std::string_view entry, GameRecord& game) {
  const std::size_t a = entry.find(',');
  if (a == std::string_view::npos) return false;
  const std::size_t b = entry.find(',', a + 1);
  if (b == std::string_view::npos) return false;
  // Takes all that follows the second comma, so an entry with a fourth field fails the W or L
  // test.
  const std::string_view mark = entry.substr(b + 1);
  if (mark != "W" && mark != "L") return false;
  game.won = mark == "W";
  return ReadInt(entry.substr(0, a), game.score) && ReadInt(entry.substr(a + 1, b - a - 1), game.seconds);
}
}  // namespace

GameHistory::GameHistory(EGameMode mode) : _text("History", mode) {
  int damaged = 0;
  _games = Parse(_text.Value(), &damaged);
  if (damaged > 0)
    MDebug::LogError("[GameHistory] " + _text.Key() + ": dropped " + std::to_string(damaged) +
                     " entries that do not read");
  // Shortens the list in memory; the stored text follows at the next Write.
  if (_games.size() > kMaxGames) _games.erase(_games.begin(), _games.end() - kMaxGames);
}

void GameHistory::Add(GameRecord game) {
  _games.push_back(game);
  if (_games.size() > kMaxGames) _games.erase(_games.begin(), _games.end() - kMaxGames);
  Write();
}

void GameHistory::TakeBackLastLoss() {
  if (_games.empty() || _games.back().won) return;
  _games.pop_back();
  Write();
}

void GameHistory::Write() {
  _text.SetText(Format(_games));
}

std::vector<GameRecord> GameHistory::Parse(std::string_view text, int* damaged) {
  std::vector<GameRecord> games;
  int bad = 0;
  while (!text.empty()) {
    const std::size_t end = text.find(';');
    const std::string_view entry = text.substr(0, end);
    GameRecord game;
    if (ReadEntry(entry, game))
      games.push_back(game);
    else if (!entry.empty())
      ++bad;
    // Needed for the last entry: npos + 1 wraps to 0, so remove_prefix would remove nothing and
    // the loop would not end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  if (damaged) *damaged = bad;
  return games;
}

std::string GameHistory::Format(const std::vector<GameRecord>& games) {
  std::string out;
  for (const GameRecord& game : games) {
    if (!out.empty()) out += ';';
    out += std::to_string(game.score);
    out += ',';
    out += std::to_string(game.seconds);
    out += game.won ? ",W" : ",L";
  }
  return out;
}

}  // namespace tenfold
