/*
 * Pins down the exact HTML text the generator returns for each operation, including spaces and
 * line breaks, and the starting values of a table cell. The operations return strings and the
 * tests call them on const objects, so cases can stand in any order in one table. Each case pairs
 * finished markup with the expected text, and one helper compares them all. Later tests cover
 * arguments that are left out, font sizes out of range and colour codes.
 */
#include "engine/reports/StringGeneratorHTML.h"

#include <gtest/gtest.h>

#include "engine/reports/HTMLCell.h"

namespace {

// The operation is only a label for the failure message. The markup has already been generated by
// the time the table is built.
struct Case {
  const char* operation;
  std::string markup;
  std::string expected;
};

// Every comparison fails on the same source line, so the label is what tells the cases apart.
// EXPECT_EQ lets the remaining cases run after a failure.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(c.markup, c.expected) << c.operation;
}

// Every operation through the abstract generator, in the order it declares them.
TEST(StringGeneratorHTML, WritesEveryOperation) {
  // The calls go through a reference to the base class, so they also show that each operation can
  // be reached from the abstract interface.
  const CTavrixStringGeneratorHTML html;
  const CTavrixStringGenerator& g = html;
  // The argument order differs between similar operations: TableCellNew takes font size, no-wrap
  // and colour after the spans, while TableHeaderNew takes colour and then font size. TableRowNew
  // has two forms: a number first is an RGB value, so 14013909, or 0xD5D5D5, gives "#D5D5D5",
  // while a number last is a colour code, so 12 gives RED. AddLink turns backslashes into slashes.
  // FileHeader inserts the result of MetaString as it is, and its font size does not show in the
  // output.
  ExpectCases({
      {"AddLink", g.AddLink("games\\SO_1.html", "webcast"), "<a href = games/SO_1.html>webcast</a>"},
      {"CenterEnd", g.CenterEnd(), "</center>\n"},
      {"CenterStart", g.CenterStart(), "<center>\n"},
      {"FileFooter", g.FileFooter(), "</body>\n</html>\n"},
      {"FileHeader", g.FileHeader("Fall", g.MetaString("box"), 30, "VERDANA", 2),
       "<html>\n<head>\n<meta charset=\"utf-8\">\n<meta http-equiv=\"Refresh\" content=30>\n"
       "<META NAME =\"Keyword\" content = \"Tavrix_Report, box\">\n<META NAME =\"Copyright\" content = \"Corvalen\">\n"
       "\t<title>\nFall\n\t</title>\n</head>\n<body style=\"font-family: 'VERDANA';\">\n"},
      {"ListItem", g.ListItem("one"), "<li>one</li>\n"},
      {"ListOrdered", g.ListOrdered(), "<ol>\n"},
      {"ListOrderedEnd", g.ListOrderedEnd(), "</ol>\n"},
      {"ListUnordered", g.ListUnordered(), "<ul>\n"},
      {"ListUnorderedEnd", g.ListUnorderedEnd(), "</ul>\n"},
      {"HorizontalRule", g.HorizontalRule(), "<hr/>\n"},
      {"NewLine", g.NewLine(), "<br/>\n"},
      {"NewParagraph", g.NewParagraph(), "\n<p>"},
      {"TableCellEnd", g.TableCellEnd(), "</td>\n"},
      {"TableCellNew", g.TableCellNew("LEFT", "TOP", 1, 1, 2, 1, 0, ""),
       "<td nowrap  align=LEFT valign=TOP><FONT SIZE=2>"},
      {"TableEnd", g.TableEnd(), "</table>\n"},
      {"TableNew", g.TableNew(1, "95%", 15, 2, 3),
       "<table border=1 width=95% CELLPADDING = 2 CELLSPACING = 3 bgcolor=WHITE>"},
      {"TableHeaderEnd", g.TableHeaderEnd(), "</th>\n"},
      {"TableHeaderNew", g.TableHeaderNew("CENTER", "TOP", 2, 3, 3, 2, "20"),
       "<th align=CENTER valign=TOP rowspan=2 colspan=3 bgcolor=BLUE width=20><FONT SIZE=2>"},
      {"TableHeaderNew2", g.TableHeaderNew2("LEFT", "10%", "4", 2), "<th align=LEFT width=10% colspan=4><FONT SIZE=2>"},
      {"TableRowEnd", g.TableRowEnd(), "</tr>"},
      {"TableRowNew rgb", g.TableRowNew(14013909, "", ""), "<tr bgcolor=\"#D5D5D5\">\n"},
      {"TableRowNew", g.TableRowNew("CENTER", "TOP", 12), "<tr align=CENTER valign=TOP bgcolor=RED>\n"},
      {"TableRowNewWithClassOrID class", g.TableRowNewWithClassOrID("odd", 1), "<tr class='odd'>\n"},
      {"TableRowNewWithClassOrID id", g.TableRowNewWithClassOrID("top", 0), "<tr id='top'>\n"},
      {"TextBold", g.TextBold("Eagles", 0), "<b>Eagles</b>"},
      {"TextCentered", g.TextCentered("x", 0), "<center>\nx</center>\n"},
      {"TextEnlarged", g.TextEnlarged("x", 0), "<big>x</big>"},
      {"TextHeader", g.TextHeader("Box Score", 1, 0), "<h1>Box Score</h1>\n"},
      {"TextItalic", g.TextItalic("x", 0), "<i>x</i>"},
      {"TextReduced", g.TextReduced("x", 0), "<small>x</small>"},
      {"TextStrikeThrough", g.TextStrikeThrough("x", 0), "<s>x</s>"},
      {"TextSubScript", g.TextSubScript("x", 0), "<sub>x</sub>"},
      {"TextSuperScript", g.TextSuperScript("x", 0), "<sup>x</sup>"},
      {"TextUnderlined", g.TextUnderlined("x", 0), "<u>x</u>"},
      {"StartBody", g.StartBody(), "<body>"},
      {"EndBody", g.EndBody(), "</body>"},
      {"EndHTML", g.EndHTML(), "</HTML>"},
      {"StartUnderline", g.StartUnderline(), "<u>"},
      {"EndUnderline", g.EndUnderline(), "</u>"},
      {"StartPRE", g.StartPRE(), "<pre>"},
      {"EndPRE", g.EndPRE(), "</pre>"},
      {"MetaString", g.MetaString("x"),
       "<META NAME =\"Keyword\" content = \"Tavrix_Report, x\">\n<META NAME =\"Copyright\" content = \"Corvalen\">\n"},
  });
}

// An empty string, a span of 1 or less, a colour of 0 and a refresh of 0 each leave their
// attribute out. TableHeaderNew2 is the exception: it writes align and width even when they are
// empty and leaves out only the colspan. The space in "<td >" stays when no attribute follows.
TEST(StringGeneratorHTML, LeavesOutWhatIsNotGiven) {
  const CTavrixStringGeneratorHTML g;
  ExpectCases({
      {"bare cell", g.TableCellNew("", "", 1, 1, 3, 0, 0, ""), "<td ><FONT SIZE=3>"},
      {"spans of 1 or less", g.TableCellNew("", "", 0, -1, 2, 0, 0, ""), "<td ><FONT SIZE=2>"},
      {"bare row", g.TableRowNew("", "", 0), "<tr>\n"},
      {"bare table", g.TableNew(0, "", 0, 0, 0), "<table border=0 CELLPADDING = 0 CELLSPACING = 0>"},
      {"no refresh, no font family", g.FileHeader("T", "", 0, "", 2),
       "<html>\n<head>\n<meta charset=\"utf-8\">\n\t<title>\nT\n\t</title>\n</head>\n<body>\n"},
      {"empty align and width are written", g.TableHeaderNew2("", "", "", 2), "<th align= width=><FONT SIZE=2>"},
  });
}

// Sizes are brought into the range 1 to 7, so 0 and -99 become 1 and 9 becomes 7. The value -100,
// which a new CTavrixPOColumn also starts with, means no FONT tag at all in a cell or a heading.
// TableHeaderNew2 does not treat it specially and clamps it to 1.
TEST(StringGeneratorHTML, ClampsFontSizes) {
  const CTavrixStringGeneratorHTML g;
  ExpectCases({
      {"0", g.TableCellNew("", "", 1, 1, 0, 0, 0, ""), "<td ><FONT SIZE=1>"},
      {"9", g.TableCellNew("", "", 1, 1, 9, 0, 0, ""), "<td ><FONT SIZE=7>"},
      {"-99", g.TableCellNew("", "", 1, 1, -99, 0, 0, ""), "<td ><FONT SIZE=1>"},
      {"-100 cell", g.TableCellNew("", "", 1, 1, -100, 0, 0, ""), "<td >"},
      {"-100 heading", g.TableHeaderNew("LEFT", "", 1, 1, 0, -100, ""), "<th align=LEFT>"},
      {"-100 second heading", g.TableHeaderNew2("LEFT", "5", "", -100), "<th align=LEFT width=5><FONT SIZE=1>"},
  });
}

// Codes 1 to 17 have names at both ends of the range, and 0 writes no colour. A code outside, such
// as 18 or -1, still writes the attribute, with nothing after the equals sign. An RGB value is
// written in hexadecimal without padding, so 0x00FF comes out as "#FF" and not as six digits.
TEST(StringGeneratorHTML, NamesColourCodes) {
  const CTavrixStringGeneratorHTML g;
  ExpectCases({
      {"1", g.TableRowNew("", "", 1), "<tr bgcolor=AQUA>\n"},
      {"17", g.TableRowNew("", "", 17), "<tr bgcolor=LIGHTGRAY>\n"},
      {"18", g.TableRowNew("", "", 18), "<tr bgcolor=>\n"},
      {"-1", g.TableCellNew("", "", 1, 1, 2, 0, -1, ""), "<td  bgcolor=><FONT SIZE=2>"},
      {"rgb without leading zeros", g.TableRowNew(0x00FF, "LEFT", ""), "<tr align=LEFT bgcolor=\"#FF\">\n"},
  });
}

TEST(HTMLCell, StartsAsAWrappedLeftCellAndCopiesEveryField) {
  CHTMLCell cell;
  // A single space and not an empty string.
  EXPECT_EQ(cell.m_strText, " ");
  EXPECT_EQ(cell.m_strAlign, "LEFT");
  EXPECT_EQ(cell.m_strVAlign, "MIDDLE");
  EXPECT_EQ(cell.m_nRowSpan, 1);
  EXPECT_EQ(cell.m_nColSpan, 1);
  EXPECT_EQ(cell.m_nColour, 0);
  EXPECT_EQ(cell.m_nFontSize, 3);
  EXPECT_EQ(cell.m_nNoWrap, 1);
  EXPECT_EQ(cell.m_nStyle, 0);
  cell.m_strSpare3 = "kept";
  cell.m_nStyle = 9;
  // Built first and assigned afterwards, so that the assignment operator is tested and not the
  // copy constructor. Both fields checked below were given new values in the source, so a field
  // left out of the assignment would show.
  CHTMLCell copy;
  copy = cell;
  EXPECT_EQ(copy.m_strSpare3, "kept");
  EXPECT_EQ(copy.m_nStyle, 9);
}

}  // namespace
