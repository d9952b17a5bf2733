// The colouring scan of the output script editor, without a window: it
// finds the comments, strings, numbers, keywords and constants of a text and
// the list spelling a keyword or constant takes when case is ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace comm_dialogs {

class CScriptScanner {
 public:
  enum class Kind { kComment, kString, kNumber, kKeyword, kConstant };
  struct SElement {
    size_t m_nStart = 0;
    size_t m_nLength = 0;
    Kind m_kind = Kind::kComment;
    // The list's spelling of the word at the element's start, when it differs.
    std::string m_sRespelt;
  };

  // Set before the lists are added: nonzero matches words exactly.
  void SetMatchCase(int matchCase) { m_bMatchCase = matchCase; }
  void SetCommentChars(char first, char second) {
    m_cComment1 = first;
    m_cComment2 = second;
  }
  void SetCommentWord(const std::string& word) { m_sCommentWord = word; }
  void SetQuoteChars(const std::string& quotes) { m_sQuotes = quotes; }
  // Blank-separated words, each list with a blank before the first word and after the last.
  void AddKeywordList(const std::string& words);
  void AddConstantList(const std::string& words);
  // The position of " word " in the search list, or -1.
  int FindKeyword(std::string_view word) const;
  int FindConstant(std::string_view word) const;

  std::vector<SElement> Scan(std::string_view text) const;

 private:
  int Find(const std::string& list, std::string_view word) const;
  std::string Respelt(const std::string& added, int at, std::string_view word) const;

  int m_bMatchCase = 0;
  char m_cComment1 = 1;
  char m_cComment2 = 0;
  std::string m_sCommentWord;
  std::string m_sQuotes = "\"";
  std::string m_sKeywords, m_sKeywordSearch;
  std::string m_sConstants, m_sConstantSearch;
};

// The output script page's setup: VBScript keywords and constants, the
// apostrophe and "rem" starting comments, case ignored.
void SetUpVbScript(CScriptScanner& scanner);

}  // namespace comm_dialogs
