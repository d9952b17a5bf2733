// The career reports dialog without its window: the included seasons, the
// chosen season and team, whether the team can be recognised in every
// included season (by team code or by college id), the team's active players
// with the other seasons they played for the team, and the actions on the
// season's career rows. Every action reopens the chosen season first, as
// the searches leave other seasons' databases open.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/lists/CareerSeasonMap.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "platform/text/Text.h"

namespace platform {
class CDatabase;
}

struct SCareerPlayerRow {
  std::string m_sNumber;  // the row number from 1
  std::string m_sName;    // first name, blank, last name
  std::string m_sLinkedSeasons;
};

class CTavrixCareerReports {
 public:
  enum EMatchMode { kNoMatch = 0, kByTeamCode = 1, kByCollegeId = 2 };

  CTavrixCareerReports();
  // Puts the open game's season back as the open season database.
  ~CTavrixCareerReports();
  CTavrixCareerReports(const CTavrixCareerReports&) = delete;
  CTavrixCareerReports& operator=(const CTavrixCareerReports&) = delete;

  // Reloads the included seasons (print order above 0) and gives their names
  // in order.
  platform::StringArray PopulateSeasonList();
  // The season to preselect: the first name that begins with the last open
  // season, ignoring case; -1 for none.
  static int FindLastOpenSeason(const platform::StringArray& names);
  const CareerSeasonMap& GetSeasons() const { return m_seasons; }

  const std::string& GetSeason() const { return m_sSeason; }
  // Takes the season when it differs from the chosen one (case-sensitive),
  // opens it and forgets the team; false when it was chosen already.
  bool ChooseSeason(const std::string& season);
  // Forgets season, team and match (the season left the career reports).
  void ClearSeason();
  void OpenSelectedSeason() const;

  const CTavrixDBTeamRec& GetTeam() const { return m_team; }
  void ClearTeam();
  // Loads the team and checks it can be matched: VerifyUniqueTeamCodeGender.
  int ChooseTeam(uint32_t teamId);
  // TRUE when the team is recognised in every included season; otherwise
  // the reason is shown (unless the team is none) and the mode is 0.
  int VerifyUniqueTeamCodeGender();
  int GetMatchMode() const { return m_nMode; }

  // The team's active players by last name with their linked seasons; none
  // without a team or a match.
  std::vector<SCareerPlayerRow> ShowPlayersToList();

  // "Automatic": the team's career rows rebuilt from its game statistics,
  // with the outcome shown.
  void UpdateAutomatic();
  // "View Career Reports" and "Manual", after the career table check.
  void PrintCareerReports();
  void UpdateManual();
  // Whether the season's career table exists; the reason is shown when not.
  static int CheckCareerTable();

 private:
  // The season's read-only database; null when the season has none.
  platform::CDatabase* Reader(const std::string& season);
  // The linked-seasons texts of the players, by their index.
  std::vector<std::string> FindLinkedSeasons(const std::vector<CTavrixDBPlayerRec>& players);

  CareerSeasonMap m_seasons;
  std::string m_sSeason;
  CTavrixDBTeamRec m_team;
  int m_nMode = kNoMatch;
  std::map<std::string, std::unique_ptr<platform::CDatabase>> m_readers;
};
