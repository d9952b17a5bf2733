// Which import a file's header sends it to.
#include <gmock/gmock.h>

#include "engine/interchange/tests/ImportFixture.h"

namespace import_testing {
namespace {

// A sport that reads one further format: files beginning "OTHER".
class OtherFormatFile : public CTavrixImportExportFile {
 public:
  // Goes by the path and not the content: both names in the test below are written with the same
  // text, so the name alone makes the answer differ.
  int IsOtherKnownCompetitionFile() override {
    ++m_asked;
    return m_sPath.find("other") != std::string::npos;
  }
  // 42 is a marker that must come back unchanged from ImportCompetitionFile.
  int ImportOtherKnownCompetitionFile() override { return 42; }
  int m_asked = 0;
};

using ImportDispatchTest = ImportTest;

TEST_F(ImportDispatchTest, FilesOfNoNativeKindGoToTheSportsOwnFormats) {
  for (const char* name : {"other.txt", "unknown.txt"}) {
    OtherFormatFile file;
    EXPECT_EQ(file.ImportCompetitionFile(WriteFile("Not a native file at all", name)), name[0] == 'o' ? 42 : 0);
    EXPECT_EQ(file.m_asked, 1);
  }
  // The SEASON header is recognised as native, so the import ends with 0 before the sport's own
  // formats are consulted.
  OtherFormatFile seasonToDate;
  EXPECT_EQ(seasonToDate.ImportCompetitionFile(WriteFile(Header("SEASON") + Section("TEAMS\tTMID", {"1"}), "std.txt")),
            0)
      << "a season-to-date file is not imported here";
  EXPECT_EQ(seasonToDate.m_asked, 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

}  // namespace
}  // namespace import_testing
