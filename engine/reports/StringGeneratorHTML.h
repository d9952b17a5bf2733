// The HTML form of the report markup generator.
#pragma once

#include <string_view>

#include "engine/reports/StringGenerator.h"

class CTavrixStringGeneratorHTML : public CTavrixStringGenerator {
 public:
  virtual ~CTavrixStringGeneratorHTML() = default;

  // "&", "<", ">", double and single quotes as character references: the one
  // escape of every outside text put into a page.
  static std::string EscapeHtml(std::string_view text);

  // A link to the target, its backslashes made slashes, the address unquoted.
  std::string AddLink(const std::string& target, const std::string& text) const override;
  std::string CenterEnd() const override { return "</center>\n"; }
  std::string CenterStart() const override { return "<center>\n"; }
  std::string FileFooter() const override { return "</body>\n</html>\n"; }
  // The page start up to the opened body: the character set, a refresh
  // element when the seconds are above 0, the meta text, the title, and a
  // body style naming the font family when one is given. The size belongs to
  // the cells.
  std::string FileHeader(const std::string& title, const std::string& meta, int refreshSeconds,
                         const std::string& fontFamily, int fontSize) const override;
  std::string ListItem(const std::string& text) const override { return "<li>" + text + "</li>\n"; }
  std::string ListOrdered() const override { return "<ol>\n"; }
  std::string ListOrderedEnd() const override { return "</ol>\n"; }
  std::string ListUnordered() const override { return "<ul>\n"; }
  std::string ListUnorderedEnd() const override { return "</ul>\n"; }
  std::string HorizontalRule() const override { return "<hr/>\n"; }
  std::string NewLine() const override { return "<br/>\n"; }
  std::string NewParagraph() const override { return "\n<p>"; }
  std::string TableCellEnd() const override { return "</td>\n"; }
  // Empty texts, spans of 1 and colour 0 write no attribute; a font size
  // above -100 writes the font element, its size limited to 1 to 7.
  std::string TableCellNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                           int fontSize, int noWrap, int colour, const std::string& width) const override;
  std::string TableEnd() const override { return "</table>\n"; }
  std::string TableNew(int border, const std::string& width, int colour, int cellPadding,
                       int cellSpacing) const override;
  std::string TableHeaderEnd() const override { return "</th>\n"; }
  std::string TableHeaderNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                             int colour, int fontSize, const std::string& width) const override;
  // Align and width are always written, and the font element always.
  std::string TableHeaderNew2(const std::string& align, const std::string& width, const std::string& colSpan,
                              int fontSize) const override;
  std::string TableRowEnd() const override { return "</tr>"; }
  std::string TableRowNew(uint32_t rgb, const std::string& align, const std::string& valign) const override;
  std::string TableRowNew(const std::string& align, const std::string& valign, int colour) const override;
  std::string TableRowNewWithClassOrID(const std::string& name, int isClass) const override;
  std::string TextBold(const std::string& text, int) const override { return "<b>" + text + "</b>"; }
  std::string TextCentered(const std::string& text, int) const override;
  std::string TextEnlarged(const std::string& text, int) const override { return "<big>" + text + "</big>"; }
  std::string TextHeader(const std::string& text, int level, int) const override;
  std::string TextItalic(const std::string& text, int) const override { return "<i>" + text + "</i>"; }
  std::string TextReduced(const std::string& text, int) const override { return "<small>" + text + "</small>"; }
  std::string TextStrikeThrough(const std::string& text, int) const override { return "<s>" + text + "</s>"; }
  std::string TextSubScript(const std::string& text, int) const override { return "<sub>" + text + "</sub>"; }
  std::string TextSuperScript(const std::string& text, int) const override { return "<sup>" + text + "</sup>"; }
  std::string TextUnderlined(const std::string& text, int) const override { return "<u>" + text + "</u>"; }
  std::string StartBody() const override { return "<body>"; }
  std::string EndBody() const override { return "</body>"; }
  std::string EndHTML() const override { return "</HTML>"; }
  std::string StartUnderline() const override { return "<u>"; }
  std::string EndUnderline() const override { return "</u>"; }
  std::string StartPRE() const override { return "<pre>"; }
  std::string EndPRE() const override { return "</pre>"; }
  std::string MetaString(const std::string& text) const override;

 protected:
  // The colour name of a code 1 to 17; empty for any other.
  std::string GetColorString(int colour) const;

 private:
  void AppendColour(std::string& text, int colour) const;
  // Appends the attributes and font element that heading and data cells share.
  void AppendCellAttributes(std::string& text, const std::string& align, const std::string& valign, int rowSpan,
                            int colSpan, int colour, int fontSize, const std::string& width) const;
};
