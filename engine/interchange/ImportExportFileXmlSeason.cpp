// The team season file's skeleton: the team's games and opponents, then the
// root, venue, team, game, period and rules elements, in that order. The
// sport writes its statistics afterwards and saves the file.
#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/TeamWinLossRecord.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"
#include "platform/xml/XmlUtility.h"

namespace {

constexpr char kNoCompetitions[] = "Export Failed!  No competitions for the team in the current season.";

// Gives the bare document of a sport, which the builders below fill with attributes. The venue,
// team and rules builders look their element up by path and add none, so an element a sport needs
// must already stand here, in the order the file is to have. A code without an entry gives "",
// which LoadXmlTemplate turns into 0, so the export ends before any record is read.
std::string SeasonTemplate(const std::string& sport) {
  static const struct {
    const char* sport;
    const char* xml;
  } kTemplates[] = {
      {"BA",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><bsseas><venue/><team/><totals/><opponent/><player/>"
       "<innings/><games/></bsseas>"},
      {"BB",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><bbseas><venue/><team/><totals/><opponent/><player/>"
       "<periods/><games/></bbseas>"},
      {"FB",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><fbseas><venue/><team/><totals/><opponent/><player/>"
       "<quarters/><games/></fbseas>"},
      {"SO",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><soseas><venue/><team/><totals/><opponent/><player/>"
       "<periods/><games/></soseas>"},
      {"VB",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><vbseas><venue/><team/><totals/><opponent/><player/>"
       "<games/><matches/></vbseas>"},
      {"ML",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lcseas><venue/><rules/><team/><totals/><opponent/>"
       "<player/><periods/><games/></lcseas>"},
      {"WL",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lcseas><venue/><rules/><team/><totals/><opponent/>"
       "<player/><periods/><games/></lcseas>"},
  };
  for (const auto& entry : kTemplates)
    if (sport == entry.sport) return entry.xml;
  return "";
}

// ML and WL share the root lcseas, and theirs are the only templates with a rules element;
// BuildXmlAttributesNcaaSeasonRules relies on this test matching the table above.
bool IsLacrosse(const std::string& sport) { return sport == "ML" || sport == "WL"; }

void SetAttribute(platform::CXmlNode node, const std::string& name, const std::string& value) {
  platform::CQLMSXMLUtility::SetNamedAttributeValue(node, name, value);
}

}  // namespace

// Must come before LoadXmlTemplate, which loads into the document made here. The quiet flag only
// silences the message; the result is 0 either way when no document can be made.
int CTavrixImportExportFile::StartXmlExport(int32_t kind, int quiet) {
  m_nXmlKind = kind;
  if (!NewXmlDocument()) {
    if (!quiet) platform::ShowMessage(kMsxmlNotInstalled);
    return 0;
  }
  return 1;
}

int CTavrixImportExportFile::LoadXmlTemplate(const std::string& xmlTemplate) {
  // The && binds before the ?:, so an empty template gives 0 without touching the document.
  return !xmlTemplate.empty() && m_pXmlDoc->LoadText(xmlTemplate) ? 1 : 0;
}

// Asks until there is a text that is more than trailing blanks, and returns it. The caller's
// `team` is const and keeps its old value, so the caller must go on with the returned text.
// `field` picks the member to store, which lets division and team code share this loop.
std::string CTavrixImportExportFile::AskTeamText(const CTavrixDBTeamRec& team, const std::string& value,
                                                 const std::string& message, const platform::STextQuestion& question,
                                                 std::string CTavrixDBTeamRec::*field) {
  std::string text = platform::TrimRight(value);
  // A text that is already filled in skips the loop, so nothing is asked or stored.
  while (text.empty()) {
    platform::ShowMessage(message);
    std::string answer;
    // Nobody to answer: the text stays empty, as in a quiet export.
    if (platform::AskText(question, answer) == platform::ETextAnswer::kUnattended) break;
    text = platform::TrimRight(answer);
    // A blank answer is not stored: the message and the question come again.
    if (text.empty()) continue;
    // The record is read afresh by its number and only the one field is changed before it is
    // written back. Two questions in one export thus do not undo each other: storing the caller's
    // copy after the team code was asked would put back the division it held before.
    CTavrixDBTeamRec stored(team.GetAutoNumber());
    stored.GetRecord();
    stored.*field = text;
    stored.SetRecord();
  }
  return text;
}

// Returns 1 with the document filled but not saved. What can stop the export comes first:
// document, team id, template, games, then the check of the teams. Only after that are elements
// filled.
int CTavrixImportExportFile::ExportTavrixTeamSeasonToDateFileXml(TTmID teamId, int quiet) {
  if (!StartXmlExport(kXmlKindSeason, quiet)) return 0;
  if (!teamId.IsValid()) return 0;
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  if (!LoadXmlTemplate(SeasonTemplate(sport))) return 0;

  CTavrixDBTeamRec team(teamId.GetValue());
  team.GetRecord();
  std::vector<CTavrixDBCompRec> all;
  CTavrixDBCompRec::GetArray(all, "DATE");
  // Both lists are members and may hold the ids of an earlier export, so they are emptied first.
  // The team itself always takes the first place among the header teams, ahead of its opponents.
  m_aCompIds.clear();
  m_aHeaderTeamIds.clear();
  m_aHeaderTeamIds.push_back(team.GetAutoNumber());
  std::vector<CTavrixDBCompRec> comps;
  for (const CTavrixDBCompRec& comp : all) {
    // A game counts when the team is on either side; the other side is then the opponent. `comps`
    // gets the record and m_aCompIds its id in the same pass, so the two lists run in step.
    const bool home = comp.GetHomeTMID() == team.GetAutoNumber();
    if (!home && comp.GetVisitorTMID() != team.GetAutoNumber()) continue;
    m_aCompIds.push_back(comp.GetAutoNumber());
    comps.push_back(comp);
    const uint32_t opponent = home ? comp.GetVisitorTMID() : comp.GetHomeTMID();
    // An opponent met more than once is listed once, in the place of the first meeting. For team 5
    // with games against 8, 3 and 8, m_aCompIds gets three ids and m_aHeaderTeamIds becomes 5, 8,
    // 3.
    if (!ContainsValue(opponent, m_aHeaderTeamIds)) m_aHeaderTeamIds.push_back(opponent);
  }
  if (m_aCompIds.empty()) {
    if (!quiet) platform::ShowMessage(kNoCompetitions, {}, platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  // The check covers the team and all its opponents, so it has to wait until the loop has gathered
  // them. A quiet export goes on without it.
  if (!quiet && !VerifyGenderAndCode(m_aHeaderTeamIds)) return 0;

  // The results of the builders are not looked at: one that does not find its element leaves its
  // attributes out, and the others still run.
  BuildXmlHeaderAttributesNcaaSeason();
  BuildXmlAttributesNcaaSeasonVenue(team, quiet);
  BuildXmlAttributesNcaaSeasonTeam(team, comps, sport, quiet);
  BuildXmlAttributesNcaaSeasonComps(team, comps);
  BuildXmlAttributesNcaaSeasonPeriods(sport);
  BuildXmlAttributesNcaaSeasonRules(sport);
  return 1;
}

int CTavrixImportExportFile::BuildXmlHeaderAttributesNcaaSeason() {
  // The root is found by the name GetNcaaSeasonXmlRootText gives, which must agree with the root
  // in the template, such as bsseas for BA; otherwise nothing is found and the result is 0.
  platform::CXmlNode root = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText());
  if (!root) return 0;
  const CTavrixApp* app = GTavrixAppClient::GetApp();
  SetAttribute(root, "source", app ? app->GetAppTitle() : "");
  SetAttribute(root, "version", kTavrixProgramVersion);
  SetAttribute(root, "date", platform::COleDateTime::GetCurrentTime().Format("%m/%d/%Y"));
  return 1;
}

int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonVenue(const CTavrixDBTeamRec& team, int quiet) {
  platform::CXmlNode venue = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + "/venue");
  if (!venue) return 0;
  // The gender flag names the game for BA (SOFTBALL when set, BASEBALL when not) and the side for
  // the other sports (WOMENS or MENS).
  if (GTavrixNameGenerator::GetSportCode() == "BA")
    SetAttribute(venue, "type", team.m_bGender ? "SOFTBALL" : "BASEBALL");
  else
    SetAttribute(venue, "type", team.m_bGender ? "WOMENS" : "MENS");
  std::string division = platform::TrimRight(team.m_sDivision);
  // In a quiet export a missing division is written as an empty attribute; otherwise the user is
  // asked and the answer is stored with the team as well.
  if (!quiet)
    division = AskTeamText(team, division,
                           "Division needs to be configured for this team [" + team.m_sLocation +
                               "].  Ex. I, II, or III",
                           {"Division", "Assign Division to " + team.m_sLocation + " (ex. I, II, or III)", true},
                           &CTavrixDBTeamRec::m_sDivision);
  SetAttribute(venue, "ncaadivision", division);
  return 1;
}

int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonTeam(const CTavrixDBTeamRec& team,
                                                              const std::vector<CTavrixDBCompRec>& comps,
                                                              const std::string& sport, int quiet) {
  platform::CXmlNode element = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + "/team");
  if (!element) return 0;
  // The code attribute comes from a method of the record, so a code just typed in has to be in the
  // record it is called on. `team` is const and AskTeamText changes only the stored row, hence
  // this copy.
  CTavrixDBTeamRec coded = team;
  coded.m_sTeamCode = platform::TrimRight(team.m_sTeamCode);
  if (!quiet)
    coded.m_sTeamCode = AskTeamText(team, coded.m_sTeamCode,
                                    "Team Code needs to be configured for this team [" + team.m_sLocation + "].",
                                    {"Team Codes are assigned by the league office",
                                     "Please enter the code for " + team.m_sLocation + ".", true},
                                    &CTavrixDBTeamRec::m_sTeamCode);
  SetAttribute(element, "code", coded.GetNcaaXmlTeamCodeRpi());
  SetAttribute(element, "id", team.m_sAbbrev);
  SetAttribute(element, "name", team.m_sTeamShort);
  SetAttribute(element, "did", platform::Format("%u", team.GetAutoNumber()));
  SetAttribute(element, "lid", platform::Format("%u", static_cast<uint32_t>(team.m_lLeagueID)));
  SetAttribute(element, "season", GTavrixSeasonDBClient::GetOpenSeasonName());
  SetAttribute(element, "conf", team.m_sConference);
  SetAttribute(element, "coach", team.m_sCoach);

  STeamWinLossRecord record;
  record.Reset();
  // `comps` already holds just this team's games, so the record is counted from the same games the
  // export lists.
  record.Load(team.GetAutoNumber(), comps);
  // The flag is 1 for BA, FB and SO and 0 for the rest, and goes alike to all five record strings,
  // so they are in one form.
  const int ties = sport == "BA" || sport == "FB" || sport == "SO";
  SetAttribute(element, "overall", record.GetOverallString(ties));
  SetAttribute(element, "confonly", record.GetConferenceString(ties));
  SetAttribute(element, "home", record.GetHomeString(ties));
  SetAttribute(element, "away", record.GetAwayString(ties));
  SetAttribute(element, "neutral", record.GetNeutralString(ties));
  return 1;
}

int CTavrixImportExportFile::BuildXmlAttributesNcaaSeasonRules(const std::string& sport) {
  // Returns 1, not 0, because the other sports' templates have no rules element and there is
  // nothing to fill.
  if (!IsLacrosse(sport)) return 1;
  platform::CXmlNode element = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + "/rules");
  if (!element) return 0;
  CTavrixRules rules;
  rules.LoadRules(GTavrixSeasonDBClient::GetOpenSeasonName());
  SetAttribute(element, "prds", platform::Format("%d", rules.GetIntRule("NumberOfPeriods", 0)));
  SetAttribute(element, "minutes", platform::Format("%d", rules.GetIntRule("PeriodLength", 0)));
  SetAttribute(element, "minutesot", platform::Format("%d", rules.GetIntRule("OvertimeLength", 0)));
  return 1;
}
