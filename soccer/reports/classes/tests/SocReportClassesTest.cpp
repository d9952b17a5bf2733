// The catalogue creates the report classes the program has; the play-by-play
// report reads the open game's document.
#include "soccer/reports/classes/SocReportClasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/box/PoBox.h"
#include "soccer/reports/box/PoShortBox.h"
#include "soccer/reports/conference/ConfHighLow.h"
#include "soccer/reports/conference/ConfIndividual.h"
#include "soccer/reports/conference/ConfStandings.h"
#include "soccer/reports/conference/ConfTeam.h"
#include "soccer/reports/gamebygame/GameByGame.h"
#include "soccer/reports/highs/High.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/reports/season/CumIndividual.h"
#include "soccer/reports/season/CumTeam.h"
#include "soccer/reports/season/SeasonResults.h"
#include "soccer/reports/shotchart/PoScIndividual.h"
#include "soccer/reports/shotchart/PoScTeam.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

namespace fs = std::filesystem;

// Installs the real makers for the length of one test and points the report output at a folder
// under the test's own root, where the tests then look for the written pages.
class SocReportClassesTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // Install hands back the makers that were in place, kept so that the destructor can put them
  // back.
  SocReportClassesTest() : m_previous(IVXSocReportClasses::Install(&m_classes)), m_reports(m_root.Path() / "reports") {
    fs::create_directories(m_reports);
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry().PoSetTargetFolder(m_reports.string(), "");
  }
  // The restoring is done in the body because members are destroyed only after it. The installed
  // pointer therefore no longer refers to m_classes by the time that member goes away.
  ~SocReportClassesTest() override {
    platform::AppProfile::SetIniPath({});
    IVXSocReportClasses::Install(m_previous);
  }

  // Goes through the factory instead of calling m_classes, so the installed makers are exercised
  // as well. The smart pointer takes over the raw object, and a null result becomes an empty
  // pointer.
  std::unique_ptr<CTavrixPrint> NewReport(int reportID) {
    return std::unique_ptr<CTavrixPrint>(CVXSocReportFactory().CreateNewReport(reportID));
  }

  // Declared before m_previous because initialisers run in declaration order and m_previous is set
  // by installing this object.
  CVXSocReportClasses m_classes;
  IVXSocReportClasses* m_previous;
  const fs::path m_reports;
};

TEST_F(SocReportClassesTest, PlayByPlayReportWritesTheOpenGamesPages) {
  ASSERT_TRUE(EnterBothStarters(1));
  const std::unique_ptr<CTavrixPrint> report = NewReport(CVXSocReportFactory::kPlayByPlay);
  ASSERT_NE(dynamic_cast<CVXSocPoPbp*>(report.get()), nullptr);
  EXPECT_EQ(report->GetReportID(), CVXSocReportFactory::kPlayByPlay);
  // Success has to show in the return value, in the reported path and in the file on disk.
  EXPECT_EQ(report->ExportFile(0, TTmID()), 1);
  EXPECT_EQ(report->GetFilePath(), (m_reports / "pbp_1.html").string());
  EXPECT_TRUE(fs::exists(m_reports / "pbp_1.html"));
}

TEST_F(SocReportClassesTest, WithoutADocumentThePlayByPlayReportHasNoPeriods) {
  // Must exist before the report is created, because NewReport looks up the active document at
  // that moment.
  const CScopedOpenGameRoles noOpenGame;
  const std::unique_ptr<CTavrixPrint> report = NewReport(CVXSocReportFactory::kPlayByPlay);
  // A missing document does not stop the creation. It shows only at the export, which returns 0,
  // prompts once and leaves the folder empty.
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->ExportFile(0, TTmID()), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Unable to Display Play by Play Report:\nUnable To Create All Necessary Files"});
  EXPECT_TRUE(fs::is_empty(m_reports));
}

TEST_F(SocReportClassesTest, BoxScoresOfTheirIds) {
  for (int id : {CVXSocReportFactory::kBoxScore, CVXSocReportFactory::kOfficialBox}) {
    SCOPED_TRACE(id);
    const std::unique_ptr<CTavrixPrint> report = NewReport(id);
    EXPECT_NE(dynamic_cast<CVXSocPOBox*>(report.get()), nullptr);
    // Both ids give the same class, so the stored id is the only thing checked here that tells the
    // two reports apart.
    EXPECT_EQ(report->GetReportID(), id);
  }
  EXPECT_NE(dynamic_cast<CVXSocPOShortBox*>(NewReport(CVXSocReportFactory::kShortBox).get()), nullptr);
}

TEST_F(SocReportClassesTest, SeasonGameByGameHighsShotChartsAndConferenceOfTheirIds) {
  // Each row pairs an id with a check for its class. The ids are written as numbers, so
  // renumbering a constant makes its row fail. The lambdas capture nothing and so convert to plain
  // function pointers. A dynamic_cast also accepts a class derived from the one it names.
  const struct {
    int id;
    bool (*matches)(CTavrixPrint*);
  } cases[] = {
      {300, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOCumIndividual*>(r) != nullptr; }},
      {301, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOCumIndividual*>(r) != nullptr; }},
      {302, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOSeasonResults*>(r) != nullptr; }},
      {303, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOSeasonResults*>(r) != nullptr; }},
      {304, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOCumTeam*>(r) != nullptr; }},
      {400, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOGbgPlayer*>(r) != nullptr; }},
      {401, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOGbgIndividual*>(r) != nullptr; }},
      {402, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOGbgIndGoalie*>(r) != nullptr; }},
      {403, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOGbgGoalie*>(r) != nullptr; }},
      {500, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOHighTeam*>(r) != nullptr; }},
      {501, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOHighIndividual*>(r) != nullptr; }},
      {502, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOHighPlayer*>(r) != nullptr; }},
      {600, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScTeamBoth*>(r) != nullptr; }},
      {601, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScTeamSingle*>(r) != nullptr; }},
      {602, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScTeamSingle*>(r) != nullptr; }},
      {603, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScIndividual*>(r) != nullptr; }},
      {604, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScIndividual*>(r) != nullptr; }},
      {605, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScIndividualAll*>(r) != nullptr; }},
      {606, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPoScIndividualAll*>(r) != nullptr; }},
      {1000, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfTeam*>(r) != nullptr; }},
      {1001, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfIndividual*>(r) != nullptr; }},
      {1002, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfStandings*>(r) != nullptr; }},
      {1003, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfStandings*>(r) != nullptr; }},
      {1004, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfHighLow*>(r) != nullptr; }},
      {1007, [](CTavrixPrint* r) { return dynamic_cast<CVXSocPOConfHighLow*>(r) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::unique_ptr<CTavrixPrint> report = NewReport(c.id);
    // Stops the test on null, since the lines below use the report.
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(c.matches(report.get()));
    EXPECT_EQ(report->GetReportID(), c.id);
  }
}

TEST_F(SocReportClassesTest, IdsWithoutAClassGiveNoReport) {
  // Five of these ids lie one past the end of a group, such as 305 after 304 and 1008 after 1007,
  // and 999 lies just below the first conference id.
  for (int id : {305, 404, 503, 607, 999, 1008}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(NewReport(id), nullptr);
  }
  // With no makers installed even a known id gives no report. The fixture's destructor later
  // replaces this null with the earlier makers.
  IVXSocReportClasses::Install(nullptr);
  EXPECT_EQ(NewReport(CVXSocReportFactory::kPlayByPlay), nullptr);
}

}  // namespace
