// The markup generator of the reports: each operation returns one fragment of
// markup and keeps no state; the caller writes the fragment at once. Texts
// given to it are markup already: callers pass outside texts (names, places)
// through EscapeHtml first. Colours are codes (0 none, 1 to 17 named
// colours); the trailing int of the text operations is kept for other
// generators and passed as 0.
#pragma once

#include <cstdint>
#include <string>

class CTavrixStringGenerator {
 public:
  virtual std::string AddLink(const std::string& target, const std::string& text) const = 0;
  virtual std::string CenterEnd() const = 0;
  virtual std::string CenterStart() const = 0;
  virtual std::string FileFooter() const = 0;
  virtual std::string FileHeader(const std::string& title, const std::string& meta, int refreshSeconds,
                                 const std::string& fontFamily, int fontSize) const = 0;
  virtual std::string ListItem(const std::string& text) const = 0;
  virtual std::string ListOrdered() const = 0;
  virtual std::string ListOrderedEnd() const = 0;
  virtual std::string ListUnordered() const = 0;
  virtual std::string ListUnorderedEnd() const = 0;
  virtual std::string HorizontalRule() const = 0;
  virtual std::string NewLine() const = 0;
  virtual std::string NewParagraph() const = 0;
  virtual std::string TableCellEnd() const = 0;
  virtual std::string TableCellNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                                   int fontSize, int noWrap, int colour, const std::string& width) const = 0;
  virtual std::string TableEnd() const = 0;
  virtual std::string TableNew(int border, const std::string& width, int colour, int cellPadding,
                               int cellSpacing) const = 0;
  virtual std::string TableHeaderEnd() const = 0;
  virtual std::string TableHeaderNew(const std::string& align, const std::string& valign, int rowSpan, int colSpan,
                                     int colour, int fontSize, const std::string& width) const = 0;
  virtual std::string TableHeaderNew2(const std::string& align, const std::string& width, const std::string& colSpan,
                                      int fontSize) const = 0;
  virtual std::string TableRowEnd() const = 0;
  // The colour as a number with red in the high byte.
  virtual std::string TableRowNew(uint32_t rgb, const std::string& align, const std::string& valign) const = 0;
  virtual std::string TableRowNew(const std::string& align, const std::string& valign, int colour) const = 0;
  virtual std::string TableRowNewWithClassOrID(const std::string& name, int isClass) const = 0;
  virtual std::string TextBold(const std::string& text, int) const = 0;
  virtual std::string TextCentered(const std::string& text, int) const = 0;
  virtual std::string TextEnlarged(const std::string& text, int) const = 0;
  virtual std::string TextHeader(const std::string& text, int level, int) const = 0;
  virtual std::string TextItalic(const std::string& text, int) const = 0;
  virtual std::string TextReduced(const std::string& text, int) const = 0;
  virtual std::string TextStrikeThrough(const std::string& text, int) const = 0;
  virtual std::string TextSubScript(const std::string& text, int) const = 0;
  virtual std::string TextSuperScript(const std::string& text, int) const = 0;
  virtual std::string TextUnderlined(const std::string& text, int) const = 0;
  virtual std::string StartBody() const = 0;
  virtual std::string EndBody() const = 0;
  virtual std::string EndHTML() const = 0;
  virtual std::string StartUnderline() const = 0;
  virtual std::string EndUnderline() const = 0;
  virtual std::string StartPRE() const = 0;
  virtual std::string EndPRE() const = 0;
  // The page's keyword and copyright elements, one line each.
  virtual std::string MetaString(const std::string& text) const = 0;

 protected:
  // Owners hold and delete the generator they made (its destructor is virtual).
  ~CTavrixStringGenerator() = default;
};
