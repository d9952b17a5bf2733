// The import of a native roster file: its team and players matched to the
// season's, asking only about what does not match.
#include <gmock/gmock.h>

#include "engine/interchange/tests/ImportFixture.h"

namespace import_testing {
namespace {

// Seeds one team with two players. ImportRoster() writes a roster file for that team, under the
// file's own id 55, and imports it.
class RosterImportTest : public ImportTest {
 protected:
  RosterImportTest()
      : m_owls(AddTeam("Owl Creek", "Owls", "OWL")),
        m_ida(AddPlayer(m_owls.m_ulTmID, "18", "Ames", "Ida")),
        m_uma(AddPlayer(m_owls.m_ulTmID, "14", "Berg", "Uma")) {
    m_prompt->Clear();
  }

  // Returns -1 when the file is not recognised as a roster file, which keeps that apart from the 0
  // of a cancelled import. The coach in the team record is there to show whether a matched team
  // gets written.
  int ImportRoster(const std::vector<std::string>& players) {
    const std::string path =
        WriteFile(Header("ROSTERS") + Section("TEAMS\tTMID\tLOCATION\tNICKNAME\tABBREV\tCOACH",
                                              {"55\tOwl Creek\tOwls\tOWL\tNew Coach"}) +
                      Section("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION", players),
                  "owls.ros");
    CTavrixImportExportFile file;
    file.SetImpRosPath(path);
    if (!file.IsTavrixRosterFile()) return -1;
    return file.ImportTavrixRosterFile();
  }

  CTavrixDBTeamRec m_owls;
  CTavrixDBPlayerRec m_ida, m_uma;
};

// The file writes Ida Ames as "ida" and "AMES", so the match must ignore case. It also brings
// positions for both players, and the unchanged snapshot shows that a match copies none of its
// values.
TEST_F(RosterImportTest, ASeasonTeamsRosterMatchesUnaskedAndWritesNothing) {
  const std::vector<std::string> before = Snapshot();
  EXPECT_EQ(ImportRoster({"1\t55\t18\tida\tAMES\tMF", "2\t55\t14\tUma\tBerg\tD"}), 1);
  EXPECT_TRUE(m_chooser.m_calls.empty());
  EXPECT_EQ(Snapshot(), before) << "neither the coach nor the positions of the file are written";
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// Ida matches, so Zed Cole raises the one question. His new row gets the season's id of the Owls
// in place of the file's 55 and takes the other columns from the record.
TEST_F(RosterImportTest, AddNewAddsThePlayerFromTheFile) {
  m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(ImportRoster({"1\t55\t18\tIda\tAmes\tMF", "3\t55\t11\tZed\tCole\tG"}), 1);
  ASSERT_EQ(m_chooser.m_calls.size(), 1u);
  EXPECT_EQ(m_chooser.m_calls[0].m_sItem, "11\nZed\nCole");
  EXPECT_EQ(QueryOne("SELECT TMID || ' ' || NUMBER || ' ' || FIRSTNAME || ' ' || LASTNAME || ' ' || POSITION FROM "
                     "ROSTERS WHERE LASTNAME = 'Cole'"),
            std::to_string(m_owls.m_ulTmID) + " 11 Zed Cole G");
}

// Zed is the file's single player, so the Cancel comes before anything was added and the season
// gains no row.
TEST_F(RosterImportTest, CancelImportsNothingMore) {
  EXPECT_EQ(ImportRoster({"3\t55\t11\tZed\tCole\tG"}), 0) << "no chooser answer: cancelled";
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE LASTNAME = 'Cole'"), "0");
}

}  // namespace
}  // namespace import_testing
