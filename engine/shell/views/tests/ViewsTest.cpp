/*
 * Drives a view factory and a view area through Qt and checks which views are made, kept, reloaded
 * and laid out. Game modes 0 to 2 get a logging view from the test factory, so the order of the
 * calls a view receives can be read back as strings such as "2 update". Each log check empties the
 * log through TakeLog, so an expectation covers only what happened since the previous one. Other
 * modes get the engine's welcome page, which writes nothing to that log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/views/ViewArea.h"
#include "engine/ui/lists/ListMessage.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// A game view that logs what the frame asks of it into the factory's log.
class LoggingView : public CTavrixView {
 public:
  // The log belongs to the factory and is held by reference, so it must outlive the view.
  LoggingView(std::vector<std::string>& log, int createResult)
      : CTavrixView(104), m_log(log), m_nCreateResult(createResult) {}
  int Create(QWidget* parent, const QRect& rect, int controlId, CTavrixPbpDoc* document) override {
    // The base creation runs first and the scripted result is reported afterwards, so a failure
    // comes from a view that has already been through the normal Create.
    CTavrixView::Create(parent, rect, controlId, document);
    return m_nCreateResult;
  }
  void OnInitialUpdate() override { Log("initial update"); }
  intptr_t OnRecalc(uintptr_t wParam, intptr_t lParam) override {
    Log(platform::Format("recalc %d %d", static_cast<int>(wParam), static_cast<int>(lParam)));
    return 0;
  }
  void UpdateView() override { Log("update"); }

 private:
  // Puts the view's mode in front, so "recalc 0 330" in the view of mode 2 is logged as "2 recalc
  // 0 330".
  void Log(const std::string& what) { m_log.push_back(platform::Format("%d %s", GetViewMode(), what.c_str())); }
  std::vector<std::string>& m_log;
  int m_nCreateResult;
};

// A sport's factory: game views for modes 0 to 2, the engine's welcome page
// for the others; creation of a mode's view fails while it is listed.
class SportFactory : public CTavrixViewFactory {
 public:
  std::unique_ptr<CTavrixView> NewView(eEntryMode mode) override {
    if (mode > EM_PLAY_BY_PLAY) return CTavrixViewFactory::NewView(mode);
    return std::make_unique<LoggingView>(m_log, m_failing == mode ? 0 : 1);
  }
  int GetWndResource(eEntryMode mode) override {
    return mode > EM_PLAY_BY_PLAY ? CTavrixViewFactory::GetWndResource(mode) : 104;
  }
  std::vector<std::string> m_log;
  // The mode whose new views return 0 from Create; -1 matches none of the modes used here.
  int m_failing = -1;
};

class ViewsTest : public activecomp_testing::ActiveCompTest {
 protected:
  ViewsTest() {
    m_area.SetViewFactory(&m_factory);
    m_area.resize(800, 600);
    m_area.show();
  }

  std::vector<std::string> TakeLog() { return std::exchange(m_factory.m_log, {}); }

  QApplication& m_application = testing_support::TestApplication();  // before any widget
  // Declared before the area and so destroyed after it: the area is given this factory's address,
  // and the logging views write into its log.
  SportFactory m_factory;
  CTavrixViewArea m_area;
};

TEST_F(ViewsTest, TheEngineFactoryMakesTheWelcomePageForEveryMode) {
  CTavrixViewFactory factory;
  QWidget frame;
  for (int mode : {0, 1, 2, 3, 10, 11}) {
    // Owned by the loop body, so each view is deleted while its parent frame still exists.
    std::unique_ptr<CTavrixView> view(factory.CreateView(static_cast<eEntryMode>(mode), &frame));
    ASSERT_NE(dynamic_cast<CTavrixViewWelcome*>(view.get()), nullptr) << mode;
    EXPECT_EQ(factory.m_bCreated, 1);
    EXPECT_EQ(view->GetViewMode(), mode);
    EXPECT_EQ(view->GetControlId(), 5001);
    EXPECT_EQ(view->parentWidget(), &frame);
    EXPECT_EQ(view->geometry(), QRect(0, 0, 640, 480));
  }
}

TEST_F(ViewsTest, AViewThatCannotBeCreatedIsNotKept) {
  m_factory.m_failing = EM_BOX_BY_PERIOD;
  QWidget frame;
  EXPECT_EQ(m_factory.CreateView(EM_BOX_BY_PERIOD, &frame), nullptr);
  EXPECT_EQ(m_factory.m_bCreated, 0);
  // Create was given the frame as parent before it reported failure, so this checks that no
  // half-made view is left among the frame's children.
  EXPECT_TRUE(frame.findChildren<CTavrixView*>().isEmpty());

  m_area.SwitchToView(CTavrixViewArea::kWelcomeSlot);
  m_area.SwitchToView(EM_BOX_BY_PERIOD);
  EXPECT_EQ(m_area.GetView(), m_area.GetViewWelcome()) << "the welcome page stays in front";
  EXPECT_EQ(m_area.GetSlotView(EM_BOX_BY_PERIOD), nullptr);
}

TEST_F(ViewsTest, SwitchingMakesAViewOnceAndReloadsItOnlyWhenItsModeIsNotTheGames) {
  // The game's own mode is 2, which decides below which view counts as the entry view and which
  // one is reloaded on return.
  const uint32_t game = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  WritePbpFile(game, 1);
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);

  m_area.SwitchToView(CTavrixViewArea::kWelcomeSlot);
  CTavrixView* welcome = m_area.GetViewWelcome();
  ASSERT_NE(dynamic_cast<CTavrixViewWelcome*>(welcome), nullptr);
  EXPECT_EQ(welcome->GetViewMode(), 11);

  m_area.SwitchToView(EM_PLAY_BY_PLAY);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"2 initial update", "2 recalc 0 330", "2 update"}));
  CTavrixView* pbp = m_area.GetView();
  EXPECT_TRUE(pbp->isVisible());
  EXPECT_FALSE(welcome->isVisible());
  EXPECT_EQ(m_area.IsViewEntryMode(), 1);

  m_area.SwitchToView(EM_BOX_GAME_TOTALS);
  m_area.SwitchToView(EM_PLAY_BY_PLAY);
  EXPECT_EQ(m_area.GetView(), pbp);
  // The box-score view is new; the play-by-play view is of the game's mode.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"0 initial update", "0 recalc 0 330", "0 update",
                                                 "2 recalc 0 330"}));
  // Mode 0 differs from the game's mode 2, so the existing view gets an update after its recalc,
  // but no second initial update.
  m_area.SwitchToView(EM_BOX_GAME_TOTALS);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"0 recalc 0 330", "0 update"}));
  EXPECT_EQ(m_area.IsViewEntryMode(), 0);

  // Drops the game views, the one in front included, so no view is current until the next switch;
  // the welcome page survives as the same object.
  m_area.DestroyGameViews();
  EXPECT_EQ(m_area.GetView(), nullptr);
  EXPECT_EQ(m_area.GetSlotView(EM_BOX_GAME_TOTALS), nullptr);
  EXPECT_EQ(m_area.GetSlotView(EM_PLAY_BY_PLAY), nullptr);
  EXPECT_EQ(m_area.GetViewWelcome(), welcome);
  m_area.SwitchToView(CTavrixViewArea::kWelcomeSlot);
  EXPECT_EQ(m_area.GetView(), welcome);
}

TEST_F(ViewsTest, AResizeAndTheRecalcMessageLayOutTheViewInFront) {
  m_area.SwitchToView(EM_BOX_BY_PERIOD);
  // Discards the entries from making the view, so the next check sees the resize alone.
  TakeLog();
  m_area.resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"1 recalc 0 330"}));
  EXPECT_EQ(m_area.GetView()->size(), QSize(900, 700));

  CTavrixListMessage recalc(CTavrixView::kRecalcMessage, 7, 9);
  // Delivery is synchronous, so the log can be read at once, and the message may live on the stack
  // because sendEvent does not take ownership.
  QApplication::sendEvent(m_area.GetView(), &recalc);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"1 recalc 7 9"}));
  testing_support::SaveScreenshot(m_area, "ViewsTest.AResizeAndTheRecalcMessageLayOutTheViewInFront");
}

}  // namespace
