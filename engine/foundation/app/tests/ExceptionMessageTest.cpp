/*
 * Checks the text that BuildExceptionMessage makes of each kind of exception, and the box in which
 * ShowExceptionMessage puts it. Explain produces the actual text and Composed the expected one, so
 * the layout is written down in one place and the tests supply only heading, message and detail.
 * The last test records the prompt to look at the box.
 */
#include "engine/foundation/app/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ui/PromptRecorder.h"

namespace {

using namespace platform;

std::string Explain(const CException& exception, uint32_t* helpContext = nullptr) {
  std::string text;
  BuildExceptionMessage(exception, text, helpContext);
  return text;
}

// One blank line follows the heading and two follow the message. The breaks stay when there is no
// detail, so such a text ends in three line breaks.
std::string Composed(const std::string& heading, const std::string& message,
                     const std::string& detail) {
  return heading + "\r\n\r\n" + message + "\r\n\r\n\r\n" + detail;
}

TEST(ExceptionMessageTest, FileEndOfFileAndUnknownArchiveCause) {
  EXPECT_EQ(Explain(CFileException(CFileException::endOfFile, 0, {}, "Read past end")),
            Composed("File Exception:", "Read past end",
                     "Cause = EndOfFile (The end of file was reached.)"));
  // Cause 9 here, and 15 and -1 below, match no named cause: numbers beyond either end of the
  // range must give the fallback text.
  EXPECT_EQ(Explain(CArchiveException(9, {}, "Bad archive")),
            Composed("Archive Exception:", "Bad archive", "Cause = Unrecognized Cause (Unknown.)"));
  EXPECT_EQ(Explain(CFileException(15, 0, {}, "x")),
            Composed("File Exception:", "x", "Cause = Unrecognized Cause (Unknown.)"));
  EXPECT_EQ(Explain(CFileException(-1, 0, {}, "x")),
            Composed("File Exception:", "x", "Cause = Unrecognized Cause (Unknown.)"));
  EXPECT_EQ(Explain(CArchiveException(CArchiveException::badSchema, {}, "x")),
            Composed("Archive Exception:", "x",
                     "Cause = BadSchema (Tried to read an object with a different version of the "
                     "class)."));
  // The cause "none" is a known one with its own wording, not the fallback.
  EXPECT_EQ(Explain(CFileException(CFileException::none, 0, {}, "x")),
            Composed("File Exception:", "x", "Cause = None (No error occurred.)"));
}

TEST(ExceptionMessageTest, EveryKindHasItsHeadingAndDetail) {
  // The row below captures this object by reference and copies it when called, so it has to
  // outlive the table.
  COleDispatchException dispatch("Dispatch failed", 12);
  dispatch.m_strHelpFile = "help.hlp";
  dispatch.m_dwHelpContext = 7;
  dispatch.m_strSource = "Webcast";
  struct SCase {
    // Each row holds a maker, so exceptions of different classes fit one table and each is built
    // only when the loop reaches it.
    std::function<std::unique_ptr<CException>()> make;
    std::string heading;
    std::string detail;
  };
  const SCase cases[] = {
      {[] { return std::make_unique<CDaoException>(CDaoErrorInfo{3078, "DAO.Database", "No table",
                                                                 "jet.hlp", 5003078}); },
       "Dao Exception:",
       "Error Code:\t 3078 \r\nHlpFile:\t\t jet.hlp \r\nHlpContext:\t 5003078 \r\n"
       "Application:\t DAO.Database \r\n"},
      {[] { return std::make_unique<CDBException>("m"); }, "DB Exception:", ""},
      {[] { return std::make_unique<CInternetException>(12029u, "m"); }, "Internet Exception:", ""},
      {[] { return std::make_unique<CMemoryException>("m"); }, "Memory Exception:", ""},
      {[] { return std::make_unique<CNotSupportedException>("m"); }, "Not Supported Exception:",
       ""},
      {[] { return std::make_unique<COleException>(-2147221005, "m"); }, "Ole Exception:",
       "SCODE = -2147221005"},
      {[&] { return std::make_unique<COleDispatchException>(dispatch); }, "Ole Dispatch Exception:",
       "IDispatchErr:\t 12 \r\nHlpFile:\t\t help.hlp \r\nHlpContext:\t 7v \r\n"
       "Application:\t Webcast \r\n"},
      {[] { return std::make_unique<CResourceException>("m"); }, "Resource Exception:", ""},
      {[] { return std::make_unique<CUserException>("m"); }, "User Exception:", ""},
      {[] { return std::make_unique<CException>(CException::Kind::Other, "m"); },
       "Unknown Exception", ""},
  };
  for (const SCase& c : cases) {
    std::unique_ptr<CException> exception = c.make();
    // The expected message comes from the exception itself, so a row checks heading, detail and
    // layout but not the wording of the message.
    EXPECT_EQ(Explain(*exception),
              Composed(c.heading, exception->GetErrorMessage(), c.detail))
        << c.heading;
  }
}

TEST(ExceptionMessageTest, HelpContextAndLongMessage) {
  // Of the 300 characters only the first 255 may appear in the text.
  CDBException exception(std::string(300, 'e'));
  exception.SetHelpContext(42);
  // Starts at 0, so that the 42 can only have come from the call.
  uint32_t context = 0;
  EXPECT_EQ(Explain(exception, &context), Composed("DB Exception:", std::string(255, 'e'), ""));
  EXPECT_EQ(context, 42u);
}

TEST(ExceptionMessageTest, ShowExceptionMessageShowsTheTextWithOk) {
  // Has to exist before the call so that the box is recorded.
  ScopedPromptRecorder recorder;
  ShowExceptionMessage(CMemoryException("Out of memory."));
  // ASSERT ends the test here if the count is wrong, so the index below is valid.
  ASSERT_EQ(recorder->m_boxes.size(), 1u);
  EXPECT_EQ(recorder->m_boxes[0].text, Composed("Memory Exception:", "Out of memory.", ""));
  EXPECT_EQ(recorder->m_boxes[0].buttons, MB_OK);
}

}  // namespace
