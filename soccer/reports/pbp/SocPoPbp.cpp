// The pages of the play-by-play report and the parts above the play table:
// the title block and the starting line-ups.
#include "soccer/reports/pbp/SocPoPbp.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr char kCannotDisplay[] = "Unable to Display Play by Play Report:";
constexpr char kPageTitle[] = "Play by Play Report";

// Null after the last period, which ends the loops over the periods and marks the last page.
CTavrixPeriod* NextPeriod(const CTavrixPeriod& period) { return dynamic_cast<CTavrixPeriod*>(period.GetNext()); }

// The team's line-up event from the period's first event on, null when it has none.
CTavrixEvent* StartersEvent(const CTavrixPeriod& period, const TTmID& team) {
  // A period without events has no head event to ask, so it counts as having no line-up.
  CTavrixEvent* first = period.GetHeadEvent();
  return first ? first->GetStartersEvent(team) : nullptr;
}

// The game's date as "Sep 14, 2024"; "" for none.
std::string DateText(const platform::COleDateTime& date) {
  // An invalid date has no parts to format, so a fixed text takes its place.
  if (date.GetStatus() == platform::COleDateTime::invalid) return "Invalid DateTime";
  return date.Format("%b %d, %Y");
}

}  // namespace

// An invalid id skips the read and gives back the record as it was constructed, so a play without
// a player does not stop the page.
CTavrixDBPlayerRec CVXSocPoPbp::ReadPlayer(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  if (player.IsValid()) record.GetRecord();
  return record;
}

CVXSocPoPbp::CVXSocPoPbp(CTavrixPbpDoc* document, int reportID)
    : CVXSocPrintOut(reportID), m_pPbpDoc(document) {}

CVXSocPoPbp::~CVXSocPoPbp() = default;

// The base step has to succeed first, since it provides the generator that every page is written
// with. Then the open game's record is read, which gives the two teams, and only then the pages.
// Either failure shows a message and returns 0.
int CVXSocPoPbp::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) {
    platform::ShowMessage(std::string(kCannotDisplay) + "\nError Creating Report Generator", {},
                          platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  m_CompRec.SetAutoNumber(GTavrixActiveCompClient::GetOpenCompIDValue());
  m_CompRec.GetRecord();
  m_tmidVisitor = TTmID(m_CompRec.GetVisitorTMID());
  m_tmidHome = TTmID(m_CompRec.GetHomeTMID());
  if (!WritePages()) {
    platform::ShowMessage(std::string(kCannotDisplay) + "\nUnable To Create All Necessary Files", {},
                          platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  return 1;
}

// Makes one file per period in two passes: the first names all the pages, the second writes them,
// so every file name is known before the first page is begun. Without a document, a game or a
// period it returns 0.
int CVXSocPoPbp::WritePages() {
  CTavrixCompetition* game = m_pPbpDoc ? m_pPbpDoc->GetCompetition() : nullptr;
  CTavrixPeriod* lastPeriod = game ? game->GetTailPeriod() : nullptr;
  if (!lastPeriod) return 0;
  // Indexed by period number, which starts at 1, so slot 0 stays empty: two periods need three
  // slots. The size relies on the last period having the highest number, and at() throws if
  // another one lies above it.
  m_arPageFiles.assign(lastPeriod->GetPeriodNum() + 1, {});
  for (CTavrixPeriod* period = game->GetHeadPeriod(); period; period = NextPeriod(*period))
    m_arPageFiles.at(period->GetPeriodNum()) = GetPageFileName(*period);

  for (CTavrixPeriod* period = game->GetHeadPeriod(); period; period = NextPeriod(*period)) {
    const std::string path = GetDirectoryPath(m_arPageFiles[period->GetPeriodNum()]);
    // Showing the report opens the first period's page.
    if (!period->GetPrev()) m_strFilePath = path;
    // A failure here ends the export, but the pages of earlier periods are already written and
    // stay.
    if (!m_File.Create(path)) return 0;
    Write(m_pGenerator->FileHeader(kPageTitle, m_pGenerator->MetaString(GetSportsMetaName()), 0, "VERDANA", 2));
    WriteTitleBlock();
    WriteStarters(*period);
    WritePlayTable(*period);
    // A period without a successor is the last one, and its end is written as such.
    WritePeriodEnd(*period, NextPeriod(*period) == nullptr);
    Write(m_pGenerator->EndBody());
    Write(m_pGenerator->EndHTML());
    m_File.Close();
  }
  return 1;
}

// Depends on nothing but the period's number, so the name can be worked out before the page
// exists.
std::string CVXSocPoPbp::GetPageFileName(const CTavrixPeriod& period) {
  return m_Factory.GetReportFileName(CVXSocReportFactory::kPlayByPlay, period.GetPeriodNum(), -1, "");
}

void CVXSocPoPbp::WriteTitleBlock() {
  Write(m_pGenerator->TableNew(0, "100%", 0, 0, 0));
  StartBareRow();
  AddBoldTextCell(kPageTitle, "CENTER");
  EndBareRow();
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());

  // Kept in members because the line-ups of later periods use them, so the title block must be
  // written before WriteStarters.
  m_strVisitorAbbr = m_tmidVisitor.GetAbbr();
  m_strHomeAbbr = m_tmidHome.GetAbbr();
  std::string place = m_CompRec.GetCity();
  // A state of a single blank stands for none, and the city is then shown without a comma.
  if (m_CompRec.GetState() != " ") place += ", " + m_CompRec.GetState();

  Write(m_pGenerator->TableNew(0, "95%", 0, 0, 0));
  StartBareRow();
  AddBoldTextCell(Escape(m_tmidVisitor.GetShortName() + " vs " + m_tmidHome.GetShortName()), "LEFT");
  AddBoldTextCell(Escape(m_CompRec.m_sArena), "RIGHT");
  EndBareRow();
  StartBareRow();
  AddBoldTextCell(DateText(m_CompRec.GetDate()), "LEFT");
  AddBoldTextCell(Escape(place), "RIGHT");
  EndBareRow();
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());
}

void CVXSocPoPbp::WriteStarters(const CTavrixPeriod& period) {
  // The first period shows full tables with number, name and position, the visitor's before the
  // home team's.
  if (period.GetPeriodNum() == 1) {
    Write(m_pGenerator->CenterStart());
    StartTable("60%", 0, 0, 5, 5);
    WriteTeamStarters(period, m_tmidVisitor);
    WriteTeamStarters(period, m_tmidHome);
    EndTable();
    Write(m_pGenerator->CenterEnd());
    return;
  }
  // Later periods list the last names on one line, only when both teams start.
  const CTavrixEvent* visitorStarters = StartersEvent(period, m_tmidVisitor);
  const CTavrixEvent* homeStarters = StartersEvent(period, m_tmidHome);
  // With only one line-up recorded nothing is written, neither the names nor the line break after
  // them.
  if (!visitorStarters || !homeStarters) return;
  auto lastNames = [](const CTavrixEvent* starters, const TTmID& team) {
    CVXSocPlrIDArray players;
    // If the event is of another type the list stays empty, and the team's row is written without
    // names.
    if (const auto* event = dynamic_cast<const CVXSocEvent*>(starters)) event->GetPlayersOnField(team, players);
    std::string names;
    for (int i = 0; i < players.GetSize(); ++i)
      names += (i ? ", " : "") + ReadPlayer(players.GetAt(i)).m_sLastName;
    // Escaped once as a whole, after joining; the separators hold nothing that escaping would
    // change.
    return Escape(names);
  };
  Write(m_pGenerator->TableNew(0, "", 0, 0, 0));
  StartBareRow();
  AddTextCell(Escape(m_strVisitorAbbr) + " Starters:", "LEFT");
  AddTextCell(lastNames(visitorStarters, m_tmidVisitor), "LEFT");
  EndBareRow();
  StartBareRow();
  AddTextCell(Escape(m_strHomeAbbr) + " Starters: ", "LEFT");
  AddTextCell(lastNames(homeStarters, m_tmidHome), "LEFT");
  EndBareRow();
  Write(m_pGenerator->TableEnd());
  Write(m_pGenerator->NewLine());
}

// Writes one cell of the surrounding table with a table of its own inside. An invalid team gets no
// cell; a team without a line-up event gets the headings with no players under them.
void CVXSocPoPbp::WriteTeamStarters(const CTavrixPeriod& period, const TTmID& team) {
  if (!team.IsValid()) return;
  Write("<TD Align='CENTER'>");
  StartTable("95%", 0, 0, 0, 0);
  StartBareRow();
  AddBoldCell(Escape(team.GetAbbr()) + " Starters", "CENTER", 1, 3, "TOP", "");
  EndBareRow();
  StartBareRow();
  AddBoldCell("##", "LEFT", 1, 1, "BOTTOM", "");
  AddBoldCell("Name", "CENTER", 1, 1, "BOTTOM", "");
  AddBoldCell("Position", "CENTER", 1, 1, "BOTTOM", "");
  EndBareRow();
  AddHorizontalRule(3, 1, 1, 0);
  if (const CTavrixEvent* starters = StartersEvent(period, team)) {
    // Each starter is a child of the line-up event. Children of another type are passed over,
    // since only a segment has the player and the position read here.
    for (auto* node = starters->GetHeadChild(); node; node = node->GetNext()) {
      const auto* play = dynamic_cast<const CVXSocSegment*>(node);
      if (!play) continue;
      const CTavrixDBPlayerRec player = ReadPlayer(play->GetPlayer(0));
      StartBareRow();
      AddTextCell(Escape(player.m_sNumber), "LEFT");
      AddTextCell(Escape(player.m_sFirstName + " " + player.m_sLastName), "CENTER");
      // The position is taken from the play's subtype and not from the player's record, so it is
      // the one he had in this line-up.
      AddTextCell(CVXSocSegment::GetPositionCode(play->GetSubPlayType()), "CENTER");
      EndBareRow();
    }
  }
  EndTable();
  Write("</TD>");
}
