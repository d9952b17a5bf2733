/*
 * Checks the script scanner by turning what it finds into short texts and comparing them with
 * expected lists. A helper sets up a fresh VBScript scanner for each text, while the second test
 * configures scanners by hand, to see match-case and comment characters apart from that set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/dialogs/ScriptScanner.h"

namespace {

using comm_dialogs::CScriptScanner;
using Kind = CScriptScanner::Kind;

// Each element as "kind:text>respelling".
std::vector<std::string> Elements(const std::string& text) {
  CScriptScanner scanner;
  comm_dialogs::SetUpVbScript(scanner);
  // Indexed by the numeric value of Kind, so the order here must follow the enum's.
  static const char* kKinds[] = {"comment", "string", "number", "keyword", "constant"};
  std::vector<std::string> found;
  for (const CScriptScanner::SElement& e : scanner.Scan(text)) {
    std::string item = std::string(kKinds[static_cast<int>(e.m_kind)]) + ":" + text.substr(e.m_nStart, e.m_nLength);
    if (!e.m_sRespelt.empty()) item += ">" + e.m_sRespelt;
    found.push_back(item);
  }
  return found;
}

// Words count whole, so "remark" is no rem comment and the 1 in "_a1" is no number. An unclosed
// string ends with its line, which leaves "next" to be found as a keyword.
TEST(ScriptScannerTest, ElementsAndRespellingsOfVbScript) {
  struct Case {
    std::string text;
    std::vector<std::string> elements;
  };
  const Case cases[] = {
      {"dim x", {"keyword:dim>Dim"}},
      {"rem note", {"comment:rem note>Rem"}},
      {"remark", {}},
      {"x = \"abc\" 'note\ny", {"string:\"abc\"", "comment:'note"}},
      {"s = \"open\nnext", {"string:\"open", "keyword:next>Next"}},
      {"vbcrlf", {"constant:vbcrlf>vbCrLf"}},
      {"12abc", {"number:12"}},
      {"1.5e3", {"number:1.5e3"}},
      {"If True Then", {"keyword:If", "constant:True", "keyword:Then"}},
      {"_a1 = 0x1", {"number:0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Elements(c.text), c.elements) << c.text;
}

TEST(ScriptScannerTest, MatchCaseAndTheDefaultCommentCharacters) {
  CScriptScanner exact;
  exact.SetMatchCase(1);
  exact.AddKeywordList(" Dim ");
  EXPECT_EQ(exact.FindKeyword("Dim"), 0);
  EXPECT_EQ(exact.FindKeyword("dim"), -1);
  EXPECT_TRUE(exact.Scan("dim ' x").empty()) << "no comment character by default, none set";
  ASSERT_EQ(exact.Scan("Dim").size(), 1u);
  EXPECT_TRUE(exact.Scan("Dim")[0].m_sRespelt.empty());
  CScriptScanner pair;
  pair.SetCommentChars('/', '/');
  // The lone / at index 2 starts no comment; the pair at index 6 does.
  ASSERT_EQ(pair.Scan("a / b // c").size(), 1u);
  EXPECT_EQ(pair.Scan("a / b // c")[0].m_nStart, 6u);
}

}  // namespace
