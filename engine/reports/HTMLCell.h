// One report table cell held as data: its text, alignment, spans, colour
// code, font size, wrapping and the phrase style the report writer wraps
// round the text.
#pragma once

#include <string>

class CHTMLCell {
 public:
  CHTMLCell() = default;
  CHTMLCell(const CHTMLCell&) = default;
  CHTMLCell& operator=(const CHTMLCell&) = default;
  virtual ~CHTMLCell() = default;

  std::string m_strText = " ";
  std::string m_strAlign = "LEFT";
  std::string m_strVAlign = "MIDDLE";
  int m_nRowSpan = 1;
  int m_nColSpan = 1;
  int m_nColour = 0;
  int m_nFontSize = 3;
  int m_nNoWrap = 1;
  // Carried with the cell for the reports' own use; no writer reads them.
  std::string m_strSpare1;
  std::string m_strSpare2;
  std::string m_strSpare3;
  // Phrase markup round the text: 0 none, 1 EM, 2 STRONG, 3 CODE, 4 KBD,
  // 5 VAR, 6 SAMP, 7 DFN, 8 CITE, 9 B, 10 I, 11 TT.
  int m_nStyle = 0;
};
