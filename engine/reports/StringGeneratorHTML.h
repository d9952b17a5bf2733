// The HTML markup generator of the reports: each operation returns one piece
// of markup and keeps no state. Texts given to it are markup already; callers
// pass outside texts (names, places) through EscapeHtml first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CTavrixStringGeneratorHTML {
 public:
  // "&", "<", ">", double and single quotes as character references.
  static std::string EscapeHtml(std::string_view text);

  // The page start up to the opened body: a refresh element when the
  // seconds are above 0, the meta text, the title, and a body style naming
  // the font face when one is given.
  std::string FileHeader(const std::string& title, const std::string& metaText, int refreshSeconds,
                         const std::string& fontFace, int fontSize) const;
  // The report's keyword and maker elements, one line each.
  std::string MetaString(const std::string& name) const;

  // A colour of null is none; an empty width or alignment is not written.
  std::string TableNew(int border, const std::string& width, const char* colour, int cellPadding,
                       int cellSpacing) const;
  // A row with the background colour number (RGB written as "#" and hex).
  std::string TableRowNew(uint32_t colour, const std::string& align, const std::string& valign) const;
  std::string TableRowNew(const std::string& align, const std::string& valign, const char* colour) const;
  // Spans are written above 1; the font element when the size is -99 or
  // more, limited to 1 to 7.
  std::string TableHeaderNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                             const char* colour, int fontSize, const std::string& width) const;
  std::string TableCellNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                           int fontSize, int noWrap, const char* colour, const std::string& width) const;
  std::string TextBold(const std::string& text) const;
  // A link to the target, its backslashes made slashes.
  std::string AddLink(const std::string& target, const std::string& text) const;

  std::string TableCellEnd() const { return "</td>\n"; }
  std::string TableHeaderEnd() const { return "</th>\n"; }
  std::string TableRowEnd() const { return "</tr>"; }
  std::string TableEnd() const { return "</table>\n"; }
  std::string EndBody() const { return "</body>"; }
  std::string EndHTML() const { return "</HTML>"; }

 private:
  // The attributes and font element that header and data cells share.
  static std::string CellAttributes(const std::string& align, const std::string& valign, int rowSpan,
                                    int colSpan, const char* colour, int fontSize, const std::string& width);
};
