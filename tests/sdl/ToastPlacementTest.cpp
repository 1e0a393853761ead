// Toasts hide no live cell: in both themes the newest toast (one line below
// the toast row's centre, where the toast screen puts it) sits outside the
// board's viewport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectMask.h"
#include "engine/scene/Template.h"
#include "play/presentation/PresentationTestSupport.h"
#include "screens/common/HintUI.h"
#include "screens/menu/GameScreens.h"

namespace tenfold {
namespace {

// The toast's template uses the screens' localized captions.
class ToastPlacement : public presentation_test::PresentationTest {
 protected:
  ToastPlacement() : PresentationTest({{}, RegisterScreenComponents}) {}
};

const Node* BoardViewport(Scene& scene) {
  std::vector<const Node*> open = {scene.Find("/Map_Classic")};
  while (!open.empty()) {
    const Node* n = open.back();
    open.pop_back();
    if (!n) continue;
    if (n->GetComponent<RectMask>()) return n;
    for (const Node* child : n->ChildrenSnapshot()) open.push_back(child);
  }
  return nullptr;
}

TEST_F(ToastPlacement, TheNewestToastSitsOffTheBoardInBothThemes) {
  // The second theme's scene is a variant of the first that changes colours
  // only: one board layout serves both.
  LoadThemeScene();
  const Node* viewport = BoardViewport(scene);
  ASSERT_NE(viewport, nullptr) << "the classic board has a clipping viewport";
  const Rect board = viewport->WorldRect();
  for (const char* ui : {"Prefabs/UI", "Prefabs/UI_pink"}) {
    SCOPED_TRACE(ui);
    TemplatePtr hint = TemplateLoader::Load(std::string(ui) + "/HintUI");
    ASSERT_TRUE(hint);
    Node& root = hint->InstantiateAsRoot(scene);
    Node* item = root.Find("Content/HintItem");
    ASSERT_NE(item, nullptr);
    item->Transform().anchoredPosition = {0.f, -HintUI::kLineHeight};
    const Rect toast = item->Find("BG")->WorldRect();
    EXPECT_TRUE(toast.y >= board.y + board.h || toast.y + toast.h <= board.y)
        << "the toast (" << toast.y << " to " << toast.y + toast.h << ") covers the board (" << board.y
        << " to " << board.y + board.h << ")";
  }
}

}  // namespace
}  // namespace tenfold
