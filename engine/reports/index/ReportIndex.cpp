/*
 * Writes the linked HTML pages of one run of reports into the target folder. Reports are gathered
 * with AddReport, and BuildBoxInfo then condenses the in-game ones into one entry per game, which
 * the games tables of the team pages read. Each page export hands WritePage a callback that writes
 * header, sections and footer in order to the one shared m_File, so exports cannot nest. The
 * catalogue from SetPOFactory decides groups, genres and names, so it must be set before
 * BuildBoxInfo or an export looks at a report.
 */
#include "engine/reports/index/ReportIndex.h"

#include <algorithm>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/conferences/Conference.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/TmID.h"
#include "engine/reports/StringGeneratorHTML.h"
#include "engine/reports/index/IndexStyleSheet.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

using platform::Format;

namespace {

constexpr const char* kIndexPageError = "Error Creating Report Index Page!";
constexpr const char* kStylesheetError = "Error Creating Report Index Stylesheet!";
constexpr const char* kNoReportsMessage = "There Are No Reports To Add To The Index Page!";
// Closes what StartSection or StartSubSection opened: after the empty clear div come the end tags
// of the content div and of the section or subsection around it.
constexpr const char* kSectionEnd = "<div class=\"clear\"></div></div></div>\n";
// The genre of a report group's links that opens no subsection.
constexpr int kPlainGenre = 1;
// The competition type that earns the star in a game's row, which the legend under the table
// explains.
constexpr uint32_t kConferenceGame = 3;

std::string Escape(const std::string& text) { return CTavrixStringGeneratorHTML::EscapeHtml(text); }

// "7:05 PM": the hour without its leading zero; "" for a missing time.
std::string FormatStartTime(const platform::COleDateTime& time) {
  std::string text = time.Format("%I:%M %p");
  // The empty check comes first because front() on an empty string is undefined. "12:30 PM" passes
  // unchanged.
  if (!text.empty() && text.front() == '0') text.erase(0, 1);
  return text;
}

}  // namespace

CTavrixPOReportIndex::CTavrixPOReportIndex(int reportID) : CTavrixPrint(reportID) {}

CTavrixPOReportIndex::~CTavrixPOReportIndex() = default;

// The comparison matters because reset() with the pointer already held would delete the catalogue
// and keep a dangling pointer to it.
void CTavrixPOReportIndex::SetPOFactory(CTavrixPOReportFactory* factory) {
  if (factory != m_pPOFactory.get()) m_pPOFactory.reset(factory);
}

// Growing the vector can move its elements, so references taken through GetReportIndex do not
// survive this call. The games list is not touched here: BuildBoxInfo has to run again after
// reports are added or cleared.
int CTavrixPOReportIndex::AddReport(const REPORTINDEX& report) {
  m_arrReports.push_back(report);
  return static_cast<int>(m_arrReports.size()) - 1;
}

// The folder is read from the settings on each call, so changing it between two exports separates
// pages that link to each other by bare file name.
std::string CTavrixPOReportIndex::GetTargetPathSlash() {
  std::string folder;
  CVxRegistry().PoGetTargetFolder(folder, {});
  if (!platform::EndsWith(folder, "/")) folder += '/';
  return folder;
}

// Team 0 gives "index.html" and team 12 gives "index12.html". ExportConfIndex builds the same
// names for its team links, so the two patterns must stay alike.
std::string CTavrixPOReportIndex::GetIndexPath(uint32_t team) const {
  return GetTargetPathSlash() + (team == 0 ? std::string("index.html") : Format("index%u.html", team));
}

std::string CTavrixPOReportIndex::GetStylesheetPath() const { return GetTargetPathSlash() + "style.css"; }

std::string CTavrixPOReportIndex::GetCombinedFilePath() const {
  return GetTargetPathSlash() + Format("combined_%d.html", m_arrReports.front().nCompID);
}

// "/out/box.html" gives "box.html", and a name without a slash comes back whole.
std::string CTavrixPOReportIndex::MakeLocalPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Collects into a local list and replaces m_arrBoxInfo at the end, so a second call does not enter
// the games twice.
void CTavrixPOReportIndex::BuildBoxInfo() {
  std::vector<BOXINFOEX> games;
  for (const REPORTINDEX& report : m_arrReports) {
    if (!m_pPOFactory->IsInGameReport(static_cast<uint32_t>(report.nReportID))) continue;
    auto game = std::find_if(games.begin(), games.end(),
                             [&](const BOXINFOEX& entry) { return entry.nCompID == report.nCompID; });
    if (game == games.end()) {
      BOXINFOEX entry;
      entry.nCompID = report.nCompID;
      entry.compRec.SetAutoNumber(static_cast<uint32_t>(report.nCompID));
      // A game whose record is gone has no date to be placed by.
      if (entry.compRec.GetRecord())
        entry.dtDate = entry.compRec.GetDate();
      else
        entry.dtDate.SetStatus(platform::COleDateTime::invalid);
      games.push_back(entry);
      // push_back may reallocate and so invalidate the iterator; the new entry is taken afresh
      // from the end.
      game = games.end() - 1;
    }
    // Each in-game report has a bit, counted from the first such id: if that is 40, report 43 sets
    // bit 3, and a game with both holds 1 + 8 = 9. A report listed twice changes nothing. The
    // remainder keeps the shift below 32, past which shifting a 32-bit value is undefined.
    const uint32_t bit = static_cast<uint32_t>(report.nReportID - m_pPOFactory->GetFirstBoxReport()) % 32u;
    game->dwReports |= 1u << bit;
  }
  // Oldest first; a stable order keeps games of one date, and the games
  // without a valid date after them, in the order of their first reports.
  std::stable_sort(games.begin(), games.end(), [](const BOXINFOEX& a, const BOXINFOEX& b) {
    const bool aDated = a.dtDate.GetStatus() == platform::COleDateTime::valid;
    const bool bDated = b.dtDate.GetStatus() == platform::COleDateTime::valid;
    // Games on days 5, none and 3 come out as 3, 5, none. Two undated games compare false both
    // ways, which the sort takes as equal.
    if (aDated != bDated) return aDated;
    return aDated && a.dtDate.m_dt < b.dtDate.m_dt;
  });
  m_arrBoxInfo.assign(games.begin(), games.end());
}

// The file is open only while `write` runs, and callers show a page only after a result of 1, when
// it is closed again. Close stands inside the try so that a CFileException from it counts as a
// failure too.
int CTavrixPOReportIndex::WritePage(const std::string& path, const char* failure,
                                    const std::function<void()>& write) {
  if (!m_File.Create(path)) {
    platform::ShowMessage(failure, {}, platform::MB_OK);
    return 0;
  }
  try {
    write();
    m_File.Close();
  } catch (const platform::CFileException&) {
    m_File.Abort();
    platform::ShowMessage(failure, {}, platform::MB_OK);
    return 0;
  }
  return 1;
}

int CTavrixPOReportIndex::ExportStylesheet() {
  return WritePage(GetStylesheetPath(), kStylesheetError, [this] { Write(std::string(kReportIndexStyleSheet)); });
}

void CTavrixPOReportIndex::WriteDocumentType(std::string& page) {
  page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
          "\"http://www.w3.org/TR/html4/loose.dtd\">\n";
}

void CTavrixPOReportIndex::WriteHeader(uint32_t team) {
  std::string page;
  WriteDocumentType(page);
  page += "<html><head><meta charset=\"utf-8\"><title>Report Index</title>"
          "<link rel=\"stylesheet\" href=\"style.css\"></head><body>\n<h1>";
  platform::StringArray titles;
  CVxRegistry().PoGetTitles(titles, {});
  for (size_t i = 0; i < titles.size() && i < 3; ++i) {
    const std::string title = platform::Trim(titles[i]);
    if (title.empty()) continue;
    page += Escape(title);
    // A third title on a page without a team gets no break, as nothing follows it; on a team page
    // the team's short name still comes after.
    if (team != 0 || i != 2) page += "<br>\n";
  }
  if (team != 0) page += Escape(TTmID(team).GetShortName());
  Write(page + "</h1>\n");
}

// The product's logo, drawn by the page itself so that it shows without a
// network or an image file beside the pages.
void CTavrixPOReportIndex::WriteFooter() {
  // In a data URI a raw "#" would start a fragment and cut the picture short, so the colour is
  // written with %23. The SVG uses single quotes because the src attribute is in double ones.
  Write("<div class=\"bottom\"><a href=\"https://tavrix.corvalen.example\">"
        "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='150' height='24'%3E"
        "%3Ctext x='2' y='18' font-family='Verdana' font-size='14' fill='%23555'%3ETavrix by Corvalen"
        "%3C/text%3E%3C/svg%3E\" alt=\"Tavrix by Corvalen\"></a></div>\n");
}

// Leaves two divs open for the links that follow, so each call needs its EndSection. The name goes
// into the markup unchanged.
void CTavrixPOReportIndex::StartSection(const std::string& name) {
  Write("<div class=\"section\">\n<div class=\"header\">" + name + "</div>\n<div class=\"content\">\n");
}

void CTavrixPOReportIndex::EndSection() { Write(kSectionEnd); }

void CTavrixPOReportIndex::StartSubSection(const std::string& name) {
  Write("<div class=\"subsection\">\n<div class=\"subheader\">" + name + "</div>\n<div class=\"content\">\n");
}

void CTavrixPOReportIndex::EndSubSection() { Write(kSectionEnd); }

void CTavrixPOReportIndex::WriteIndexLink(const std::string& target, const std::string& text, bool cleared) {
  Write(Format("<a class=\"link\" href=\"%s\">%s</a>", target.c_str(), text.c_str()) +
      (cleared ? "<div class=\"clear\"></div>" : ""));
}

// A result of 0 need not mean a failure: an empty list gives it without a message, and so does a
// lone report that is shown directly. BuildBoxInfo must have run for the games table to have rows.
int CTavrixPOReportIndex::ExportTeamIndex(uint32_t team, int single) {
  if (m_arrReports.empty()) return 0;
  if (m_arrReports.size() == 1 && single) {
    ShowReport(m_arrReports.front().strFilePath);
    return 0;
  }
  // Only the file name falls back to team 0 here; the header and the groups still use the real
  // team.
  const std::string path = GetIndexPath(single ? 0 : team);
  const int written = WritePage(path, kIndexPageError, [&] {
    WriteHeader(team);
    // Groups are numbered from 1, and a minimum of -1 from the catalogue marks the end.
    for (int group = 1; m_pPOFactory->GetReportFilterMin(group) != -1; ++group) WriteTeamGroup(team, group);
    WriteFooter();
  });
  if (written && single) ShowReport(path);
  return written;
}

// One report group of a team's page: its games table for an in-game group,
// else its links sorted by genre, each genre with a name in a subsection.
void CTavrixPOReportIndex::WriteTeamGroup(uint32_t team, int group) {
  const int min = m_pPOFactory->GetReportFilterMin(group);
  const int max = m_pPOFactory->GetReportFilterMax(group);
  // These point into m_arrReports, which must not grow until the links are written.
  std::vector<REPORTINDEX*> entries;
  for (REPORTINDEX& report : m_arrReports) {
    const auto id = static_cast<uint32_t>(report.nReportID);
    // The upper bound is exclusive: with 10 and 20, ids 10 to 19 belong to the group. As unsigned,
    // a negative id becomes a huge number and falls outside such a range.
    if (static_cast<uint32_t>(min) <= id && id < static_cast<uint32_t>(max) &&
        report.nTeamID == static_cast<int>(team)) {
      report.nGenre = m_pPOFactory->GetReportGenre(report.nReportID);
      entries.push_back(&report);
    }
  }
  const std::string name = m_pPOFactory->GetReportFilterName(group);
  // The table draws on m_arrBoxInfo, not on the entries gathered above, so this comes before the
  // test for an empty list.
  if (m_pPOFactory->IsInGameReport(static_cast<uint32_t>(min))) {
    WriteInGameTable(team, name);
    return;
  }
  if (entries.empty()) return;

  std::stable_sort(entries.begin(), entries.end(),
                   [](const REPORTINDEX* a, const REPORTINDEX* b) { return a->nGenre < b->nGenre; });
  StartSection(name);
  int genre = kPlainGenre;
  bool inSubSection = false;
  for (const REPORTINDEX* report : entries) {
    // For genres 1, 1, 2, 3 where only 3 has a name, the first three links stand directly in the
    // section and the last opens a subsection. An open subsection is closed before the next genre
    // starts, and the final one after the loop.
    if (report->nGenre != genre) {
      genre = report->nGenre;
      if (inSubSection) EndSubSection();
      const std::string genreName = m_pPOFactory->GetGenreName(genre);
      inSubSection = !genreName.empty();
      if (inSubSection) StartSubSection(genreName);
    }
    WriteIndexLink(MakeLocalPath(report->strFilePath), m_pPOFactory->GetReportShortName(report->nReportID), false);
    Write("\n");
  }
  if (inSubSection) EndSubSection();
  EndSection();
}

void CTavrixPOReportIndex::WriteInGameTable(uint32_t team, const std::string& name) {
  bool started = false;
  for (size_t i = 0; i < m_arrBoxInfo.size(); ++i) {
    const CTavrixDBCompRec& game = m_arrBoxInfo[i].compRec;
    if (game.GetHomeTMID() != team && game.GetVisitorTMID() != team) continue;
    // The section opens at the team's first game, so a team without games gets neither heading nor
    // legend.
    if (!started) {
      started = true;
      StartSection(name);
      // The three columns under Opponent are the star, "h" or "a" and the name; those under Score
      // are the win, the points and the loss. WriteInGameRow must write its cells in this order.
      Write("<table cellspacing=\"1\">\n<tr><th rowspan=\"2\">Date</th><th rowspan=\"2\">Time</th>"
          "<th colspan=\"3\" rowspan=\"2\">Opponent</th><th colspan=\"3\" rowspan=\"2\">Score</th>" +
          m_pPOFactory->GetBoxHeader(Escape(TTmID(team).GetAbbr())) + "</tr>\n");
    }
    WriteInGameRow(team, static_cast<int>(i));
  }
  if (!started) return;
  Write("</table>\n<div class=\"legend\">\nNote:<br>\n* denotes a conference game<br>\n"
      "f denotes a forfeited game\n</div>\n");
  EndSection();
}

// The team must be one of the game's two: one that is not the home team is taken for the visitor.
void CTavrixPOReportIndex::WriteInGameRow(uint32_t team, int boxIndex) {
  BOXINFO& box = m_arrBoxInfo[static_cast<size_t>(boxIndex)];
  CTavrixDBCompRec& game = box.compRec;
  const bool home = game.GetHomeTMID() == team;
  std::string row = "<tr><td>" + game.GetDate().Format("%m/%d/%Y") + "</td><td>" +
                    FormatStartTime(game.GetStartTime()) + "</td><td>" +
                    (game.GetCompTypeID() == kConferenceGame ? "*" : "") + "</td><td>" + (home ? "h" : "a") +
                    "</td><td>" + Escape(TTmID(home ? game.GetVisitorTMID() : game.GetHomeTMID()).GetShortName()) +
                    "</td>";
  int teamScore = 0, opponentScore = 0;
  const char result = game.GetScoreWinLoss(team, &teamScore, &opponentScore);
  const std::string forfeit = game.GetForfeit() != CTavrixDBCompRec::FFT_NONE ? "f" : "";
  // A forfeited win of 2-0 fills the cells with "Wf", "2-0" and nothing. With a result other than
  // 'W' or 'L' both letter cells stay blank.
  const std::string won = result == 'W' ? "W" + forfeit : "";
  const std::string lost = result == 'L' ? "L" + forfeit : "";
  row += Format("<td>%s</td><td>%d-%d</td><td>%s</td>", won.c_str(), teamScore, opponentScore, lost.c_str());
  Write(row + m_pPOFactory->GetBoxCells(&game, &box, team) + "</tr>\n");
}

// A lone report is shown without an index, and the result is then 0 as for an empty list.
int CTavrixPOReportIndex::ExportConfIndex(uint32_t conference) {
  if (m_arrReports.size() == 1) ShowReport(m_arrReports.front().strFilePath);
  if (m_arrReports.size() <= 1) return 0;
  const std::string path = GetIndexPath(0);
  const int written = WritePage(path, kIndexPageError, [&] {
    std::string season;
    CVxRegistry().PoGetSelSeason(season, {});
    CTavrixConference::IdArray teams;
    CTavrixConference(conference, season).GetTeamIdArray(teams);
    WriteHeader(0);
    // The heading waits for the first conference report, so a run without one starts at the team
    // list.
    bool started = false;
    for (const REPORTINDEX& report : m_arrReports) {
      if (!m_pPOFactory->IsConfReport(static_cast<uint32_t>(report.nReportID))) continue;
      if (!started) StartSection("Conference Reports");
      started = true;
      WriteIndexLink(m_pPOFactory->GetReportFileName(report.nReportID, -1, -1, {}),
                     m_pPOFactory->GetReportShortName(report.nReportID), false);
    }
    if (started) EndSection();
    StartSection("Teams");
    // These links lead to the pages that ExportTeamIndex writes when `single` is 0; with `single`
    // set it would write over this index.html instead.
    for (const uint32_t teamId : teams)
      WriteIndexLink(Format("index%d.html", static_cast<int>(teamId)), Escape(TTmID(teamId).GetShortName()), true);
    EndSection();
    WriteFooter();
  });
  if (written) ShowReport(path);
  return written;
}

// Unlike the other two index exports, this one tells the user when the list is empty.
int CTavrixPOReportIndex::ExportOtherIndex() {
  if (m_arrReports.empty()) {
    platform::ShowMessage(kNoReportsMessage, {}, platform::MB_OK);
    return 0;
  }
  if (m_arrReports.size() == 1) {
    ShowReport(m_arrReports.front().strFilePath);
    return 0;
  }
  const std::string path = GetIndexPath(0);
  const int written = WritePage(path, kIndexPageError, [&] {
    WriteHeader(0);
    StartSection("Reports");
    for (const REPORTINDEX& report : m_arrReports)
      WriteIndexLink(MakeLocalPath(report.strFilePath), m_pPOFactory->GetReportTitleName(report.nReportID), true);
    EndSection();
    WriteFooter();
  });
  if (written) ShowReport(path);
  return written;
}
