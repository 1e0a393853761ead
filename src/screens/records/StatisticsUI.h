#pragma once
// StatisticsUI: the lifetime statistics of each playable mode. Each tab shows
// its mode's best score; the selected tab's mode fills the eight lines (games
// won, best score, merges, rows removed, the longest runs without a tip and
// without an undo, best time and time played, times as the game screen shows
// them) and the chart of its last finished games; under it, the daily deal's
// streak and best streak. A survival game is never won: its tab leaves out
// the two lines of wins (games won, best time) and the others close up. A
// mode without a board leaves the lines as they were. Back and the back key
// close it.
#include "screens/records/HistoryChart.h"
#include "screens/records/StatisticsUIBase.h"

namespace tenfold {

class StatisticsUI : public StatisticsUIBase {
 public:
  static constexpr const char* NAME = "StatisticsUI";
  static constexpr int kBestText = 6523;

  void OnInitialize(Node* uiRoot) override;
  void OnShow(const UIArgs& args) override;
  void OnClose() override;

  void BtnEvent_BtnBack();
  void SelectTab(EGameMode mode);
  EGameMode Selected() const { return _selected; }

 private:
  void RefreshTabs();
  void RefreshLines();
  void SetLine(std::size_t index, const std::string& value);
  // Shows the lines the mode has, stacked from the top in their order.
  void StackLines(EGameMode mode);

  EGameMode _selected = EGameMode::Classic;
  Text* Txt_Daily = nullptr;  // the daily deal's streak and best streak
  HistoryChart _chart;
  std::array<Node*, kLineCount> Tran_Lines{};
  float _lineTop = 0.f, _lineStep = 0.f;  // the template's first line and spacing
};

}  // namespace tenfold
