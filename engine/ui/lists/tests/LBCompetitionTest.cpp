// The competition list box on a season's games: the red frame of a line
// whose league id other games share, the right-button information menu, the
// clearing of a shared league id, and the message to the parent.
#include "engine/ui/lists/LBCompetition.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "engine/database/lists/testing/ListsFixture.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/ui/lists/ListMessage.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// Records the right-button messages the list box posts to it.
class CRecordingParent : public QWidget {
 public:
  bool event(QEvent* event) override {
    if (event->type() != CTavrixLBCompetition::kRightButtonUp) return QWidget::event(event);
    const auto* message = static_cast<CTavrixListMessage*>(event);
    m_messages.emplace_back(message->m_wParam, message->m_lParam);
    return true;
  }
  std::vector<std::pair<intptr_t, intptr_t>> m_messages;
};

class LBCompetitionTest : public lists_testing::ListsTest {
 protected:
  LBCompetitionTest() {
    m_list = new CTavrixLBCompetition(&m_parent);
    m_list->setGeometry(0, 0, 460, 160);
    m_parent.resize(460, 160);
    m_parent.show();
  }

  // A game of the two teams at 7:05 PM on the day of September 2019.
  uint32_t AddGameAt(int day, uint8_t status, uint32_t leagueId = 0) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(m_home);
    game.SetVisitorTMID(m_visitor);
    game.SetDate(platform::COleDateTime(2019, 9, day, 0, 0, 0));
    game.SetStartTime(platform::COleDateTime(2019, 9, day, 19, 5, 0));
    game.SetStatus(status);
    game.SetLeagueID(leagueId);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  // Both teams' scores of the periods, visitor first.
  void AddScores(uint32_t compId, const std::vector<std::pair<int, int>>& periods) const {
    for (size_t i = 0; i < periods.size(); ++i) {
      AddPeriod(compId, m_visitor, static_cast<int>(i) + 1, periods[i].first);
      AddPeriod(compId, m_home, static_cast<int>(i) + 1, periods[i].second);
    }
  }
  int RowOf(uint32_t compId) const {
    for (int row = 0; row < m_list->count(); ++row) {
      if (GetItemData(m_list, row) == compId) return row;
    }
    return -1;
  }
  QPoint PointOf(int row) const { return m_list->visualItemRect(m_list->item(row)).center(); }

  // Right-clicks the line and answers the texts of the menu that opened
  // (none when no menu opened), choosing the item with the text `choose`
  // (none: the menu is dismissed).
  QStringList RightClick(int row, const QString& choose = {}) {
    QStringList shown;
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || seen) return;
      seen = true;
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        shown << action->text();
        if (action->text() == choose) chosen = action;
      }
      if (!m_screenshot.empty()) testing_support::SaveScreenshot(*menu, m_screenshot);
      if (chosen) {
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        menu->close();
      }
    });
    watch.start(10);
    QTest::mouseClick(m_list->viewport(), Qt::RightButton, {}, PointOf(row));
    testing_support::DrainEvents();
    return shown;
  }

  QApplication& m_application = testing_support::TestApplication();  // before the widgets
  CRecordingParent m_parent;
  CTavrixLBCompetition* m_list;  // owned by m_parent
  std::string m_screenshot;
};

TEST_F(LBCompetitionTest, ALineOfASharedLeagueIdIsFramedInRedWithoutItsPlus) {
  AddGameOn(1, m_home, m_visitor, 8);
  AddGameOn(2, m_home, m_visitor, 8);
  AddGameOn(3, m_home, m_visitor, 9);
  m_list->ListCompetitions(0);
  ASSERT_EQ(m_list->count(), 3);
  ASSERT_TRUE(m_list->item(0)->text().endsWith('+'));
  ASSERT_FALSE(m_list->item(2)->text().endsWith('+'));

  // The same lines without the marks, drawn the same way.
  CTavrixLBCompetition plain;
  plain.setGeometry(0, 0, 460, 160);
  for (int row = 0; row < m_list->count(); ++row) {
    QString text = m_list->item(row)->text();
    if (text.endsWith('+')) text.chop(1);
    plain.addItem(text);
  }
  plain.show();
  for (CTavrixLBCompetition* list : {m_list, &plain}) list->setCurrentRow(-1);
  testing_support::DrainEvents();

  const QImage marked = m_list->viewport()->grab().toImage();
  const QImage unmarked = plain.viewport()->grab().toImage();
  const qreal scale = marked.devicePixelRatio();
  for (int row = 0; row < 3; ++row) {
    const QRect line = m_list->visualItemRect(m_list->item(row));
    const QRect pixels(line.topLeft() * scale, line.size() * scale);
    const QColor frame = marked.pixelColor(pixels.left(), pixels.center().y());
    EXPECT_EQ(frame, row < 2 ? QColor(255, 0, 0) : QColor(Qt::white)) << row;
    EXPECT_EQ(unmarked.pixelColor(pixels.left(), pixels.center().y()), QColor(Qt::white)) << row;
    // Inside the frame both lines look alike: the "+" is not drawn.
    const QRect inside = pixels.adjusted(scale, scale, -scale, -scale);
    EXPECT_EQ(marked.copy(inside), unmarked.copy(inside)) << row;
  }
  testing_support::SaveScreenshot(*m_list, "LBCompetitionTest.ALineOfASharedLeagueIdIsFramedInRedWithoutItsPlus");
}

TEST_F(LBCompetitionTest, ListsTheGivenCompetitionsInTheirOrder) {
  const uint32_t first = AddGameOn(1, m_home, m_visitor);
  const uint32_t second = AddGameOn(2, m_home, m_visitor);
  m_list->addItem("old line");
  m_list->ListCompetitions({CTavrixDBCompRec(second), CTavrixDBCompRec(first)});
  ASSERT_EQ(m_list->count(), 2);
  EXPECT_EQ(GetItemData(m_list, 0), second);
  EXPECT_EQ(GetItemData(m_list, 1), first);
  CTavrixDBCompRec read(first);
  ASSERT_EQ(read.GetRecord(), 1);
  m_list->ListCompetitions({read});
  ASSERT_EQ(m_list->count(), 1);
  EXPECT_EQ(m_list->item(0)->text().toStdString(), TextOf(first));
}

TEST_F(LBCompetitionTest, TheMenuShowsScoreStartTimeAndIds) {
  const uint32_t notStarted = AddGameAt(1, CS_NOT_STARTED);
  const uint32_t played = AddGameAt(2, CS_COMPLETE, 31);
  AddScores(played, {{1, 2}, {0, 1}});
  const uint32_t sets = AddGameAt(3, CS_COMPLETE);
  AddScores(sets, {{25, 20}, {18, 25}, {20, 25}, {23, 25}, {0, 0}});
  m_list->ListCompetitions(0);

  EXPECT_EQ(RightClick(RowOf(notStarted)),
            (QStringList{"Start Time: 07:05 PM", "No Score.  Competition not started.",
                         QString("Comp Id: Local %1, League 0").arg(notStarted)}));
  m_screenshot = "LBCompetitionTest.TheMenuShowsScoreStartTimeAndIds";
  EXPECT_EQ(RightClick(RowOf(played)), (QStringList{"Start Time: 07:05 PM", "ABC 1  XYZ 3",
                                                    QString("Comp Id: Local %1, League 31").arg(played)}));
  m_screenshot.clear();

  // Volleyball counts sets: the home team won 3 to 1, the visitor comes first.
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  GTavrixNameGenerator::SetSportCode("VB");
  const QStringList volleyball = RightClick(RowOf(sets));
  GTavrixNameGenerator::SetSportCode(sport);
  ASSERT_EQ(volleyball.size(), 3);
  EXPECT_EQ(volleyball[1], "ABC 1  XYZ 3  25-20, 18-25, 20-25, 23-25");
}

TEST_F(LBCompetitionTest, TheDuplicateLineClearsTheSharedLeagueIdOfEveryGame) {
  const uint32_t first = AddGameOn(1, m_home, m_visitor, 8);
  const uint32_t other = AddGameOn(2, m_home, m_visitor, 9);
  const uint32_t second = AddGameOn(3, m_home, m_visitor, 8);
  m_list->ListCompetitions(0);
  ASSERT_EQ(m_list->count(), 3);
  EXPECT_EQ(RightClick(RowOf(other)).size(), 3);  // no shared id: no offer

  const QString offer = "Error: Duplicate League ID, click here to reset games with this ID.";
  const QStringList shown = RightClick(RowOf(second), offer);
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(shown[3], offer);
  EXPECT_EQ(Query("SELECT COMPID || ':' || LEAGUEID FROM COMPETITIONS ORDER BY COMPID"),
            (std::vector<std::string>{std::to_string(first) + ":0", std::to_string(other) + ":9",
                                      std::to_string(second) + ":0"}));
  // The lines keep their places and ids and lose their marks.
  const std::vector<uint32_t> order = {first, other, second};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(GetItemData(m_list, row), order[static_cast<size_t>(row)]);
    EXPECT_EQ(m_list->item(row)->text().toStdString(), TextOf(order[static_cast<size_t>(row)]));
  }
}

TEST_F(LBCompetitionTest, WithoutTheScoreContextTheReleaseOnlyPostsTheMessage) {
  AddGameOn(1, m_home, m_visitor);
  m_list->ListCompetitions(0);
  m_list->addItem("a line without a game");  // item data 0
  const QPoint point = PointOf(0);

  // Neither flag: nothing happens.
  m_list->SetShowScoreContext(0);
  EXPECT_TRUE(RightClick(0).isEmpty());
  EXPECT_TRUE(m_parent.m_messages.empty());

  m_list->SetWantMessage(1);
  EXPECT_TRUE(RightClick(0).isEmpty());
  ASSERT_EQ(m_parent.m_messages.size(), 1u);
  EXPECT_EQ(m_parent.m_messages[0].first, reinterpret_cast<intptr_t>(m_list));
  EXPECT_EQ(m_parent.m_messages[0].second, point.x() | (point.y() << 16));

  // With the menu on, a line without a game opens none and still posts.
  m_list->SetShowScoreContext(1);
  EXPECT_TRUE(RightClick(1).isEmpty());
  EXPECT_EQ(m_parent.m_messages.size(), 2u);
}

}  // namespace
