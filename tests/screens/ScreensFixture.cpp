/*
 * Builds a whole headless game for one test and drives it the way a player would. Each constructor
 * ends in SetUpGame, which fills the store, starts the managers and only then makes the boards.
 * Tests act through StartWith, Tap, Key and Frame, and read the result back from the loaded
 * screens' nodes or the current board. The fixture owns the boards while LevelManager is handed
 * bare pointers to them, so the destructor has to take those back.
 */
#include "ScreensFixture.h"

#include <stdexcept>
#include "board/records/MapSaver.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/KeyFeed.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/SelectHandler.h"
#include "play/player/PlayerData.h"
#include "play/presentation/BoomSelectHandler.h"
#include "play/presentation/ThemeManager.h"
#include "progress/config/ConfigManager.h"
#include "screens/RegisterScreens.h"
#include "support/HeadlessFrame.h"
#include "support/PopupsSeen.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold::test {

namespace {
BootOptions GameBoot() {
  BootOptions options;
  options.assets = TENFOLD_ASSETS_DIR;
  options.screens = GameScreenKit();
  // Completed achievements stay off the screens unless a test shows them
  // (AchievementPopups): most of these tests tap through screens that an
  // achievement's pop-up would cover.
  options.screens.afterManagers = nullptr;
  return options;
}
}  // namespace

ScreensFixture::ScreensFixture() : boot(GameBoot()) {
  SetUpGame();
}

ScreensFixture::ScreensFixture(ISettingsStore& store) : tc(store), boot(GameBoot()) {
  SetUpGame();
}

ScreensFixture::ScreensFixture(ISettingsStore& store, const std::function<void(ISettingsStore&)>& beforeManagers)
    : tc(store), boot(GameBoot()) {
  SetUpGame(beforeManagers);
}

void ScreensFixture::SetUpGame(const std::function<void(ISettingsStore&)>& beforeManagers) {
  ISettingsStore& store = tc.ctx.Store();
  tc.ctx.ReseedGlobalRandom(20240611);
  scene().SetScreenSize({720.f, 1280.f});  // the game's design size

  // The colour theme was chosen on an earlier run.
  store.SetInt(ThemeManager::kHasChooseThemeKey, 1);
  PinDayWithPopupsSeen(store);
  // The hook can override the values stored above it, but not the launch key, which is written
  // further down.
  if (beforeManagers) beforeManagers(store);
  // Throws because a gtest ASSERT cannot be used in a constructor, and this runs from one. The
  // fixture's destructor is then not run.
  if (!boot.Start({RunOptions::Reach::Managers})) throw std::runtime_error("the managers did not start");

  // The bomb marker's place in the board scene.
  Node& bottom = scene().CreateRoot("Map_Bottom");
  bottom.CreateChild("MaskRect").CreateChild("BoomTip");

  // Launched before: no first-run tutorial in these tests.
  store.SetInt(GuideManager::kLaunchKey, 1);
  PlayerData::Instance().GiveDefaultProp();
  GuideManager::Instance().Initialize();
  BoomSelectHandler::Instance().BindScene();

  classic = std::make_unique<Map_Classic>();
  dynamic = std::make_unique<Map_Dynamic>();
  easy = std::make_unique<Map_Easy>();
  survival = std::make_unique<Map_Survival>();
  daily = std::make_unique<Map_Daily>();
  for (MapBase* board : {static_cast<MapBase*>(classic.get()), static_cast<MapBase*>(dynamic.get()),
                         static_cast<MapBase*>(easy.get()), static_cast<MapBase*>(survival.get()),
                         static_cast<MapBase*>(daily.get())})
    board->Awake();
  // The arguments go classic, dynamic, survival, easy, which is not the order the boards are made
  // in above.
  LevelManager::Instance().BindBoards(classic.get(), dynamic.get(), survival.get(), easy.get());
  LevelManager::Instance().BindDailyBoard(daily.get());
}

ScreensFixture::~ScreensFixture() {
  // This body runs before the members are destroyed, so the screens go while the boards still
  // exist. The pointers are then cleared because the LevelManager instance is reached globally and
  // would otherwise point at freed boards.
  UIManager::Instance().DestroyAllGameUI();
  LevelManager::Instance().BindBoards(nullptr, nullptr, nullptr, nullptr);
  LevelManager::Instance().BindDailyBoard(nullptr);
  LevelManager::Instance().CurMap = nullptr;
}

Scene& ScreensFixture::scene() const {
  return SceneHolder::Instance().Current();
}

void ScreensFixture::Frame(float dt) {
  StepHeadlessFrame(tc.clock, scene(), dt);
  // Comes after the step, so a key fed through Key() between frames reaches that step before the
  // feed moves on.
  KeyFeed::Current().BeginFrame();
}

// The mode is set first because the reset works on the current board. SetMode's result is ignored:
// the fixed values are dealt even if a saved game was restored.
void ScreensFixture::StartWith(EGameMode mode, const std::vector<int>& values) {
  LevelManager& level = LevelManager::Instance();
  level.SetMode(mode);
  level.ResetCurMapFixed(values);
  GameManager::Instance().StartGame();
  Frame();
}

Node* ScreensFixture::Widget(const std::string& screen, const std::string& path) const {
  Node* root = UIManager::Instance().GetGameUIRoot(screen);
  return root ? root->Find(path) : nullptr;
}

std::string ScreensFixture::TextOf(const std::string& screen, const std::string& path) const {
  Node* node = Widget(screen, path);
  tenfold::Text* text = node ? node->GetComponent<tenfold::Text>() : nullptr;
  // A marker naming the path keeps a missing node or text from passing for an empty string, and
  // shows up in the failed comparison.
  return text ? text->text : "<no text at " + screen + "/" + path + ">";
}

// False for a missing screen or node as well as for a hidden one.
bool ScreensFixture::Shown(const std::string& screen, const std::string& path) const {
  Node* node = Widget(screen, path);
  return node && node->ActiveInHierarchy();
}

void ScreensFixture::Tap(const std::string& screen, const std::string& path) {
  Node* node = Widget(screen, path);
  ASSERT_NE(node, nullptr) << screen << "/" << path;
  // The point is taken once, and the node is not touched again, so press and release land on the
  // same spot even if the press moves or removes the widget.
  const Vec2 at = node->WorldCenter();
  scene().Events().PointerDown(at);
  Frame();
  scene().Events().PointerUp(at);
  Frame();
}

void ScreensFixture::Key(const std::string& name, bool ctrl) {
  KeyFeed::Current().Press(name, ctrl);
}

bool ScreensFixture::Showing(const std::string& name) const {
  return UIManager::Instance().IsTheUIShowing(name);
}

std::string ScreensFixture::Text(int id) const {
  return ConfigManager::Instance().GetTextContent(id);
}

// Empty when there is no current board, and -1 for a null entry. The active flag is not consulted,
// so a cleared cell still gives its number.
std::vector<int> ScreensFixture::BoardValues() const {
  std::vector<int> values;
  if (MapBase* map = LevelManager::Instance().CurMap)
    for (NumNode* cell : map->NodeList) values.push_back(cell ? cell->Number : -1);
  return values;
}

}  // namespace tenfold::test
