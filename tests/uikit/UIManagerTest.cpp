/*
 * Drives the UIManager singleton through showing, closing, destroying, layering and failing
 * screens, and checks what it reports. The fixture fills the screen table with factories and
 * initializes the manager; each fixture test then works through screen names. The recording
 * screens write to one shared journal, so an expectation compares a whole sequence of calls, and
 * tests clear the journal just before the step under test. Log captures play the same part for
 * error and warning lines. Nothing here runs a frame loop: close announcements arrive only when a
 * test calls Update itself.
 */
#include "uikit/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/ScopedResourceRoot.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "uikit/SceneHolder.h"
#include "uikit/UIButton.h"
#include "uikit/UIKitComponents.h"
#include "uikit/UIKitTestSupport.h"

namespace tenfold {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// A screen that writes every lifecycle call into the journal.
// What the tests hand a screen: a number it records.
struct Shown {
  int n = 0;
};

// One class serves many screen names: canvas and repeat flag come from the constructor. The
// journal is held by reference and belongs to the fixture, so calls on different screens land in
// one ordered list.
class RecordingUI : public UIBase {
 public:
  RecordingUI(Journal& journal, EUICanvas canvas, bool repeat)
      : _journal(journal), _canvas(canvas), _repeat(repeat) {}
  EUICanvas GetUICanvas() override { return _canvas; }
  // CanOpenRepeat is set here, before the first OnShow, and decides whether showing a visible
  // screen again runs OnShow. The root's name goes into the entry, so
  // "MidAUI.OnInitialize(MidAUI)" also proves that the tree is named after its screen.
  void OnInitialize(Node* root) override {
    CanOpenRepeat = _repeat;
    Record("OnInitialize(" + (root ? root->Name() : std::string("null")) + ")");
  }
  void OnShow(const UIArgs& args) override {
    // A show without an argument gives no Shown here and is written as -1, which the tests keep
    // apart from the positive numbers they pass.
    const Shown* shown = args.As<Shown>();
    Record("OnShow(" + std::to_string(shown ? shown->n : -1) + ")");
  }
  void OnClose() override { Record("OnClose"); }
  void OnDestroy() override { Record("OnDestory"); }

 private:
  // The prefix is the registered name, not the class, because several names share this class.
  void Record(const std::string& what) { _journal.push_back(UIName() + "." + what); }
  Journal& _journal;
  EUICanvas _canvas;
  bool _repeat;
};

// A screen pair as the game writes them: a widget base binding by path and
// the driving class with NAME, whose close button discards the screen itself.
class PopupUIBase : public UIBase {
 public:
  EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
  void OnInitialize(Node* root) override {
    UIBase::OnInitialize(root);
    Tran_UIRoot = root;
    Btn_Close = Bind<UIButton>(root, "BG/Close");
    // This path is absent on purpose: the test expects a null pointer and one error line naming
    // both the screen and the path, while the rest of the screen still works.
    Tran_Missing = Bind<Node>(root, "BG/NoSuchChild");
  }
  Node* Tran_UIRoot = nullptr;
  UIButton* Btn_Close = nullptr;
  Node* Tran_Missing = nullptr;
};

class PopupUI : public PopupUIBase {
 public:
  // Register<PopupUI>() and GetGameUI<PopupUI>() are given no string, so this constant ties the
  // type to the name used for showing and destroying.
  static constexpr const char* NAME = "PopupUI";
  void OnInitialize(Node* root) override {
    // The base must bind first, since Btn_Close is null until it has. The listener captures this,
    // so it may run only while the driving object exists.
    PopupUIBase::OnInitialize(root);
    if (Btn_Close) Btn_Close->onClick.AddListener([this] { BtnEvent_Close(); });
  }
  // Runs inside the button's click handling, so the screen is discarded while its own method and
  // its button are still on the call stack.
  void BtnEvent_Close() {
    UIManager::Instance().DestroyGameUI(NAME);
    closedBySelf = true;  // still safe: the driving object lives until the next Update
  }
  bool closedBySelf = false;
};

// A screen whose close animation ends when the test says so, and whose
// OnClose asks for its own close again (as a back handler would).
class SlowCloseUI : public RecordingUI {
 public:
  explicit SlowCloseUI(Journal& journal) : RecordingUI(journal, EUICanvas::Middle, false) {}
  // Closing from within OnClose re-enters the manager for the same name. The entry is recorded
  // before that call, so a manager that failed to notice the close under way would add further
  // OnClose entries.
  void OnClose() override {
    RecordingUI::OnClose();
    UIManager::Instance().CloseGameUI(UIName());
  }
  // Keeping the callback instead of running it holds the close half done: the screen stays visible
  // until the test calls finish. A later close replaces the stored callback.
  void DoCloseAnimation(std::function<void()> callback) override { finish = std::move(callback); }
  std::function<void()> finish;
};

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates name their components by type, so the types are registered before any screen is
    // built.
    RegisterUIKitComponents();
    UIManager& ui = UIManager::Instance();
    ui.SetScreenTable([this](UIManager_GetUIClass& r) {
      const auto add = [&](const char* name, EUICanvas canvas, bool repeat = false) {
        // The factory runs long after add has returned, so it copies canvas and repeat; a
        // reference to these parameters would dangle. Only this is captured as a pointer, to reach
        // the journal.
        r.Register(name,
                   [this, canvas, repeat] { return std::make_unique<RecordingUI>(journal, canvas, repeat); });
      };
      add("MidAUI", EUICanvas::Middle);
      add("MidBUI", EUICanvas::Middle);
      add("TopUI", EUICanvas::Top);
      add("BottomUI", EUICanvas::Bottom);
      add("LoadingUI", EUICanvas::Top);
      add("RepeatUI", EUICanvas::Middle, true);
      // Registered as a class but without a template in the fixtures, which gives a driving object
      // that never gets a tree.
      add("NoTemplateUI", EUICanvas::Middle);
      r.Register<PopupUI>();
      r.Register("SlowCloseUI", [this] { return std::make_unique<SlowCloseUI>(journal); });
    });
    ui.Initialize();
  }

  UIManager& ui() { return UIManager::Instance(); }
  Scene& scene() { return SceneHolder::Instance().Current(); }

  TestContext t;
  Journal journal;
  const ScopedResourceRoot _root{std::filesystem::path(TENFOLD_TESTS_DIR) / "uikit" / "fixtures"};
};

// A screen that reads its own argument type.
class TypedUI : public UIBase {
 public:
  // The fallback -1 is returned both for an empty argument and for one of another type; only the
  // second case logs an error.
  void OnShow(const UIArgs& args) override { got = ArgsOr(args, Shown{-1}).n; }
  int got = 0;
};

// Same layout as Shown on purpose. If the argument were read without a type check, Other{7} would
// yield 7, so getting -1 proves that the type is compared.
struct Other {
  int n = 0;
};

TEST(UIArgsTest, AScreenReadsItsOwnTypeAndAnyOtherIsAnErrorLineAndItsDefaults) {
  TypedUI screen;
  // The screen is driven directly, without the manager, so its name has to be set by hand for the
  // error line to carry "[TypedUI]".
  screen.SetUIName("TypedUI");
  Log::ScopedCapture log;
  screen.ShowUI(Shown{7});
  EXPECT_EQ(screen.got, 7);
  screen.ShowUI({});
  EXPECT_EQ(screen.got, -1) << "nothing handed: the defaults, quietly";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  screen.ShowUI(Other{7});
  EXPECT_EQ(screen.got, -1) << "another type is never misread as the screen's";
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(log.Lines(LogLevel::Error)[0].find("[TypedUI] shown with"), std::string::npos)
      << log.Lines(LogLevel::Error)[0];
}

TEST_F(UIManagerTest, BuildsTheLayerTreeInAnEmptySceneAndShowsAScreenOnItsLayer) {
  ASSERT_NE(scene().Find("/UIRoot/BottomCanvas"), nullptr);
  ASSERT_NE(scene().Find("/UIRoot/MiddleCanvas"), nullptr);
  ASSERT_NE(scene().Find("/UIRoot/TopCanvas"), nullptr);
  EXPECT_EQ(ui().UICamera(), scene().Find("/UIRoot/UICamera"));
  EXPECT_EQ(ui().UIPrefabPath(), "Prefabs/UI/");

  ui().ShowGameUI("MidAUI", Shown{7});

  EXPECT_THAT(journal, ElementsAre("MidAUI.OnInitialize(MidAUI)", "MidAUI.OnShow(7)"));
  Node* tree = scene().Find("/UIRoot/MiddleCanvas/MidAUI");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree, ui().GetGameUIRoot("MidAUI"));
  EXPECT_TRUE(tree->ActiveSelf());
  EXPECT_EQ(tree->Transform().anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(tree->Transform().anchorMax, (Vec2{1, 1}));
  // With anchors from (0, 0) to (1, 1), the tree takes its parent's size, so matching the screen
  // size shows that the layer is full-screen too.
  EXPECT_EQ(tree->Size(), scene().ScreenSize());
  EXPECT_TRUE(ui().IsTheUIShowing("MidAUI"));
  EXPECT_TRUE(ui().IsTheUICurrent("MidAUI"));
  EXPECT_TRUE(ui().IsUIOpened("MidAUI"));
  EXPECT_TRUE(ui().IsUILoad("MidAUI"));
  EXPECT_EQ(ui().ShowingViewCount(), 1);
}

TEST_F(UIManagerTest, ReshowingAVisibleScreenBringsItToTheFrontAndRunsShowOnlyWhenItMayRepeat) {
  ui().ShowGameUI("MidAUI", Shown{1});
  ui().ShowGameUI("MidBUI");
  ui().ShowGameUI("RepeatUI", Shown{1});
  journal.clear();

  ui().ShowGameUI("MidAUI", Shown{2});
  // MidAUI may not repeat, so the argument 2 is dropped without a call; the screen only moves to
  // the front.
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(ui().IsTheUICurrent("MidAUI"));
  Node* middle = ui().MiddleCanvas();
  EXPECT_EQ(middle->Child(middle->ChildCount() - 1)->Name(), "MidAUI");
  // Sibling order and this list are separate: MidAUI is now the last child of its canvas, yet
  // still comes first here.
  EXPECT_THAT(ui().ShowingViews(), ElementsAre("MidAUI", "MidBUI", "RepeatUI"));

  ui().ShowGameUI("RepeatUI", Shown{3});
  EXPECT_THAT(journal, ElementsAre("RepeatUI.OnShow(3)"));
  EXPECT_EQ(middle->Child(middle->ChildCount() - 1)->Name(), "RepeatUI");
}

TEST_F(UIManagerTest, CloseThenShowReusesTheDrivingObjectAndInitializesOnce) {
  ui().ShowGameUI("MidAUI", Shown{1});
  UIBase* first = ui().GetGameUI("MidAUI");
  bool called = false;
  ui().CloseGameUI("MidAUI", [&] { called = true; });
  // The default close has no animation to wait for, so the callback has already run when
  // CloseGameUI returns.
  EXPECT_TRUE(called);
  EXPECT_FALSE(ui().IsTheUIShowing("MidAUI"));
  EXPECT_FALSE(ui().GetGameUIRoot("MidAUI")->ActiveSelf());
  EXPECT_TRUE(ui().IsUILoad("MidAUI"));
  EXPECT_TRUE(ui().IsTheUICurrent("MidAUI"));  // a close never clears the current name

  ui().ShowGameUI("MidAUI", Shown{2});
  EXPECT_EQ(ui().GetGameUI("MidAUI"), first);
  EXPECT_THAT(journal, ElementsAre("MidAUI.OnInitialize(MidAUI)", "MidAUI.OnShow(1)", "MidAUI.OnClose",
                                   "MidAUI.OnShow(2)"));
}

// Covers both ways of being invisible: never loaded, and loaded but hidden. In either case the
// callback is dropped, so a caller can't rely on it to continue its work.
TEST_F(UIManagerTest, ClosingAScreenThatIsNotVisibleDoesNothing) {
  bool called = false;
  ui().CloseGameUI("MidAUI", [&] { called = true; });  // never shown
  ui().ShowGameUI("MidAUI");
  ui().CloseGameUI("MidAUI");
  journal.clear();
  ui().CloseGameUI("MidAUI", [&] { called = true; });  // already hidden
  EXPECT_FALSE(called);
  EXPECT_TRUE(journal.empty());
}

TEST_F(UIManagerTest, AScreenIsClosedOnceWhileItsCloseIsUnderWay) {
  ui().ShowGameUI("SlowCloseUI");
  journal.clear();
  int callbacks = 0;
  ui().CloseGameUI("SlowCloseUI", [&] { ++callbacks; });
  ui().CloseGameUI("SlowCloseUI", [&] { ++callbacks; });  // during the animation
  // One entry covers two repeated requests: the one OnClose makes itself and the second call
  // above.
  EXPECT_EQ(journal, Journal{"SlowCloseUI.OnClose"});
  EXPECT_TRUE(ui().IsTheUIShowing("SlowCloseUI"));  // visible until the animation ends

  auto* screen = dynamic_cast<SlowCloseUI*>(ui().GetGameUI("SlowCloseUI"));
  ASSERT_TRUE(screen && screen->finish);
  screen->finish();
  // The second request's callback was discarded, not queued, hence 1 and not 2.
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(ui().IsTheUIShowing("SlowCloseUI"));

  ui().ShowGameUI("SlowCloseUI");  // and it can be shown and closed again
  ui().CloseGameUI("SlowCloseUI");
  // The journal was cleared after the first show, so the count is one OnClose per close. A second
  // one appears only if finishing the first close lifted the block on closing.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "SlowCloseUI.OnClose"), 2);
}

TEST_F(UIManagerTest, CloseAnnouncementsComeInOrderOnceEachAndTheListenerIsDroppedAfterItsFrame) {
  std::vector<std::string> heard;
  const auto listener =
      Callback<std::string>::FromFunction(this, "heard", [&](std::string n) { heard.push_back(n); });
  ui().AddUICloseListener(listener);
  ui().Update();  // nothing closed yet: the listener stays
  EXPECT_EQ(ui().UICloseListenerCount(), 1u);

  ui().ShowGameUI("MidBUI");
  ui().ShowGameUI("MidAUI");
  // The queue becomes MidBUI, MidAUI; the later close of MidBUI finds its name waiting and adds
  // nothing, so the first position stands.
  ui().CloseGameUI("MidBUI");
  ui().CloseGameUI("MidAUI");
  ui().ShowGameUI("MidBUI");
  ui().CloseGameUI("MidBUI");  // queued already: announced once
  EXPECT_TRUE(heard.empty());  // nothing before the frame tick

  ui().Update();
  EXPECT_THAT(heard, ElementsAre("MidBUI", "MidAUI"));
  EXPECT_EQ(ui().UICloseListenerCount(), 0u);

  // The tick that delivered the names also removed the listener. Code that wants to hear of later
  // closes has to add it again.
  ui().ShowGameUI("MidAUI");
  ui().CloseGameUI("MidAUI");
  ui().Update();
  EXPECT_THAT(heard, ElementsAre("MidBUI", "MidAUI"));  // dropped listeners hear nothing more
}

TEST_F(UIManagerTest, DestroyAllExceptKeepsTheLoadingCoverAndClosesVisibleScreensBeforeDiscardingThem) {
  ui().ShowGameUI("LoadingUI");
  ui().ShowGameUI("MidAUI");
  ui().ShowGameUI("BottomUI");
  ui().CloseGameUI("BottomUI");  // loaded but hidden
  // A handle turns false once its node is gone, whereas a plain Node pointer would be left
  // dangling after the destroy.
  NodeHandle midTree = ui().GetGameUIRoot("MidAUI");
  journal.clear();

  ui().DestroyAllGameUI_Except("LoadingUI");

  // The hidden BottomUI skips OnClose, because it was closed before; the visible MidAUI gets
  // OnClose first. BottomUI comes first although it was shown last, so this isn't show order.
  EXPECT_THAT(journal, ElementsAre("BottomUI.OnDestory", "MidAUI.OnClose", "MidAUI.OnDestory"));
  EXPECT_TRUE(ui().IsUILoad("LoadingUI"));
  EXPECT_TRUE(ui().IsTheUIShowing("LoadingUI"));
  EXPECT_THAT(ui().ShowingViews(), ElementsAre("LoadingUI"));
  for (const char* gone : {"MidAUI", "BottomUI"}) {
    EXPECT_FALSE(ui().IsUILoad(gone)) << gone;
    EXPECT_FALSE(ui().IsUIOpened(gone)) << gone;
  }
  EXPECT_FALSE(midTree);  // the tree left the scene

  journal.clear();
  ui().ShowGameUI("MidAUI");  // built afresh
  EXPECT_THAT(journal, ElementsAre("MidAUI.OnInitialize(MidAUI)", "MidAUI.OnShow(-1)"));
}

// The screens are shown from top layer to bottom. If show order decided, BottomUI would take the
// hit.
TEST_F(UIManagerTest, TopScreensDrawAndTakeHitsOverMiddleAndBottomWhateverTheShowOrder) {
  ui().ShowGameUI("TopUI");
  ui().ShowGameUI("MidAUI");
  ui().ShowGameUI("BottomUI");
  const Vec2 centre = scene().ScreenSize() * 0.5f;
  Node* hit = scene().Events().Raycast(centre);
  ASSERT_NE(hit, nullptr);
  // The ray may land on a widget inside the screen, so the test asks for descent from the screen's
  // root.
  EXPECT_TRUE(hit->IsChildOf(*ui().GetGameUIRoot("TopUI"))) << hit->Path();

  ui().CloseGameUI("TopUI");
  hit = scene().Events().Raycast(centre);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsChildOf(*ui().GetGameUIRoot("MidAUI"))) << hit->Path();
}

TEST_F(UIManagerTest, CanvasWideOperationsTouchOnlyThatLayer) {
  ui().ShowGameUI("MidAUI");
  ui().ShowGameUI("MidBUI");
  ui().ShowGameUI("TopUI");
  // Closing only hides: both middle screens remain loaded until the destroy below.
  ui().CloseAllGameUIInCanvas(EUICanvas::Middle);
  EXPECT_THAT(ui().ShowingViews(), ElementsAre("TopUI"));

  ui().DestroyAllGameUIInCanvas(EUICanvas::Middle);
  EXPECT_FALSE(ui().IsUILoad("MidAUI"));
  EXPECT_FALSE(ui().IsUILoad("MidBUI"));
  EXPECT_TRUE(ui().IsUILoad("TopUI"));

  ui().CloseAllGameUI();
  EXPECT_EQ(ui().ShowingViewCount(), 0);
  ui().DestroyAllGameUI();
  EXPECT_FALSE(ui().IsUILoad("TopUI"));
}

TEST_F(UIManagerTest, UnknownNamesAndMissingTemplatesAreLoggedAndLeaveNothingHalfShown) {
  Log::ScopedCapture log;
  ui().ShowGameUI("NopeUI");
  // One missing name gives two lines in a fixed order: the failed type lookup, then the manager's
  // report that it has no such class.
  EXPECT_THAT(log.Lines(LogLevel::Error),
              ElementsAre("[UIManager] Can't find ui type with name :NopeUI",
                          "[UIManager] The name of the UIClass [ NopeUI ] is not exist"));
  EXPECT_FALSE(ui().IsUIOpened("NopeUI"));
  EXPECT_EQ(ui().GetGameUI("NopeUI"), nullptr);

  log.lines.clear();
  ui().ShowGameUI("NoTemplateUI");
  EXPECT_THAT(log.Lines(LogLevel::Error),
              ElementsAre("[UIManager] The Game view/ui [ NoTemplateUI ] is not exist"));
  // The driving object is registered before the template is looked up, so a failed load leaves the
  // name opened but not loaded, and OnInitialize never runs.
  EXPECT_TRUE(ui().IsUIOpened("NoTemplateUI"));
  EXPECT_FALSE(ui().IsUILoad("NoTemplateUI"));
  EXPECT_FALSE(ui().IsTheUIShowing("NoTemplateUI"));
  EXPECT_TRUE(journal.empty());

  // The next show finds the orphaned driving object, discards it and tries again.
  log.lines.clear();
  ui().ShowGameUI("NoTemplateUI");
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("[UIManager] The conflict in viewDic&uiDic.Skip..."));
  // OnDestroy arrives here without an earlier OnInitialize, so a screen's OnDestroy can't assume
  // that its widgets were bound.
  EXPECT_THAT(journal, ElementsAre("NoTemplateUI.OnDestory"));

  log.lines.clear();
  ui().DestroyGameUI("MidAUI");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("MidAUI"));
}

TEST_F(UIManagerTest, ThemePathChangesWhereTemplatesComeFrom) {
  ui().SetUIPrefabPath("Prefabs/UI_missing/");
  Log::ScopedCapture log;
  ui().ShowGameUI("MidAUI");
  EXPECT_TRUE(log.Contains("The Game view/ui [ MidAUI ] is not exist"));
  // The failed show left MidAUI opened without a tree; the next show has to recover from that and
  // also pick up the restored path.
  ui().SetUIPrefabPath(UIManager::kDefaultResPath);
  ui().ShowGameUI("MidAUI");
  EXPECT_TRUE(ui().IsTheUIShowing("MidAUI"));
}

TEST_F(UIManagerTest, AWidgetBaseBindsByPathAndAScreenMayDiscardItselfFromItsOwnButton) {
  Log::ScopedCapture log;
  ui().ShowGameUI(PopupUI::NAME);
  auto* popup = ui().GetGameUI<PopupUI>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Btn_Close, nullptr);
  EXPECT_EQ(popup->Tran_UIRoot, ui().GetGameUIRoot("PopupUI"));
  EXPECT_EQ(popup->Tran_Missing, nullptr);
  EXPECT_THAT(
      log.Lines(LogLevel::Error),
      ElementsAre(::testing::AllOf(::testing::HasSubstr("PopupUI"), ::testing::HasSubstr("BG/NoSuchChild"))));

  PointerEventData click;
  popup->Btn_Close->OnPointerClick(click);
  // The object may still be read here, although the manager has already forgotten the name. After
  // the Update below, popup must not be used.
  EXPECT_TRUE(popup->closedBySelf);
  EXPECT_FALSE(ui().IsUILoad("PopupUI"));
  EXPECT_FALSE(ui().IsUIOpened("PopupUI"));
  ui().Update();
  scene().ReapDestroyed();
}

TEST(UICanvasTest, ToStringGivesTheMemberName) {
  EXPECT_STREQ(ToString(EUICanvas::Bottom), "Bottom");
  EXPECT_STREQ(ToString(EUICanvas::Middle), "Middle");
  EXPECT_STREQ(ToString(EUICanvas::Top), "Top");
  // 7 matches no enumerator. EXPECT_STREQ tells an empty string from a null pointer, so the
  // fallback has to be "".
  EXPECT_STREQ(ToString(static_cast<EUICanvas>(7)), "");
}

}  // namespace
}  // namespace tenfold
