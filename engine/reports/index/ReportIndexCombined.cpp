// The combined page of a run: every report's body one after another in one
// printable page, with a list of links to them and a link back to that list
// before each.
#include <algorithm>
#include <array>

#include "engine/database/competitions/CompRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/TmID.h"
#include "engine/reports/StringGeneratorHTML.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/error/Exception.h"
#include "platform/file/StdioFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

using platform::Format;

namespace {

constexpr const char* kCombinedPageError = "Error Creating Combined Reports Page!";
constexpr const char* kNoReportsMessage =
    "Error Creating Combined Reports!\n Check to make sure you have selected a report.";
// GetReportData keeps this tag in its result because StripHyperLinks and CreateCombinedReport
// still search for it.
constexpr const char* kBodyEnd = "</body>";
// A date of the combined page: the date alone.
constexpr const char* kDateFormat = "%m/%d/%Y";

// The in-game report titles of the soccer program.
constexpr std::array<const char*, 3> kSoccerInGameTitles = {"Box Score", "Box Score Official", "Short Box"};

std::string Escape(const std::string& text) { return CTavrixStringGeneratorHTML::EscapeHtml(text); }

// An anchor name: the title with blanks as "_", with the game's id after it
// when the page covers more than one game.
std::string AnchorName(const REPORTINDEX& report, bool oneGame) {
  // Title "Box Score" of game 12 gives "Box_Score" on a page for one game and "Box_Score_12"
  // otherwise. The link list and the report bodies must pass the same `oneGame`, or the links lose
  // their targets.
  std::string anchor = oneGame ? report.strTitle : Format("%s %i", report.strTitle.c_str(), report.nCompID);
  std::replace(anchor.begin(), anchor.end(), ' ', '_');
  return anchor;
}

CTavrixDBCompRec LoadGame(int compId) {
  CTavrixDBCompRec game(static_cast<uint32_t>(compId));
  game.GetRecord();
  return game;
}

// The text without each element from `open` through the next `close`; an
// `open` without a `close` stays with all that follows it. One pass, so a
// page of a hundred reports is not moved once per element.
std::string WithoutElements(const std::string& text, std::string_view open, std::string_view close) {
  std::string kept;
  kept.reserve(text.size());
  size_t from = 0;
  // With "<a" and "</a>", the text "a<a x>b</a>c" has its element at 1 and the end tag at 7, so
  // "a" is kept, `from` becomes 11 and the final append adds "c".
  for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, from)) {
    const size_t end = text.find(close, start);
    if (end == std::string::npos) break;
    kept.append(text, from, start - from);
    from = end + close.size();
  }
  kept.append(text, from);
  return kept;
}

// Links that are nothing: the credit line made with them is what removing
// its links leaves of the footer's.
class CLinklessGenerator : public CTavrixStringGeneratorHTML {
 public:
  std::string AddLink(const std::string&, const std::string&) const override { return {}; }
};

}  // namespace

// Goes by the exact title, case included, where the catalogue's method of the same name goes by
// the report id. For a sport code other than "SO" the answer is 0.
int CTavrixPOReportIndex::IsInGameReport(const std::string& title) {
  if (GTavrixNameGenerator::GetSportCode() != "SO") return 0;
  return std::find(kSoccerInGameTitles.begin(), kSoccerInGameTitles.end(), title) != kSoccerInGameTitles.end();
}

std::string CTavrixPOReportIndex::GetReportData(const std::string& path) const {
  if (path.empty()) return {};
  std::string text;
  try {
    platform::CStdioFile file;
    if (!file.OpenRead(path)) return {};
    for (std::string line; file.ReadString(line);) text += line + '\n';
  } catch (const platform::CFileException&) {
    // A read error part of the way through discards the lines already read, so a report is taken
    // up whole or not at all.
    return {};
  }
  const size_t first = text.find('>');
  const size_t start = first == std::string::npos ? 0 : first + 1;
  const size_t end = text.find(kBodyEnd, start);
  // For "<html><body>Hi</body></html>" the start is 6 and the end tag lies at 14, so 14 + 7 - 6 =
  // 15 characters remain: "<body>Hi</body>". Without an end tag the rest of the file is taken. A
  // head element after the first ">" is still included.
  std::string data =
      text.substr(start, end == std::string::npos ? std::string::npos : end + std::string_view(kBodyEnd).size() - start);
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->DebugCopyToClipboard(data);
  return data;
}

std::string CTavrixPOReportIndex::GetRestOfPBPData(const std::string& text) const {
  std::string rest;
  for (size_t link = text.find("<a"); link != std::string::npos;) {
    const size_t href = text.find("href", link);
    if (href == std::string::npos) break;
    const size_t close = text.find('>', href);
    if (close == std::string::npos) break;
    // Reads links of the form <a href=half1.html>, with href as the last attribute and no quotes:
    // the part after "href" is "=half1.html", and dropping "=" leaves the file name.
    std::string name = text.substr(href + 4, close - href - 4);
    name.erase(std::remove(name.begin(), name.end(), '='), name.end());
    rest += GetReportData(GetTargetPathSlash() + platform::Trim(name));
    link = text.find("<a", close + 1);
  }
  return rest.empty() ? text : rest;
}

// The order matters. The credit line matches its linkless form only once the links are gone, and
// the two breaks stand directly before the end tag only once the credit line is gone. The body end
// tag must therefore still be in the text.
void CTavrixPOReportIndex::StripHyperLinks(std::string& text) {
  text = WithoutElements(text, "<a", "</a>");
  platform::ReplaceAll(text, CreditLine(CLinklessGenerator()), "");
  platform::ReplaceAll(text, "<br/>\n<br/>\n</body>", "</body>");
}

void CTavrixPOReportIndex::StripHeadTags(std::string& text) { text = WithoutElements(text, "<head", "</head>"); }

// The print rules hide links and hiddenPrintElem parts, and end the sheet after each rptBody
// block. The title goes in as markup, unchanged.
void CTavrixPOReportIndex::WriteCombinedHeader(std::string& page, const std::string& title) {
  WriteDocumentType(page);
  page += "<html><head><meta charset=\"utf-8\"><title>Combined Reports</title>\n"
          "<style type='text/css'>\n\t@media print\n\t{\n\t\t.hiddenPrintElem, a\n\t\t{\n\t\t\tdisplay:none;\n\t\t}\n\n"
          "\t\t.rptBody\n\t\t{\n\t\t\tpage-break-after:always;\n\t\t}\n\n\t}\n</style>\n</head><body>\n";
  page += title;
}

// The heading for a page about one game. It describes the active competition, not one looked up
// from the report list.
void CTavrixPOReportIndex::WriteCombinedHeader(std::string& page) {
  WriteCombinedHeader(page, {});
  CTavrixDBCompRec game;
  game.GetActiveComp();
  // Blank city and state leave the place out.
  const bool noPlace = platform::Trim(game.GetCity()).empty() && platform::Trim(game.GetState()).empty();
  const std::string place = noPlace ? std::string() : game.GetCity() + "," + game.GetState();
  page += Format("<center>\n<h3>%s vs. %s <br/> %s <br/> %s\n </h3>\n<br/>\n</center>\n",
                 Escape(TTmID(game.GetHomeTMID()).GetShortName()).c_str(),
                 Escape(TTmID(game.GetVisitorTMID()).GetShortName()).c_str(), game.GetDate().Format(kDateFormat).c_str(),
                 Escape(place).c_str());
}

void CTavrixPOReportIndex::WriteHyperlinks(std::string& page, int oneGame) {
  // The target of each "Back To Top" link. It sits in the block hidden in print, together with the
  // list.
  page += "<div class='hiddenPrintElem'>\n<a name='TOP' />";
  for (const REPORTINDEX& report : m_arrReports) {
    std::string label = report.strTitle;
    // On a page of several games the same in-game title can occur once per game, so the label adds
    // both teams and the date to tell them apart.
    if (!oneGame && IsInGameReport(report.strTitle)) {
      const CTavrixDBCompRec game = LoadGame(report.nCompID);
      label += Format(" - %s vs. %s on %s", Escape(TTmID(game.GetHomeTMID()).GetAbbr()).c_str(),
                      Escape(TTmID(game.GetVisitorTMID()).GetAbbr()).c_str(), game.GetDate().Format(kDateFormat).c_str());
    }
    page += Format("<a href='#%s'>%s</a><br/>\n", AnchorName(report, oneGame).c_str(), label.c_str());
  }
  page += "\n</div>\n";
}

std::string CTavrixPOReportIndex::CreateCombinedReport(int show, int pageBreaks, const std::string& title) {
  if (m_arrReports.empty()) {
    platform::ShowMessage(kNoReportsMessage, {}, platform::MB_OK);
    return {};
  }
  // An empty title means that the page covers one game; it selects the heading, the labels and the
  // anchor names together.
  const bool oneGame = title.empty();
  std::string parts;
  for (size_t i = 0; i < m_arrReports.size(); ++i) {
    const REPORTINDEX& report = m_arrReports[i];
    std::string text = GetReportData(report.strFilePath);
    // This has to come before StripHyperLinks, which would remove the links that lead to the
    // play-by-play pages.
    if (report.strTitle.find("Play") != std::string::npos && report.strTitle.find("by") != std::string::npos)
      text = GetRestOfPBPData(text);
    if (text.empty()) continue;
    StripHyperLinks(text);
    // The last report gets no page break, which would otherwise print an empty sheet: of three
    // reports, the first two have one.
    const bool breakAfter = pageBreaks && i + 1 < m_arrReports.size();
    // The tag is matched without its ">" so that its attributes carry over: <body bgcolor="white">
    // becomes <div class='rptBody' bgcolor="white">. Play-by-play text can hold several bodies,
    // and each is turned into a div.
    platform::ReplaceAll(text, "<body", breakAfter ? "<div class='rptBody'" : "<div");
    platform::ReplaceAll(text, kBodyEnd, "</div>\n");
    parts += Format("<a name='%s'/><a href='#TOP' style='float:left;font-size:12pt;' >Back To Top </a>",
                    AnchorName(report, oneGame).c_str()) +
             text + "<br class='hiddenPrintElem'/><br class='hiddenPrintElem'/><br class='hiddenPrintElem'/>"
                    "<br class='hiddenPrintElem'/>";
  }
  // Runs on the joined bodies alone, before the page gets its own header; run later, it would also
  // remove the combined page's head with the print rules.
  StripHeadTags(parts);

  std::string page;
  if (oneGame)
    WriteCombinedHeader(page);
  else
    WriteCombinedHeader(page, title);
  WriteHyperlinks(page, oneGame);
  // The credit line taken out of each report returns here once, with its links, for the whole
  // page.
  page += "<br/><hr/>" + parts +
          "\n\t\t<div class='hiddenPrintElem'>\n\t\t\t<center>\n\t\t\t\t<a href='#TOP' "
          "style='float:left;font-size:12pt;'>Back To Top </a><br/>\n\t\t\t\t" +
          CreditLine(CTavrixStringGeneratorHTML()) + "\n\t\t\t</center>\n\t\t</div>\n\t</body>\n</html>";

  // Taking the name from the first report relies on the empty list having been turned away at the
  // top.
  const std::string path = GetCombinedFilePath();
  // The page is complete in memory before the file is created, so the callback is a single write.
  // On failure WritePage has already told the user.
  if (!WritePage(path, kCombinedPageError, [&] { Write(page); })) return {};
  if (show) ShowReport(path);
  return page;
}
