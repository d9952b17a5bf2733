// The soccer report season with a recording main window, a report folder and
// a stored collection "Visitor" of the visitor's games by rule All.
#pragma once

#include <filesystem>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace socprintouts_testing {

class SocPrintOutsTest : public socreports_testing::SeasonReportTest {
 protected:
  static constexpr const char* kCollection = "Visitor";

  SocPrintOutsTest() {
    testing_support::TestApplication();
    std::filesystem::create_directories(m_target);
  }
  // The collection with these reports, as pages and index or one combined page.
  void StoreCollection(const CVxRegistry::IdArray& reports, int combined) {
    std::string folder = m_target.string();
    const uint32_t group = 1, rule = 0;
    m_settings.PoSetTargetFolder(folder, kCollection);
    m_settings.PoSetSelReportGroup(&group, kCollection);
    m_settings.PoSetSelSeason(kSeason, kCollection);
    m_settings.PoSetSelTeam(&m_teams.m_visitor, kCollection);
    m_settings.PoSetSelCompType(&rule, kCollection);
    m_settings.PoSetRepIdArray(reports, kCollection);
    m_settings.PoSetCombinedOutputOption(combined, kCollection);
    CVxRegistry::PoSetCollectionNamesIni({kCollection});
  }

  app_testing::CTestApp m_app{GTavrixNameGenerator::GetAppName()};
  app_testing::CRecordingMainWindow& m_window = m_app.MakeMainWindow();
  std::filesystem::path m_target = m_root.Path() / "out";
};

}  // namespace socprintouts_testing
