/*
 * Stores a box-score game, asks the frame for its competition file and decodes the base64 answer
 * to compare the start, the team table and the end of the text. An id of 0 gives empty text.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/foundation/codec/Base64.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/frame/MainFrame.h"

namespace {

class SocGameFileTest : public frame_testing::FrameCoreFixture {
 protected:
  SocGameFileTest() { testing_support::TestApplication(); }

  static std::string Decode(const std::string& text) {
    char* out = nullptr;
    // The call allocates the buffer and puts it in out, so it has to be released below with
    // std::free.
    CTavrixBase64::CreateMatchingDecodingBuffer(text.c_str(), &out);
    // The length comes from DecodeBuffer, so a zero byte in the file would not cut the string
    // short.
    std::string bytes(out, CTavrixBase64::DecodeBuffer(text.c_str(), out));
    std::free(out);
    return bytes;
  }
};

// The game file the Ventora submit sends: the plain competition file of a
// box-score game, as it is held in memory.
TEST_F(SocGameFileTest, TheFrameGivesTheGameAsBase64Text) {
  const uint32_t compId = AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  CMainFrame frame;
  const std::string text = Decode(frame.GetTavrixCompetitionFile(compId));
  EXPECT_TRUE(platform::StartsWith(text, "<" + GTavrixNameGenerator::GetSportAbbrev() + "\t5.10.0.0\t")) << text;
  EXPECT_NE(text.find("COMPETITIONS>\r\n{TEAMS\tTMID\t"), std::string::npos);
  EXPECT_TRUE(platform::EndsWith(text, "{SHOOTOUT\tCOMPID\tORD\tPLRID\tRESULT}\r\n[]\r\n")) << text;
  EXPECT_EQ(frame.GetTavrixCompetitionFile(0), "");
}

}  // namespace
