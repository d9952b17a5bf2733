/*
 * Builds the base document for the shot-chart generator as one string, from the rules, the active
 * game and the team tables. The GAME start tag comes first, then the game's attributes, then the
 * home and visiting teams with their players. Small helpers format the attributes and the team
 * blocks, so the main function fixes only their order.
 */
#include "engine/liveoutputs/ChartGenDocument.h"

#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/text/Text.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kDateFormat = "%m/%d/%Y";
// These go into the COMP element with empty values, so the names are present even though no data
// is supplied for them.
constexpr const char* kEmptyCompAttributes[] = {
    "COMPTYPEID",  "TOURNID",   "NUMPERIODS", "STARTTIME", "ENDTIME",    "ATTENDANCE",
    "TICKETSSOLD", "LOCATION",  "REFEREE1",   "REFEREE2",  "REFEREE3",   "ARENA",
    "CITY",        "STATE",     "SELLOUT",    "NIGHTGAME", "HOMERECORD", "VISITORRECORD",
    "STATUS",      "ENTRYMODE", "FORFEIT",    "WEBCAST"};

// The leading blank lets calls be chained straight after an element name: "<COMP" and COMPID 5
// give <COMP COMPID="5".
std::string Attribute(const char* name, const std::string& value) {
  return platform::Format(" %s=\"%s\"", name, value.c_str());
}

std::string IntRule(const char* name) {
  return platform::Format("%d", GTavrixRulesClient::GetIntRule(name, 0));
}

// The team's element with its roster, or nothing when the team is not found.
std::string TeamLines(const TTmID& id) {
  // The record is looked up by the id set here, and a result other than 1 leaves the whole team
  // out, closing tag included.
  CTavrixDBTeamRec team;
  team.m_ulTmID = id.GetValue();
  if (team.GetRecord() != 1) return {};
  // The team's text supplies the start of the element; the players follow one level deeper, and
  // the end tag is added by hand after the last of them. An empty roster still gives a closed
  // element.
  std::string lines = team.GetXmlString(0) + kLineEnd;
  std::vector<CTavrixDBPlayerRec> roster;
  CTavrixDBPlayerRec::GetArray(roster, id, 0, nullptr, 0);
  for (const CTavrixDBPlayerRec& player : roster) lines += player.GetXmlString(1) + kLineEnd;
  return lines + "</TEAM>" + kLineEnd;
}

}  // namespace

// The date is a parameter, so a caller can get the same text on any day.
std::string CTavrixChartGenDocument::BuildBaseChartGen(const platform::COleDateTime& today) {
  std::string document = std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + kLineEnd;

  document += "<GAME" + Attribute("SPORT", GTavrixNameGenerator::GetSportNameOnly()) +
              Attribute("SOURCE", "Tavrix") + Attribute("VERSION", kTavrixProgramVersion) +
              Attribute("DATE", today.Format(kDateFormat));
  // Sport code "BA" takes its number of periods from the innings rule and adds BATTERS; other
  // sports use the periods rule.
  if (GTavrixNameGenerator::GetSportCode() == "BA") {
    document +=
        Attribute("NUMPERIODS", IntRule("NumberOfInnings")) + Attribute("BATTERS", IntRule("PlayersBatting"));
  } else {
    document += Attribute("NUMPERIODS", IntRule("NumberOfPeriods"));
  }
  document += std::string(">") + kLineEnd;

  const CTavrixDBCompRec& game = GTavrixActiveCompClient::GetActiveComp()->GetActiveComp();
  // The casts make the ids fit the %lu conversion whatever their own integer width is.
  document +=
      "<COMP" +
      Attribute("COMPID", platform::Format("%lu", static_cast<unsigned long>(game.GetAutoNumber()))) +
      Attribute("V_TMID", platform::Format("%lu", static_cast<unsigned long>(game.GetVisitorTMID()))) +
      Attribute("H_TMID", platform::Format("%lu", static_cast<unsigned long>(game.GetHomeTMID()))) +
      Attribute("DATE", game.GetDate().Format(kDateFormat));
  for (const char* name : kEmptyCompAttributes) document += Attribute(name, "");
  // COMP closes itself here, so the teams that follow are its siblings inside GAME.
  document += std::string("/>") + kLineEnd;

  document += TeamLines(GActiveTeam::GetHomeTMID());
  document += TeamLines(GActiveTeam::GetVisitorTMID());
  return document;
}
