#pragma once
// The board of the dynamic mode: classic rules on one long list, but every cell
// is worth 1 point and shares the game's one colour, every amount of points is
// multiplied by a score multiple, and the board is full at 100 rows. Removing
// LevelUpCount rows, or adding numbers twice in a row with no pair left, earns
// a refresh ("MAP_DYNAMIC_CAN_REFRESH" true). The refresh shuffles the remaining
// digits into a compact board, raises the multiple and the rows needed for the
// next one (+5), and empties the undo stack, whose commands name cells and
// positions that no longer exist.
//
// The multiple, the level-up count, the removed-row count and the refresh flag
// are stored, so a game continued later carries on with them; a new game
// (Init with reset) sets them back to 1, 10, 0 and false. A removed row is
// counted when it goes and is not uncounted by an undo, so an offer once made
// stays.
#include <memory>
#include <optional>

#include "board/Map_Endless.h"
#include "foundation/Color.h"
#include "foundation/PrefsValue.h"
#include "foundation/RecordItem.h"

namespace tenfold {

class Map_Dynamic : public Map_Endless {
 public:
  static constexpr int FirstLevelUpCount = 10;
  static constexpr int LevelUpStep = 5;

  EndlessRules Rules() const override { return EndlessRules::Dynamic(); }
  void InitMapSaver() override;
  using Map_Endless::Init;
  void Init(const std::vector<int>& values, bool reset) override;
  // Each removed row counts towards the next refresh (and an undo does not
  // take it back).
  void OnRowsRemoved(int rows) override;
  void SpawnNewNodes() override;
  // Points are the cells' times the score multiple, given and taken back
  // alike (a refresh, which raises the multiple, empties the undo stack).
  int ChangeScore(int score) override;
  void TakeBackScore(int score, int given) override;
  void LevelStart() override;

  void RefreshColor(int startIndex = 0);
  void SetColorByIndex(NumNode* cell);

  // Posts the stored offer, so a continued game shows its refresh again.
  void InitRefreshState();
  void CheckCanRefreshByDelLine();
  void CheckCanRefreshByNoMove();
  // The refresh the player has earned, adding `multiple` to the score multiple.
  void RefreshScoreMultiple(int multiple);

  int ScoreMultiple() const { return _scoreMultiple ? _scoreMultiple->Value() : 0; }
  int LevelUpCount() const { return _levelUpCount ? _levelUpCount->Value() : 0; }
  int DelLineCount() const { return _delLineCount ? _delLineCount->Value() : 0; }
  bool CanMapRefresh() const { return _canMapRefresh && _canMapRefresh->Value(); }
  const Color& RandomColor() const { return _randomColor; }

 private:
  void OnCellsMoved(int startIndex, int moved, bool arrived) override;
  // Brings a stored record into [lo, int max] (one error line when it was not).
  static void ClampRecord(RecordInt& record, int lo);
  void OfferRefresh();

  std::unique_ptr<RecordInt> _scoreMultiple;
  std::unique_ptr<RecordInt> _levelUpCount;
  std::unique_ptr<RecordInt> _delLineCount;
  std::optional<PrefsBool> _canMapRefresh;
  Color _randomColor{1.f, 1.f, 1.f, 1.f};
};

}  // namespace tenfold
