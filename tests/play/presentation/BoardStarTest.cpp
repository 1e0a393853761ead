// The board's stars on the default theme's scene: which grid lines a game
// decorates, how the decoration grows with added rows, at most two stars a
// line and none on line 0, and star images reused from game to game.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "PresentationTestSupport.h"
#include "engine/scene/Image.h"
#include "play/presentation/BoardStarManager.h"

namespace tenfold {
namespace {

using presentation_test::PresentationTest;

// Fixture that ties the star manager to a freshly loaded scene and gives the tests a board of any
// length. A test sets the board with BoardOf, lets the manager decorate it with ShowStars or
// OnAddNumber, and counts the result from the places of the star images. The manager is a
// singleton, so SetUp must bind it to the current test's scene before it is used.
class BoardStarTest : public PresentationTest {
 protected:
  void SetUp() override {
    LoadThemeScene();
    ASSERT_TRUE(stars().BindScene(scene));
  }
  BoardStarManager& stars() { return BoardStarManager::Instance(); }

  void BoardOf(EGameMode mode, int cells) {
    LevelManager& level = LevelManager::Instance();
    level.SetMode(mode);
    std::vector<int> values;
    // Gives digits 1 to 9 for any i: 0 gives 1, 1 gives 6, and 9, the start of the next row, gives
    // 2. These tests depend on the number of cells, not on the digits.
    for (int i = 0; i < cells; ++i) values.push_back(1 + (i * 5 + i / 9) % 9);
    level.ResetCurMapFixed(values);
  }

  // Stars in use on a layer, by grid line (from their places).
  std::map<int, int> StarsPerLine(const StarRoot& root, float cell) {
    std::map<int, int> lines;
    for (Node* star : root.Root()->ChildrenSnapshot()) {
      // Images that are switched off are waiting for reuse and do not count as decoration.
      if (!star->ActiveSelf()) continue;
      const Vec2 at = star->Transform().anchoredPosition;
      EXPECT_FALSE(star->GetComponent<Image>()->sprite.empty());
      // Stars sit on grid corners, and nine columns have ten corners across, 0 to 9.
      const float corner = at.x / cell;
      EXPECT_NEAR(corner, std::round(corner), 1e-4f);
      EXPECT_GE(corner, 0.f);
      EXPECT_LE(corner, 9.f);
      ++lines[static_cast<int>(std::lround(-at.y / cell))];
    }
    return lines;
  }
};

TEST_F(BoardStarTest, ANewClassicGameDecoratesLinesOneToNineAndAddedRowsExtendIt) {
  // Repeated so that the limits are checked on many decorations, not on one lucky layout.
  for (int game = 0; game < 20; ++game) {
    BoardOf(EGameMode::Classic, 27);
    stars().ShowStars(EGameMode::Classic);
    StarRoot& root = *stars().EndlessRoot();
    // 27 cells fill only three rows, yet the decoration covers the minimum number of rows.
    EXPECT_EQ(root.CurRow(), BoardStarManager::kEndlessMinRow);
    auto lines = StarsPerLine(root, BoardStarManager::kEndlessCell);
    for (int line = 1; line <= 9; ++line) {
      EXPECT_GE(lines[line], 1) << "line " << line;
      EXPECT_LE(lines[line], 2) << "line " << line;
    }
    EXPECT_EQ(lines.count(0), 0u) << "line 0 stays bare";
    EXPECT_EQ(lines.rbegin()->first, 9);

    // Numbers added until the board has 14 rows: lines 10 to 13 join.
    BoardOf(EGameMode::Classic, 14 * 9);
    // The manager takes the new length from the board: 126 cells are 14 rows, and the last
    // decorated line is one less, 13.
    stars().OnAddNumber();
    EXPECT_EQ(root.CurRow(), 14);
    lines = StarsPerLine(root, BoardStarManager::kEndlessCell);
    for (int line = 1; line <= 13; ++line) {
      EXPECT_GE(lines[line], 1) << "line " << line;
      EXPECT_LE(lines[line], 2) << "line " << line;
    }
    EXPECT_EQ(lines.rbegin()->first, 13);
    EXPECT_EQ(lines.count(0), 0u);
  }
}

TEST_F(BoardStarTest, EachGameStartsAFreshDecorationFromReusedImages) {
  BoardOf(EGameMode::Classic, 27);
  stars().ShowStars(EGameMode::Classic);
  Node* layer = stars().EndlessRoot()->Root();
  // The first game's images count too: the layer holds as many as any game used.
  std::size_t most = stars().UsingItems().size();
  for (int game = 0; game < 30; ++game) {
    stars().ShowStars(EGameMode::Classic);
    const std::size_t inUse = stars().UsingItems().size();
    EXPECT_GE(inUse, 9u);
    EXPECT_LE(inUse, 18u);
    most = std::max(most, inUse);
  }
  EXPECT_LE(layer->ChildCount(), most) << "images come back for reuse instead of piling up";
  EXPECT_EQ(layer->SiblingIndex(), 0u) << "the stars lie behind the cells";
}

TEST_F(BoardStarTest, SurvivalDecoratesItsOwnGridOnceAndAddingNumbersChangesNothing) {
  // A classic game comes first so that there are stars to take back when survival starts.
  BoardOf(EGameMode::Classic, 27);
  stars().ShowStars(EGameMode::Classic);
  BoardOf(EGameMode::Survival, 27);
  stars().ShowStars(EGameMode::Survival);
  EXPECT_EQ(stars().CurRoot(), stars().SurvivalRoot());
  for (Node* star : stars().EndlessRoot()->Root()->ChildrenSnapshot())
    EXPECT_FALSE(star->ActiveSelf()) << "the last game's stars were taken back";
  const std::size_t before = stars().UsingItems().size();
  // The survival grid has a fixed decoration, so both the number of stars and the row count must
  // stay the same.
  stars().OnAddNumber();
  EXPECT_EQ(stars().UsingItems().size(), before);
  EXPECT_EQ(stars().SurvivalRoot()->CurRow(), BoardStarManager::kSurvivalMinRow);
}

}  // namespace
}  // namespace tenfold
