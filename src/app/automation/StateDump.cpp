/*
 * Builds the JSON object of a state dump. DumpState writes the clock, loading, screen, theme,
 * language and music keys itself, then passes the same object to DescribeGame, which adds the game
 * keys and calls DescribeLeaderboard for the last one. Managers are looked up with FindInstance,
 * and a missing one gives a null or a plain default.
 */
#include "app/automation/StateDump.h"

#include "engine/core/Clock.h"
#include "foundation/Main.h"
#include "play/presentation/ThemeManager.h"
#include "play/sound/SoundManager.h"
#include "uikit/LoadingManager.h"
#include "uikit/UIManager.h"

namespace tenfold {

nlohmann::json DumpState(const IClock& clock) {
  nlohmann::json j = nlohmann::json::object();
  j["frame"] = clock.FrameCount();
  j["time"] = clock.Time();
  Main* main = Main::FindInstance();
  j["first_launch"] = main ? nlohmann::json(main->IsFirstLaunchGame()) : nlohmann::json();
  LoadingManager* loading = LoadingManager::FindInstance();
  j["loading"] = loading ? loading->IsLoading() : false;
  nlohmann::json screens = nlohmann::json::array();
  std::string current;
  if (UIManager* ui = UIManager::FindInstance()) {
    for (const std::string& name : ui->ShowingViews()) screens.push_back(name);
    current = ui->CurrentView_Name();
  }
  j["screens"] = std::move(screens);
  // No current screen is written as null, not as an empty text.
  j["current_screen"] = current.empty() ? nlohmann::json() : nlohmann::json(current);
  ThemeManager* themes = ThemeManager::FindInstance();
  j["theme"] = themes ? themes->ThemeIndex() : 0;
  // Reports "zh" for each language other than English, and also while there is no Main.
  j["language"] = main && main->CurrentLanguage() == EAppLanguage::English ? "en" : "zh";
  const SoundManager* sound = SoundManager::FindInstance();
  const std::string music = sound ? sound->Output().CurrentMusic() : "";
  j["music"] = music.empty() ? nlohmann::json() : nlohmann::json(music);
  DescribeGame(j);
  return j;
}

}  // namespace tenfold
