/*
 * Fills the statistics screen from the MapSaver of the selected mode's board. OnInitialize wires
 * the buttons, binds the chart and measures the line spacing; OnShow refreshes the tab scores and
 * then goes through SelectTab, which stores _selected, lights the tab and calls RefreshLines.
 * Nothing here listens for changes, so the figures date from the last show or tab switch.
 */
#include "screens/records/StatisticsUI.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "board/MapBase.h"
#include "board/records/MapSaver.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "foundation/Main.h"
#include "play/game/DailyDealManager.h"
#include "play/game/LevelManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/common/ScreenStyle.h"
#include "screens/common/ScreenText.h"
#include "screens/deal/DailyTexts.h"
#include "screens/records/StatisticsFormat.h"
#include "uikit/UIButton.h"
#include "uikit/UIManager.h"

namespace tenfold {

namespace {
// Must keep the order of kTabs in the base class: index i picks the mode here and the widgets
// bound there.
constexpr std::array<EGameMode, 4> kModes{EGameMode::Classic, EGameMode::Dynamic, EGameMode::Survival,
                                          EGameMode::Easy};

// Null when the mode has no board; callers then skip their update instead of showing zeros.
const MapSaver* SaverOf(EGameMode mode) {
  const MapBase* board = LevelManager::Instance().BoardOf(mode);
  return board ? &board->GetMapSaver() : nullptr;
}
}  // namespace

void StatisticsUI::OnInitialize(Node* uiRoot) {
  StatisticsUIBase::OnInitialize(uiRoot);
  ScreenStyle::AddPressFeedback(uiRoot);
  if (Btn_BtnBack) Btn_BtnBack->onClick.AddListener([this] { BtnEvent_BtnBack(); });
  if (Node* daily = uiRoot ? uiRoot->Find("Daily/Text") : nullptr) Txt_Daily = daily->GetComponent<Text>();
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    const EGameMode mode = kModes[i];
    if (Btn_Tabs[i]) Btn_Tabs[i]->onClick.AddListener([this, mode] { SelectTab(mode); });
    // The layout's active "On" names the tab shown first.
    if (Gobj_TabOn[i] && Gobj_TabOn[i]->ActiveSelf()) _selected = mode;
  }
  _chart.Bind(Tran_Bars, Tran_Bar, Img_WinDot ? Img_WinDot->color : Rgba::White(),
              Img_LossDot ? Img_LossDot->color : Rgba::White());
  for (std::size_t i = 0; i < kLineCount; ++i)
    Tran_Lines[i] = uiRoot ? uiRoot->Find("Lines/Line" + std::to_string(i + 1)) : nullptr;
  // Measured here, before StackLines moves anything. After a survival layout Line1 is hidden at
  // the top and Line2 has closed up to the same height, so measuring then would give a step of 0.
  if (Tran_Lines[0] && Tran_Lines[1]) {
    _lineTop = Tran_Lines[0]->Transform().anchoredPosition.y;
    _lineStep = Tran_Lines[1]->Transform().anchoredPosition.y - _lineTop;
  }
}

void StatisticsUI::StackLines(EGameMode mode) {
  // A survival game is never won and its cells fall instead of leaving rows:
  // games won, rows removed and the best (winning) time stay at nothing there.
  constexpr std::size_t kNotInSurvival[] = {0, 3, 6};
  std::size_t row = 0;
  for (std::size_t i = 0; i < kLineCount; ++i) {
    Node* line = Tran_Lines[i];
    if (!line) continue;
    const bool shown = mode != EGameMode::Survival ||
                       std::find(std::begin(kNotInSurvival), std::end(kNotInSurvival), i) == std::end(kNotInSurvival);
    line->SetActive(shown);
    if (!shown) continue;
    // row advances only for shown lines, which closes the gaps. With a top of 0 and a step of -40,
    // survival puts index 1 at 0, index 2 at -40 and index 4 at -80.
    line->Transform().anchoredPosition.y = _lineTop + _lineStep * static_cast<float>(row++);
  }
}

void StatisticsUI::OnShow(const UIArgs& args) {
  StatisticsUIBase::OnShow(args);
  RefreshTabs();
  // Selects even an unchanged tab again, because this is what reloads the lines and the chart on
  // each show.
  SelectTab(_selected);
  if (Txt_Daily)
    Txt_Daily->text = DailyTexts::StatisticsLine(DailyDealManager::Instance().CurrentStreak(),
                                                 DailyDealManager::Instance().BestStreak());
  Main::Instance().AddKeyEscapeEvt([this] { BtnEvent_BtnBack(); });
}

void StatisticsUI::OnClose() {
  // Takes off whatever handler is on top, so anything that pushed one after OnShow must have
  // removed it by now.
  Main::Instance().RemoveTopKeyEscapeEvt();
  StatisticsUIBase::OnClose();
}

void StatisticsUI::BtnEvent_BtnBack() {
  UIManager::Instance().CloseGameUI(NAME);
}

void StatisticsUI::RefreshTabs() {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (const MapSaver* saver = SaverOf(kModes[i]); saver && Txt_TabScores[i])
      Txt_TabScores[i]->text = std::to_string(saver->Statistic().BestScore.Value());
}

void StatisticsUI::SelectTab(EGameMode mode) {
  // Stored first because RefreshLines reads _selected, not the argument.
  _selected = mode;
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (Gobj_TabOn[i]) Gobj_TabOn[i]->SetActive(kModes[i] == mode);
  RefreshLines();
}

// Writes the value before measuring, since the filler depends on the new text's width. The filler
// starts where the title ends: a title of 120 and a value of 60 leave it 300 of the 480. Without a
// filler or a title the value is still written.
void StatisticsUI::SetLine(std::size_t index, const std::string& value) {
  Text* title = Txt_LineTitles[index];
  Text* text = Txt_LineValues[index];
  if (text) text->text = value;
  Node* filler = Tran_LineFillers[index];
  if (!filler || !title || !text) return;
  const float titleWidth = title->PreferredWidth();
  filler->Transform().anchoredPosition.x = titleWidth;
  filler->Transform().sizeDelta.x = StatisticsFormat::FillerWidth(titleWidth, text->PreferredWidth());
}

void StatisticsUI::RefreshLines() {
  const MapSaver* saver = SaverOf(_selected);
  if (!saver) return;
  StackLines(_selected);
  const StatisticData& s = saver->Statistic();
  // Listed in the order of Line1 to Line8. The indexes in kNotInSurvival point into this list (0
  // games won, 3 rows removed, 6 best time), so reordering it means changing them too.
  const std::string values[kLineCount] = {
      std::to_string(s.WinGameCount.Value()),      std::to_string(s.BestScore.Value()),
      std::to_string(s.TotalMerge.Value()),        std::to_string(s.TotalDelLine.Value()),
      std::to_string(s.MaxStepWithoutTip.Value()), std::to_string(s.MaxStepWithoutUndo.Value()),
      StatisticsFormat::Time(s.BestTimer.Value()), StatisticsFormat::Time(s.TotalTimer.Value())};
  for (std::size_t i = 0; i < kLineCount; ++i) SetLine(i, values[i]);

  const std::vector<GameRecord>& games = saver->History().Games();
  _chart.Show(games);
  if (Gobj_Empty) Gobj_Empty->SetActive(games.empty());
  if (Txt_Best) {
    // Taken over the games HistoryChart::Shown returns, not from s.BestScore, so it can be lower
    // than the lifetime best in the lines.
    int best = 0;
    for (const GameRecord& game : HistoryChart::Shown(games)) best = std::max(best, game.score);
    Txt_Best->text = games.empty()
                         ? std::string()
                         : ScreenText::Format(ConfigManager::Instance().GetTextContent(kBestText), best);
  }
}

}  // namespace tenfold
