/*
 * Sends real key events to a script editor and checks two things: the text it then holds, and the
 * colour and weight shown at chosen characters. The fixture loads the VBScript words and the test
 * colours before any text arrives, and each test reads the formats back from the layout of the
 * document's blocks. The last test works through the page that hosts the editor, following a
 * string from the page into the editor and back on OK.
 */
#include "comm/ui/ScriptEdit.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <vector>

#include "comm/ui/ScriptPage.h"
#include "comm/ui/tests/CommDialogTest.h"

namespace {

const QColor kStringColour(200, 0, 0);
const QColor kNumberColour(0, 0, 120);

// The colour and weight the editor shows at a character of the text.
std::string Look(CTWScriptEdit& edit, int position) {
  // Format ranges count from the start of their block, so the document position is converted
  // first. In "x = 1\ny" the second block starts at 6, so position 6 becomes 0 in that block.
  const QTextBlock block = edit.document()->findBlock(position);
  const int inBlock = position - block.position();
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (inBlock >= range.start && inBlock < range.start + range.length) {
      return range.format.foreground().color().name().toStdString() +
             (range.format.fontWeight() == QFont::Bold ? " bold" : "");
    }
  }
  return "plain";
}

class ScriptEditTest : public CommDialogTest {
 protected:
  ScriptEditTest() {
    comm_dialogs::SetUpVbScript(m_edit.Scanner());
    m_edit.SetStringColour(kStringColour, false);
    m_edit.SetNumberColour(kNumberColour, false);
    m_edit.resize(400, 200);
    m_edit.show();
    m_edit.setFocus();
  }
  // Clearing first gives each case an empty document. The keys then arrive one at a time, so
  // colouring and respelling run on every unfinished word as well as on the final text.
  void Type(const char* text) {
    m_edit.SetScriptText("");
    QTest::keyClicks(&m_edit, text);
  }
  CTWScriptEdit m_edit;
};

TEST_F(ScriptEditTest, TypedTextIsColouredAndRespelt) {
  struct Case {
    const char* typed;
    const char* text;
    std::vector<std::pair<int, std::string>> looks;  // position, look
  };
  // Positions count from 0: in the string case 4 and 8 are the two quotes, shown as #c80000, which
  // is kStringColour (200, 0, 0), and 10 is the apostrophe that begins the comment.
  const Case cases[] = {
      {"dim x", "Dim x", {{0, "#0000ff"}, {4, "plain"}}},
      {"rem note", "Rem note", {{0, "#008000"}, {7, "#008000"}}},
      // Typed letter by letter, "rem" is respelt before it grows into a plain word.
      {"remark", "Remark", {{0, "plain"}}},
      {"x = \"abc\" 'note", "x = \"abc\" 'note", {{0, "plain"}, {4, "#c80000"}, {8, "#c80000"}, {10, "#008000"}}},
      {"s = \"open", "s = \"open", {{8, "#c80000"}}},
      {"vbcrlf", "vbCrLf", {{0, "#000000 bold"}}},
      {"12abc", "12abc", {{1, "#000078"}, {2, "plain"}}},
      {"1.5e3", "1.5e3", {{4, "#000078"}}},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(m_edit.GetScriptText(), c.text) << c.typed;
    for (const auto& [position, look] : c.looks) EXPECT_EQ(Look(m_edit, position), look) << c.typed << " @" << position;
  }
  m_edit.SetScriptText("dim total ' the score\nif x = 1.5e3 then\n  msgbox \"done\", vbokonly\nrem end\n");
  testing_support::SaveScreenshot(m_edit, "ScriptEditTest.TypedTextIsColouredAndRespelt");
}

TEST_F(ScriptEditTest, TabStaysInTheEditorAndOneTypedCharacterColoursItsLine) {
  Type("a");
  QTest::keyClick(&m_edit, Qt::Key_Tab);
  EXPECT_EQ(m_edit.GetScriptText(), "a\t");
  QTest::keyClick(&m_edit, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(m_edit.GetScriptText(), "a\t");

  std::string script;
  for (int i = 0; i < 5000; ++i) script += "x = " + std::to_string(i) + " ' line\n";
  m_edit.SetScriptText(script);
  // The counter runs on from loading the 5000 lines, so only the difference across the key press
  // tells how many lines that key coloured.
  const int before = m_edit.GetColouredLineCount();
  QTextCursor cursor = m_edit.textCursor();
  cursor.setPosition(m_edit.document()->findBlockByNumber(2500).position());
  m_edit.setTextCursor(cursor);
  QTest::keyClicks(&m_edit, "y");
  EXPECT_EQ(m_edit.GetColouredLineCount() - before, 1);
}

TEST_F(ScriptEditTest, ACutBlockPastedElsewhereIsColouredWhereItLands) {
  m_edit.SetScriptText("x = \"in\" 'c\ny = 1\n");
  QTextCursor cursor = m_edit.textCursor();
  // Positions 4 to 12 run from the opening quote past the line end, so the cut joins "x = " with
  // "y = 1" and the digit moves to position 8. The paste at the end starts at 10, which puts the
  // apostrophe at 15.
  cursor.setPosition(4);
  cursor.setPosition(12, QTextCursor::KeepAnchor);  // "in" 'c and the line end
  m_edit.setTextCursor(cursor);
  QTest::keyClick(&m_edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(m_edit.GetScriptText(), "x = y = 1\n");
  EXPECT_EQ(Look(m_edit, 8), "#000078") << "the line where the cut was made";
  QTest::keyClick(&m_edit, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(m_edit.GetScriptText(), "x = y = 1\n\"in\" 'c\n");
  EXPECT_EQ(Look(m_edit, 10), "#c80000");
  EXPECT_EQ(Look(m_edit, 15), "#008000");
}

TEST_F(ScriptEditTest, ThePageExchangesItsText) {
  CVxCommPPTransScript page;
  page.m_sScript = "dim a";
  page.OnSetActive();
  auto* editor = page.findChild<CTWScriptEdit*>("5115");
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetScriptText(), "Dim a") << "set text is coloured and respelt";
  EXPECT_EQ(Look(*editor, 0), "#0000ff");
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(editor, " ' ok");
  // OnOK copies the editor's text to m_sScript, so the respelling made on loading is stored too:
  // "dim a" comes back with "Dim".
  ASSERT_TRUE(page.OnOK());
  EXPECT_EQ(page.m_sScript, "Dim a ' ok");
}

}  // namespace
