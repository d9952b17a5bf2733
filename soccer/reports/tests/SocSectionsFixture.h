// An open season of two teams with the soccer record factory, the working
// set of the reports, soccer games written through the soccer competition
// record, and a report that writes its sections into memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "soccer/reports/SocPrintOut.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace soc_sections_testing {

// The memory a stream writes into, for the life of the object.
class MemoryStream {
 protected:
  MemoryStream() : m_stream(open_memstream(&m_buffer, &m_size)) {}
  ~MemoryStream() {
    std::fclose(m_stream);
    std::free(m_buffer);
  }
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;

  char* m_buffer = nullptr;
  size_t m_size = 0;
  FILE* m_stream;
};

// A soccer report of the id whose sections the test calls one by one.
class SectionReport : private MemoryStream, public CVXSocPrintOut {
 public:
  explicit SectionReport(int reportID, TTmID team = TTmID()) : CVXSocPrintOut(reportID, m_stream) {
    ExportFile(0, team);
  }

  // What the report wrote since the last call.
  std::string Take() {
    m_File.Flush();
    std::string written(m_buffer + m_taken, m_size - m_taken);
    m_taken = m_size;
    return written;
  }

  using CVXSocPrintOut::AddBlankRows;
  using CVXSocPrintOut::GetPeriodLabel;
  using CVXSocPrintOut::GetSelectedPeriods;
  using CVXSocPrintOut::GetTeamGamesPlayed;
  using CVXSocPrintOut::m_CompRec;
  using CVXSocPrintOut::m_nMaxGamesPlayed;
  using CVXSocPrintOut::m_nNumberOfPeriods;
  using CVXSocPrintOut::m_strSeason;
  using CVXSocPrintOut::PrintColumnTable;
  using CVXSocPrintOut::PrintGameHeader;
  using CVXSocPrintOut::PrintGamePeriodTable;
  using CVXSocPrintOut::PrintPeriodScoreTable;
  using CVXSocPrintOut::PrintReferees;
  using CVXSocPrintOut::PrintScoreByPeriods;
  using CVXSocPrintOut::PrintSeasonPeriodTable;
  using CVXSocPrintOut::PrintSeasonRecords;
  using CVXSocPrintOut::PrintShootoutLine;

 private:
  size_t m_taken = 0;
};

class SocSectionsTest : public reports_testing::ReportTest {
 protected:
  SocSectionsTest() {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
    NameTeam(m_home, "<b>&\"x\"");
    NameTeam(m_visitor, "Visitors");
  }

  static void NameTeam(uint32_t id, const std::string& shortName) {
    CTavrixDBTeamRec team;
    team.m_ulTmID = id;
    ASSERT_EQ(team.GetRecord(), 1);
    team.m_sTeamShort = shortName;
    ASSERT_EQ(team.SetRecord(), 1);
  }

  // A completed game of the two teams on 14 September 2019, written through
  // the soccer record after `fill` has set its fields.
  template <typename Fill>
  uint32_t AddSoccerGame(uint8_t entryMode, Fill fill) const {
    CVXSocCompRec game;
    game.SetHomeTMID(m_home);
    game.SetVisitorTMID(m_visitor);
    game.SetDate(platform::COleDateTime(2019, 9, 14, 0, 0, 0));
    game.SetStatus(CS_COMPLETE);
    game.SetEntryMode(entryMode);
    fill(game);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  uint32_t AddSoccerGame(uint8_t entryMode = EM_PLAY_BY_PLAY) const {
    return AddSoccerGame(entryMode, [](CVXSocCompRec&) {});
  }

  // The game of the in-game reports and the games of the others.
  void SelectGames(const std::vector<uint32_t>& games) {
    m_settings.PoSetSelComp(&games.front(), "");
    m_settings.PoSetSelCompIdArray(games, "");
  }

  // The season's own rules file.
  void WriteSeasonRules(int periods) const {
    std::ofstream(GTavrixNameGenerator::GetSeasonPath(kSeason) / "Rules.ini")
        << "[RULES]\nNumberOfPeriods=" << periods << "\n";
  }

  void Sql(const std::string& sql) const { RunSql(SeasonFile(kSeason), sql); }

  reports_testing::ScopedRecordFactory<CVXSocRecordFactory> m_soccerFactory;
};

// The markup of the report's shorthands.
inline std::string Cell(const std::string& text, const std::string& align, int colSpan = 1) {
  const std::string span = colSpan > 1 ? " colspan=" + std::to_string(colSpan) : "";
  return "<td nowrap  align=" + align + " valign=TOP" + span + "><FONT SIZE=2>" + text + "</td>\n";
}
inline std::string Heading(const std::string& text, const std::string& align) {
  return "<th align=" + align + "><FONT SIZE=2>" + text + "</th>\n";
}
inline std::string BareRow(const std::string& cells) { return "<tr>\n" + cells + "</tr>"; }
inline std::string LeftRow(const std::string& cells) { return "<tr align=LEFT>\n" + cells + "</tr>"; }
inline std::string Table(const std::string& width, const std::string& rows) {
  return "<table border=0 width=" + width + " CELLPADDING = 0 CELLSPACING = 0>" + rows + "</table>\n";
}
inline std::string StandardTable(const std::string& rows) { return Table("95%", rows); }

}  // namespace soc_sections_testing
