#pragma once
// StatisticsUI: the lifetime statistics of each playable mode. Each tab shows
// its mode's best score; the selected tab's mode fills the eight lines (games
// won, best score, merges, rows removed, the longest runs without a tip and
// without an undo, best time and time played as mm:ss) and the chart of its
// last finished games; under it, the daily deal's streak and best streak. A mode without a board leaves the lines as they were.
// Back and the back key close it.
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

  EGameMode _selected = EGameMode::Classic;
  Text* Txt_Daily = nullptr;  // the daily deal's streak and best streak
  HistoryChart _chart;
};

}  // namespace tenfold
