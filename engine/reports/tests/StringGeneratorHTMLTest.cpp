#include "engine/reports/StringGeneratorHTML.h"

#include <gtest/gtest.h>

namespace {

const CTavrixStringGeneratorHTML kHtml;

TEST(StringGeneratorHTML, WritesThePageFrame) {
  EXPECT_EQ(kHtml.FileHeader("Fall", "<meta>\n", 0, "VERDANA", 2),
            "<html>\n<head>\n\t<meta charset=\"utf-8\">\n<meta>\n\t<title>\nFall\n\t</title>\n</head>\n"
            "<body style=\"font-family: VERDANA\">\n");
  EXPECT_EQ(kHtml.FileHeader("T", "", 30, "", 2),
            "<html>\n<head>\n\t<meta charset=\"utf-8\">\n\t<meta http-equiv=\"refresh\" content=\"30\">\n"
            "\t<title>\nT\n\t</title>\n</head>\n<body>\n");
  EXPECT_EQ(kHtml.EndBody() + kHtml.EndHTML(), "</body></HTML>");
}

TEST(StringGeneratorHTML, WritesTablesAndRows) {
  struct Case {
    std::string markup;
    std::string expected;
  };
  const Case cases[] = {
      {kHtml.TableNew(0, "", nullptr, 0, 0), "<table border=0 CELLPADDING = 0 CELLSPACING = 0>"},
      {kHtml.TableNew(1, "100%", "white", 2, 3),
       "<table border=1 width=100% CELLPADDING = 2 CELLSPACING = 3 bgcolor=white>"},
      {kHtml.TableRowNew(0xD5D5D5, "LEFT", ""), "<tr align=LEFT bgcolor=\"#D5D5D5\">\n"},
      {kHtml.TableRowNew("", "", nullptr), "<tr>\n"},
      {kHtml.TableRowNew("CENTER", "TOP", "red"), "<tr align=CENTER valign=TOP bgcolor=red>\n"},
      {kHtml.TableRowEnd() + kHtml.TableEnd(), "</tr></table>\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.markup, c.expected);
}

TEST(StringGeneratorHTML, WritesCellsWithSpansAndFontSizes) {
  struct Case {
    std::string markup;
    std::string expected;
  };
  const Case cases[] = {
      {kHtml.TableHeaderNew("LEFT", "", 1, 1, nullptr, 2, ""), "<th align=LEFT><FONT SIZE=2>"},
      {kHtml.TableHeaderNew("", "TOP", 2, 3, "blue", 9, "20"),
       "<th valign=TOP rowspan=2 colspan=3 bgcolor=blue width=20><FONT SIZE=7>"},
      {kHtml.TableCellNew("LEFT", "TOP", 1, 4, 2, 1, nullptr, ""), "<td nowrap  align=LEFT valign=TOP colspan=4><FONT SIZE=2>"},
      {kHtml.TableCellNew("", "", 1, 1, -99, 0, nullptr, ""), "<td ><FONT SIZE=1>"},
      {kHtml.TableCellNew("", "", 1, 1, -100, 0, nullptr, ""), "<td >"},
      {kHtml.TableCellEnd() + kHtml.TableHeaderEnd(), "</td>\n</th>\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.markup, c.expected);
}

TEST(StringGeneratorHTML, WritesLinksBoldAndEscapes) {
  EXPECT_EQ(kHtml.AddLink("games\\SO_1.html", "webcast"), "<a href = games/SO_1.html>webcast</a>");
  EXPECT_EQ(kHtml.TextBold("Eagles"), "<b>Eagles</b>");
  EXPECT_EQ(CTavrixStringGeneratorHTML::EscapeHtml("St. Mary's <A&M> \"Ñ\""),
            "St. Mary&#39;s &lt;A&amp;M&gt; &quot;Ñ&quot;");
}

}  // namespace
