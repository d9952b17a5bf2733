// The rebuild dialog over a game of shots: Go, Step, Escape and a node that
// raises, as the mediator's rebuild runs it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/admin/statistics/ui/DlgRebuildStats.h"
#include "engine/database/stats/testing/StatsFixture.h"
#include "engine/playbyplay/editor/testing/TestMediator.h"
#include "engine/playbyplay/mediator/testing/FileSaves.h"
#include "engine/playbyplay/mediator/testing/ShotGame.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::OnNextModal;

using mediator_testing::CShotPlay;

// Runs the mediator's real rebuild with the dialog as its runner and compares the SOG rows before
// and after. m_entered is what a finished rebuild must give, m_withStray what an abandoned one
// must leave, so the two outcomes cannot be mistaken for each other.
class DlgRebuildStatsTest : public stats_testing::StatsTest {
 protected:
  DlgRebuildStatsTest() {
    // Qt needs its application object before the first widget is made.
    testing_support::TestApplication();
    CTavrixDlgRebuildStats::Install();
  }
  ~DlgRebuildStatsTest() override {
    // The runner and the raise flag are static and would carry over into the next test.
    CTavrixStatsReplay::SetRunner(nullptr);
    CShotPlay::m_bRaise = false;
  }

  // The shot game, and a row it does not hold.
  void EnterGame() {
    mediator_testing::EnterShotGame(m_document, TTmID(m_home), m_player, m_other);
    // Read before the stray row is added; read after it, a rebuild that cleared nothing would
    // pass.
    m_entered = Rows("SOG");
    // A row the document does not hold: the clearing takes it.
    AddRow(m_player.GetValue(), 3, "SOG", "5");
    m_withStray = Rows("SOG");
    m_prompt->Clear();
  }
  // The dialog's texts in document order, one per node.
  Strings NodeTexts() {
    Strings texts;
    // The root counts as a node, so the number of texts is also the number of steps.
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
      texts.push_back(node->GetString());
    return texts;
  }
  // The mediator's rebuild through the dialog, driven by `drive` once shown.
  void RebuildThroughDialog(const std::function<void(CTavrixDlgRebuildStats&)>& drive) {
    // Proves that the dialog really came up. Without it, a rebuild that never opened one would
    // skip the checks in `drive` and still pass.
    bool shown = false;
    OnNextModal([&](QWidget* modal) {
      auto* dialog = dynamic_cast<CTavrixDlgRebuildStats*>(modal);
      ASSERT_TRUE(dialog);
      shown = true;
      drive(*dialog);
    });
    // The call returns only when the dialog has closed, so what drives it has to be registered
    // beforehand.
    m_mediator.RebuildComp(0);
    EXPECT_TRUE(shown);
  }
  static QPushButton* Button(QWidget& dialog, const char* id) { return dialog.findChild<QPushButton*>(id); }
  static QString Label(QWidget& dialog) { return dialog.findChild<QLabel*>("6220")->text(); }
  static QProgressBar* Progress(QWidget& dialog) { return dialog.findChild<QProgressBar*>("6219"); }

  CTestMediator m_mediator;
  Strings m_entered;    // the rows a rebuild gives
  Strings m_withStray;  // and a row more
};

TEST_F(DlgRebuildStatsTest, GoRebuildsTheWholeGameAndEndsWithOk) {
  EnterGame();
  int result = -1;
  RebuildThroughDialog([&](CTavrixDlgRebuildStats& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Rebuilding Database Statistics");
    EXPECT_EQ(Label(dialog), "Select Go to rebuild entire competition\nSelect Step to rebuild one play at a time");
    EXPECT_EQ(Button(dialog, "6221")->text(), "Go");
    EXPECT_EQ(Button(dialog, "6222")->text(), "Step");
    EXPECT_FALSE(Button(dialog, "2")->isVisible()) << "Cancel is hidden";
    testing_support::SaveScreenshot(dialog, "DlgRebuildStatsTest.GoRebuildsTheWholeGameAndEndsWithOk");
    // The click is handled synchronously: the whole replay has run and the dialog has ended by the
    // next line.
    QTest::mouseClick(Button(dialog, "6221"), Qt::LeftButton);
    result = dialog.result();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Progress(dialog)->value(), Progress(dialog)->maximum());
    EXPECT_EQ(Label(dialog).toStdString(), NodeTexts().back());
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(Rows("SOG"), m_entered);
  // However many nodes are replayed, one change is posted for the whole rebuild.
  EXPECT_EQ(Changes(), (std::vector<std::pair<uintptr_t, intptr_t>>{{2048, 2048}}));
}

TEST_F(DlgRebuildStatsTest, EachStepReplaysOneNodeAndTheLastEndsTheDialog) {
  EnterGame();
  const Strings nodes = NodeTexts();
  Strings shown;
  std::vector<int> progress;
  RebuildThroughDialog([&](CTavrixDlgRebuildStats& dialog) {
    // The bound of one press more than there are nodes keeps a dialog that fails to close from
    // looping forever, and the extra text would then make the comparison below fail.
    while (dialog.isVisible() && shown.size() < nodes.size() + 1) {
      QTest::mouseClick(Button(dialog, "6222"), Qt::LeftButton);
      shown.push_back(Label(dialog).toStdString());
      progress.push_back(Progress(dialog)->value());
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Progress(dialog)->maximum(), static_cast<int>(nodes.size()));
    EXPECT_FALSE(Button(dialog, "6221")->isEnabled());
    EXPECT_FALSE(Button(dialog, "6222")->isEnabled());
  });
  EXPECT_EQ(shown, nodes);
  // The shot game has eight nodes, and the bar moves by one for each.
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Rows("SOG"), m_entered) << "rebuilt: the stray row is gone";
}

// Escape before the first step, after three steps, and a node that raises
// half-way: the rows stay as they were, the file is not saved, and the
// rebuild still restores the state and posts its one change.
TEST_F(DlgRebuildStatsTest, AnUnfinishedRebuildKeepsTheRowsOfBefore) {
  EnterGame();
  struct Case {
    const char* name;
    int steps;  // Step presses before Escape
    bool raise;
    Strings messages;
  } const cases[] = {
      {"Escape at once", 0, false, {}},
      {"Escape after three steps", 3, false, {}},
      {"a node raises", 0, true, {"The shot cannot be credited."}},
  };
  // The cases share one entered game: each must leave the rows as it found them, so the next can
  // start without entering it again.
  for (const Case& c : cases) {
    m_prompt->Clear();
    CShotPlay::m_bRaise = c.raise;
    // A new counter for each case, made before the rebuild, so that it sees only this case's
    // saves.
    CFileSaves saves(PbpFile(m_comp));
    int result = -1;
    RebuildThroughDialog([&](CTavrixDlgRebuildStats& dialog) {
      for (int step = 0; step < c.steps; ++step) QTest::mouseClick(Button(dialog, "6222"), Qt::LeftButton);
      // The raising case presses Go and must be closed by the error itself, while the others are
      // closed by Escape after their steps.
      if (c.raise)
        QTest::mouseClick(Button(dialog, "6221"), Qt::LeftButton);
      else
        QTest::keyClick(&dialog, Qt::Key_Escape);
      result = dialog.result();
      EXPECT_FALSE(dialog.isVisible()) << c.name;
    });
    // Lowered again before the checks, so that later replays do not raise.
    CShotPlay::m_bRaise = false;
    EXPECT_EQ(result, QDialog::Rejected) << c.name;
    // After three steps some nodes had already been replayed, so the old rows with the stray one
    // show that those writes were dropped.
    EXPECT_EQ(Rows("SOG"), m_withStray) << c.name;
    EXPECT_EQ(m_prompt->Texts(), c.messages) << c.name;
    EXPECT_EQ(Changes(), (std::vector<std::pair<uintptr_t, intptr_t>>{{2048, 2048}})) << c.name;
    EXPECT_EQ(saves.Count(), 0) << c.name;
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2) << c.name << ": the state restored";
  }
}

// No modal handler is registered, since the dialog must get through without anybody answering it.
TEST_F(DlgRebuildStatsTest, AutoStartRebuildsAndClosesByItself) {
  EnterGame();
  m_mediator.RebuildComp(1);
  EXPECT_EQ(Rows("SOG"), m_entered);
  EXPECT_EQ(Changes(), (std::vector<std::pair<uintptr_t, intptr_t>>{{2048, 2048}}));
  // Also looks for a hidden dialog left behind, which the rows and the changes would not reveal.
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(dynamic_cast<CTavrixDlgRebuildStats*>(window)) << "the dialog is gone";
}

// EnterGame is not called, so the document holds its root alone and a single step finishes it.
// Without a mediator the replay has to leave the statistics alone, the added row included.
TEST_F(DlgRebuildStatsTest, ARootOnlyDocumentEndsAfterOneStepAndNoMediatorClearsNothing) {
  AddRow(m_player.GetValue(), 3, "SOG", "5");
  const Strings before = Rows("SOG");
  // Built directly and not through Run, so that its label and bar can still be read after it has
  // closed.
  CTavrixDlgRebuildStats dialog(&m_document, 0, nullptr);
  OnNextModal([&](QWidget*) { QTest::mouseClick(Button(dialog, "6222"), Qt::LeftButton); });
  EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
  EXPECT_TRUE(dialog.IsFinished());
  EXPECT_EQ(Progress(dialog)->value(), 1);
  EXPECT_EQ(Label(dialog).toStdString(), m_document.GetRoot()->GetString());
  EXPECT_EQ(Rows("SOG"), before) << "nothing cleared";
}

}  // namespace
