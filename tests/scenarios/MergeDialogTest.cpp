// Two box-score games of one soccer game merged through the merge dialog:
// the game with the home team's statistics keeps them and takes the other's
// visitor statistics, cards, goals and period totals; the other goes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "engine/admin/statistics/ui/DlgMerge.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

using Strings = std::vector<std::string>;

// The soccer program's record factory, as the program installs it, for the
// scope of the object.
struct SoccerRecords : GTavrixDBRecordFactoryClient {
  SoccerRecords() {
    static CVXSocRecordFactory factory;
    m_installed = Install(&factory);
  }
  Registration m_installed;
};

class MergeDialogTest : public activecomp_testing::ActiveCompTest {
 protected:
  MergeDialogTest() { testing_support::TestApplication(); }

  // A box-score game of the two teams with the given SEASON rows of each
  // team's keeper, and for the visitor a card, a goal and a period total.
  uint32_t AddBoxGame(int homeRows, int visitorRows) const {
    const uint32_t game = AddGame().GetAutoNumber();
    const auto rows = [&](const CTavrixDBPlayerRec& player, int count) {
      for (int period = 1; period <= count; ++period)
        Sql(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G) VALUES (%u, %u, %d, 1);", game,
                             player.GetAutoNumber(), period));
    };
    rows(m_homeKeeper, homeRows);
    rows(m_visitorKeeper, visitorRows);
    const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
    Sql(
        platform::Format("INSERT INTO CARDS (COMPID, PLRID, PERIOD) VALUES (%u, %u, 1);"
                         "INSERT INTO GOALS (COMPID, PLRID, PERIOD) VALUES (%u, %u, 1);"
                         "INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SOG) VALUES (%u, 1, %u, %d);",
                         game, goalie, game, goalie, game, m_visitor, visitorRows));
    return game;
  }
  void Sql(const std::string& sql) const { RunSql(SeasonFile(kSeason), sql); }
  // "home rows/visitor rows cards goals TM_SOG" of a game: its SEASON rows
  // of each keeper, its CARDS and GOALS rows, its period totals' shots.
  std::string Contents(uint32_t game) const {
    const auto value = [&](const std::string& sql) { return QueryOne(platform::Format(sql.c_str(), game)); };
    const std::string rows = "SELECT COUNT(*) FROM SEASON WHERE COMPID=%u AND PLRID=";
    return value(rows + std::to_string(m_homeKeeper.GetAutoNumber())) + "/" +
           value(rows + std::to_string(m_visitorKeeper.GetAutoNumber())) + " " +
           value("SELECT COUNT(*) FROM CARDS WHERE COMPID=%u") + " " +
           value("SELECT COUNT(*) FROM GOALS WHERE COMPID=%u") + " " +
           value("SELECT IFNULL(SUM(TM_SOG), 'none') FROM PERIODTOTALS WHERE COMPID=%u");
  }
  static void Choose(QComboBox* combo, uint32_t itemData) {
    const int index = combo->findData(QVariant::fromValue(itemData));
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  static void Click(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  SoccerRecords m_records;
};

TEST_F(MergeDialogTest, TheHomeTeamsGameTakesTheVisitorsStatisticsOfTheOther) {
  const uint32_t a = AddBoxGame(5, 2), b = AddBoxGame(1, 5);
  const uint32_t other = AddTeam("OTH").m_ulTmID;
  CTavrixDBCompRec elsewhere;
  elsewhere.SetHomeTMID(m_home);
  elsewhere.SetVisitorTMID(other);
  ASSERT_EQ(elsewhere.AddRecord(), 1);

  CTavrixDlgMerge dialog;
  auto* seasons = dialog.findChild<QComboBox*>("6387");
  auto* teams = dialog.findChild<QComboBox*>("6388");
  auto* games = dialog.findChild<QListWidget*>("6386");
  auto* merge = dialog.findChild<QPushButton*>("6389");
  ASSERT_TRUE(seasons && teams && games && merge && dialog.findChild<QPushButton*>("1"));
  EXPECT_EQ(dialog.windowTitle(), "Merge Competition Files");
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason) << "the open season";
  EXPECT_EQ(teams->currentIndex(), -1);
  EXPECT_EQ(games->count(), 0);
  EXPECT_FALSE(merge->isEnabled());

  testing_support::OnNextModal([&](QWidget*) {
    Choose(teams, m_home);
    ASSERT_EQ(games->count(), 2) << "the game against another opponent is not listed";
    Click(games, 0);
    EXPECT_FALSE(merge->isEnabled()) << "one game selected";
    Click(games, 1);
    EXPECT_TRUE(merge->isEnabled());
    testing_support::SaveScreenshot(dialog, "MergeDialogTest.TheHomeTeamsGameTakesTheVisitorsStatisticsOfTheOther");
    QTest::mouseClick(merge, Qt::LeftButton);
    EXPECT_EQ(teams->currentIndex(), -1) << "the team is chosen again";
    EXPECT_EQ(games->count(), 0);
    EXPECT_FALSE(merge->isEnabled());
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(Contents(a), "5/5 1 1 5") << "B's visitor rows, card, goal and period totals";
  EXPECT_EQ(Contents(b), "0/0 0 0 none");
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM COMPETITIONS WHERE COMPID=%u", b)), "0");
}

}  // namespace
