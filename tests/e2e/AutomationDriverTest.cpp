/*
 * Runs scripted input through the driver against a loaded scene and checks the clicks, pointer
 * state, files and failure texts that result. Load parses JSON lines and builds an environment
 * whose callbacks record into the fixture's fields; Frame then advances the clock and calls the
 * driver before the scheduler and again after it. RunToEnd repeats Frame until the driver is done,
 * has failed or asks to quit. Tests that need board cells build the script and environment
 * themselves. Waits in seconds follow the stepped clock, while the limit on an "until" wait runs
 * in real time.
 */
#include "app/automation/AutomationDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "play/boot/Boot.h"
#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/Scheduler.h"
#include "support/TestContext.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIManager.h"

namespace tenfold {
namespace {

// A screen with no behaviour of its own: the canvas is all that differs between the probe (Middle)
// and the cover (Top), and that is what lets one lie over the other.
class ScreenUI : public UIBase {
 public:
  explicit ScreenUI(EUICanvas canvas) : _canvas(canvas) {}
  EUICanvas GetUICanvas() override { return _canvas; }

 private:
  EUICanvas _canvas;
};

// The driver against a real scene and screen manager, without a window: the
// frame here is the game's input stage, scheduler and draw stage in order.
class AutomationDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene().SetScreenSize({720, 1280});
    boot.Start({RunOptions::Reach::Screens});
    UIManager& ui = UIManager::Instance();
    ui.Initialize();
    ui.ShowGameUI("ProbeUI");
    // A fatal failure in SetUp also skips the test body, so no test goes on without the probe
    // screen.
    ASSERT_NE(ui.GetGameUIRoot("ProbeUI"), nullptr);
    ui.GetGameUIRoot("ProbeUI")->Find("Go")->GetComponent<Button>()->onClick.AddListener(
        [this] { ++clicks; });
  }
  Scene& scene() { return SceneHolder::Instance().Current(); }

  void Load(const std::string& lines) {
    std::string error;
    // The name given here is the one failures quote, as in "probe.jsonl:2".
    auto script = ParseScript(lines, "probe.jsonl", error);
    ASSERT_TRUE(script) << error;
    AutomationEnv env;
    env.scene = &scene();
    // The same clock that Frame steps, so a wait in game seconds takes the same number of frames
    // on every run.
    env.clock = &t.clock;
    env.dumpState = [] { return nlohmann::json{{"probe", 1}}; };
    // Reads settled at each call, so a test can flip it between frames without loading the script
    // again.
    env.conditionMet = [this](const std::string& condition) {
      conditions.push_back(condition);
      return settled;
    };
    // Copied here, so a test that wants a shorter limit must set it before calling Load.
    env.untilLimit = untilLimit;
    // Writes no image: it records the name, and the one name "unwritable.png" stands for a failed
    // write. Success is reported as an empty error.
    env.screenshot = [this](const std::filesystem::path& file, std::string& error) {
      shots.push_back(file.string());
      if (file.string() == "unwritable.png") error = "cannot write unwritable.png";
      return error.empty();
    };
    driver = std::make_unique<AutomationDriver>(std::move(*script), std::move(env));
  }
  // One frame; true when the back key went down in it.
  bool Frame() {
    t.clock.Step();
    scene().GetInput().BeginFrame();
    driver->OnInput();
    Scheduler::Instance().Update();
    // Read in the same frame as OnInput, so a key press counts for the frame whose step made it.
    const bool back = scene().GetInput().backKeyDown;
    driver->AfterDraw();
    return back;
  }
  // The cap keeps a script that never finishes from hanging the test; the caller's own checks then
  // fail.
  void RunToEnd(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !driver->Done() && !driver->Failed() && !driver->QuitRequested(); ++i)
      Frame();
  }

  // A probe screen and a cover, from the fixtures' templates.
  static ScreenKit ProbeScreens() {
    ScreenKit kit;
    kit.table = [](UIManager_GetUIClass& r) {
      r.Register("ProbeUI", [] { return std::make_unique<ScreenUI>(EUICanvas::Middle); });
      r.Register("CoverUI", [] { return std::make_unique<ScreenUI>(EUICanvas::Top); });
    };
    return kit;
  }

  // Members are destroyed in reverse order, so the driver goes before boot and before the context
  // whose clock it points to.
  TestContext t;
  Boot boot{{std::filesystem::path(TENFOLD_TESTS_DIR) / "e2e" / "fixtures", ProbeScreens()}};
  std::unique_ptr<AutomationDriver> driver;
  std::vector<std::string> shots;
  int clicks = 0;
  bool settled = true;  // the wait's condition, as the env reports it
  std::vector<std::string> conditions;  // asked of the env
  std::chrono::milliseconds untilLimit{std::chrono::seconds(60)};
};

TEST_F(AutomationDriverTest, ATapIsHeldForAFrameAndHitTestingDeliversTheClick) {
  Load(R"({"cmd":"tap","path":"ProbeUI/Go"})");
  // The first frame only presses: one touch is down and nothing is clicked yet. The second
  // releases it, which gives the click and finishes the script.
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(scene().Events().IsPointerPressed());
  EXPECT_EQ(scene().GetInput().TouchCount(), 1);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scene().Events().IsPointerPressed());
  EXPECT_TRUE(driver->Done());
  EXPECT_FALSE(driver->Failed());
}

TEST_F(AutomationDriverTest, AnAbsoluteScenePathWorksAsWell) {
  // A leading slash means a path from the scene's root, canvas included; without it the first part
  // is the screen's name.
  Load(R"({"cmd":"tap","path":"/UIRoot/MiddleCanvas/ProbeUI/Go"})");
  RunToEnd();
  EXPECT_EQ(clicks, 1);
}

struct RefusedTap {
  const char* step;
  const char* message;  // part of the failure
};

// ctest lists each case with its printed parameter: a few words, not its bytes.
void PrintTo(const RefusedTap& c, std::ostream* os) {
  *os << c.step;
}

class AutomationDriverRefusal : public AutomationDriverTest,
                                public ::testing::WithParamInterface<RefusedTap> {};

TEST_P(AutomationDriverRefusal, NamesTheStepAndWhatIsInTheWay) {
  UIManager::Instance().ShowGameUI("CoverUI");
  Load(std::string("{\"cmd\":\"wait\",\"frames\":1}\n") + GetParam().step);
  RunToEnd();
  ASSERT_TRUE(driver->Failed());
  EXPECT_NE(driver->Failure().find("probe.jsonl:2 ("), std::string::npos) << driver->Failure();
  EXPECT_NE(driver->Failure().find(GetParam().message), std::string::npos) << driver->Failure();
  // A refused step must leave nothing behind, neither a click nor a pointer still held down.
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scene().Events().IsPointerPressed());
}

// Names are picked by position, so this list must keep the order and length of the Values list
// below; a new case needs its name at the same place.
std::string RefusalName(const ::testing::TestParamInfo<RefusedTap>& info) {
  static const char* names[] = {"Covered",
                                "Hidden",
                                "NotInteractable",
                                "NoSuchNode",
                                "NoSuchScreen",
                                "OptionalButCovered",
                                "TapCellWithoutBoard",
                                "DragWithoutBoard",
                                "ScreenshotFails",
                                "KeyNoShortcutUses"};
  return std::string(names[info.index]);
}

// Each message is matched as a part of the failure, so it may stop early, as the list of known
// keys does. The two cell cases fail because Load sets no cell callbacks. The optional tap of a
// covered node shows that "optional" excuses a node that is not showing, but not one that is in
// the way.
INSTANTIATE_TEST_SUITE_P(
    Steps, AutomationDriverRefusal,
    ::testing::Values(
        RefusedTap{R"({"cmd":"tap","path":"ProbeUI/Low"})",
                   "ProbeUI/Low is covered by /UIRoot/TopCanvas/CoverUI/Band"},
        RefusedTap{R"({"cmd":"tap","path":"ProbeUI/Hidden/Deep"})",
                   "is hidden (/UIRoot/MiddleCanvas/ProbeUI/Hidden is not showing)"},
        RefusedTap{R"({"cmd":"tap","path":"ProbeUI/Off"})", "is not interactable"},
        RefusedTap{R"({"cmd":"tap","path":"ProbeUI/Nope"})", "no node Nope in screen ProbeUI"},
        RefusedTap{R"({"cmd":"tap","path":"MenuUI/Classic"})", "no screen MenuUI is loaded"},
        RefusedTap{R"({"cmd":"tap","path":"ProbeUI/Low","optional":true})", "covered by"},
        RefusedTap{R"({"cmd":"tap_cell","index":12})", "cell 12: no board is showing"},
        RefusedTap{R"({"cmd":"drag","from_cell":3,"to_cell":12})", "cell 3: no board is showing"},
        RefusedTap{R"({"cmd":"screenshot","file":"unwritable.png"})", "cannot write unwritable.png"},
        RefusedTap{R"({"cmd":"key","key":"home"})", "no key \"home\" moves, selects or is a shortcut (known: back, left, right"}),
    RefusalName);

TEST_F(AutomationDriverTest, AnOptionalTapOfANodeThatIsNotShowingDoesNothing) {
  // Two reasons to skip: a node inside a hidden parent, and a screen that is not loaded. The last
  // tap proves that the script goes on after both.
  Load(R"({"cmd":"tap","path":"ProbeUI/Hidden/Deep","optional":true}
{"cmd":"tap","path":"PopupUI/Close","optional":true}
{"cmd":"tap","path":"ProbeUI/Go"})");
  RunToEnd();
  EXPECT_FALSE(driver->Failed()) << driver->Failure();
  EXPECT_EQ(clicks, 1);
}

TEST_F(AutomationDriverTest, WaitsHoldTheNextStepBackByFramesOrGameSeconds) {
  Load(R"({"cmd":"wait","frames":3}
{"cmd":"key","key":"back"}
{"cmd":"wait","seconds":0.5}
{"cmd":"key","key":"back"})");
  std::vector<int> backFrames;
  // Running on to frame 60 would also catch a key pressed a third time.
  for (int frame = 1; frame <= 60; ++frame)
    if (Frame()) backFrames.push_back(frame);
  // Frame 1 starts the 3-frame wait; frame 5 starts the half second, which
  // has passed by frame 35.
  EXPECT_EQ(backFrames, (std::vector<int>{4, 35}));
  EXPECT_TRUE(driver->Done());
}

// A wait until the badge's verdict holds the next step back for as many
// frames as the verdict takes, and goes on in the frame it comes.
TEST_F(AutomationDriverTest, AWaitUntilTheVerdictHoldsTheNextStepUntilItComes) {
  settled = false;
  Load(R"({"cmd":"wait","until":"clearable"}
{"cmd":"key","key":"back"})");
  // The limit counts real time, so 500 quick frames stay far within its 60 seconds.
  for (int frame = 1; frame <= 500; ++frame) EXPECT_FALSE(Frame()) << frame;
  EXPECT_TRUE(driver->Idle()) << "a wait draws nothing new";
  settled = true;
  EXPECT_TRUE(Frame()) << "the next step in the frame the verdict comes";
  EXPECT_TRUE(driver->Done());
  EXPECT_FALSE(driver->Failed());
  EXPECT_EQ(conditions.back(), "clearable");
}

// A verdict that never comes (a hang) fails the step after the limit, in
// real time, naming the line.
TEST_F(AutomationDriverTest, AVerdictThatNeverComesFailsTheWait) {
  settled = false;
  // Must come before Load, which copies the limit into the environment.
  untilLimit = std::chrono::milliseconds(30);
  Load(R"({"cmd":"wait","until":"shortest"}
{"cmd":"key","key":"back"})");
  // RunToEnd would not do here, as its 600 frames may pass in less than 30 ms. The 20-second bound
  // turns a limit that never fires into a failed check instead of a hang.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!driver->Failed() && std::chrono::steady_clock::now() < end) Frame();
  ASSERT_TRUE(driver->Failed());
  EXPECT_EQ(driver->Failure(), "script probe.jsonl:1 (wait): \"shortest\" did not come in 30 ms");
}

TEST_F(AutomationDriverTest, DumpWritesTheStateAndScreenshotsWaitForTheDrawnFrame) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tenfold_driver_dump";
  // The folder's name is fixed, so a file left by an earlier run could otherwise pass for this
  // one's. Removing it also means the driver has to create both folder levels for the dump.
  std::filesystem::remove_all(dir);
  const std::string file = (dir / "sub" / "state.json").string();
  Load("{\"cmd\":\"dump\",\"file\":\"" + file +
       "\"}\n{\"cmd\":\"screenshot\",\"file\":\"shot.png\"}\n{\"cmd\":\"quit\"}");
  Frame();
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  EXPECT_EQ(nlohmann::json::parse(in), (nlohmann::json{{"probe", 1}}));
  // This frame is spelled out instead of calling Frame, to look between OnInput and AfterDraw.
  t.clock.Step();
  driver->OnInput();
  EXPECT_TRUE(shots.empty());  // not before the frame is drawn
  driver->AfterDraw();
  EXPECT_EQ(shots, (std::vector<std::string>{"shot.png"}));
  // The quit step gets a frame of its own, after the screenshot has been taken.
  Frame();
  EXPECT_TRUE(driver->QuitRequested());
  std::filesystem::remove_all(dir);
}

TEST_F(AutomationDriverTest, ADragPressesMovesOverFramesAndReleasesAtTheEnd) {
  // Cells come from the board view; here two plain nodes stand in for them.
  Node* from = UIManager::Instance().GetGameUIRoot("ProbeUI")->Find("Go");
  Node* to = UIManager::Instance().GetGameUIRoot("ProbeUI")->Find("Low");
  std::string error;
  auto script = ParseScript(R"({"cmd":"drag","from_cell":1,"to_cell":2})", "drag.jsonl", error);
  AutomationEnv env;
  env.scene = &scene();
  env.clock = &t.clock;
  std::vector<int> revealed;
  env.revealCell = [&](int index, std::string&) {
    revealed.push_back(index);
    return true;
  };
  // Cell 1 is the Go button and any other index is Low, so the drag starts on a node that would
  // count a click.
  env.cellView = [&](int index, std::string&) { return index == 1 ? from : to; };
  driver = std::make_unique<AutomationDriver>(std::move(*script), std::move(env));
  Frame();  // the first cell is scrolled into sight; the press waits for the next frame
  EXPECT_EQ(revealed, (std::vector<int>{1}));
  EXPECT_FALSE(scene().Events().IsPointerPressed());
  Frame();
  EXPECT_TRUE(scene().Events().IsPointerPressed());
  EXPECT_EQ(scene().Events().Pointer()->position, from->WorldCenter());
  // After the press, kDragMoveFrames frames bring the pointer to the target, still held; the
  // release takes one more. With the frame spent revealing the first cell, the drag lasts
  // kDragMoveFrames + 3 frames.
  for (int i = 0; i < AutomationDriver::kDragMoveFrames; ++i) Frame();
  ASSERT_TRUE(scene().Events().IsPointerPressed());
  EXPECT_EQ(scene().Events().Pointer()->position, to->WorldCenter());
  Frame();
  EXPECT_FALSE(scene().Events().IsPointerPressed());
  EXPECT_EQ(clicks, 0);  // a drag is no click
  EXPECT_TRUE(driver->Done());
}

TEST_F(AutomationDriverTest, ACellTheBoardLacksFailsTheStepWithTheBoardsReason) {
  std::string error;
  auto script = ParseScript(R"({"cmd":"tap_cell","index":99})", "cell.jsonl", error);
  AutomationEnv env;
  env.scene = &scene();
  env.clock = &t.clock;
  // The driver puts "cell 99: " before the reason given here, so the reason itself need not name
  // the step.
  env.revealCell = [](int, std::string& why) {
    why = "the board has 27 cells, none at position 99";
    return false;
  };
  bool looked = false;
  env.cellView = [&](int, std::string&) -> Node* {
    looked = true;
    return nullptr;
  };
  driver = std::make_unique<AutomationDriver>(std::move(*script), std::move(env));
  Frame();
  ASSERT_TRUE(driver->Failed());
  EXPECT_EQ(driver->Failure(),
            "script cell.jsonl:1 (tap_cell): cell 99: the board has 27 cells, none at position 99");
  // Once revealing fails, the cell's node must not be asked for.
  EXPECT_FALSE(looked);
  EXPECT_FALSE(scene().Events().IsPointerPressed());
}

TEST_F(AutomationDriverTest, AScrollTurnsTheWheelOverItsViewEachFrameForItsFrames) {
  Node* list = UIManager::Instance().GetGameUIRoot("ProbeUI")->Find("List");
  Node* content = list->Find("Viewport/Content");
  ASSERT_NE(content, nullptr);
  const float top = content->Transform().anchoredPosition.y;
  // Negative steps scroll down the list (the content moves up).
  Load(R"({"cmd":"scroll","path":"ProbeUI/List","dy":-1,"frames":3}
{"cmd":"scroll","path":"ProbeUI/List","dy":0.5,"frames":2})");
  Frame();
  // The distance of one step is measured, not assumed, so the checks below hold whatever the
  // view's scroll speed is.
  const float oneStep = content->Transform().anchoredPosition.y - top;
  EXPECT_GT(oneStep, 0.f);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.y - top, 3 * oneStep);
  Frame();
  Frame();
  // Two frames of 0.5 the other way undo one whole step: 3 - 2 * 0.5 = 2. The second scroll starts
  // in the frame right after the first one's last.
  EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.y - top, 2 * oneStep);
  EXPECT_TRUE(driver->Done());
  EXPECT_FALSE(driver->Failed());
}

TEST_F(AutomationDriverTest, AScrollOfAHiddenViewFailsTheStep) {
  Load(R"({"cmd":"scroll","path":"ProbeUI/Hidden/Deep","dy":1,"frames":5})");
  // One frame is enough although the step asks for five: the view is checked when the step starts.
  Frame();
  ASSERT_TRUE(driver->Failed());
  EXPECT_NE(driver->Failure().find("scroll): ProbeUI/Hidden/Deep is hidden"), std::string::npos)
      << driver->Failure();
}

}  // namespace
}  // namespace tenfold
