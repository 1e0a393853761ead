// Pointer dispatch: clicks, drag hand-off between a scroll view and cells
// that keep their own drags, enter/exit while dragging, destruction inside
// handlers, and the raw touch state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/Button.h"
#include "engine/scene/Group.h"
#include "engine/scene/Input.h"
#include "engine/scene/Toggle.h"

namespace tenfold {
namespace {

using testing_scene::SceneFixture;

// Records every pointer event it receives, as "name:event".
struct Recorder : ClonableComponent<Recorder>,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
  // The log is borrowed and shared by several nodes, so entries from different nodes land in one
  // list in the order they happened. Node names must differ for the entries to be told apart.
  explicit Recorder(std::vector<std::string>* log) : out(log) {}
  std::vector<std::string>* out;
  void Add(const char* what) { out->push_back(GetNode().Name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
};

// Kept apart from Recorder so that a node can listen for presses without also claiming drags.
// Which nodes carry this component decides who gets a drag.
struct DragRecorder : ClonableComponent<DragRecorder>, IBeginDragHandler, IDragHandler, IEndDragHandler {
  explicit DragRecorder(std::vector<std::string>* log) : out(log) {}
  std::vector<std::string>* out;
  void Add(const char* what) { out->push_back(GetNode().Name() + ":" + what); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Tests for presence only, for the cases where the order of the events is not part of the rule.
bool Has(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

class Events : public ::testing::Test, public SceneFixture {
 protected:
  std::vector<std::string> log;
};

TEST_F(Events, ClickIsDownAndUpOnTheSameNode) {
  Node& a = Box(*root, "A", 0, 0, 100, 100);
  Node& b = Box(*root, "B", 200, 0, 100, 100);
  a.AddComponent<Recorder>(&log);
  b.AddComponent<Recorder>(&log);

  Tap({50, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));

  // Pressed on A, released on B (a short move, under the drag threshold): no click.
  log.clear();
  scene.Events().PointerDown({95, 50});
  scene.Events().PointerUp({205, 50});
  // The release goes to the node that was pressed, even though the pointer is over B by then. A
  // click needs both ends on the same node, so neither A nor B gets one.
  EXPECT_TRUE(Has(log, "A:up"));
  EXPECT_FALSE(Has(log, "A:click"));
  EXPECT_FALSE(Has(log, "B:click"));
  EXPECT_TRUE(Has(log, "A:exit"));
  EXPECT_TRUE(Has(log, "B:enter"));
}

TEST_F(Events, EventsBubbleToTheNearestHandlingAncestor) {
  Node& button = Box(*root, "Button", 0, 0, 200, 100);
  int clicks = 0;
  button.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  Box(button, "Icon", 10, 10, 50, 50);  // an image child without handlers
  // The point (20, 20) lies inside the icon, which covers 10 to 60 on both axes. The icon has no
  // handlers, so the click climbs to the button above it.
  Tap({20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, ButtonRespectsInteractableAndGroups) {
  Node& panel = Place(*root, "Panel", 0, 0, 500, 500);
  Node& node = Box(panel, "Btn", 0, 0, 100, 100);
  auto& btn = node.AddComponent<Button>();
  int clicks = 0;
  std::vector<bool> presses;
  btn.onClick.AddListener([&clicks] { ++clicks; });
  btn.onPress.AddListener([&presses](bool p) { presses.push_back(p); });
  auto& group = panel.AddComponent<Group>();

  // The group sits on the panel, not on the button, so this also shows that the setting reaches
  // down to children.
  group.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(btn.State(), ButtonState::Disabled);
  group.interactable = true;
  btn.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  btn.interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  // Three taps give three pairs: onPress reports down and up even while the button is disabled,
  // and only onClick is held back.
  EXPECT_EQ(presses, (std::vector<bool>{true, false, true, false, true, false}));
}

// A list: scroll view > viewport > content > cells. Plain cells hand drags to
// the scroll view; cells with their own drag handlers keep them.
class ListEvents : public Events {
 protected:
  Node* list;
  Node* cell;
  void SetUp() override {
    list = &Box(*root, "List", 0, 0, 500, 500);
    // The list gets the drag handlers and the cell only the press handlers, so a drag that starts
    // on the cell has to climb past it to find a taker.
    list->AddComponent<DragRecorder>(&log);
    Node& content = Place(*list, "Content", 0, 0, 500, 500);
    cell = &Box(content, "Cell", 0, 0, 100, 100);
    cell->AddComponent<Recorder>(&log);
  }
};

TEST_F(ListEvents, DragFromAPlainCellGoesToTheScrollViewAndCancelsTheClick) {
  Drag({50, 50}, {50, 250});
  EXPECT_TRUE(Has(log, "List:begin"));
  EXPECT_TRUE(Has(log, "List:drag"));
  EXPECT_TRUE(Has(log, "List:end"));
  EXPECT_TRUE(Has(log, "Cell:up"));  // the drag took the press: the cell hears the release early
  EXPECT_FALSE(Has(log, "Cell:click"));
  // The cell's up comes before the first drag step.
  const auto up = std::find(log.begin(), log.end(), "Cell:up");
  const auto drag = std::find(log.begin(), log.end(), "List:drag");
  // Both iterators point into the same log, so the smaller one is the earlier event.
  EXPECT_LT(up, drag);
}

TEST_F(ListEvents, ACellWithItsOwnDragHandlersKeepsTheDrag) {
  // The cell is now the nearest node with drag handlers, so the search stops there and never
  // reaches the list.
  cell->AddComponent<DragRecorder>(&log);
  // Other covers y from 150 to 250, so the drag ends inside it at y 200. It has no drag handlers;
  // enter and exit follow the pointer, whoever owns the drag.
  Node& other = Box(*cell->Parent(), "Other", 0, 150, 100, 100);
  other.AddComponent<Recorder>(&log);
  Drag({50, 50}, {50, 200});
  EXPECT_TRUE(Has(log, "Cell:begin"));
  EXPECT_TRUE(Has(log, "Cell:end"));
  EXPECT_FALSE(Has(log, "List:begin"));
  EXPECT_FALSE(Has(log, "List:drag"));
  // The finger entering another cell during the drag reaches it.
  EXPECT_TRUE(Has(log, "Other:enter"));
  EXPECT_TRUE(Has(log, "Cell:exit"));
}

TEST_F(ListEvents, SmallMovesUnderTheThresholdStillClick) {
  scene.Events().PointerDown({50, 50});
  // A move of 3 and 4 is a distance of 5, which is too short to begin a drag and leaves the press
  // intact.
  scene.Events().PointerMove({53, 54});
  scene.Events().PointerUp({53, 54});
  EXPECT_TRUE(Has(log, "Cell:click"));
  EXPECT_FALSE(Has(log, "List:begin"));
}

TEST_F(Events, HandlersMayDestroyNodesMidDispatch) {
  Node& a = Box(*root, "A", 0, 0, 100, 100);
  auto& btn = a.AddComponent<Button>();
  // The node is destroyed from inside its own press event, so the move and the release that follow
  // find their pressed node gone.
  btn.onPress.AddListener([&a](bool down) {
    if (down) a.Destroy();
  });
  a.AddComponent<DragRecorder>(&log);
  scene.Events().PointerDown({50, 50});
  // A move of 250 is long enough to begin a drag, so the empty log below means the drag was
  // dropped and not merely never started.
  scene.Events().PointerMove({50, 300});
  scene.Events().PointerUp({50, 300});
  EXPECT_TRUE(log.empty());  // the destroyed node gets nothing further
  // The destroyed node stops taking hits at once, before ReapDestroyed has run.
  EXPECT_EQ(scene.Events().Raycast({50, 50}), nullptr);
  scene.ReapDestroyed();
  Tap({50, 50});  // and nothing dangles afterwards
}

TEST_F(Events, TogglesFlipAndGroupsKeepOneOn) {
  Node& groupNode = Place(*root, "Tabs", 0, 0, 300, 100);
  groupNode.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    Node& t = Box(groupNode, "T" + std::to_string(i), i * 100.f, 0, 100, 100);
    Node& check = Box(t, "Check", 0, 0, 10, 10);
    auto& tog = t.AddComponent<Toggle>();
    // The check mark is active only while its toggle is on. It fills a small corner of the tab, so
    // the taps below land on the tab itself.
    tog.graphic = &check;
    // The toggle refers to the node that carries the ToggleGroup, not to the component.
    tog.group = &groupNode;
    toggles.push_back(&tog);
  }
  std::vector<bool> changes;
  toggles[0]->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
  Tap({50, 50});
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[0]->graphic->ActiveSelf());
  Tap({50, 50});  // clicking the one that is on keeps it on
  EXPECT_TRUE(toggles[0]->IsOn());
  Tap({150, 50});
  EXPECT_TRUE(toggles[1]->IsOn());
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[0]->graphic->ActiveSelf());
  // Only real changes are reported: on with the first tap, nothing for the second, and off when
  // the tap on T1 takes over.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Events, PointerCallsKeepTheTouchState) {
  Input& in = scene.GetInput();
  // BeginFrame must open each frame. It turns a touch that began earlier into a stationary one and
  // drops those that ended or were cancelled in the frame before.
  in.BeginFrame();
  scene.Events().PointerDown({10, 20});
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0)->phase, TouchPhase::Began);
  EXPECT_TRUE(in.mouseButtonDownThisFrame);
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0)->phase, TouchPhase::Stationary);
  scene.Events().PointerMove({30, 20});
  EXPECT_EQ(in.GetTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0)->position, (Vec2{30, 20}));
  in.BeginFrame();
  scene.Events().PointerDown({500, 500}, 1);  // a second finger
  EXPECT_EQ(in.TouchCount(), 2);
  // Without an id the call means finger 0. Its touch stays in the list as Ended until the next
  // BeginFrame, so that code polling in this frame can still see it.
  scene.Events().PointerUp({30, 20});
  EXPECT_EQ(in.GetTouch(0)->phase, TouchPhase::Ended);
  in.BeginFrame();
  ASSERT_EQ(in.TouchCount(), 1);  // the first finger is gone; the second is touch 0 now
  EXPECT_EQ(in.GetTouch(0)->fingerId, 1);
  // PointerCancel takes the finger id, which is 1, while GetTouch takes the position in the list,
  // which is now 0.
  scene.Events().PointerCancel(1);
  EXPECT_EQ(in.GetTouch(0)->phase, TouchPhase::Canceled);
  in.BeginFrame();
  EXPECT_EQ(in.TouchCount(), 0);
}

}  // namespace
}  // namespace tenfold
