/*
 * Writes the pieces of a report page as HTML text, each method building its string from its
 * arguments alone. Opening and closing tags come from separate calls, so the caller must pair them
 * and keep their order: table, row, cell, text, cell end, row end, table end. Heading and data
 * cells share AppendCellAttributes, which also ends their opening tag, and colour codes all go
 * through one name table.
 */
#include "engine/reports/StringGeneratorHTML.h"

#include <algorithm>
#include <array>

#include "platform/text/Html.h"
#include "platform/text/Text.h"

using platform::Format;

namespace {

// The font sizes of HTML's font element.
constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 7;
// This size or less writes no font element.
constexpr int kNoFontSize = -100;

// The order is the colour code: code 1 is AQUA, 12 is RED and 17 is LIGHTGRAY. A new name belongs
// at the end, or the codes after it change their colour.
constexpr std::array<const char*, 17> kColourNames = {
    "AQUA", "BLACK", "BLUE",  "FUCHSIA", "GRAY", "GREEN",  "LIME", "MAROON",    "NAVY",
    "OLIVE", "PURPLE", "RED", "SILVER",  "TEAL", "WHITE", "YELLOW", "LIGHTGRAY"};

// Appends " name=value" when the value is not empty.
void AppendAttribute(std::string& text, const char* name, const std::string& value) {
  if (value.empty()) return;
  // The value is written without quotes, so it must be free of spaces, such as CENTER or 50%.
  text.append(" ").append(name).append("=").append(value);
}

// The font element; the size limited to the one digit 1 to 7.
void AppendFontElement(std::string& text, int fontSize) {
  // The limit keeps the sum a single digit character: size 12 is written as 7 and size 0 as 1.
  text.append("<FONT SIZE=").push_back(static_cast<char>('0' + std::clamp(fontSize, kSmallestFont, kLargestFont)));
  text.push_back('>');
}

}  // namespace

std::string CTavrixStringGeneratorHTML::EscapeHtml(std::string_view text) { return platform::EscapeHtml(text); }

std::string CTavrixStringGeneratorHTML::GetColorString(int colour) const {
  // The range check comes before the subtraction, so that code 0 or 18 gives an empty name instead
  // of an index outside the table.
  if (colour < 1 || colour > static_cast<int>(kColourNames.size())) return {};
  return kColourNames[static_cast<size_t>(colour - 1)];
}

// Code 0 writes no attribute; a code without a name writes it empty.
void CTavrixStringGeneratorHTML::AppendColour(std::string& text, int colour) const {
  if (colour != 0) text.append(" bgcolor=").append(GetColorString(colour));
}

std::string CTavrixStringGeneratorHTML::AddLink(const std::string& target, const std::string& text) const {
  std::string href = target;
  std::replace(href.begin(), href.end(), '\\', '/');
  return "<a href = " + href + ">" + text + "</a>";
}

// The character set is declared because every text of the data is UTF-8.
std::string CTavrixStringGeneratorHTML::FileHeader(const std::string& title, const std::string& meta,
                                                   int refreshSeconds, const std::string& fontFamily,
                                                   int /*fontSize*/) const {
  // The character set stands ahead of the title, so that a browser knows the encoding before it
  // reads any text of the page.
  std::string text = "<html>\n<head>\n<meta charset=\"utf-8\">\n";
  if (refreshSeconds > 0) text += Format("<meta http-equiv=\"Refresh\" content=%d>\n", refreshSeconds);
  // The body tag is left open here, so that the style can still be added before the last line
  // closes it.
  text += meta + "\t<title>\n" + title + "\n\t</title>\n</head>\n<body";
  if (!fontFamily.empty()) text += " style=\"font-family: '" + fontFamily + "';\"";
  return text + ">\n";
}

void CTavrixStringGeneratorHTML::AppendCellAttributes(std::string& text, const std::string& align,
                                                      const std::string& valign, int rowSpan, int colSpan, int colour,
                                                      int fontSize, const std::string& width) const {
  AppendAttribute(text, "align", align);
  AppendAttribute(text, "valign", valign);
  // A span of 1 is HTML's default, so 1 and anything below it write nothing.
  if (rowSpan > 1) text += Format(" rowspan=%d", rowSpan);
  if (colSpan > 1) text += Format(" colspan=%d", colSpan);
  AppendColour(text, colour);
  AppendAttribute(text, "width", width);
  // The tag must end before the font element, which is content of the cell. Align RIGHT, a column
  // span of 2 and font size 3, with the rest at their defaults, give " align=RIGHT colspan=2><FONT
  // SIZE=3>".
  text.push_back('>');
  // The limit equals CTavrixPOColumn::kDefaultFontSize, so a column left at its default gets no
  // font element; the two values must stay the same.
  if (fontSize > kNoFontSize) AppendFontElement(text, fontSize);
}

std::string CTavrixStringGeneratorHTML::TableCellNew(const std::string& align, const std::string& valign,
                                                     int rowSpan, int colSpan, int fontSize, int noWrap, int colour,
                                                     const std::string& width) const {
  // The tag is only begun here; AppendCellAttributes adds the closing bracket.
  std::string text = noWrap ? "<td nowrap " : "<td ";
  AppendCellAttributes(text, align, valign, rowSpan, colSpan, colour, fontSize, width);
  return text;
}

std::string CTavrixStringGeneratorHTML::TableNew(int border, const std::string& width, int colour, int cellPadding,
                                                 int cellSpacing) const {
  // Border, padding and spacing are written even when they are 0, unlike the width and colour,
  // which are left out when empty or 0.
  std::string text = Format("<table border=%d", border);
  AppendAttribute(text, "width", width);
  text += Format(" CELLPADDING = %d CELLSPACING = %d", cellPadding, cellSpacing);
  AppendColour(text, colour);
  return text + ">";
}

std::string CTavrixStringGeneratorHTML::TableHeaderNew(const std::string& align, const std::string& valign,
                                                       int rowSpan, int colSpan, int colour, int fontSize,
                                                       const std::string& width) const {
  std::string text = "<th";
  AppendCellAttributes(text, align, valign, rowSpan, colSpan, colour, fontSize, width);
  return text;
}

std::string CTavrixStringGeneratorHTML::TableHeaderNew2(const std::string& align, const std::string& width,
                                                        const std::string& colSpan, int fontSize) const {
  std::string text = "<th align=" + align + " width=" + width;
  AppendAttribute(text, "colspan", colSpan);
  text.push_back('>');
  // There is no test for the default size here, so -100 is limited to 1 and written as SIZE=1.
  AppendFontElement(text, fontSize);
  return text;
}

std::string CTavrixStringGeneratorHTML::TableRowNew(uint32_t rgb, const std::string& align,
                                                    const std::string& valign) const {
  std::string text = "<tr";
  AppendAttribute(text, "align", align);
  AppendAttribute(text, "valign", valign);
  return text + Format(" bgcolor=\"#%X\"", rgb) + ">\n";
}

std::string CTavrixStringGeneratorHTML::TableRowNew(const std::string& align, const std::string& valign,
                                                    int colour) const {
  std::string text = "<tr";
  AppendAttribute(text, "align", align);
  AppendAttribute(text, "valign", valign);
  AppendColour(text, colour);
  return text + ">\n";
}

std::string CTavrixStringGeneratorHTML::TableRowNewWithClassOrID(const std::string& name, int isClass) const {
  return std::string("<tr ") + (isClass ? "class='" : "id='") + name + "'>\n";
}

std::string CTavrixStringGeneratorHTML::TextCentered(const std::string& text, int) const {
  return CenterStart() + text + CenterEnd();
}

std::string CTavrixStringGeneratorHTML::TextHeader(const std::string& text, int level, int) const {
  // The level goes into both tags unchecked, so callers must keep to HTML's levels 1 to 6; level 2
  // gives an h2 pair.
  return Format("<h%d>", level) + text + Format("</h%d>\n", level);
}

std::string CTavrixStringGeneratorHTML::MetaString(const std::string& text) const {
  // The text lands inside a double-quoted attribute, so a raw double quote in it would end the
  // attribute early. The result fits the meta argument of FileHeader, which places it within the
  // head.
  return "<META NAME =\"Keyword\" content = \"Tavrix_Report, " + text +
         "\">\n<META NAME =\"Copyright\" content = \"Corvalen\">\n";
}
