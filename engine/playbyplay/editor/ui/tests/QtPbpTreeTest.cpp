/*
 * Runs the tree widget with its real editor on a small game, with recorders in place of the
 * mediator and the prompts. The fixture builds the game first; a test then makes a tree, calls
 * UpdateTree to fill it and acts through the editor or through Qt events. Results are read on both
 * sides, in the widget's items and in what the editor selected or the mediator was asked to show.
 * Checks that depend on layout need the widget shown, and pending events processed after a text
 * changes.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/testing/RecordingMediator.h"
#include "engine/playbyplay/editor/testing/RecordingOpenGame.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "platform/db/DaoError.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// The fixture is itself the open game that the editor reads, so the game must be complete before
// UpdateTree is called in a test.
class QtPbpTreeTest : public ::testing::Test, public CRecordingOpenGame {
 protected:
  QtPbpTreeTest() {
    // Qt needs an application object before the first widget is made, and the tests create their
    // trees after this constructor.
    testing_support::TestApplication();
    // A loaded game: one period, one event with two plays.
    Root()->AddObject(m_period, nullptr);
    m_period->AddObject(m_event, nullptr);
    m_event->AddObject(m_first, nullptr);
    m_event->AddObject(m_second, nullptr);
  }

  // Mouse events of a scroll area arrive at its viewport, so the point is in viewport coordinates.
  // sendEvent returns after the event is handled, which lets a test check the outcome at once.
  void Click(CTavrixQtPbpTree& tree, const QPoint& point) {
    QMouseEvent press(QEvent::MouseButtonPress, point, tree.viewport()->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &press);
  }

  CTavrixPeriod* m_period = new CTavrixPeriod(1);
  CTavrixEvent* m_event = new CTavrixEvent(kEventStartOfPlay, TTmID(kHome));
  CTavrixSegment* m_first = new CTavrixSegment();
  CTavrixSegment* m_second = new CTavrixSegment();
  CRecordingMediator m_mediator;
};

TEST_F(QtPbpTreeTest, ShowsTheGameExpandedWithMarksInBold) {
  CTavrixQtPbpTree tree;
  tree.resize(320, 240);
  tree.GetEditor().UpdateTree();
  tree.GetEditor().MarkObject(m_second, 1);

  ASSERT_EQ(tree.topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree.topLevelItem(0);
  EXPECT_EQ(root->text(0), "Visitors at Home Town");
  // The path down is game, period, event, following the order in which the constructor nested
  // them.
  QTreeWidgetItem* event = root->child(0)->child(0);
  EXPECT_EQ(event->text(0), "Start of a play");
  ASSERT_EQ(event->childCount(), 2);
  EXPECT_EQ(event->child(1)->text(0), "A Play");
  for (QTreeWidgetItem* item : {root, root->child(0), event}) EXPECT_TRUE(item->isExpanded());
  EXPECT_TRUE(event->child(1)->font(0).bold());
  EXPECT_FALSE(event->child(0)->font(0).bold());
  EXPECT_EQ(tree.GetItemObject(m_second->GetIndex()), m_second);
}

TEST_F(QtPbpTreeTest, InsertedPlaysTakeTheirPlaceAmongTheItems) {
  CTavrixQtPbpTree tree;
  tree.GetEditor().UpdateTree();
  auto* front = new CTavrixSegment();
  auto* middle = new CTavrixSegment();
  // InsertSegment puts a play before the given one and AddSegment puts it after: front goes before
  // m_first, middle before m_second, and last behind m_second.
  ASSERT_EQ(tree.GetEditor().InsertSegment(front, m_first), 1);
  ASSERT_EQ(tree.GetEditor().InsertSegment(middle, m_second), 1);
  auto* last = new CTavrixSegment();
  ASSERT_EQ(tree.GetEditor().AddSegment(last, m_second, m_event), 1);

  QTreeWidgetItem* event = tree.FindItem(m_event->GetIndex());
  std::vector<ITavrixEditableObject*> shown;
  // Reads the order from the widget and maps the handles back to objects, so a misplaced item or a
  // wrong map entry would both show.
  for (int i = 0; i < event->childCount(); ++i)
    shown.push_back(tree.GetItemObject(event->child(i)->data(0, Qt::UserRole).toUInt()));
  EXPECT_EQ(shown, (std::vector<ITavrixEditableObject*>{front, m_first, middle, m_second, last}));
}

TEST_F(QtPbpTreeTest, AClickOnALabelReachesTheEditorAndAClickBesideItDoesNot) {
  CTavrixQtPbpTree tree;
  tree.resize(320, 240);
  tree.show();
  tree.GetEditor().UpdateTree();
  QTreeWidgetItem* second = tree.FindItem(m_second->GetIndex());
  const QRect cell = tree.visualItemRect(second);

  // Labels start at the cell's left edge, so four pixels in is on the text.
  Click(tree, QPoint(cell.left() + 4, cell.center().y()));
  EXPECT_EQ(m_mediator.m_shown, std::vector<ITavrixEditableObject*>{m_second});
  EXPECT_EQ(tree.GetEditor().GetSelectedObject(), m_second);
  EXPECT_EQ(tree.currentItem(), second);

  // The arrow keys go to the editor: up selects the play before.
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  // Keys go to the tree itself, unlike the clicks, which go to its viewport.
  QApplication::sendEvent(&tree, &up);
  EXPECT_EQ(tree.GetEditor().GetSelectedObject(), m_first);
  EXPECT_EQ(tree.currentItem(), tree.FindItem(m_first->GetIndex()));

  // The cell is as wide as the column, which the longer lines stretch, so its right end lies past
  // the short text of this play.
  Click(tree, QPoint(cell.right() - 2, cell.center().y()));
  EXPECT_EQ(tree.GetEditor().GetSelectedItem(), 0u);
  // The two are the first click and the arrow key; the click beside the label adds nothing.
  EXPECT_EQ(m_mediator.m_shown.size(), 2u);
}

TEST_F(QtPbpTreeTest, ALineWiderThanThePaneShowsWholeAndScrollsSideways) {
  CTavrixQtPbpTree tree;
  tree.resize(240, 200);
  tree.show();
  tree.GetEditor().UpdateTree();
  // The column width and the scroll range are settled by queued layout work, so it has to run
  // before they are read.
  QApplication::processEvents();
  EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "short lines need no scroll bar";

  const QString line = "21:15 Shot by #10 Alexander Montgomery-Fitzgerald, saved by #1 Goalkeeper";
  tree.SetItemText(m_second->GetIndex(), line.toStdString());
  QApplication::processEvents();
  QTreeWidgetItem* second = tree.FindItem(m_second->GetIndex());
  EXPECT_GE(tree.visualItemRect(second).width(), tree.fontMetrics().horizontalAdvance(line));
  EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
  testing_support::SaveScreenshot(tree, "QtPbpTreeTest.ALineWiderThanThePaneShowsWholeAndScrollsSideways");

  // Scrolled to the right, an added play brings the view one page back.
  QScrollBar* bar = tree.horizontalScrollBar();
  bar->setValue(bar->maximum());
  const int scrolled = bar->value();
  ASSERT_GT(scrolled, 0);
  ASSERT_EQ(tree.GetEditor().AddSegment(new CTavrixSegment(), m_second, m_event), 1);
  // One page less than before, but not below the minimum: from 300 with a page of 200 the bar goes
  // to 100, from 150 to the minimum.
  EXPECT_EQ(bar->value(), std::max(bar->minimum(), scrolled - bar->pageStep()));

  // Once the long line is short again, the scroll bar goes.
  tree.SetItemText(m_second->GetIndex(), "A Play");
  QApplication::processEvents();
  EXPECT_EQ(bar->maximum(), 0);
}

// Shows objects as the recording mediator does, after raising a record's
// database error once.
class CFailingMediator : public CRecordingMediator {
 public:
  int ShowObject(ITavrixEditableObject* object) override {
    if (m_bRaise) {
      // Cleared before the throw, since nothing after it runs; the next call then goes through to
      // the recording.
      m_bRaise = false;
      platform::ThrowDaoError(platform::kDaoDiskError);
    }
    return CRecordingMediator::ShowObject(object);
  }
  bool m_bRaise = true;
};

TEST_F(QtPbpTreeTest, AnEngineErrorInAClickIsShownAndTheTreeGoesOn) {
  // Catches the message text for the check below.
  platform::ScopedPromptRecorder prompt;
  CFailingMediator failing;  // registered after the fixture's, so the one asked
  CTavrixQtPbpTree tree;
  tree.resize(320, 240);
  tree.show();
  tree.GetEditor().UpdateTree();
  const QRect cell = tree.visualItemRect(tree.FindItem(m_second->GetIndex()));
  const QPoint onLabel(cell.left() + 4, cell.center().y());

  Click(tree, onLabel);
  EXPECT_EQ(prompt->Texts(), std::vector<std::string>{"Disk or network error."});
  // The error is raised before the object is recorded, so the first click leaves no trace in the
  // mediator. The second click on the same spot shows that the tree still works.
  EXPECT_TRUE(failing.m_shown.empty());
  Click(tree, onLabel);
  EXPECT_EQ(failing.m_shown, std::vector<ITavrixEditableObject*>{m_second});
  EXPECT_EQ(tree.GetEditor().GetSelectedObject(), m_second);
}

}  // namespace
