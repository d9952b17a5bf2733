#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/testing/GameDataDouble.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/tests/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr uint32_t kCompId = 5;

struct CShowingMediator : CTavrixPlaybyPlayMediator {
  int AddSegment(CTavrixSegment*) override { return 0; }
  void OnObjectChanged(ITavrixEditableObject*) override {}
  int ShowObject(ITavrixEditableObject* object) override {
    m_shown.push_back(object);
    return 1;
  }
  std::vector<ITavrixEditableObject*> m_shown;
};

struct CRestoreOpenGame {
  ~CRestoreOpenGame() {
    ITavrixPbpGameData::SetGameData(GTavrixActiveCompClient::GetActiveComp());
    ITavrixActiveCompDocument::SetActiveComp(GTavrixActiveCompClient::GetActiveComp());
  }
};

class QtPbpTreeTest : public ::testing::Test {
 protected:
  QtPbpTreeTest() {
    testing_support::TestApplication();
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    GTavrixNameGenerator::SetSeasonSources([] { return std::string("Season"); }, nullptr);
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath("Season"));
    testing_support::WriteFile(GTavrixNameGenerator::GetPbpFilePath(kCompId), "");
    m_game.m_nOpenCompID = kCompId;
    m_game.m_competitions[kCompId] = {2, 1};
    m_game.m_teams[1] = {"Home Town", "HOM", 101};
    m_game.m_teams[2] = {"Visitors", "VIS", 102};
    // A loaded game: one period, one event with two plays.
    m_document.GetCompetition()->AddObject(m_period, nullptr);
    m_period->AddObject(m_event, nullptr);
    m_event->AddObject(m_first, nullptr);
    m_event->AddObject(m_second, nullptr);
  }
  ~QtPbpTreeTest() override { GTavrixNameGenerator::SetSeasonSources(nullptr, nullptr); }

  void Click(CTavrixQtPbpTree& tree, const QPoint& point) {
    QMouseEvent press(QEvent::MouseButtonPress, point, tree.viewport()->mapToGlobal(point),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree.viewport(), &press);
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CRestoreOpenGame m_restore;
  CGameDataDouble m_game;
  CTavrixPbpDoc m_document;
  CTavrixPeriod* m_period = new CTavrixPeriod(1);
  CTavrixEvent* m_event = new CTavrixEvent(kEventStartOfPlay, TTmID(1));
  CTavrixSegment* m_first = new CTavrixSegment();
  CTavrixSegment* m_second = new CTavrixSegment();
  CShowingMediator m_mediator;
};

TEST_F(QtPbpTreeTest, ShowsTheGameExpandedWithMarksInBold) {
  CTavrixQtPbpTree tree;
  tree.resize(320, 240);
  tree.GetEditor().UpdateTree();
  tree.GetEditor().MarkObject(m_second, 1);

  ASSERT_EQ(tree.topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree.topLevelItem(0);
  EXPECT_EQ(root->text(0), "Visitors at Home Town");
  QTreeWidgetItem* event = root->child(0)->child(0);
  EXPECT_EQ(event->text(0), "Start of a play");
  ASSERT_EQ(event->childCount(), 2);
  EXPECT_EQ(event->child(1)->text(0), "A Play");
  for (QTreeWidgetItem* item : {root, root->child(0), event}) EXPECT_TRUE(item->isExpanded());
  EXPECT_TRUE(event->child(1)->font(0).bold());
  EXPECT_FALSE(event->child(0)->font(0).bold());
  EXPECT_EQ(tree.GetItemObject(m_second->GetIndex()), m_second);
}

TEST_F(QtPbpTreeTest, AClickOnALabelReachesTheEditorAndAClickBesideItDoesNot) {
  CTavrixQtPbpTree tree;
  tree.resize(320, 240);
  tree.show();
  tree.GetEditor().UpdateTree();
  QTreeWidgetItem* second = tree.FindItem(m_second->GetIndex());
  const QRect cell = tree.visualItemRect(second);

  Click(tree, QPoint(cell.left() + 4, cell.center().y()));
  EXPECT_EQ(m_mediator.m_shown, std::vector<ITavrixEditableObject*>{m_second});
  EXPECT_EQ(tree.GetEditor().GetSelectedObject(), m_second);
  EXPECT_EQ(tree.currentItem(), second);

  // The arrow keys go to the editor: up selects the play before.
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&tree, &up);
  EXPECT_EQ(tree.GetEditor().GetSelectedObject(), m_first);
  EXPECT_EQ(tree.currentItem(), tree.FindItem(m_first->GetIndex()));

  Click(tree, QPoint(cell.right() - 2, cell.center().y()));
  EXPECT_EQ(tree.GetEditor().GetSelectedItem(), 0u);
  EXPECT_EQ(m_mediator.m_shown.size(), 2u);
}

}  // namespace
