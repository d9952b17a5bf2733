#include "engine/reports/StringGeneratorHTML.h"

#include <algorithm>

#include "platform/text/Text.h"

using platform::Format;

namespace {

// The font sizes of HTML's font element.
constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 7;
// A font size below this writes no font element.
constexpr int kNoFontSize = -99;

std::string Attribute(const char* name, const std::string& value) {
  return value.empty() ? std::string() : std::string(" ") + name + "=" + value;
}

}  // namespace

std::string CTavrixStringGeneratorHTML::EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The character set is declared because every text of the data is UTF-8; the
// size belongs to the caller's cells, the body names only the face.
std::string CTavrixStringGeneratorHTML::FileHeader(const std::string& title, const std::string& metaText,
                                                   int refreshSeconds, const std::string& fontFace,
                                                   int /*fontSize*/) const {
  std::string text = "<html>\n<head>\n\t<meta charset=\"utf-8\">\n";
  if (refreshSeconds > 0) text += Format("\t<meta http-equiv=\"refresh\" content=\"%d\">\n", refreshSeconds);
  text += metaText + "\t<title>\n" + title + "\n\t</title>\n</head>\n<body";
  if (!fontFace.empty()) text += " style=\"font-family: " + fontFace + "\"";
  return text + ">\n";
}

std::string CTavrixStringGeneratorHTML::MetaString(const std::string& name) const {
  return "\t<meta name=\"keywords\" content=\"Tavrix Report " + EscapeHtml(name) +
         "\">\n\t<meta name=\"author\" content=\"Corvalen\">\n";
}

std::string CTavrixStringGeneratorHTML::TableNew(int border, const std::string& width, const char* colour,
                                                 int cellPadding, int cellSpacing) const {
  std::string text = Format("<table border=%d", border) + Attribute("width", width);
  text += Format(" CELLPADDING = %d CELLSPACING = %d", cellPadding, cellSpacing);
  if (colour) text += Attribute("bgcolor", colour);
  return text + ">";
}

std::string CTavrixStringGeneratorHTML::TableRowNew(uint32_t colour, const std::string& align,
                                                    const std::string& valign) const {
  return "<tr" + Attribute("align", align) + Attribute("valign", valign) + Format(" bgcolor=\"#%X\"", colour) +
         ">\n";
}

std::string CTavrixStringGeneratorHTML::TableRowNew(const std::string& align, const std::string& valign,
                                                    const char* colour) const {
  return "<tr" + Attribute("align", align) + Attribute("valign", valign) +
         (colour ? Attribute("bgcolor", colour) : std::string()) + ">\n";
}

std::string CTavrixStringGeneratorHTML::CellAttributes(const std::string& align, const std::string& valign,
                                                       int rowSpan, int colSpan, const char* colour, int fontSize,
                                                       const std::string& width) {
  std::string text = Attribute("align", align) + Attribute("valign", valign);
  if (rowSpan > 1) text += Format(" rowspan=%d", rowSpan);
  if (colSpan > 1) text += Format(" colspan=%d", colSpan);
  if (colour) text += Attribute("bgcolor", colour);
  text += Attribute("width", width) + ">";
  if (fontSize >= kNoFontSize) text += Format("<FONT SIZE=%d>", std::clamp(fontSize, kSmallestFont, kLargestFont));
  return text;
}

std::string CTavrixStringGeneratorHTML::TableHeaderNew(const std::string& align, const std::string& valign,
                                                       int rowSpan, int colSpan, const char* colour, int fontSize,
                                                       const std::string& width) const {
  return "<th" + CellAttributes(align, valign, rowSpan, colSpan, colour, fontSize, width);
}

std::string CTavrixStringGeneratorHTML::TableCellNew(const std::string& align, const std::string& valign,
                                                     int rowSpan, int colSpan, int fontSize, int noWrap,
                                                     const char* colour, const std::string& width) const {
  return (noWrap ? "<td nowrap " : "<td ") + CellAttributes(align, valign, rowSpan, colSpan, colour, fontSize, width);
}

std::string CTavrixStringGeneratorHTML::TextBold(const std::string& text) const { return "<b>" + text + "</b>"; }

std::string CTavrixStringGeneratorHTML::AddLink(const std::string& target, const std::string& text) const {
  std::string href = target;
  std::replace(href.begin(), href.end(), '\\', '/');
  return "<a href = " + href + ">" + text + "</a>";
}
