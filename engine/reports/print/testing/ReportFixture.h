// An open season with two teams and the program's profile INI, where the
// reports read the working set; a record factory that hands out a chosen
// report catalogue for the life of a test; and a file read whole.
#pragma once

#include <filesystem>
#include <string>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/records/DBRecordFactory.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/ReportRecordFactory.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace reports_testing {

// The engine's record factory, with the catalogue `Catalogue` in place of the
// engine's.
template <class Catalogue>
class CatalogueRecordFactory : public CTavrixDBEngineRecordFactory {
 public:
  CTavrixPOReportFactory* NewPOReportFactoryRecord() override { return new Catalogue; }
};

// A factory serves for its life (it installs itself); the one it replaced
// serves again after it.
template <class Factory>
using ScopedRecordFactory = Factory;

class ReportTest : public competitions_testing::CompetitionsTest {
 protected:
  ReportTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~ReportTest() override { platform::AppProfile::SetIniPath({}); }

  static std::string ReadFile(const std::filesystem::path& file) { return testing_support::ReadFile(file); }

  // The working set's settings.
  CVxRegistry m_settings;
  // The engine's catalogue comes from the record factory.
  ScopedRecordFactory<CTavrixDBReportRecordFactory> m_engineFactory;
};

}  // namespace reports_testing
