/*
 * Exports one game's page and writes the sections the box scores share. ExportFile drives the
 * work: base export, LoadCompetition, file, header, the derived class's WriteBody, footer.
 * LoadCompetition fills m_CompRec and the two team ids, and the goal, card and notes sections read
 * the game from m_CompRec, so they must not run before it. The goal and card sections fetch their
 * rows first and write no markup when there are none.
 */
#include "soccer/reports/box/BoxBase.h"

#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The cards written on one line of the list.
constexpr size_t kCardsPerLine = 4;

}  // namespace

CVXSocPOBoxBase::CVXSocPOBoxBase(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPOBoxBase::~CVXSocPOBoxBase() = default;

int CVXSocPOBoxBase::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  // The file name is built from the competition's number, so the game is loaded before the file is
  // made: report 100 for competition 1 gives box_1.html.
  LoadCompetition();
  m_strFilePath =
      GetDirectoryPath(m_Factory.GetReportFileName(m_nReportID, static_cast<int>(m_CompRec.GetAutoNumber()), -1, ""));
  if (!m_File.Create(m_strFilePath)) return 0;
  PrintReportHeader(0, "VERDANA", 2);
  WriteBody();
  ReportFooter();
  // Closed here, so a failed write of the last part is raised rather than lost.
  m_File.Close();
  return 1;
}

void CVXSocPOBoxBase::LoadCompetition() {
  // The number selects the row, so it is set before GetRecord; the team ids come from the fields
  // read.
  m_CompRec.SetAutoNumber(GetCompID().GetValue());
  m_CompRec.GetRecord();
  m_tmidHome = TTmID(m_CompRec.GetHomeTMID());
  m_tmidVisitor = TTmID(m_CompRec.GetVisitorTMID());
}

// The cell comes out without the nowrap that AddTextCell's cells carry, so long notes or player
// lists break across lines.
void CVXSocPOBoxBase::AddWrappingTextCell(const std::string& text) { AddCell(text, "LEFT", 1, 1, "TOP", 2, 0, ""); }

CTavrixDBPlayerRec CVXSocPOBoxBase::Player(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  if (!player.IsValid() || !record.GetRecord()) return CTavrixDBPlayerRec();
  return record;
}

std::string CVXSocPOBoxBase::LastFirst(const TPlrID& player) {
  // An invalid id or a missing row gives empty names, which leaves just the comma and blank
  // between them.
  const CTavrixDBPlayerRec record = Player(player);
  return Escape(record.m_sLastName + ", " + record.m_sFirstName);
}

void CVXSocPOBoxBase::PrintScoringSummary() {
  std::vector<CVXSocDbGoalRec> goals;
  CVXSocDbGoalRec::GetArray(goals, TCompID(m_CompRec.GetAutoNumber()), TPlrID());
  if (goals.empty()) return;
  StartStandardTable();
  StartStandardRow();
  AddBoldTextCell("Scoring Summary:", "LEFT");
  EndRow();
  StartStandardRow();
  StartLayoutCell(2);
  StartTable("75%", 0, 0, 0, 0);
  PrintGoalsTable(goals);
  EndTable();
  EndLayoutCell();
  EndRow();
  AddBlankRows(1);
  EndTable();
}

void CVXSocPOBoxBase::PrintGoalsTable(const std::vector<CVXSocDbGoalRec>& goals) {
  StartStandardRow();
  AddHeading("Goal", "LEFT");
  AddHeading("Time", "CENTER");
  for (const char* heading : {"Team", "Goal Scorer", "Assists", "Description"}) AddHeading(heading, "LEFT");
  EndRow();
  int number = 0;
  for (const CVXSocDbGoalRec& goal : goals) {
    std::string assists;
    if (goal.m_Asst1ID.IsValid()) assists = LastFirst(goal.m_Asst1ID);
    if (goal.m_Asst2ID.IsValid()) assists += "; " + LastFirst(goal.m_Asst2ID);
    StartStandardRow();
    AddTextCell(platform::Format("%d.", ++number), "CENTER");
    AddTextCell(Escape(goal.m_sGoalTime), "CENTER");
    AddTextCell(Escape(goal.m_PlrID.GetTeam().GetAbbr()), "LEFT");
    AddTextCell(LastFirst(goal.m_PlrID), "LEFT");
    // Not escaped again: LastFirst has done it, and a second pass would turn the ampersands of its
    // entities into text.
    AddTextCell(assists, "LEFT");
    AddTextCell(Escape(goal.m_sGoalDesc), "LEFT");
    EndRow();
  }
}

void CVXSocPOBoxBase::PrintCautionsAndEjections() {
  std::vector<CVXSocDbCardRec> cards;
  CVXSocDbCardRec::GetArray(cards, TCompID(m_CompRec.GetAutoNumber()), TPlrID());
  if (cards.empty()) return;
  Write("<b>Cautions and Ejections:</b>");
  Write(m_pGenerator->NewLine());
  StartStandardTable();
  PrintCardList(cards);
  EndTable();
  Write(m_pGenerator->NewLine());
}

void CVXSocPOBoxBase::PrintCardList(const std::vector<CVXSocDbCardRec>& cards) {
  std::string text;
  for (size_t i = 0; i < cards.size(); ++i) {
    const CVXSocDbCardRec& card = cards[i];
    // The separator goes in before the line break, so with four cards to a line the fifth card (i
    // = 4) starts a new line and the "; " ends the one above.
    if (!text.empty()) text += "; ";
    if (i > 0 && i % kCardsPerLine == 0) text += m_pGenerator->NewLine();
    // A yellow card with a description reads like YC-HAR #7 (35:12)[Foul]; every type other than
    // yellow is marked RC.
    text += card.m_nCardType != CVXSocDbCardRec::CARD_YELLOW ? "RC-" : "YC-";
    text += Escape(card.m_PlrID.GetTeam().GetAbbr()) + " ";
    text += "#" + Escape(platform::TrimLeft(Player(card.m_PlrID).m_sNumber)) + " ";
    text += "(" + Escape(card.m_sCardTime) + ")";
    const std::string description = platform::Trim(card.m_sCardDesc);
    if (!description.empty()) text += "[" + Escape(description) + "]";
  }
  Write(text);
  Write(m_pGenerator->NewLine());
}

void CVXSocPOBoxBase::PrintShootoutSection() {
  platform::CDaoDatabase& season = *GTavrixSeasonDBClient::GTavrixSeasonDBSingleton::GetSeasonDB();
  const int16_t tables = season.GetTableDefCount();
  for (int16_t i = 0; i < tables; ++i) {
    platform::CDaoTableDefInfo info;
    season.GetTableDefInfo(i, info);
    // The table's presence decides, not its rows: a season that has it gets this row even if
    // PrintShootoutLine writes nothing into it.
    if (info.m_strName != "SHOOTOUT") continue;
    StartStandardTable();
    StartStandardRow();
    PrintShootoutLine();
    EndRow();
    EndTable();
    Write(m_pGenerator->NewLine());
    return;
  }
}

void CVXSocPOBoxBase::PrintGameNotes() {
  std::string notes;
  if (!m_CompRec.GetGameNotesHTML(notes) || notes.empty()) return;
  // CR LF pairs are "<BR>" already; a line break of LF alone becomes one too.
  platform::ReplaceAll(notes, "\n", "<BR>");
  Write(m_pGenerator->NewLine());
  StartStandardTable();
  StartStandardRow();
  // The notes go in as they are, since escaping here would show the line break tags as text.
  AddWrappingTextCell(notes);
  EndRow();
  EndTable();
}
