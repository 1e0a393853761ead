// The toast screen and the message box, on their real templates.
#include <gtest/gtest.h>

#include "screens/menu/GameScreens.h"

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/TextMeasurer.h"
#include "engine/scene/Tween.h"
#include "foundation/Main.h"
#include "play/player/CommonFunction_Play.h"
#include "play/player/HintManager.h"
#include "progress/config/ConfigManager.h"
#include "progress/config/LocalizeManager.h"
#include "screens/common/HintItem.h"
#include "screens/common/HintUI.h"
#include "screens/common/MessageBoxUI.h"
#include "screens/common/PlayScreens.h"
#include "support/TestContext.h"
#include "uikit/SceneHolder.h"
#include "play/boot/Boot.h"
#include "uikit/UIManager.h"

namespace tenfold::test {
namespace {

// Every character (code point) half an em wide.
class HalfEmMeasurer final : public ITextMeasurer {
 public:
  float MeasureWidth(std::string_view utf8, int fontSize) const override {
    int points = 0;
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped, so a three-byte Chinese
    // character counts once, like an ASCII letter.
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80) ++points;
    // At font size 28 a character is 14 units wide, so sixty of them give 840.
    return static_cast<float>(points) * static_cast<float>(fontSize) * 0.5f;
  }
};

class HintScreensTest : public ::testing::Test {
 protected:
  // The toast and the message box alone (whose pop-up style uses the
  // screens' localized captions), on the game's texts.
  HintScreensTest() : boot(BootOptions{TENFOLD_ASSETS_DIR, {RegisterPlayScreens, RegisterScreenComponents}, &measurer}) {
    boot.Start({RunOptions::Reach::Screens});
    LocalizeManager::Instance().Load();
    UIManager::Instance().Initialize();
  }

  Scene& scene() { return SceneHolder::Instance().Current(); }
  // The clock steps first, so whatever reads the time during the updates sees this frame's time.
  // Destroyed nodes are reaped last, after scene, tweens and UI have all run.
  void Frame(float dt = 1.f / 60) {
    tc.clock.Step(dt);
    scene().Update(dt);
    scene().Tweens().Update(dt);
    UIManager::Instance().Update();
    scene().ReapDestroyed();
  }
  // Runs whole frames until the clock gets there. The small slack keeps rounding from adding a
  // frame: 0.1 s is six frames, not seven.
  void Wait(float seconds) {
    const double end = tc.clock.Time() + seconds - 1e-4;
    while (tc.clock.Time() < end) Frame();
  }
  // Dereferences the screen unchecked, so call it only after ShowHint has opened it.
  HintUI& Hints() { return *UIManager::Instance().GetGameUI<HintUI>(); }
  // Presses and releases with no frame between, so the answer is handled before Click returns and
  // tests can check it at once. A missing node ends only Click, not the calling test.
  void Click(const std::string& path) {
    Node* node = UIManager::Instance().GetGameUIRoot(MessageBoxUI::NAME)->Find(path);
    ASSERT_NE(node, nullptr) << path;
    const Vec2 at = node->WorldCenter();
    scene().Events().PointerDown(at);
    scene().Events().PointerUp(at);
  }
  std::string Text(int id) { return ConfigManager::Instance().GetTextContent(id); }
  // The component type needs its namespace here, because the fixture's own Text(int) hides the
  // name.
  std::string BoxText(const std::string& path) {
    return UIManager::Instance()
        .GetGameUIRoot(MessageBoxUI::NAME)
        ->Find(path)
        ->GetComponent<tenfold::Text>()
        ->text;
  }

  // Declaration order matters: boot is handed the measurer's address, so the measurer must be
  // built before it and destroyed after it.
  TestContext tc;
  HalfEmMeasurer measurer;
  Boot boot;
};

// ---- toasts ---------------------------------------------------------------------

TEST_F(HintScreensTest, AToastFadesInStaysTwoSecondsAndFloatsAway) {
  CommonFunction::ShowHint("已保存");
  ASSERT_TRUE(UIManager::Instance().IsTheUIShowing(HintUI::NAME));
  EXPECT_EQ(UIManager::Instance().GetGameUIRoot(HintUI::NAME)->Parent(), UIManager::Instance().TopCanvas());
  ASSERT_EQ(Hints().HintItems().size(), 1u);
  HintItem* item = Hints().HintItems()[0];
  Node& node = item->GetNode();
  // No frame has run yet, so this is the starting place, before any floating.
  EXPECT_EQ(node.Transform().anchoredPosition, (Vec2{0.f, -70.f}));
  EXPECT_EQ(item->Txt_info->text, "已保存");
  // A short text keeps the template's size.
  EXPECT_EQ(item->RTrans_BG->Size(), (Vec2{410.f, 46.f}));
  EXPECT_FLOAT_EQ(item->Img_BG->color.a, 0.f);

  Wait(0.1f);
  EXPECT_NEAR(item->Img_BG->color.a, 225.f / 255.f, 1e-4) << "the template's nearly opaque ground";
  EXPECT_FLOAT_EQ(item->Txt_info->color.a, 1.f);
  // This makes 1.95 s since the toast appeared, just short of its two seconds; the next wait goes
  // to 2.05 s, just past them.
  Wait(1.85f);
  EXPECT_TRUE(item->isUsed);
  Wait(0.1f);
  EXPECT_TRUE(item->isEnd);
  // Long enough for the float to finish: the toast rises 200 units, from -70 to 130, and its entry
  // moves to the recovery pool. The entry is switched off rather than destroyed, so item and node
  // can still be read below.
  Wait(0.32f);
  EXPECT_TRUE(Hints().HintItems().empty());
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_FLOAT_EQ(node.Transform().anchoredPosition.y, -70.f + 200.f);
  EXPECT_EQ(Hints().RecoveryCount(), 1u);
}

TEST_F(HintScreensTest, ANewToastCutsTheCurrentOneShortAndEntriesAreReused) {
  CommonFunction::ShowHint("第一条");
  Frame();
  HintItem* first = Hints().HintItems()[0];
  CommonFunction::ShowHint("第二条");
  // The list holds the current toast alone; the one cut short leaves it at once, without waiting
  // for a frame.
  ASSERT_EQ(Hints().HintItems().size(), 1u);
  HintItem* second = Hints().HintItems()[0];
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Txt_info->text, "第二条");
  EXPECT_TRUE(first->isEnd);
  EXPECT_EQ(second->GetNode().Transform().anchoredPosition, (Vec2{0.f, -70.f}));
  Wait(0.15f);
  EXPECT_GT(first->GetNode().Transform().anchoredPosition.y, -70.f);  // floating up
  EXPECT_EQ(second->GetNode().Transform().anchoredPosition, (Vec2{0.f, -70.f}));
  // With the 0.15 s before, 0.35 s have passed, enough for the first toast to float away and be
  // recovered.
  Wait(0.2f);
  EXPECT_EQ(Hints().RecoveryCount(), 1u);

  // The closed entry comes back, drawn on top, in the same place.
  CommonFunction::ShowHint("第三条");
  ASSERT_EQ(Hints().HintItems().size(), 1u);
  // The same pointer shows that the entry was taken from the pool and not built anew.
  EXPECT_EQ(Hints().HintItems()[0], first);
  EXPECT_TRUE(first->GetNode().ActiveSelf());
  EXPECT_EQ(first->GetNode().SiblingIndex(), first->GetNode().Parent()->ChildCount() - 1);
  // The entry was left 200 units higher when it floated off, so reuse has to put it back, and
  // clear isEnd as well.
  EXPECT_EQ(first->GetNode().Transform().anchoredPosition, (Vec2{0.f, -70.f}));
  EXPECT_EQ(first->Txt_info->text, "第三条");
  EXPECT_FALSE(first->isEnd);
  // Its two seconds start again.
  Wait(1.9f);
  EXPECT_TRUE(first->isUsed);
}

TEST_F(HintScreensTest, ALongTextWidensTheBackground) {
  const std::string text = "没有可以消除的数字了，点击添加按钮补充数字吧，或者使用提示道具找一找";
  CommonFunction::ShowHint(text);
  HintItem* item = Hints().HintItems()[0];
  // Thirty-four characters at 14 units make 476, so with the 20 units of margin the background
  // should be 496 wide, still within a 720-unit screen.
  const float preferred = item->Txt_info->PreferredWidth();
  // Makes sure the text really outgrows the template's 410 units; a shorter one would prove
  // nothing about widening.
  ASSERT_GT(preferred + 20.f, 410.f);
  EXPECT_FLOAT_EQ(item->RTrans_BG->Size().x, preferred + 20.f);
  EXPECT_FLOAT_EQ(item->RTrans_BG->Size().y, 46.f);
}

TEST_F(HintScreensTest, ATextTooLongForOneLineBreaksInsideTheScreenAndTheToastGrowsUpwards) {
  // Sixty characters, 840 units at this measurer: wider than the game's
  // 720-unit screen.
  scene().SetScreenSize({720.f, 1280.f});
  const std::string text(60, 'x');
  CommonFunction::ShowHint(text);
  HintItem* item = Hints().HintItems()[0];
  const Rect screen{0.f, 0.f, 720.f, 1280.f};
  // World rectangles put both boxes in screen coordinates. An intersection equal to the inner
  // rectangle means that it lies wholly inside the outer one.
  const Rect bg = item->RTrans_BG->WorldRect(), words = item->Txt_info->GetNode().WorldRect();
  EXPECT_TRUE(item->Txt_info->wrap);
  EXPECT_EQ(Rect::Intersect(bg, screen), bg) << "the toast leaves the screen";
  EXPECT_EQ(Rect::Intersect(words, bg), words) << "the words leave the toast";
  EXPECT_GE(words.h + 0.01f, item->Txt_info->PreferredHeight()) << "the lines need more room than the box gives";
  EXPECT_GT(bg.h, 46.f);
  // y grows upwards, so a rectangle's y is its bottom edge.
  const float bottom = bg.y;

  // The same entry, reused for a short text, is one line again, and both
  // toasts' bottom edges are the same: the long one grew upwards only.
  Wait(2.5f);
  // After 2.5 s the long toast has ended and floated off, so its entry is in the pool again.
  // Wrapping and the enlarged size must both be undone on reuse, or the short text would inherit
  // them.
  CommonFunction::ShowHint("已保存");
  ASSERT_EQ(Hints().HintItems()[0], item);
  EXPECT_FALSE(item->Txt_info->wrap);
  EXPECT_EQ(item->RTrans_BG->Size(), (Vec2{410.f, 46.f}));
  EXPECT_NEAR(item->RTrans_BG->WorldRect().y, bottom, 0.01f);
}

// ---- message box -----------------------------------------------------------------------

TEST_F(HintScreensTest, TheMessageBoxFillsInTheDefaultButtonTextsAndTitle) {
  // The empty arguments are the two callbacks and the two button captions; only the title is
  // given. Empty captions fall back to texts 1002 and 1003.
  HintManager::Instance().ShowMessageBox("重新开始本局？", {}, {}, {}, {}, Text(5203));
  ASSERT_TRUE(UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME));
  EXPECT_EQ(BoxText("BG/Title"), Text(5203)) << "the question says what it asks about";
  EXPECT_EQ(BoxText("BG/Content"), "重新开始本局？");
  EXPECT_EQ(BoxText("BG/Yes/Text"), Text(1002));
  EXPECT_EQ(BoxText("BG/No/Text"), Text(1003));
  // Without this, a missing text would make the caption checks above compare two empty strings and
  // pass.
  EXPECT_FALSE(Text(1002).empty());

  UIManager::Instance().CloseGameUI(MessageBoxUI::NAME);
  HintManager::Instance().ShowMessageBox("换一个？", {}, {}, "好", "不要");
  EXPECT_EQ(BoxText("BG/Title"), Text(6100)) << "a box without a title of its own asks to confirm";
  EXPECT_EQ(BoxText("BG/Yes/Text"), "好");
  EXPECT_EQ(BoxText("BG/No/Text"), "不要");
}

// Each case opens a fresh box and answers it once; the counts show that the right callback ran
// exactly once and the other not at all.
TEST_F(HintScreensTest, EachAnswerClosesTheBoxBeforeItsCallbackRuns) {
  struct Case {
    const char* button;
    int yes, no;
  };
  // nullptr: the back key, which only closes (the box has no close button).
  for (const Case& c : {Case{"BG/Yes", 1, 0}, Case{"BG/No", 0, 1}, Case{nullptr, 0, 0}}) {
    SCOPED_TRACE(c.button ? c.button : "back key");
    int yes = 0, no = 0;
    // Starts as true, so it turns false only if a callback ran and found the box already closed.
    bool openDuringCallback = true;
    auto onYes = [&] {
      ++yes;
      openDuringCallback = UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME);
    };
    auto onNo = [&] {
      ++no;
      openDuringCallback = UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME);
    };
    HintManager::Instance().ShowMessageBox("确定吗？", onYes, onNo);
    if (c.button)
      Click(c.button);
    else
      Main::Instance().OnBackKey();
    EXPECT_FALSE(UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME));
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    if (c.yes + c.no > 0) {
      EXPECT_FALSE(openDuringCallback);
    }
    Frame();
  }
}

// This relies on the box closing before its callback runs: were it closed afterwards, the close
// would take down the second question just opened.
TEST_F(HintScreensTest, AnAnswerMayOpenTheBoxAgain) {
  int second = 0;
  HintManager::Instance().ShowMessageBox(
      "第一问", [&] { HintManager::Instance().ShowMessageBox("第二问", [&] { ++second; }); });
  Click("BG/Yes");
  // No frame has run since the click, so the second box must be open by the time the first answer
  // returns.
  ASSERT_TRUE(UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME));
  EXPECT_EQ(BoxText("BG/Content"), "第二问");
  Click("BG/Yes");
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(UIManager::Instance().IsTheUIShowing(MessageBoxUI::NAME));
}

}  // namespace
}  // namespace tenfold::test
