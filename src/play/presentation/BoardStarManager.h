#pragma once
// BoardStarManager: the small stars on the corners of the board's cell grid,
// one or two per grid line, placed afresh at every game start so each game's
// background looks a little different. Decoration only: nothing is counted
// or stored.
//
// Two layers (StarRoot): one in the endless boards' scrolled content (at
// least 10 lines, growing downwards as numbers are added), one on the
// survival grid (12 lines, decorated once per game). Star images are kept
// for reuse: a new game takes back every star of the last one first.
//
// The sprites are the theme's ("star_<n>" through the picture path pattern);
// their names and sizes come from Config/StarConfig.
#include <memory>
#include <string>
#include <vector>

#include "board/rules/BoardGeometry.h"
#include "board/rules/GameWords.h"
#include "engine/scene/Math2D.h"
#include "engine/scene/Node.h"
#include "foundation/Singleton.h"

namespace tenfold {

class BoardStarManager;
class Random;
class Scene;

class StarRoot {
 public:
  StarRoot(BoardStarManager& manager, Node& root, int minRow, float cellSize);

  // Decorates lines 1 .. max(minRow, rows of cells) - 1.
  void ShowStar();
  // Decorates the lines added since, up to the rows of cells now.
  void UpdateMoreStar();
  void SetOneLineStar(int line);
  void SetOneStar(int line, int corner);

  Node* Root() const { return _root.Get(); }
  int CurRow() const { return _curRow; }

 private:
  int RowsOfCells() const;

  BoardStarManager& _manager;
  NodeHandle _root;
  int _minRow;
  int _curRow = 0;
  int _curColumn = Const::CountPerLine;
  float _cellSize;
};

class BoardStarManager : public Singleton<BoardStarManager> {
 public:
  static constexpr const char* kConfigPath = "Config/StarConfig";
  static constexpr const char* kEndlessParent = "/Map_Classic/Scroll View/Viewport/Content";
  static constexpr const char* kSurvivalParent = "/Map_Survival/MapGrid";
  static constexpr const char* kRootName = "StarRoot";
  static constexpr int kEndlessMinRow = 10;
  static constexpr int kSurvivalMinRow = 12;
  static constexpr float kEndlessCell = Const::CellWidth;

  BoardStarManager();
  ~BoardStarManager() override;

  // Builds the two layers in the loaded theme scene (and loads the sprites'
  // list). False, logged, when a parent is missing.
  bool BindScene(Scene& scene);

  // Bound to the controller's OnGameStart and OnNumbersAdded by BindScene.
  void OnGameStart();
  void ShowStars(EGameMode mode);
  void OnAddNumber();

  Node* SpawnStarItem(Node& parent);
  void RecycleStarItem(Node& item);
  std::string GetRandomSprite(Vec2& size);

  // Random draws, from the manager's own generator.
  int Range(int minIncl, int maxExcl);

  const std::vector<NodeHandle>& UsingItems() const { return _usingItems; }
  StarRoot* EndlessRoot() const { return _endlessStarRoot.get(); }
  StarRoot* SurvivalRoot() const { return _survivalStarRoot.get(); }
  StarRoot* CurRoot() const { return _curStarRoot; }
  // The number of cells on the current layer's board.
  int CellCount(const StarRoot& root) const;

 private:
  struct Sprite {
    std::string name;  // the picture's resource path
    Vec2 size;
  };
  void LoadSprites();

  std::unique_ptr<Random> _random;
  std::vector<Sprite> _starSpts;
  std::vector<NodeHandle> _noUseItems;
  std::vector<NodeHandle> _usingItems;
  std::unique_ptr<StarRoot> _endlessStarRoot;
  std::unique_ptr<StarRoot> _survivalStarRoot;
  StarRoot* _curStarRoot = nullptr;
  EGameMode _curMode = EGameMode::Classic;
};

}  // namespace tenfold
