/*
 * Splits script text into coloured elements in one pass from left to right, and sets up such a
 * scanner for VBScript. Scan looks at the character at the current position, takes the longest
 * comment, string, number or word starting there and goes on behind it, so an apostrophe inside a
 * string is never seen as a comment. Words are looked up in blank-separated lists kept twice, as
 * added and in the form used for searching. Both forms have the same length, so a position found
 * in one gives the spelling in the other. The case setting has to come before the lists, because
 * it decides how the search form is built.
 */
#include "comm/dialogs/ScriptScanner.h"

#include <cctype>
#include <charconv>

#include "platform/text/Text.h"

namespace comm_dialogs {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes from 0x80 up would give where char is signed. Each byte is replaced by one byte, so
  // positions stay valid.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// Bytes of multi-byte characters count as letters.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }
bool IsWordChar(char c) { return IsLetter(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }

// Stops on the line end character itself or at the end of the text, so an element never includes
// the line break.
size_t LineEnd(std::string_view text, size_t from) {
  while (from < text.size() && !IsLineEnd(text[from])) ++from;
  return from;
}

}  // namespace

void CScriptScanner::AddKeywordList(const std::string& words) {
  m_sKeywords += words;
  // Rebuilt from the whole list each time. A later change of the case setting does not reach it
  // until another list is added.
  m_sKeywordSearch = m_bMatchCase ? m_sKeywords : Lower(m_sKeywords);
}

void CScriptScanner::AddConstantList(const std::string& words) {
  m_sConstants += words;
  m_sConstantSearch = m_bMatchCase ? m_sConstants : Lower(m_sConstants);
}

int CScriptScanner::Find(const std::string& list, std::string_view word) const {
  // The blanks on both sides make only whole words match: "Dat" is not found in " Date ". That is
  // why a list needs a blank before its first and after its last word.
  const std::string wanted = " " + (m_bMatchCase ? std::string(word) : Lower(word)) + " ";
  const size_t at = list.find(wanted);
  // The position is that of the blank before the word, so 0 is a valid hit and callers must test
  // for >= 0.
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CScriptScanner::FindKeyword(std::string_view word) const { return Find(m_sKeywordSearch, word); }
int CScriptScanner::FindConstant(std::string_view word) const { return Find(m_sConstantSearch, word); }

std::string CScriptScanner::Respelt(const std::string& added, int at, std::string_view word) const {
  // With case matched, a hit is already spelt like the list.
  if (m_bMatchCase) return {};
  // The + 1 steps over the blank that Find's position points to. For "msgbox" this cuts out
  // "MsgBox", which is returned; for "MsgBox" the answer is empty.
  const std::string spelling = added.substr(static_cast<size_t>(at) + 1, word.size());
  return spelling == word ? std::string() : spelling;
}

std::vector<CScriptScanner::SElement> CScriptScanner::Scan(std::string_view text) const {
  std::vector<SElement> elements;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool second = i + 1 < text.size() && text[i + 1] == m_cComment2;
    // A second comment character of 0 means that the first one alone starts a comment; otherwise
    // both must stand side by side.
    if (c == m_cComment1 && (m_cComment2 == 0 || second)) {
      const size_t end = LineEnd(text, i);
      elements.push_back({i, end - i, Kind::kComment, {}});
      i = end;
    } else if (m_sQuotes.find(c) != std::string::npos) {
      size_t end = i + 1;
      while (end < text.size() && text[end] != c && !IsLineEnd(text[end])) ++end;
      // The closing quote belongs to the string only if it was reached. An unclosed string stops
      // before the line end, so it can't colour the following lines. A doubled quote gives two
      // adjoining strings.
      if (end < text.size() && text[end] == c) ++end;
      elements.push_back({i, end - i, Kind::kString, {}});
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      double value = 0;
      const auto [last, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
      // from_chars sets the end behind the digits even when the value is out of range, so a huge
      // number is still one element. The fallback of 1 keeps the loop moving forward.
      const size_t length = error == std::errc() || error == std::errc::result_out_of_range
                                ? static_cast<size_t>(last - (text.data() + i))
                                : 1;
      elements.push_back({i, length, Kind::kNumber, {}});
      i += length;
    } else if (IsLetter(c) || c == '_') {
      size_t end = i + 1;
      while (end < text.size() && IsWordChar(text[end])) ++end;
      const std::string_view word = text.substr(i, end - i);
      if (const int keyword = FindKeyword(word); keyword >= 0) {
        std::string respelt = Respelt(m_sKeywords, keyword, word);
        // The comment word is tested only after a keyword hit, so it must also be in the keyword
        // list to have an effect.
        if (!m_sCommentWord.empty() && platform::CompareNoCase(word, m_sCommentWord) == 0) {
          end = LineEnd(text, i);  // the rest of the line is a comment
          // The element covers the rest of the line, but the respelling applies only to the word
          // at its start: "REM note" is 8 long with the respelling "Rem".
          elements.push_back({i, end - i, Kind::kComment, std::move(respelt)});
        } else {
          elements.push_back({i, word.size(), Kind::kKeyword, std::move(respelt)});
        }
      } else if (const int constant = FindConstant(word); constant >= 0) {
        elements.push_back({i, word.size(), Kind::kConstant, Respelt(m_sConstants, constant, word)});
      }
      // Words in neither list, such as variable names, are passed over whole and give no element,
      // so digits inside them are not taken for numbers.
      i = end;
    } else {
      ++i;
    }
  }
  return elements;
}

void SetUpVbScript(CScriptScanner& scanner) {
  // Must precede the lists below, whose search forms are folded to lower case on adding.
  scanner.SetMatchCase(0);
  scanner.SetQuoteChars("\"");
  scanner.SetCommentChars('\'', 0);
  scanner.SetCommentWord("rem");
  scanner.AddKeywordList(
      " Abs Array Asc Atn Call CBool CByte CCur CDate CDbl Chr CInt Clear CLng Const Date DateAdd DateDiff DatePart "
      "DateSerial DateValue Dim Do Loop Erase Err Exit Exp Filter For To Step Next Each Function If Then Else On Error "
      "Resume Option Explicit Private Public Randomize FormatCurrency FormatDateTime FormatNumber FormatPercent "
      "Function Hex Hour If Then Else Imp InputBox InStr InStrRev Int IsArray IsDate IsEmpty IsNull IsNumeric IsObject "
      "Join LBound LCase Left Len LoadPicture Log LTrim Mid Minute Month MonthName MsgBox Not Now Oct On Error Resume "
      "Goto Option Explicit Or Private Public Raise Randomize ReDim Rem Replace RGB Right Rnd Round RTrim ScriptEngine "
      "ScriptEngineBuildVersion ScriptEngineMajorVersion ScriptEngineMinorVersion Second Select Case Set Sgn Sin Space "
      "Split Sqr StrComp String StrReverse Sub Tan Time TimeSerial TimeValue Trim TypeName UBound UCase VarType Weekday "
      "WeekdayName End While Wend And Eqv Imp Is Mod Not Or Xor ");
  scanner.AddConstantList(
      " Empty False True Nothing Null vbBlack vbRed vbGreen vbYellow vbBlue vbMagenta vbCyan vbWhite vbBinaryCompare "
      "vbTextCompare vbDatabaseCompare vbGeneralDate vbLongDate vbShortDate vbLongTime vbShortTime vbSunday vbMonday "
      "vbTuesday vbWednesday vbThursday vbFriday vbSaturday vbFirstJan1 vbFirstFourDays vbFirstFullWeek vbUseSystem "
      "vbUseSystemDayOfWeek vbObjectError vbOKOnly vbOKCancel vbAbortRetryIgnore vbYesNoCancel vbYesNo vbRetryCancel "
      "vbCritical vbQuestion vbExclamation vbInformation vbDefaultButton1 vbDefaultButton2 vbDefaultButton3 "
      "vbDefaultButton4 vbApplicationModal vbSystemModal vbCr vbCrLf vbFormFeed vbLf vbNewLine vbNullChar vbNullString "
      "vbTab vbVerticalTab vbEmpty vbNull vbInteger vbLong vbSingle vbDouble vbCurrency vbDate vbString vbObject "
      "vbError vbBoolean vbVariant vbDataObject vbDecimal vbByte vbArray ");
}

}  // namespace comm_dialogs
