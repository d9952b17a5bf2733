// The import of a pair of SC XML season files: the teams and players of
// both files resolved against the season, a competition between them, and
// the sport's statistics of each file. Every row is written at once, so
// what was written before a step gives 0 stays.
#include <algorithm>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"

namespace {

// An absent attribute comes back as readable text, such as "uni not found", and not as an empty
// string. Comparisons and new rows see that text.
std::string Attribute(platform::CXmlNode element, const char* name) {
  return CTavrixImportExportFile::VxGetAttributeFromMap(element, name, std::string(name) + " not found", {}, 0);
}

void OpenSeason(const std::string& season) {
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

// A file of one side; null without a path, false when it does not load.
bool LoadSeasonFile(const std::string& path, const char* side, std::unique_ptr<platform::CXmlDocument>& document) {
  // The pointer stays null, which later sends this side to a plain choice of team and skips its
  // players and statistics.
  if (path.empty()) return true;
  document = std::make_unique<platform::CXmlDocument>();
  if (document->LoadFile(path)) return true;
  platform::ShowMessage(std::string("Failed to load the ") + side +
                        " file.  A problem exists with the format of the XML file.\n"
                        "Try opening with Internet Explorer to get a list of the errors.");
  return false;
}

// The autonumber is read only once AddRecord has succeeded; 0 reports failure, so callers test the
// result before using it as an id.
uint32_t AddCompetition(uint32_t home, uint32_t guest, uint8_t entryMode) {
  CTavrixDBCompRec competition(0);
  competition.SetHomeTMID(home);
  competition.SetVisitorTMID(guest);
  competition.SetEntryMode(entryMode);
  competition.SetDate(platform::COleDateTime::GetCurrentTime());
  competition.SetStatus(0);
  competition.SetCompTypeID(2);
  return competition.AddRecord() ? competition.GetAutoNumber() : 0;
}

// A new ROSTERS row of the team from a season file's player element.
uint32_t AddSeasonFilePlayer(uint32_t team, platform::CXmlNode player, const std::string& first,
                             const std::string& last) {
  CTavrixDBPlayerRec record(0);
  record.m_lTmID = static_cast<int32_t>(team);
  record.m_sFirstName = first;
  record.m_sLastName = last;
  record.m_sNumber = Attribute(player, "uni");
  record.m_sPosition = Attribute(player, "pos");
  record.m_sYear = Attribute(player, "class");
  record.m_sBats = Attribute(player, "bats");
  record.m_sThrows = Attribute(player, "throws");
  // Only the exact text "1" makes the player active. A missing attribute reads "active not found"
  // and so gives 0.
  record.m_bPlrActive = Attribute(player, "active") == "1" ? 1 : 0;
  return record.AddRecord() ? record.GetAutoNumber() : 0;
}

// Takes the first candidate of that id whose names are the file's out of the list.
void TakeCandidate(std::vector<CTavrixDBPlayerRec>& candidates, uint32_t id, const std::string& first,
                   const std::string& last) {
  // The id alone is not enough: a chosen player whose stored names differ from the file's stays in
  // the list and can be offered again. The id of a newly added player is not in the list, so
  // nothing is removed for it.
  const auto taken = std::find_if(candidates.begin(), candidates.end(), [&](const CTavrixDBPlayerRec& candidate) {
    return candidate.GetAutoNumber() == id && platform::EqualsNoCase(candidate.m_sFirstName, first) &&
           platform::EqualsNoCase(candidate.m_sLastName, last);
  });
  if (taken != candidates.end()) candidates.erase(taken);
}

}  // namespace

// Settles which team of the season this side stands for and leaves its id in the import entry.
// With a file the user may choose, update or add a team; without one only a choice is possible. A
// result of 0 ends the whole import.
int CTavrixImportExportFile::ResolveSeasonFileTeam(int side, platform::CXmlDocument* document,
                                                   const std::string& season, std::vector<CTavrixDBTeamRec>& teams) {
  CTavrixImportTeam& entry = *m_aImportTeams[side];
  const bool guest = side == 0;
  if (!document) {
    const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolveTeam(teams, guest ? "Pick Guest Team" : "Pick Home Team", 0);
    // Cleared before the answer is looked at, so a cancelled question does not leave an id from an
    // earlier import.
    entry.m_nDatabaseId = 0;
    if (answer.m_nModalResult != platform::IDOK) return 0;
    if (answer.m_eChoice == eResolveImportSelect) {
      entry.m_nDatabaseId = answer.m_ulSelected;
      return 1;
    }
    // Adding or updating needs a team element to take the values from. Without a file the user
    // gets only a message, and the import stops.
    if (answer.m_eChoice == eResolveImportAddNew) platform::ShowMessage("Go to configure teams to add new team!\n");
    if (answer.m_eChoice == eResolveImportSelectAndUpdate) platform::ShowMessage("Go to configure teams to update team!\n");
    return 0;
  }
  const platform::CXmlNode element = document->SelectSingleNode(GetScXmlRootText() + "seas/team");
  if (!element) {
    platform::ShowMessage(std::string(guest ? "No Visiting" : "No Home") +
                          " team found.\nMake sure your importing a season XML file!");
    return 0;
  }
  const std::string name = Attribute(element, "name"), id = Attribute(element, "id");
  const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolveTeam(teams, JoinResolveItem(name, "", id), 0);
  entry.m_nDatabaseId = 0;
  if (answer.m_nModalResult != platform::IDOK) return 0;
  if (answer.m_eChoice == eResolveImportAddNew) {
    CTavrixDBTeamRec team(0);
    team.m_sAbbrev = id;
    team.m_sLocation = name;
    team.m_sTeamShort = name;
    // A code of "123" is stored as "RPI123".
    team.m_sTeamCode = "RPI" + Attribute(element, "code");
    // Read directly because the helper above would build its default from the attribute name and
    // give "conf not found".
    team.m_sConference = VxGetAttributeFromMap(element, "conf", "conference not found", {}, 0);
    team.m_sCoach = Attribute(element, "coach");
    OpenSeason(season);
    if (!team.AddRecord()) return 0;
    entry.m_nDatabaseId = team.GetAutoNumber();
    // Tells ResolveSeasonFilePlayers that the team is new, so its players are added without
    // matching or questions. It is set only after the row has been added.
    entry.m_bAdded = 1;
    // Needs the id of the stored row, so it has to follow AddRecord.
    UpdateTeamFields(TTmID(entry.m_nDatabaseId));
  } else if (answer.m_eChoice == eResolveImportSelect || answer.m_eChoice == eResolveImportSelectAndUpdate) {
    entry.m_nDatabaseId = answer.m_ulSelected;
    if (answer.m_eChoice == eResolveImportSelectAndUpdate) UpdateTeamFields(TTmID(entry.m_nDatabaseId));
  } else {
    return 0;
  }
  return 1;
}

// Finds or creates a season player for each player element and appends one record to imported, in
// file order. Players of a new team are added outright. For an existing team an exact match is
// tried first, and the user is asked only when there is none. Rows added before a cancelled
// question stay in the season.
int CTavrixImportExportFile::ResolveSeasonFilePlayers(int side, platform::CXmlDocument& document,
                                                      const std::string& season,
                                                      std::vector<CTavrixDBPlayerRec>& imported) {
  const CTavrixImportTeam& entry = *m_aImportTeams[side];
  const auto elements = document.SelectNodes(GetScXmlRootText() + "seas/player");
  if (!elements) {
    platform::ShowMessage(side == 0 ? "No Visiting team roster found!" : "No Home team roster found!");
    return 0;
  }
  std::vector<CTavrixDBPlayerRec> candidates;
  const platform::StringArray byNumber = {"NUMBER"};
  // The team's present players are loaded once, and each one matched is taken out of the list as
  // the loop goes on.
  if (entry.m_nDatabaseId) CTavrixDBPlayerRec::GetArray(candidates, TTmID(entry.m_nDatabaseId), 0, &byNumber, 1);
  for (const platform::CXmlNode& element : *elements) {
    std::string first, last;
    SplitScXmlName(Attribute(element, "name"), first, last);
    const std::string uni = Attribute(element, "uni");
    uint32_t id = 0;
    if (entry.m_bAdded) {
      OpenSeason(season);
      id = AddSeasonFilePlayer(entry.m_nDatabaseId, element, first, last);
      if (!id) return 0;
      UpdatePlayerFields(TPlrID(id));
    } else {
      // Number, first name and last name must all agree, without regard to case. A player who has
      // changed number is therefore not matched and leads to a question.
      const auto match = std::find_if(candidates.begin(), candidates.end(), [&](const CTavrixDBPlayerRec& candidate) {
        return platform::EqualsNoCase(candidate.m_sNumber, uni) && platform::EqualsNoCase(candidate.m_sFirstName, first) &&
               platform::EqualsNoCase(candidate.m_sLastName, last);
      });
      if (match != candidates.end()) {
        id = match->GetAutoNumber();
        // Removing the match keeps two equal elements of the file from being given the same player
        // by this search.
        candidates.erase(match);
      } else {
        // Only players not yet taken are offered, so the list gets shorter as the file is worked
        // through.
        const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolvePlayer(candidates, JoinResolveItem(uni, first, last));
        if (answer.m_nModalResult != platform::IDOK) return 0;
        if (answer.m_eChoice == eResolveImportAddNew) {
          OpenSeason(season);
          id = AddSeasonFilePlayer(entry.m_nDatabaseId, element, first, last);
          if (!id) return 0;
        } else if (answer.m_eChoice == eResolveImportSelect || answer.m_eChoice == eResolveImportSelectAndUpdate) {
          id = answer.m_ulSelected;
        } else {
          return 0;
        }
        TakeCandidate(candidates, id, first, last);
      }
    }
    // The record pairs the season's id with the file's own names and number, even where the user
    // picked a player stored under another name or number.
    CTavrixDBPlayerRec player(0);
    player.SetAutoNumber(id);
    player.m_sFirstName = first;
    player.m_sLastName = last;
    player.m_sNumber = uni;
    imported.push_back(player);
  }
  return 1;
}

// Writes nothing and returns 0. ImportStatCrewXMLSeasonFile does not look at the result, so the
// import still succeeds.
int CTavrixImportExportFile::SetSeasonXMLStats(platform::CXmlDocument&, TTmID, TCompID, const std::string&,
                                               std::vector<CTavrixDBPlayerRec>&) {
  return 0;
}

// Runs in a fixed order: load both files, settle the guest and then the home team with their
// players, add the competition, then the statistics. Teams and players come first because the
// competition and the statistics need their ids. The result is 1 only when every checked step
// succeeded. Platform exceptions are shown and give 0, while other exceptions pass through.
int CTavrixImportExportFile::ImportStatCrewXMLSeasonFile(const std::string& homePath, const std::string& guestPath,
                                                         const std::string& season, TTmID& homeTeam,
                                                         TTmID& guestTeam, TCompID& compId, int defaultGame) {
  try {
    // Side 0 is the guest team, side 1 the home team.
    std::unique_ptr<platform::CXmlDocument> documents[2];
    // Both files are loaded before the season is opened, so an unreadable file ends the import
    // before anything has been written.
    if (!LoadSeasonFile(homePath, "home", documents[1]) || !LoadSeasonFile(guestPath, "guest", documents[0])) return 0;
    OpenSeason(season);
    std::vector<CTavrixDBTeamRec> teams;
    const platform::StringArray byLocation = {"LOCATION"};
    CTavrixDBTeamRec::GetArray(teams, 0, &byLocation, -1);
    std::vector<CTavrixDBPlayerRec> players[2];
    for (int side = 0; side < 2; ++side) {
      if (!ResolveSeasonFileTeam(side, documents[side].get(), season, teams)) return 0;
      // The players are resolved against the id that the team step has just stored, so the two
      // calls cannot change places.
      if (documents[side] && !ResolveSeasonFilePlayers(side, *documents[side], season, players[side])) return 0;
      // The other side cannot pick this team.
      const uint32_t team = m_aImportTeams[side]->m_nDatabaseId;
      std::erase_if(teams, [team](const CTavrixDBTeamRec& candidate) { return candidate.GetAutoNumber() == team; });
    }
    OpenSeason(season);
    guestTeam = TTmID(m_aImportTeams[0]->m_nDatabaseId);
    homeTeam = TTmID(m_aImportTeams[1]->m_nDatabaseId);
    if (guestTeam == homeTeam) {
      platform::ShowMessage("You selected the same team for home and guest!");
      return 0;
    }
    const uint32_t id = AddCompetition(homeTeam.GetValue(), guestTeam.GetValue(), 0);
    if (!id) return 0;
    // Replaces any ids of an earlier import, so the list holds this one competition.
    m_aCompIds = {id};
    compId = TCompID(id);
    UpdateSingleDBRecord("COMPETITIONS", "COMPID", id);
    ++m_nCompsImported;
    for (int side = 0; side < 2; ++side) {
      const TTmID team = side == 0 ? guestTeam : homeTeam;
      if (documents[side]) SetSeasonXMLStats(*documents[side], team, compId, season, players[side]);
    }
    // The extra competition has the same teams but entry mode 2. It is not counted in
    // m_nCompsImported, and compId still refers to the first one. If adding it fails the result is
    // 0, although the first competition and its statistics are already stored.
    if (defaultGame && !AddCompetition(homeTeam.GetValue(), guestTeam.GetValue(), 2)) return 0;
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
