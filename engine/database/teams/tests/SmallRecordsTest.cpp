// Tournaments, and the abstract system-information and play-description
// records through small sport records of their own.
#include <gtest/gtest.h>

#include "engine/database/teams/PlayDescRec.h"
#include "engine/database/teams/SysInfoRec.h"
#include "engine/database/teams/TournRec.h"
#include "engine/database/teams/testing/TeamsFixture.h"

namespace teams_testing {
namespace {

using SmallRecordsTest = TeamsTest;

// Keeps the order of the array, so a comparison also checks where each tournament stands.
std::vector<std::string> Names(const std::vector<CTavrixDBTournRec>& tournaments) {
  std::vector<std::string> names;
  for (const CTavrixDBTournRec& tournament : tournaments) names.push_back(tournament.m_sTournName);
  return names;
}

TEST_F(SmallRecordsTest, TournamentsLoadAndSave) {
  CTavrixDBTournRec cup("O'Brien \"Cup\" Ñ");
  cup.m_lLeagueID = 12;
  EXPECT_EQ(cup.m_ulTournID, 0u);
  ASSERT_EQ(cup.AddRecord(), 1);
  // AddRecord writes the new key back into the object; the read further down depends on it.
  EXPECT_NE(cup.m_ulTournID, 0u);
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 128u);

  CTavrixDBTournRec blank("   ");
  // Blanks satisfy HasRequiredData, so this tournament can be added; its name is then stored as
  // one space.
  EXPECT_EQ(blank.HasRequiredData(), 1);
  EXPECT_EQ(CTavrixDBTournRec().HasRequiredData(), 0);
  ASSERT_EQ(blank.AddRecord(), 1);
  // Too long for the column, but the add succeeds: the list below shows the name cut to 50
  // characters.
  CTavrixDBTournRec longName(std::string(255, 'z'));
  ASSERT_EQ(longName.AddRecord(), 1);

  CTavrixDBTournRec read(cup.m_ulTournID);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sTournName, "O'Brien \"Cup\" Ñ");
  EXPECT_EQ(read.m_lLeagueID, 12);
  read.m_sTournName = "Renamed";
  ASSERT_EQ(read.SetRecord(), 1);

  std::vector<CTavrixDBTournRec> tournaments;
  EXPECT_EQ(CTavrixDBTournRec::GetArray(tournaments, nullptr), 1);
  // SetRecord changed the first row in place, so there are still three tournaments and the renamed
  // one keeps its position.
  EXPECT_EQ(Names(tournaments), (std::vector<std::string>{"Renamed", " ", std::string(50, 'z')}));
  const std::string filter = "[LEAGUEID]=12";
  EXPECT_EQ(CTavrixDBTournRec::GetArray(tournaments, &filter), 1);
  // The three from the first call stay in the array and the one match is appended.
  EXPECT_EQ(tournaments.size(), 4u);
  EXPECT_EQ(tournaments.back().m_sTournName, "Renamed");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  read.Reset();
  EXPECT_EQ(read.m_ulTournID, 0u);
  EXPECT_EQ(read.m_sTournName, "");
}

// Supplies the database that the abstract record leaves open, so that its own reading and writing
// can be tested.
class SeasonSysInfoRec : public CTavrixDBSysInfoRec {
 public:
  platform::CDaoDatabase* GetDatabaseObject() const override { return GTavrixSeasonDBClient::GetSeasonDB(); }
};

TEST_F(SmallRecordsTest, SystemInformationThroughASportRecord) {
  SeasonSysInfoRec info;
  CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
  // The record names no key field, so the test opens the recordset itself and hands it to
  // GetFields.
  recordset.Open(platform::dbOpenSnapshot, "SELECT * FROM SYSTEM", 0);
  ASSERT_EQ(info.GetFields(recordset), 1);
  // No test code has written these lengths; they come from the row that a new season already
  // holds.
  EXPECT_EQ(info.m_nTmLocLen, 40);
  EXPECT_EQ(info.m_nPlrLastLen, 25);
  EXPECT_EQ(info.HasRequiredData(), 1);
  EXPECT_EQ(info.GetAutoNumber(), 0u);
  EXPECT_EQ(info.GetAutoNumberField(), "");

  info.Reset();
  EXPECT_EQ(info.m_nTmLocLen, 0);
  info.m_nTmShortLen = 12;
  info.m_nPlrLastLen = 30;
  ASSERT_EQ(info.AddRecord(), 1);
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 4u);
  // The message carries 0 because this record has no key to report.
  EXPECT_EQ(m_prompt->m_posted[0].lParam, 0);
  // AddRecord put a second row beside the first, hence the newest rowid first. The four lengths
  // are joined into one text because QueryOne returns a single column; those not set are 0.
  EXPECT_EQ(QueryOne("SELECT TMLOCLEN || ',' || TMSHORTLEN || ',' || TMNICKLEN || ',' || PLRLASTLEN FROM SYSTEM "
                     "ORDER BY rowid DESC"),
            "0,12,0,30");
}

// Adds the parts the abstract record leaves to a sport: table, database, change code and the rule
// for required data.
class SeasonPlayDescRec : public CTavrixDBPlayDescRec {
 public:
  uint32_t GetChangeMessage() const override { return 1; }
  int HasRequiredData() const override { return !m_sPlayType.empty(); }
  platform::CDaoDatabase* GetDatabaseObject() const override { return GTavrixSeasonDBClient::GetSeasonDB(); }
  int GetFields(CTavrixDBRecordset& recordset) override {
    // The cast selects the base class's overload for a plain CDaoRecordset, which does the actual
    // reading; SetFields below does the same for writing.
    return CTavrixDBPlayDescRec::GetFields(static_cast<platform::CDaoRecordset&>(recordset));
  }
  int SetFields(CTavrixDBRecordset& recordset) const override {
    return CTavrixDBPlayDescRec::SetFields(static_cast<platform::CDaoRecordset&>(recordset));
  }
  std::string GetTableName() const override { return "PLAYDESC"; }
};

TEST_F(SmallRecordsTest, PlayDescriptionsThroughASportRecord) {
  SeasonPlayDescRec play;
  play.m_sPlayType = "GOAL";
  play.m_sPlayDesc = "Header 'into' the \"net\"";
  ASSERT_EQ(play.AddRecord(), 1);
  ASSERT_NE(play.GetAutoNumber(), 0u);

  SeasonPlayDescRec read;
  // The key is set on a new object, so the texts checked below can only have come from the row.
  read.SetAutoNumber(play.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sPlayType, "GOAL");
  EXPECT_EQ(read.m_sPlayDesc, "Header 'into' the \"net\"");
  read.Reset();
  EXPECT_EQ(read.GetAutoNumber(), 0u);
  EXPECT_EQ(read.m_sPlayDesc, "");

  // One text of 51 characters makes the whole update fail. The object keeps the long text while
  // the row keeps the old one.
  play.m_sPlayDesc = std::string(51, 'x');
  EXPECT_EQ(play.SetRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(QueryOne("SELECT PLAYDESC FROM PLAYDESC"), "Header 'into' the \"net\"");
}

}  // namespace
}  // namespace teams_testing
