/*
 * Scatters star images over the corners of the board's cell grid and reuses their nodes from game
 * to game. BindScene registers the game callbacks, loads the sprite list and builds one layer per
 * board. A game start then goes through ShowStars, which takes back the stars in use and lets the
 * chosen layer decorate its lines; added numbers extend the endless layer. The layers keep no list
 * of stars: they ask the manager for random draws, nodes and sprites, so both share one pool.
 * Before BindScene there is no layer, and a game start places nothing.
 */
#include "play/presentation/BoardStarManager.h"

#include "board/MapBase.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/MDebug.h"
#include "play/game/GameManager.h"
#include "play/game/LevelManager.h"
#include "play/presentation/StarConfig.h"
#include "play/presentation/SurvivalGrid.h"
#include "uikit/CommonFunction_Resources.h"

namespace tenfold {

// ---- StarRoot ------------------------------------------------------------------

StarRoot::StarRoot(BoardStarManager& manager, Node& root, int minRow, float cellSize)
    : _manager(manager), _root(&root), _minRow(minRow), _cellSize(cellSize) {}

// Rounds up, so a partly filled last row counts as a row: with 9 cells a line, 28 cells give (28 +
// 8) / 9 = 4.
int StarRoot::RowsOfCells() const {
  const int cells = _manager.CellCount(*this);
  return (cells + Const::CountPerLine - 1) / Const::CountPerLine;
}

void StarRoot::ShowStar() {
  _curRow = std::max(_minRow, RowsOfCells());
  for (int line = 1; line < _curRow; ++line) SetOneLineStar(line);
}

void StarRoot::UpdateMoreStar() {
  const int end = std::max(RowsOfCells(), _curRow);
  for (int line = _curRow; line < end; ++line) SetOneLineStar(line);
  _curRow = end;
}

// The upper bound is exclusive, so + 1 takes in the right edge: 9 columns have corners 0 to 9.
// Half the draws ask for a second star; when it falls on the first one's corner it is dropped, so
// two stars never share a corner.
void StarRoot::SetOneLineStar(int line) {
  const int a = _manager.Range(0, _curColumn + 1);
  if (_manager.Range(0, 2) == 0) {
    SetOneStar(line, a);
    return;
  }
  const int b = _manager.Range(0, _curColumn + 1);
  SetOneStar(line, a);
  if (b != a) SetOneStar(line, b);
}

void StarRoot::SetOneStar(int line, int corner) {
  Node* root = _root.Get();
  if (!root) return;
  Node* star = _manager.SpawnStarItem(*root);
  if (!star) return;
  Vec2 size;
  star->GetComponent<Image>()->sprite = _manager.GetRandomSprite(size);
  star->Transform().sizeDelta = size;
  star->Transform().anchoredPosition = {static_cast<float>(corner) * _cellSize,
                                        -static_cast<float>(line) * _cellSize};
  // A star is its picture: the ones out of sight on a long board are left
  // out of the drawing's walks.
  star->SetDrawsWithin(0.f);
}

// ---- BoardStarManager -----------------------------------------------------------

BoardStarManager::BoardStarManager() : _random(std::make_unique<Random>(Random::SystemSeed())) {}
BoardStarManager::~BoardStarManager() {
  if (GameManager* game = GameManager::FindInstance()) {
    game->OnGameStart.Remove(MAKE_CALLBACK(this, &BoardStarManager::OnGameStart));
    game->OnNumbersAdded.Remove(MAKE_CALLBACK(this, &BoardStarManager::OnAddNumber));
  }
}

int BoardStarManager::Range(int minIncl, int maxExcl) {
  return _random->Range(minIncl, maxExcl);
}

void BoardStarManager::LoadSprites() {
  _starSpts.clear();
  const auto text = Resources::ReadText(kConfigPath);
  std::string why = "cannot be read";
  const auto sprites = text ? StarConfig::Parse(*text, &why) : std::nullopt;
  // A failed read or parse leaves an empty list to walk, so the cause is reported once, below the
  // loop.
  for (const StarSprite& sprite : sprites ? *sprites : std::vector<StarSprite>{}) {
    // The theme's picture (its path pattern was set before the scene loaded).
    std::string path = CommonFunction::LoadResourceSprite(sprite.name);
    // Names the theme has no picture for are skipped, so GetRandomSprite cannot draw an empty path
    // from the list.
    if (!path.empty()) _starSpts.push_back({std::move(path), sprite.size});
  }
  if (!sprites)
    MDebug::LogError(std::string("[BoardStarManager] ") + kConfigPath + ".json " + why + "; no stars are shown");
  else if (_starSpts.empty())
    MDebug::LogError(std::string("[BoardStarManager] no star sprites in ") + kConfigPath);
}

bool BoardStarManager::BindScene(Scene& scene) {
  // Every game starts a fresh decoration; added numbers extend it.
  GameManager& game = GameManager::Instance();
  game.OnGameStart.Add(MAKE_CALLBACK(this, &BoardStarManager::OnGameStart));
  game.OnNumbersAdded.Add(MAKE_CALLBACK(this, &BoardStarManager::OnAddNumber));
  LoadSprites();
  // The handles belong to the layers of an earlier binding, and _curStarRoot points into an object
  // that is replaced below, so they are dropped first.
  _usingItems.clear();
  _noUseItems.clear();
  _curStarRoot = nullptr;
  auto makeLayer = [&scene](const char* parentPath) -> Node* {
    Node* parent = scene.Find(parentPath);
    if (!parent) {
      MDebug::LogError(std::string("[BoardStarManager] the scene lacks ") + parentPath);
      return nullptr;
    }
    Node& layer = parent->CreateChild(kRootName);
    // Behind the cells, from the parent's top-left corner.
    layer.SetAsFirstSibling();
    RectTransform& rect = layer.Transform();
    // A layer of zero size pinned to the parent's top-left corner keeps star positions independent
    // of the parent's size, which changes little for them when the content grows.
    rect.anchorMin = rect.anchorMax = {0.f, 1.f};
    rect.pivot = {0.f, 1.f};
    rect.sizeDelta = {0.f, 0.f};
    return &layer;
  };
  Node* endless = makeLayer(kEndlessParent);
  Node* survival = makeLayer(kSurvivalParent);
  _endlessStarRoot =
      endless ? std::make_unique<StarRoot>(*this, *endless, kEndlessMinRow, kEndlessCell) : nullptr;
  if (survival) {
    survival->Transform().anchoredPosition = {0.1f, -0.8f};
    // The survival grid states its own cell width; without that component the endless width stands
    // in.
    const auto* grid = survival->Parent()->GetComponent<SurvivalGrid>();
    _survivalStarRoot =
        std::make_unique<StarRoot>(*this, *survival, kSurvivalMinRow, grid ? grid->NodeWidth : kEndlessCell);
  } else {
    _survivalStarRoot.reset();
  }
  // One missing parent gives false, yet the layer that was found still works: ShowStars checks the
  // chosen layer for null.
  return endless && survival;
}

// The layer passed in is not looked at: the count is that of the current board. Without a board it
// is 0, and the layer falls back to its minimum rows.
int BoardStarManager::CellCount(const StarRoot&) const {
  const LevelManager* level = LevelManager::FindInstance();
  const MapBase* board = level ? level->CurMap : nullptr;
  return board ? static_cast<int>(board->NodeList.size()) : 0;
}

void BoardStarManager::ShowStars(EGameMode mode) {
  // Walks a copy, because RecycleStarItem erases from _usingItems.
  for (const NodeHandle& item : std::vector<NodeHandle>(_usingItems))
    if (Node* node = item.Get()) RecycleStarItem(*node);
  _usingItems.clear();
  _curMode = mode;
  // Modes other than Survival share the endless layer.
  _curStarRoot = mode == EGameMode::Survival ? _survivalStarRoot.get() : _endlessStarRoot.get();
  if (_curStarRoot) _curStarRoot->ShowStar();
}

void BoardStarManager::OnGameStart() {
  ShowStars(LevelManager::Instance().GameMode);
}

void BoardStarManager::OnAddNumber() {
  if (_curMode == EGameMode::Survival || !_curStarRoot) return;
  _curStarRoot->UpdateMoreStar();
}

// Takes spare nodes from the back until one is still alive; handles whose node is gone are thrown
// away. A star last used in the other layer changes parent, and a new node is made once the spares
// run out.
Node* BoardStarManager::SpawnStarItem(Node& parent) {
  Node* item = nullptr;
  while (!_noUseItems.empty() && !item) {
    item = _noUseItems.back().Get();
    _noUseItems.pop_back();
  }
  if (item) {
    if (item->Parent() != &parent) item->SetParent(&parent, false);
  } else {
    item = &parent.CreateChild("Star");
    RectTransform& rect = item->Transform();
    rect.anchorMin = rect.anchorMax = {0.f, 1.f};
    Image& image = item->AddComponent<Image>();
    // Stars must not catch the taps meant for the cells.
    image.raycastTarget = false;
  }
  item->SetActive(true);
  _usingItems.push_back(item);
  return item;
}

// Call it once per use: a node listed twice as spare would be handed out twice. Dead handles are
// swept from the used list in the same pass.
void BoardStarManager::RecycleStarItem(Node& item) {
  item.SetActive(false);
  std::erase_if(_usingItems, [&item](const NodeHandle& h) { return h.Get() == &item || !h; });
  _noUseItems.push_back(&item);
}

std::string BoardStarManager::GetRandomSprite(Vec2& size) {
  // With no sprites there is no index to draw, so the star gets no picture and zero size.
  if (_starSpts.empty()) {
    size = {0.f, 0.f};
    return {};
  }
  const Sprite& s = _starSpts[static_cast<std::size_t>(Range(0, static_cast<int>(_starSpts.size())))];
  size = s.size;
  return s.name;
}

}  // namespace tenfold
