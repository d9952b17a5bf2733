// The CSTV codes of the open season's competitions and active teams, as the
// "Configure CSTV IDs" lists show and edit them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"

struct SCstvCodeRow {
  std::string m_sName;
  std::string m_sCode;
  uint32_t m_dwId = 0;
};

class CTavrixCstvCompCodes {
 public:
  static constexpr int kWebcastOnly = 0;
  static constexpr int kAllCompetitions = 1;
  static constexpr int kNothingShown = 8;

  // Loads every competition by DATE; nothing is shown yet.
  int Load();
  // The rows of the filter; false (rows untouched) when it is the one shown.
  bool Show(int filter, std::vector<SCstvCodeRow>& rows);
  // Stores the code when it differs from the competition's; 1 when saved.
  int SaveCode(uint32_t compId, const std::string& code);

 private:
  std::vector<CTavrixDBCompRec> m_competitions;
  int m_nFilter = kNothingShown;
};

class CTavrixCstvTeamCodes {
 public:
  // The active teams by LOCATION.
  static std::vector<SCstvCodeRow> Load();
  // Stores the code when the team exists and its code differs; 1 when saved.
  static int SaveCode(uint32_t teamId, const std::string& code);
};
