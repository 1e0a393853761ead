#include "PlayFixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "board/records/MapSaver.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Tween.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/guide/GuideManager.h"
#include "play/input/InteractableImage.h"
#include "play/input/SelectHandler.h"
#include "play/player/HintManager.h"
#include "play/presentation/BoomSelectHandler.h"
#include "progress/config/ConfigManager.h"
#include "support/HeadlessFrame.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold::test {

namespace {
// Side of a square cell in scene units; nine of them make the width of the list content.
constexpr float kCell = 60.f;

// Records its shows into the fixture's list.
class StandInScreen final : public UIBase {
 public:
  // The list belongs to the fixture and is declared ahead of its Boot, so it is still there when
  // the screens go.
  explicit StandInScreen(std::vector<ShownScreen>* log) : _log(log) {}
  void OnShow(const UIArgs& args) override { _log->push_back({UIName(), args}); }

 private:
  std::vector<ShownScreen>* _log;
};

const char* const kScreens[] = {
    "GameUI", "MenuUI",       "GameWinUI", "GameLoseUI", "ChooseLvInitUI",
    "HintUI", "MessageBoxUI", "FlyPropUI", "PauseUI"};

// Texts come from the game's own tables; the screens are stand-ins whose
// templates live next to these tests.
ScreenKit StandInScreens(std::vector<ShownScreen>& shown) {
  // The kit keeps the address of `shown`, not a copy, and each registered factory passes it on. A
  // screen created late in a test thus still reports into the same list.
  ScreenKit kit;
  kit.table = [log = &shown](UIManager_GetUIClass& registry) {
    for (const char* name : kScreens)
      registry.Register(name, [log] { return std::make_unique<StandInScreen>(log); });
  };
  return kit;
}

std::filesystem::path PlayFixtureScreens() {
  return std::filesystem::path(TENFOLD_TESTS_DIR) / "play" / "fixtures";
}

Node& MakeCellView(Node& content, int position) {
  Node& node = content.CreateChild("Cell" + std::to_string(position));
  RectTransform& rect = node.Transform();
  rect.anchorMin = rect.anchorMax = {0.f, 1.f};
  rect.sizeDelta = {kCell, kCell};
  // Lays cells out nine to a row from the top left, y going down, with the half cell added because
  // the position is that of the centre. Position 22 is column 4, row 2: x = 4 * 60 + 30 = 270 and
  // y = -2 * 60 - 30 = -150.
  rect.anchoredPosition = {(position % 9) * kCell + kCell / 2, -(position / 9) * kCell - kCell / 2};
  Node& bg = node.CreateChild("BG");
  bg.Transform().Stretch();
  // The background must not catch touches meant for the InteractableImage on the cell's root.
  bg.AddComponent<Image>().raycastTarget = false;
  Node& num = node.CreateChild("Num");
  num.Transform().Stretch();
  num.AddComponent<Text>();
  node.AddComponent<InteractableImage>();
  node.AddComponent<NumItem>();
  return node;
}
}  // namespace

// ---- grid -------------------------------------------------------------------

void AllInSightGrid::Init(int cellCount) {
  _count = cellCount;
  Rebind();
}

void AllInSightGrid::BuiltPositions(std::vector<int>& out) const {
  out.clear();
  for (int p = 0; p < _count; ++p) out.push_back(p);
}

// Searches by the cell a view holds now, not by position. A null cell is turned away explicitly,
// since a view holding no cell would otherwise compare equal to it.
ICellView* AllInSightGrid::ViewOf(const NumNode* cell) const {
  for (std::size_t p = 0; p < _views.size(); ++p)
    if (_bound[p] && cell != nullptr && _views[p]->GetNumNode() == cell) return _views[p];
  return nullptr;
}

void AllInSightGrid::CellViews(std::vector<ICellView*>& out) const {
  out.clear();
  for (std::size_t p = 0; p < _views.size(); ++p)
    if (_bound[p]) out.push_back(_views[p]);
}

void AllInSightGrid::RefreshViews() {
  for (std::size_t p = 0; p < _views.size(); ++p)
    if (_bound[p]) _views[p]->Refresh();
}

// Looks at the views created so far, not at the bound ones. After the board shrinks, or after a
// test calls Uninit on a view, the same view is still returned for its position.
NumItem* AllInSightGrid::View(int position) const {
  return position >= 0 && position < static_cast<int>(_views.size()) ? _views[position] : nullptr;
}

// Lets go of every bound view, then binds afresh. Going from 27 cells to 30 collects 27, creates 3
// and binds 30; going back to 18 collects 30, binds 18 and keeps the other 12 inactive for later.
// Without a bind action nothing counts as bound, so the queries find no view.
void AllInSightGrid::Rebind() {
  for (std::size_t p = 0; p < _views.size(); ++p) {
    // Collecting comes before any binding, so a view has let go of its old cell when it is given
    // the next one.
    if (_bound[p] && _collect) _collect(_views[p], static_cast<int>(p));
    _bound[p] = false;
  }
  while (static_cast<int>(_views.size()) < _count) {
    Node& node = MakeCellView(*_content, static_cast<int>(_views.size()));
    _views.push_back(node.GetComponent<NumItem>());
    _bound.push_back(false);
  }
  for (std::size_t p = 0; p < _views.size(); ++p) {
    const bool inUse = static_cast<int>(p) < _count;
    _views[p]->GetNode().SetActive(inUse);
    if (inUse && _bind) {
      _bind(_views[p], static_cast<int>(p));
      _bound[p] = true;
    }
  }
}

// ---- fixture ------------------------------------------------------------------

PlayFixture::PlayFixture() : boot(BootOptions{TENFOLD_ASSETS_DIR, StandInScreens(shown), nullptr, PlayFixtureScreens()}) {
  // A fixed seed, set before the managers start, makes random draws repeat from run to run.
  tc.ctx.ReseedGlobalRandom(20240611);
  if (!boot.Start({RunOptions::Reach::Managers})) throw std::runtime_error("the managers did not start");

  // The board scene: the endless boards' list view, the survival grid and
  // the bomb marker, at the paths the handlers look for.
  Scene& s = scene();
  Node& classicRoot = s.CreateRoot("Map_Classic");
  classicRoot.Transform().Stretch();
  Node& scrollNode = classicRoot.CreateChild("Scroll View");
  scrollNode.Transform().Stretch();
  Node& viewport = scrollNode.CreateChild("Viewport");
  viewport.Transform().Stretch();
  Node& content = viewport.CreateChild("Content");
  content.Transform().anchorMin = content.Transform().anchorMax = {0.f, 1.f};
  content.Transform().pivot = {0.f, 1.f};
  // Nine cells wide, and tall enough for 66 rows of 60, so test boards lie within the content.
  content.Transform().sizeDelta = {9 * kCell, 4000.f};
  listContent = &content;
  auto& view = scrollNode.AddComponent<ScrollView>();
  view.SetContent(&content);
  view.SetViewport(&viewport);
  boardScroll = &scrollNode.AddComponent<BoardScroll>();
  Node& survivalRoot = s.CreateRoot("Map_Survival");
  survivalRoot.CreateChild("MapGrid");
  Node& bottom = s.CreateRoot("Map_Bottom");
  Node& mask = bottom.CreateChild("MaskRect");
  mask.CreateChild("BoomTip");

  GuideManager::Instance().Initialize();
  // Runs after Map_Bottom and its BoomTip were created, because the handler looks its marker up in
  // the scene.
  BoomSelectHandler::Instance().BindScene();

  classic = std::make_unique<Map_Classic>();
  dynamic = std::make_unique<Map_Dynamic>();
  easy = std::make_unique<Map_Easy>();
  survival = std::make_unique<Map_Survival>();
  // The three endless boards share the list view, as in the scene; each has
  // its own set of views here, only the classic one lies in the list content.
  Node& spare = s.CreateRoot("SpareGrids");
  classicGrid = std::make_unique<AllInSightGrid>(content);
  dynamicGrid = std::make_unique<AllInSightGrid>(spare.CreateChild("Dynamic"));
  easyGrid = std::make_unique<AllInSightGrid>(spare.CreateChild("Easy"));
  classic->imgParent = classicGrid.get();
  dynamic->imgParent = dynamicGrid.get();
  easy->imgParent = easyGrid.get();
  for (Map_Endless* board : {static_cast<Map_Endless*>(classic.get()),
                             static_cast<Map_Endless*>(dynamic.get()), static_cast<Map_Endless*>(easy.get())})
    board->scroll = boardScroll;
  // Awake comes after each endless board was given its grid and scroll above, so both are in place
  // when it runs. The survival board gets neither here.
  for (MapBase* board : {static_cast<MapBase*>(classic.get()), static_cast<MapBase*>(dynamic.get()),
                         static_cast<MapBase*>(easy.get()), static_cast<MapBase*>(survival.get())})
    board->Awake();
  LevelManager::Instance().BindBoards(classic.get(), dynamic.get(), survival.get(), easy.get());
}

// The boards are destroyed with the members right after this body. Clearing the bindings and
// CurMap first keeps LevelManager from pointing at boards that are gone.
PlayFixture::~PlayFixture() {
  // The views hold hooks into cells of the boards; the boards go first.
  LevelManager::Instance().BindBoards(nullptr, nullptr, nullptr, nullptr);
  LevelManager::Instance().CurMap = nullptr;
}

Scene& PlayFixture::scene() const {
  return SceneHolder::Instance().Current();
}

void PlayFixture::Frame(float dt) {
  StepHeadlessFrame(tc.clock, scene(), dt);
}

void PlayFixture::Wait(float seconds) {
  // The small allowance stops a sum of frame times that lands a hair below the target from costing
  // one more frame: 0.05 s is meant to be 3 frames, not 4.
  const double end = tc.clock.Time() + seconds - 1e-4;
  while (tc.clock.Time() < end) Frame();
}

// A failed ASSERT leaves this helper but not the test that called it; the touch is then simply not
// sent.
void PlayFixture::Down(int position, int finger) {
  NumItem* view = View(position);
  ASSERT_NE(view, nullptr) << "no view at " << position;
  scene().Events().PointerDown(view->GetNode().WorldCenter(), finger);
}

void PlayFixture::MoveTo(int position, int finger) {
  NumItem* view = View(position);
  ASSERT_NE(view, nullptr) << "no view at " << position;
  scene().Events().PointerMove(view->GetNode().WorldCenter(), finger);
}

// Releases where the finger last was, as the input state knows it. A finger that is not down is
// released at the origin.
void PlayFixture::Up(int finger) {
  const Touch* touch = nullptr;
  for (const Touch& t : scene().GetInput().touches)
    if (t.fingerId == finger) touch = &t;
  scene().Events().PointerUp(touch ? touch->position : Vec2{}, finger);
}

// The frame between press and release lets per-frame code see the finger down, and the one after
// lets it react to the release.
void PlayFixture::Tap(int position) {
  Down(position);
  Frame();
  Up();
  Frame();
}

void PlayFixture::StartFixedClassic() {
  GameManager::Instance().SetGameMode(EGameMode::Classic);
  // The chooser closes itself when the player picks, then starts the game.
  UIManager::Instance().CloseGameUI("ChooseLvInitUI");
  GameManager::Instance().InitClassicMap(true);
  Frame();
}

// The mode comes first because it selects the board that ResetCurMapFixed then fills. The closing
// frame lets per-frame work, such as the coalesced save, catch up.
void PlayFixture::StartWith(EGameMode mode, const std::vector<int>& values) {
  LevelManager& level = LevelManager::Instance();
  level.SetMode(mode);
  level.ResetCurMapFixed(values);
  GameManager::Instance().StartGame();
  Frame();
}

// Needs a game to have been started: CurMap is dereferenced without a check.
MapBase& PlayFixture::Cur() const {
  return *LevelManager::Instance().CurMap;
}

std::string PlayFixture::BoardText() const {
  return Cur().GetMapSaver().CurNodeListText();
}

NumNode* PlayFixture::Cell(int position) const {
  const auto& cells = Cur().NodeList;
  return position >= 0 && position < static_cast<int>(cells.size()) ? cells[position] : nullptr;
}

bool PlayFixture::Showing(const std::string& name) const {
  return UIManager::Instance().IsTheUIShowing(name);
}

int PlayFixture::ShowCount(const std::string& name) const {
  return static_cast<int>(
      std::count_if(shown.begin(), shown.end(), [&](const ShownScreen& s) { return s.name == name; }));
}

// Walks backwards to find the latest show. The pointer goes into `shown`, so it is good only until
// another screen is shown and the vector may move its elements.
const ShownScreen* PlayFixture::LastShown(const std::string& name) const {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::string PlayFixture::Text(int id) const {
  return ConfigManager::Instance().GetTextContent(id);
}

}  // namespace tenfold::test
