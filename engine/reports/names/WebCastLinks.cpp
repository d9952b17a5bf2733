/*
 * Builds the links page as a list of markup fragments and joins them at the end. BuildPage reads
 * the season's games once, sorted by date and start time, and walks them in that order, so a
 * change of month or day can be found by comparing with the game before. The names and texts come
 * from record_names, and the small cell helpers wrap them in table markup. With no open season it
 * stops before reading a game.
 */
#include "engine/reports/names/WebCastLinks.h"

#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/reports/StringGeneratorHTML.h"
#include "engine/reports/names/RecordNames.h"
#include "platform/ui/Prompt.h"

namespace {

// Background of the heading row.
constexpr uint32_t kHeadingColour = 0xD5D5D5;
// Font size of every cell.
constexpr int kCellFontSize = 2;

}  // namespace

std::string webcast_links::TableHeading(const CTavrixStringGeneratorHTML* generator, const std::string& text,
                                        const std::string& align) {
  if (!generator) return {};
  return generator->TableHeaderNew(align, "", 1, 1, 0, kCellFontSize, "") + text + generator->TableHeaderEnd();
}

// The text goes into the cell as markup, which lets callers pass "&nbsp;" or a link. Database text
// must therefore be escaped before it gets here.
std::string webcast_links::Cell(const CTavrixStringGeneratorHTML* generator, const std::string& text,
                                const std::string& align) {
  if (!generator) return {};
  return generator->TableCellNew(align, "", 1, 1, kCellFontSize, 1, 0, "") + text + generator->TableCellEnd();
}

std::string webcast_links::BoldCell(const CTavrixStringGeneratorHTML* generator, const std::string& text,
                                    const std::string& align, int rowSpan, int colSpan) {
  if (!generator) return {};
  return generator->TableCellNew(align, "TOP", rowSpan, colSpan, kCellFontSize, 1, 0, "") +
         generator->TextBold(text, 0) + generator->TableCellEnd();
}

std::string webcast_links::BuildPage(int showMessage) {
  const std::string season = GTavrixSeasonDBClient::GetOpenSeasonName();
  if (season.empty()) return {};
  const CTavrixStringGeneratorHTML html;
  // Escaped once here because the name goes into both the file header and the heading: Fall '24
  // becomes Fall &#39;24.
  const std::string seasonText = CTavrixStringGeneratorHTML::EscapeHtml(season);
  platform::StringArray parts = {
      html.FileHeader(seasonText, html.MetaString("IndexWebCastLinks.html"), 0, "VERDANA", 2),
      "<B>",
      seasonText + " Webcast Links",
      "</B><BR><BR>",
      html.TableNew(0, "", 0, 0, 0),
      html.TableRowNew(kHeadingColour, "LEFT", ""),
      TableHeading(&html, "Date&nbsp;", "LEFT"),
      TableHeading(&html, "Competition", "LEFT"),
      TableHeading(&html, "Time/Score", "CENTER"),
      TableHeading(&html, "Link", "CENTER"),
  };

  // Starts at 1 for the heading row, so a count still at 1 after the loop means that no game was
  // listed.
  int rows = 1;
  platform::COleDateTime month(1980, 1, 1, 0, 0, 0);
  platform::COleDateTime day(1980, 1, 2, 0, 0, 0);
  // Read once: the page lists them and numbers each game within its day.
  std::vector<CTavrixDBCompRec> games;
  // The sort order matters twice: the month and day grouping below relies on it, and so does the
  // numbering in AutoGenFileName.
  CTavrixDBCompRec::GetArray(games, "DATE", "STARTTIME");
  for (const CTavrixDBCompRec& game : games) {
    if (game.GetWebcast() == 0) continue;
    const platform::COleDateTime& date = game.GetDate();
    ++rows;
    parts.push_back(html.TableRowNew("", "", 0));
    if (date.GetMonth() != month.GetMonth() || date.GetYear() != month.GetYear()) {
      month = date;
      parts.push_back(BoldCell(&html, date.Format("%B"), "LEFT", 1, 4));
      parts.push_back(html.TableRowEnd());
      // The month name fills a row of its own across all four columns, so that row is closed and a
      // second one opened for the game itself.
      ++rows;
      parts.push_back(html.TableRowNew("", "", 0));
      // A day the first game of the month cannot have, so its day is shown.
      day = platform::COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay() == 1 ? 2 : date.GetDay() - 1, 0, 0,
                                   0);
    }
    // Only the first listed game of a day shows the day number. After a new month starting on the
    // 15th, day holds the 14th, so the 15th is printed; a second game on the 15th gets a blank
    // cell.
    if (date.GetDay() == day.GetDay()) {
      parts.push_back(Cell(&html, "&nbsp;", "LEFT"));
    } else {
      day = date;
      parts.push_back(BoldCell(&html, date.Format("%d"), "LEFT", 1, 1));
    }
    const std::string text = record_names::GameString(game);
    const size_t split = text.find('\r');
    // A carriage return at position 0 is handled here too, since split - 1 below would wrap
    // around.
    if (split == std::string::npos || split == 0) {
      parts.push_back(Cell(&html, text, "LEFT"));
      parts.push_back(Cell(&html, "", "CENTER"));
    } else {
      // Drops the blank before the carriage return as well: "Hawks at Eagles \r07:00 PM" gives
      // "Hawks at Eagles" and "07:00 PM".
      parts.push_back(Cell(&html, text.substr(0, split - 1), "LEFT"));
      parts.push_back(Cell(&html, text.substr(split + 1), "CENTER"));
    }
    // The whole season list is passed, including games that are not webcasts, because the number
    // in the name counts among all of them.
    parts.push_back(
        Cell(&html, html.AddLink(record_names::AutoGenFileName(game, games) + ".html", "webcast"), "CENTER"));
    parts.push_back(html.TableRowEnd());
  }

  parts.push_back(html.TableEnd());
  parts.push_back("<BR><BR>");
  parts.push_back("<CENTER><FONT SIZE=1>Webcast links made with " +
                  html.AddLink("https://tavrix.corvalen.example", "Tavrix") + " by " +
                  html.AddLink("https://www.corvalen.example", "Corvalen") + "</FONT></CENTER>");
  parts.push_back(html.EndBody());
  parts.push_back(html.EndHTML());

  if (showMessage && rows == 1) {
    platform::ShowMessage(
        "No competitions had the Webcast property configured.  Select the Games option in the Configure menu and set "
        "the Webcast property.",
        {}, platform::MB_OK);
  }
  std::string page;
  // Each fragment ends up on its own line, closed by a carriage return and line feed.
  for (const std::string& part : parts) page += part + "\r\n";
  return page;
}
